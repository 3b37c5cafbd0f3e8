#pragma once

#include "foundation/byte_stream.h"

/// Whether a `CStr` in either stream form comes next. Some old records differ in nothing else.
inline bool IsStringNext(ByteReader in) {
  constexpr std::uint8_t kTag = 0xE0;
  constexpr std::uint16_t kForm = 1;
  return CStr::IsOlderForm(in) || (in.U8() == kTag && in.U16() == kForm);
}
