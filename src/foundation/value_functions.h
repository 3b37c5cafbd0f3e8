#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwchar>

/// Fills a field of `count` characters: the text, cut to leave a terminator, then zeros. False for a null source.
inline bool CopyWideString(wchar_t* destination, const wchar_t* source, int count) {
  if (!source || count < 1) return false;
  std::fill(std::copy_n(source, wcsnlen(source, count - 1), destination), destination + count, L'\0');
  return true;
}

/// Both limits are inside the range, and so is NaN.
inline bool StoreIfInRange(double& out, double value, double lower, double upper) {
  if (value < lower || value > upper) return false;
  out = value;
  return true;
}

/// Only the low 16 bits count.
inline bool SetFlagFromWord(bool& out, uint32_t value) { return out = static_cast<uint16_t>(value) != 0; }

inline double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

/// The number that a reading sent as a 32-bit float stands for, with the float's digits and no more: 180.1f is 180.1,
/// not 180.100006103515625, which six decimals would show as 180.100006.
inline double WidenReading(float value) {
  char text[32];
  const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
  double widened = value;
  std::from_chars(text, end, widened);
  return widened;
}
