#include "platform/user_locale.h"

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

#include "platform/encoding.h"

namespace {

/// Whether every group sign in `digits` stands between whole thousands before the decimal point: "1,212.23" and
/// "-22,606" are grouped, "1,2,3", "12,34", "0,123" and ",5" are not. `digits` holds the sign at least once.
bool IsGroupedInThousands(std::wstring_view digits, wchar_t group) {
  const std::size_t start = std::min(digits.find_first_not_of(L"+-"), digits.size());
  const std::size_t end =
      std::min(digits.find_first_not_of(L"0123456789" + std::wstring(1, group), start), digits.size());
  if (digits.find(group, end) != std::wstring_view::npos || start == end || digits[start] == L'0') return false;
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

/// A space of any width: typed with the space bar, the no-break space that some keyboards give, or copied from a text
/// that groups thousands with a thin or narrow space.
bool IsBlank(wchar_t character) { return QChar::category(char32_t(character)) == QChar::Separator_Space; }

/// The apostrophe of a keyboard and the typographic one, which groups thousands in Swiss numbers.
bool IsApostrophe(wchar_t character) { return character == L'\'' || character == L'\u2019'; }

}  // namespace

void KeepPortableNumbersInTheCLibrary() { std::setlocale(LC_NUMERIC, "C"); }

wchar_t DecimalPoint() {
  const QString point = QLocale().decimalPoint();
  return point.isEmpty() ? L'.' : point.front().unicode();
}

wchar_t ThousandsSeparator() {
  const QString separator = QLocale().groupSeparator();
  return separator.isEmpty() ? L' ' : separator.front().unicode();
}

std::wstring LocalizeNumber(std::wstring number) {
  std::ranges::replace(number, L'.', DecimalPoint());
  return number;
}

std::optional<double> ParsePortableNumber(std::wstring_view text) {
  const std::string narrow = ToQString(text).trimmed().toStdString();
  std::string_view digits = narrow;
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseUserNumber(std::wstring_view text) {
  const std::optional<std::wstring> portable = PortableNumberText(text);
  return portable ? ParsePortableNumber(*portable) : std::nullopt;
}

std::optional<std::wstring> PortableNumberText(std::wstring_view text) {
  const auto blank = [](wchar_t character) { return std::iswspace(character) != 0 || IsBlank(character); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::wstring portable(text);
  const wchar_t point = DecimalPoint();
  const wchar_t group = ThousandsSeparator();
  // Where a blank or an apostrophe groups the user's thousands, any blank or apostrophe is meant as that sign, as few
  // keyboards type the narrow space or the typographic apostrophe; elsewhere it is no sign of the user's numbers, and
  // whatever it was meant to be, the digits on either side of it are not one number.
  for (wchar_t& character : portable) {
    const bool blank = IsBlank(character);
    if (!blank && !IsApostrophe(character)) continue;
    if (blank ? !IsBlank(group) : !IsApostrophe(group)) return std::nullopt;
    character = group;
  }
  // Where neither "." nor "," is a sign of the user's numbers, either is most likely a decimal sign or a thousands
  // separator of another locale, and which one it is cannot be told: "1.234" may be 1.234 or 1234.
  for (const wchar_t foreign : {L'.', L','}) {
    if (foreign != point && foreign != group && portable.find(foreign) != std::wstring::npos) return std::nullopt;
  }
  if (group != point && portable.find(group) != std::wstring::npos) {
    if (!IsGroupedInThousands(portable, group)) return std::nullopt;
    std::erase(portable, group);
  }
  std::ranges::replace(portable, point, L'.');
  return portable;
}

std::wstring FormatUserDate(int64_t time) {
  const QLocale locale;
  QString format = locale.language() == QLocale::C ? "yyyy-MM-dd" : locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains("yyyy")) format.replace("yy", "yyyy");
  return locale.toString(QDateTime::fromSecsSinceEpoch(time).date(), format).toStdWString();
}

std::wstring FormatUserTime(int64_t time) {
  const QLocale locale;
  QString format = locale.timeFormat(QLocale::ShortFormat);
  if (!format.contains("ss")) format.replace("mm", "mm:ss");
  return locale.toString(QDateTime::fromSecsSinceEpoch(time).time(), format).toStdWString();
}
