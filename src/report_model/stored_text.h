#pragma once

#include "foundation/byte_stream.h"

/// Whether a `CStr` comes next, where older records have a fixed field of 8-bit text.
inline bool IsTaggedTextNext(const ByteReader& in) {
  constexpr int kTag = 0xE0;
  return in.Peek() == kTag;
}

/// Reads a `CStr`, or else the field of `narrowBytes` that older records have in its place.
inline CStr ReadStoredText(ByteReader& in, bool tagged, size_t narrowBytes) {
  return tagged ? in.Str() : in.FixedNarrow(narrowBytes);
}
