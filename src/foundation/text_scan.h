#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/str.h"

// Reading numbers out of 8-bit text that people or other programs wrote: isotherms, pore data and the like. Numbers
// are always read with "." as their decimal point, whatever the user's locale.

/// Looks for `keyword` in the stream from `from` (from where the stream stands when it is -1) to its end. A candidate
/// starts where a byte equals the keyword's first byte, or that byte's code minus 32, so a keyword that begins with a
/// lower-case letter also matches its capital. There the keyword is compared without regard to case; a "³" of the
/// keyword (byte 0xB3) matches that byte or its UTF-8 form. Returns the position just after the keyword, where the
/// stream then stands, or -1 with the stream's error state cleared.
std::int64_t FindKeyword(std::istream& in, std::string_view keyword, std::int64_t from = -1);

/// Reads the first two tokens of a line, split at blanks, commas, tabs and line feeds, as numbers; a token counts when
/// it begins with one. Only the first 1007 characters are looked at. False, with both untouched, unless both are
/// numbers.
bool ParseNumberPair(std::string_view line, double& x, double& y);

/// What a line of a pressure and a quantity holds, read strictly.
enum class ENumberLine {
  NoPair,     ///< Blank, or text that does not begin with a number, such as a heading or a note.
  Pair,       ///< Its first two tokens are each wholly a finite decimal number.
  Malformed,  ///< It begins with a number, but its first two tokens are not both wholly finite decimal numbers.
};

/// Reads the first two tokens of a line, split at blanks, commas, tabs and line ends. A token that begins as a number
/// ("nan", "inf", "1..2", "0x10", "12abc") but is not wholly a finite decimal number makes the line malformed, as does
/// a missing second token; `x` and `y` are set only for a pair.
ENumberLine ScanNumberPair(std::string_view line, double& x, double& y);

/// How many of the line's tokens, split as `ScanNumberPair` splits them, begin as numbers.
int CountNumberTokens(std::string_view line);

/// A line that holds two numbers written with a decimal comma, as a spreadsheet of a comma locale writes them
/// ("0,0100<tab>50,759", which a comma as separator reads as four numbers), written with points ("0.0100<tab>50.759").
/// The two stand apart by blanks, tabs or a semicolon, which is written as a blank; each is digits, a comma, digits and
/// an optional exponent, or, beside one such, whole ("0,0800<tab>95", as such a spreadsheet writes 95). Empty for any
/// other line.
std::string WithDecimalPoints(std::string_view line);

/// Two whole numbers apart by blanks or tabs ("5 120", "1e3 20"), which read alike whichever the decimal sign.
bool IsWholeNumberPair(std::string_view line);

/// Reads lines while the stream is good and fewer than `maxPairs` pairs are held, and appends to `x` and `y` each pair
/// that `ParseNumberPair` accepts. A line of 999 characters or more ends the reading. With an `end` position, the first
/// line that ends beyond it is not taken: the stream is set back to just after the last pair, and reading ends. False
/// only when the stream's position cannot be told or `end` is below -1. `lines`, when given, receives for each pair
/// appended the line that held it, counted from 1 at the line where the stream stood.
bool ReadNumberPairs(std::istream& in, std::vector<double>& x, std::vector<double>& y, std::size_t maxPairs,
                     std::int64_t end = -1, std::vector<int>* lines = nullptr);

/// A number as a text file would hold it: the shortest form that reads back the same, with a point.
CStr DataFileNumber(double value);

/// Names lines of a text, counted from 1, for a message: "line 4", "lines 4, 9, 12", or the first ten and how many
/// more.
CStr LineNumberList(const std::vector<int>& lines);
