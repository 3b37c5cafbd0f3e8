#include "gasads_reports/alphas/reference_curve_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/user_locale.h"

namespace {

constexpr std::string_view kAreaKey = "Area=";
constexpr std::string_view kQuantityKey = "Q04=";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

/// The next word after any white space; empty at the end.
std::string_view NextWord(std::string_view& rest) {
  std::size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  std::size_t end = start;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

/// With "," standing for "." as well: white space parts the numbers, so a comma can only be a decimal sign.
std::optional<double> Number(std::string_view word) {
  std::wstring text(word.begin(), word.end());
  std::ranges::replace(text, L',', L'.');
  return ParsePortableNumber(text);
}

std::string Fixed(double value, int decimals) {
  // Room for the largest double in fixed notation, its sign and its decimals.
  std::array<char, 512> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

SReferenceCurveText ParseReferenceCurveText(std::string_view text) {
  SReferenceCurveText curve;
  std::string_view rest = text;
  if (rest.starts_with(kAreaKey)) {
    rest.remove_prefix(kAreaKey.size());
    const std::optional<double> area = Number(NextWord(rest));
    if (!area) {
      curve.complete = false;
      return curve;
    }
    curve.area = *area;
  }
  while (curve.points.GetCount() < kMostReferencePoints) {
    std::string_view first = NextWord(rest);
    if (first.empty()) return curve;
    if (first.starts_with(kQuantityKey)) {
      first.remove_prefix(kQuantityKey.size());
      const std::optional<double> quantity = Number(first.empty() ? NextWord(rest) : first);
      if (quantity) curve.referenceQuantity = *quantity;
      curve.complete = quantity.has_value();
      return curve;
    }
    const std::optional<double> x = Number(first);
    const std::string_view second = x ? NextWord(rest) : std::string_view();
    if (x && second.empty()) return curve;  // A number without its partner is no point.
    const std::optional<double> y = x ? Number(second) : std::nullopt;
    if (!y) {
      curve.complete = false;
      return curve;
    }
    curve.points.Add(CKQPoint(*x, *y));
  }
  return curve;
}

std::string MakeReferenceCurveText(double area, const PointTable& points, double referenceQuantity) {
  std::string text = std::string(kAreaKey) + Fixed(area, 4) + "\n";
  for (const CKQPoint& point : points) text += Fixed(point.x, 9) + "\t" + Fixed(point.y, 4) + "\n";
  if (referenceQuantity > 0) text += std::string(kQuantityKey) + Fixed(referenceQuantity, 4) + "\n";
  return text;
}
