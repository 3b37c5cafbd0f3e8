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
/// would make "0,5" the whole number 5. "." and "," are kept in every locale: where the user's numbers are written
/// "3 380,5" or "3’380.5", a dropped sign of another locale's would make "0.5" or "0,5" the number 5 as well.
bool IsSeparator(char32_t character) {
  const QLocale locale;
  return IsOneOf(character, locale.groupSeparator() + locale.decimalPoint() + QStringLiteral(".,"));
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
  if (filter & kSignedInteger) return IsDigit(c) || IsOneOf(c, u"+-") || IsSeparator(c);
  if (filter & kUnsignedInteger) return IsDigit(c) || IsSeparator(c);
  if (filter & (kDecimal | kScientific)) return IsNumberCharacter(c);
  if (filter & kHexadecimal) return IsDigit(c) || IsOneOf(c, u"abcdefABCDEF");
  if (filter & kPrintable) return IsPrintable(c);
  if (filter & kParagraphs) return (IsPrintable(c) || IsOneOf(c, u"\n\r\t")) && !IsOneOf(c, u"{}");
  if (filter & kFileName) return IsFileNameCharacter(c);
  if (filter & kFilePattern) return IsFileNameCharacter(c) || IsOneOf(c, u"*?");
  return false;
}
