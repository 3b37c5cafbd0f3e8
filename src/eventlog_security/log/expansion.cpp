#include "eventlog_security/log/expansion.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

#include "foundation/format.h"
#include "platform/process_state.h"
#include "platform/user_locale.h"

namespace CFmtNum {
namespace {

constexpr long kMaxDecimals = 30;

struct STextRange {
  int first;
  int end;
  TextId firstText;
};

std::vector<STextRange>& GetRanges() {
  static std::vector<STextRange> ranges;
  return ranges;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetRanges().clear(); });

TextId FindTextId(int messageNum) {
  if (GetRanges().empty()) return TextId::None + messageNum;
  for (const STextRange& range : GetRanges())
    if (range.first <= messageNum && messageNum < range.end) return range.firstText + (messageNum - range.first);
  return TextId::None;
}

CStr FormatFixed(double number, long decimals) {
  return LocalizeNumber((MakeFormat(MakeFormat(L"%%.%df") % decimals) % number).Text());
}

class Expander {
 public:
  enum class ESource { Measured, Stored };

  Expander(std::span<const SExpandValue> values, ESource source, const CInstConfigBase* unit)
      : values_(values), source_(source), unit_(unit) {}

  CStr Expand(std::wstring_view rest) {
    CStr text;
    for (size_t open; (open = rest.find(L'[')) != rest.npos;) {
      const size_t end = std::min(rest.find(L']', open), rest.size() - 1) + 1;
      const CStr token(rest.substr(open, end - open));
      text += CStr(rest.substr(0, open)) + Replace(token).value_or(token);
      rest.remove_prefix(end);
    }
    return text + CStr(rest);
  }

  std::vector<SExpandValue> TakeResults() { return std::move(results_); }

 private:
  const SExpandValue* Take() { return next_ < values_.size() ? &values_[next_++] : nullptr; }

  std::optional<CStr> Replace(const CStr& token) {
    const bool seconds = token == L"[SEC]";
    if (!seconds && !std::iswdigit(token[1])) {
      const CExpandType* type = FindExpandType(token);
      return type ? ReplaceNamed(token, *type) : std::nullopt;
    }
    const SExpandValue* value = Take();
    if (!value) return {};
    results_.emplace_back(value->Number);
    if (seconds) return FormatFixed(std::max(1.0, std::trunc(value->Number + 0.5)), 0);
    return FormatFixed(value->Number, std::min(std::wcstol(token.GetString() + 1, nullptr, 10), kMaxDecimals));
  }

  std::optional<CStr> ReplaceNamed(const CStr& token, const CExpandType& type) {
    const EValueKind kind = type.GetValueKind();
    if (source_ == ESource::Stored && kind == EValueKind::Text) {
      const SExpandValue* value = Take();
      return value ? std::optional(value->Text) : std::nullopt;
    }
    const auto [text, number] = Format(token, type);
    if (kind == EValueKind::Number) results_.emplace_back(number);
    if (kind == EValueKind::Text) results_.emplace_back(text);
    return text;
  }

  CExpandType::SFormatted Format(const CStr& token, const CExpandType& type) {
    if (!type.TakesNumber()) {
      if (!type.UsesUnits()) return {type.GetText()};
      return {unit_ ? type.GetTextWithUnits(*unit_) : token};
    }
    const SExpandValue* value = Take();
    if (!value) return {token};
    if (!type.UsesUnits()) return type.Format(value->Number);
    return {unit_ ? type.FormatWithUnits(value->Number, *unit_) : token, value->Number};
  }

  std::span<const SExpandValue> values_;
  ESource source_;
  const CInstConfigBase* unit_;
  size_t next_ = 0;
  std::vector<SExpandValue> results_;
};

}  // namespace

void AddTextRange(int first, int end, TextId firstText) { GetRanges().push_back({first, end, firstText}); }

CStr LoadMessageTemplate(int messageNum) {
  const TextId id = FindTextId(messageNum);
  return HasText(id) ? CStr(id) : CStr();
}

CExpansion::CExpansion(const CStr& pattern, std::span<const double> numbers, const CInstConfigBase* unit) {
  const std::vector<SExpandValue> values(numbers.begin(), numbers.end());
  Expander expander(values, Expander::ESource::Measured, unit);
  Text = expander.Expand(pattern);
  Values = expander.TakeResults();
}

CExpansion::CExpansion(const CStr& pattern, std::span<const float> numbers, const CInstConfigBase* unit)
    : CExpansion(pattern, std::vector<double>(numbers.begin(), numbers.end()), unit) {}

CExpansion::CExpansion(const CStr& pattern, std::span<const SExpandValue> values, const CInstConfigBase* unit)
    : Values(values.begin(), values.end()), Text(Expander(values, Expander::ESource::Stored, unit).Expand(pattern)) {}

}  // namespace CFmtNum
