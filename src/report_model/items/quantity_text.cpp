#include "report_model/items/quantity_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cwctype>

#include "platform/user_locale.h"

std::optional<double> ParseCellNumber(const CStr& text) {
  std::wstring digits = CStr(text).Trim().GetString();
  if (digits.size() > 1 && digits[0] == L'0' && std::iswdigit(digits[1])) return std::nullopt;
  if (DecimalPoint() != L'.' && digits.find(L'.') != std::wstring::npos) return std::nullopt;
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
