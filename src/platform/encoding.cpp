#include "platform/encoding.h"

#include <algorithm>
#include <string>

namespace {

/// Windows-1252 differs from Latin-1 only in the bytes 0x80 to 0x9F.
constexpr wchar_t kFirstSpecial = 0x80;
constexpr std::wstring_view kSpecial = L"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecial.size() == 32);

bool IsSpecial(wchar_t code) { return code >= kFirstSpecial && code < kFirstSpecial + std::ssize(kSpecial); }

std::wstring FromUtf16(ByteSpan bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    const auto first = static_cast<char16_t>(bytes[2 * i]);
    const auto second = static_cast<char16_t>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  // Plain text needs no pairing of surrogates.
  if (std::ranges::none_of(units, [](char16_t unit) { return QChar::isSurrogate(unit); }))
    return {units.begin(), units.end()};
  return QString::fromUtf16(units.data(), std::ssize(units)).toStdWString();
}

/// Plain ASCII, the usual case for paths and settings, needs no conversion.
bool IsAscii(auto text) {
  return std::ranges::all_of(text, [](auto c) { return c >= 0 && c < 0x80; });
}

}  // namespace

QString ToQString(std::wstring_view text) { return QString::fromWCharArray(text.data(), std::ssize(text)); }

std::string ToUtf8(std::wstring_view text) {
  return IsAscii(text) ? std::string(text.begin(), text.end()) : ToQString(text).toStdString();
}

std::wstring FromUtf8(std::string_view text) {
  if (IsAscii(text)) return {text.begin(), text.end()};
  return QString::fromUtf8(text.data(), std::ssize(text)).toStdWString();
}

std::string ToWindows1252(std::wstring_view text) {
  std::string narrow;
  for (const wchar_t c : text) {
    if (const size_t special = kSpecial.find(c); special != kSpecial.npos)
      narrow += static_cast<char>(kFirstSpecial + special);
    else
      narrow += c > 0xFF || IsSpecial(c) ? '?' : static_cast<char>(c);
  }
  return narrow;
}

std::wstring FromWindows1252(std::string_view text) {
  std::wstring wide;
  for (const uint8_t byte : AsBytes(text)) wide += IsSpecial(byte) ? kSpecial[byte - kFirstSpecial] : byte;
  return wide;
}

Bytes ToUtf16Le(std::wstring_view text) {
  Bytes bytes;
  bytes.reserve(2 * text.size());
  for (const QChar unit : ToQString(text)) {
    bytes.push_back(unit.cell());
    bytes.push_back(unit.row());
  }
  return bytes;
}

std::wstring FromUtf16Le(ByteSpan bytes) { return FromUtf16(bytes, false); }

std::wstring DecodeText(ByteSpan bytes) {
  const std::string_view text = AsChars(bytes);
  if (text.starts_with("\xFF\xFE")) return FromUtf16(bytes.subspan(2), false);
  if (text.starts_with("\xFE\xFF")) return FromUtf16(bytes.subspan(2), true);
  if (text.starts_with("\xEF\xBB\xBF")) return FromUtf8(text.substr(3));
  if (IsAscii(text)) return {text.begin(), text.end()};
  std::wstring decoded = FromUtf8(text);
  return ToUtf8(decoded) == text ? decoded : FromWindows1252(text);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b,
                            [](char32_t x, char32_t y) { return x == y || QChar::toLower(x) == QChar::toLower(y); });
}
