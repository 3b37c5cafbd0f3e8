#include "report_model/items/quantity_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cwctype>

#include "platform/user_locale.h"
#include "report_model/items/report_sheet.h"

std::optional<double> ParseCellNumber(const CStr& text, EFigureWriter writer) {
  const std::wstring digits = CStr(text).Trim().GetString();
  if (digits.size() > 1 && digits[0] == L'0' && std::iswdigit(digits[1])) return std::nullopt;
  // Read as a number typed into a field: the program groups the thousands of large figures, as the user writes them.
  const std::optional<double> user = ParseUserNumber(digits);
  if (DecimalPoint() == L'.' || digits.find(L'.') == std::wstring::npos || writer == EFigureWriter::Program)
    return user;
  // A user's script writes its figures with "." whatever the user's decimal sign. Where "." groups thousands,
  // "0.050000" is a number only as a script writes it, and "1.500" may be 1500 as the program writes it or 1.5 as a
  // script does: of a text that is a number in both ways of writing, only its writer tells which it is.
  const std::optional<double> portable = ParsePortableNumber(digits);
  if (portable && user && writer == EFigureWriter::Unknown) return std::nullopt;
  return portable ? portable : user;
}

namespace {

/// The patterns of a quantity in the user's locale, whose signs may be other than "." and ",": "3 380,5130 m²/g" is
/// grouped by U+202F in French and "3’380.5130 m²/g" by U+2019 in Swiss German.
struct SQuantityPatterns {
  wchar_t point = 0;
  wchar_t group = 0;
  QRegularExpression quantity;
  QRegularExpression secondEnd;
};

const SQuantityPatterns& PatternsOfTheUsersLocale() {
  thread_local SQuantityPatterns patterns;
  const wchar_t point = DecimalPoint();
  const wchar_t group = ThousandsSeparator();
  if (patterns.point == point && patterns.group == group) return patterns;
  // The figures of a number: digits, the user's own signs, and "." and "," as a script writes them or as the number
  // of another locale, which `ParseCellNumber` then judges.
  const QString figures =
      QStringLiteral("[-+]?[\\d.,%1]*\\d").arg(QRegularExpression::escape(QString(QChar(point)) + QChar(group)));
  const QString number = figures + QStringLiteral("(?:[eE][-+]?\\d+)?");
  // A number, then perhaps its error or the other end of a range, then perhaps a unit, which starts with no digit
  // unless it is a reciprocal such as 1/mmHg.
  patterns.quantity.setPattern(QStringLiteral("^(?<value>%1)(?: (?<joint>±|to) +(?<other>%1))?"
                                              "(?: +(?!±|to )(?<unit>(?:1/)?\\D.*))?$")
                                   .arg(number));
  patterns.secondEnd.setPattern(QStringLiteral(" to +") + figures);
  patterns.point = point;
  patterns.group = group;
  return patterns;
}

}  // namespace

std::optional<SQuantityText> ParseQuantityText(const CStr& text, EFigureWriter writer) {
  const SQuantityPatterns& patterns = PatternsOfTheUsersLocale();
  const QString whole = text.ToQString().trimmed();
  const QRegularExpressionMatch match = patterns.quantity.match(whole);
  if (!match.hasMatch()) return std::nullopt;
  // A range whose ends each have their unit, "0,35000 nm to 0,50000 nm", is no single quantity of unit "nm to ...".
  if (match.captured(u"unit").contains(patterns.secondEnd)) return SQuantityText{.figures = whole};
  const qsizetype unitStart = match.capturedStart(u"unit");
  SQuantityText quantity{.figures = (unitStart < 0 ? whole : whole.left(unitStart)).trimmed(),
                         .unit = match.captured(u"unit")};
  if (match.captured(u"joint") == u"to") return quantity;
  const QString other = match.captured(u"other");
  quantity.value = ParseCellNumber(match.captured(u"value"), writer);
  if (!other.isEmpty()) quantity.error = ParseCellNumber(other, writer);
  if (!quantity.value || (!other.isEmpty() && !quantity.error)) quantity.value = quantity.error = std::nullopt;
  return quantity;
}

bool SetQuantityCells(CReportSheet& sheet, int row, int column, const CStr& text, int unitOffset,
                      EFigureWriter writer) {
  const std::optional<SQuantityText> quantity = ParseQuantityText(text, writer);
  if (!quantity || !quantity->value) {
    sheet.SetText(row, column, text);
    return false;
  }
  sheet.SetNumber(row, column, *quantity->value);
  if (quantity->error) sheet.SetNumber(row, column + 1, *quantity->error);
  sheet.SetText(row, column + unitOffset, quantity->unit);
  return true;
}
