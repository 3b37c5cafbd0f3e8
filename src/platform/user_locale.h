#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and dates as the user writes them. The user's locale is Qt's default one; tests replace it with
// `QLocale::setDefault`.

/// Call once the application object exists: Qt hands the user's locale to the C library, but printf and strtod must
/// keep using ".", because data files and settings rely on it.
void KeepPortableNumbersInTheCLibrary();

wchar_t DecimalPoint();
wchar_t ThousandsSeparator();

/// `number`, written with ".", as the user writes it.
std::wstring LocalizeNumber(std::wstring number);

/// A whole text (blanks around it aside) as a finite decimal number with "."; "nan", "inf" and hexadecimal are none.
std::optional<double> ParsePortableNumber(std::wstring_view text);

/// The same with the user's decimal point. A thousands separator is taken only between whole groups of three digits
/// before the decimal point ("1.234,5" and "-12.345.678" where "." groups them); anywhere else ("0.5", "1.25",
/// "1.2345" there) the text is no number, as it is most likely a decimal written in another locale's way. So is a text
/// with a "." or a "," that is neither sign of the user's numbers, such as "0.5" where the signs are "," and U+202F.
/// Where a blank groups thousands, a blank of any width is that sign ("1 000" in French); where an apostrophe does,
/// either apostrophe is ("1'000" in Swiss German). Elsewhere a blank or an apostrophe between digits is no number.
std::optional<double> ParseUserNumber(std::wstring_view text);

/// A number as the user writes it, with "." for the user's decimal point and without thousands separators: the form
/// in which a number shown on screen goes into a data file. Blanks around it are dropped. Nothing when a thousands
/// separator, or a sign of another locale's numbers, stands where `ParseUserNumber` refuses it; the text need not be a
/// number otherwise.
std::optional<std::wstring> PortableNumberText(std::wstring_view text);

/// The local short date (with a four-digit year) and time (with seconds) of a moment in seconds since 1970.
std::wstring FormatUserDate(int64_t time);
std::wstring FormatUserTime(int64_t time);
