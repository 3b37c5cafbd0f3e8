#include "platform/user_locale.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>

#include "platform/encoding.h"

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

std::optional<double> ParseUserNumber(std::wstring_view text) { return ParsePortableNumber(PortableNumberText(text)); }

std::wstring PortableNumberText(std::wstring_view text) {
  std::wstring portable(text);
  std::erase(portable, ThousandsSeparator());
  std::ranges::replace(portable, DecimalPoint(), L'.');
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
