#include "report_model/items/quantity_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cwctype>

#include "platform/user_locale.h"
#include "report_model/items/report_sheet.h"

namespace {

/// Whether every group sign in `digits` stands between whole thousands before the decimal point: "1,212.23" and
/// "-22,606" are grouped, "1,2,3", "12,34" and "0,123" are not.
bool IsGroupedInThousands(const std::wstring& digits, wchar_t group) {
  const std::size_t start = digits.find_first_not_of(L"+-");
  std::size_t end = digits.find_first_not_of(L"0123456789" + std::wstring(1, group), start);
  if (end == std::wstring::npos) end = digits.size();
  if (digits.find(group, end) != std::wstring::npos || digits[start] == L'0') return false;
  std::size_t run = 0;
  bool grouped = false;
  for (std::size_t i = start; i < end; ++i) {
    if (digits[i] != group) {
      ++run;
      continue;
    }
    if (run == 0 || run > 3 || (grouped && run != 3)) return false;
    grouped = true;
    run = 0;
  }
  return run == 3;
}

}  // namespace

std::optional<double> ParseCellNumber(const CStr& text) {
  std::wstring digits = CStr(text).Trim().GetString();
  if (digits.size() > 1 && digits[0] == L'0' && std::iswdigit(digits[1])) return std::nullopt;
  if (DecimalPoint() != L'.' && digits.find(L'.') != std::wstring::npos) return std::nullopt;
  // The program groups the thousands of large figures, as the user writes them.
  const wchar_t group = ThousandsSeparator();
  if (group != DecimalPoint() && digits.find(group) != std::wstring::npos) {
    if (!IsGroupedInThousands(digits, group)) return std::nullopt;
    std::erase(digits, group);
  }
  std::ranges::replace(digits, DecimalPoint(), L'.');
  return ParsePortableNumber(digits);
}

std::optional<SQuantityText> ParseQuantityText(const CStr& text) {
  // A number, then perhaps its error or the other end of a range, then perhaps a unit, which starts with no digit
  // unless it is a reciprocal such as 1/mmHg.
  static const QRegularExpression kQuantity(QStringLiteral(
      R"(^(?<value>[-+]?[\d.,]*\d(?:[eE][-+]?\d+)?)(?: (?<joint>±|to) +(?<other>[-+]?[\d.,]*\d(?:[eE][-+]?\d+)?))?)"
      R"((?: +(?!±|to )(?<unit>(?:1/)?\D.*))?$)"));
  const QString whole = text.ToQString().trimmed();
  const QRegularExpressionMatch match = kQuantity.match(whole);
  if (!match.hasMatch()) return std::nullopt;
  const qsizetype unitStart = match.capturedStart(u"unit");
  SQuantityText quantity{.figures = (unitStart < 0 ? whole : whole.left(unitStart)).trimmed(),
                         .unit = match.captured(u"unit")};
  if (match.captured(u"joint") == u"to") return quantity;
  const QString other = match.captured(u"other");
  quantity.value = ParseCellNumber(match.captured(u"value"));
  if (!other.isEmpty()) quantity.error = ParseCellNumber(other);
  if (!quantity.value || (!other.isEmpty() && !quantity.error)) quantity.value = quantity.error = std::nullopt;
  return quantity;
}

bool SetQuantityCells(CReportSheet& sheet, int row, int column, const CStr& text, int unitOffset) {
  const std::optional<SQuantityText> quantity = ParseQuantityText(text);
  if (!quantity || !quantity->value) {
    sheet.SetText(row, column, text);
    return false;
  }
  sheet.SetNumber(row, column, *quantity->value);
  if (quantity->error) sheet.SetNumber(row, column + 1, *quantity->error);
  sheet.SetText(row, column + unitOffset, quantity->unit);
  return true;
}
