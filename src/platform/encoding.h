#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/bytes.h"

// Conversions between the program's wide text and its other forms. None fails: what cannot be converted becomes a
// replacement character.

QString ToQString(std::wstring_view text);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

/// The 8-bit text of old records.
std::string ToWindows1252(std::wstring_view text);
std::wstring FromWindows1252(std::string_view text);

/// Text on disk and on the wire; no byte-order mark and no terminator.
Bytes ToUtf16Le(std::wstring_view text);
std::wstring FromUtf16Le(ByteSpan bytes);

/// A text file that a user supplies: by its byte-order mark, else UTF-8 when valid as such, else Windows-1252.
std::wstring DecodeText(ByteSpan bytes);

bool EqualsNoCase(std::wstring_view a, std::wstring_view b);

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsChars(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
