#include "ui_framework/fields/input_filter.h"

#include <QLocale>
#include <QString>

namespace {

bool IsOneOf(char32_t character, QStringView set) {
  return !QChar::requiresSurrogates(character) && set.contains(QChar(character));
}

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

/// An integer field shows its thousands grouped, as "10.000" where "." groups them, and takes back what it shows. It
/// also keeps a decimal sign, so that a decimal typed into it stays as it was typed and is refused: dropped, the sign
/// would make "0,5" the whole number 5. Every sign that groups or divides a number somewhere is kept in every locale,
/// "." and ",", a blank of any width and both apostrophes: dropped, a sign of another locale's, or one typed where it
/// does not belong, would make "0.5", "0 5" or "1'5" the number 5 or 15. The reading of the number judges it.
bool IsSeparator(char32_t character) {
  const QLocale locale;
  return IsOneOf(character, locale.groupSeparator() + locale.decimalPoint() + QStringLiteral(".,'\u2019")) ||
         QChar::category(character) == QChar::Separator_Space;
}

bool IsNumberCharacter(char32_t character) {
  const QLocale locale;
  return IsDigit(character) || IsOneOf(character, u"+-eEdD") || IsSeparator(character) ||
         IsOneOf(character, locale.positiveSign() + locale.negativeSign());
}

bool IsFileNameCharacter(char32_t character) {
  return QChar::isLetterOrNumber(character) || QChar::isSpace(character) ||
         IsOneOf(character, u".\\/:_-+=$'{}~!#&^[]%(),");
}

bool IsPrintable(char32_t character) { return character > 0xFF || QChar::category(character) != QChar::Other_Control; }

}  // namespace

bool AcceptInputChar(wchar_t character, input::Filter filter) {
  using namespace input;
  const auto c = static_cast<char32_t>(character);
  if (filter == kAnything) return true;
  if (c == U'"') return false;
  if (filter & kWords) return QChar::isLetter(c) || QChar::isSpace(c) || QChar::isPunct(c) || QChar::isSymbol(c);
  // A sign stays in a field of unsigned numbers too, where the reading refuses a negative one: dropped, "-5" was 5.
  if (filter & (kSignedInteger | kUnsignedInteger)) return IsDigit(c) || IsOneOf(c, u"+-") || IsSeparator(c);
  if (filter & (kDecimal | kScientific)) return IsNumberCharacter(c);
  if (filter & kHexadecimal) return IsDigit(c) || IsOneOf(c, u"abcdefABCDEF");
  if (filter & kPrintable) return IsPrintable(c);
  if (filter & kParagraphs) return (IsPrintable(c) || IsOneOf(c, u"\n\r\t")) && !IsOneOf(c, u"{}");
  if (filter & kFileName) return IsFileNameCharacter(c);
  if (filter & kFilePattern) return IsFileNameCharacter(c) || IsOneOf(c, u"*?");
  return false;
}
