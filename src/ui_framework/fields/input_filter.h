#pragma once

#include <cstdint>

/// The characters that an edit field or a grid cell accepts: one class, combined with any of the options.
namespace input {

using Filter = std::uint32_t;

inline constexpr Filter kAnything = 0;
/// Letters, white space and punctuation.
inline constexpr Filter kWords = 0x1;
inline constexpr Filter kSignedInteger = 0x2;
inline constexpr Filter kUnsignedInteger = 0x4;
inline constexpr Filter kDecimal = 0x8;
inline constexpr Filter kHexadecimal = 0x10;
inline constexpr Filter kPrintable = 0x20;
/// Printable characters, tabs and line ends, but no braces.
inline constexpr Filter kParagraphs = 0x40;
inline constexpr Filter kScientific = 0x80;
inline constexpr Filter kFileName = 0x100;
inline constexpr Filter kFilePattern = 0x200;

inline constexpr Filter kAllowEmpty = 0x10000;
inline constexpr Filter kUpperCase = 0x20000;
inline constexpr Filter kLowerCase = 0x40000;

inline constexpr Filter kDefaultText = kPrintable | kAllowEmpty;

}  // namespace input

/// Whether the filter lets the character pass. Every filter but `kAnything` rejects the double quote.
bool AcceptInputChar(wchar_t character, input::Filter filter);
