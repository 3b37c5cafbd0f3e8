#include "foundation/byte_stream.h"

#include <algorithm>

#include "platform/encoding.h"

void ByteReader::Seek(size_t position) {
  if (position <= bytes_.size())
    position_ = position;
  else
    Fail();
}

size_t ByteReader::CheckCount(uint64_t count, size_t bytesEach) {
  if (count > Remaining() / std::max<size_t>(bytesEach, 1)) Fail();
  return good_ ? count : 0;
}

CStr ByteReader::Str() {
  CStr text;
  text.Read(*this);
  return text;
}

CStr ByteReader::FixedNarrow(size_t bytes) { return CStr::FromAnsi(AsChars(Raw(bytes))); }

CStr ByteReader::FixedWide(size_t characters) {
  const std::wstring field = FromUtf16Le(Raw(2 * characters));
  return field.substr(0, field.find(L'\0'));
}

void ByteWriter::Raw(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::FixedNarrow(const CStr& text, size_t bytes) { Padded(AsBytes(text.GetAnsi()), bytes, 1); }

void ByteWriter::FixedWide(const CStr& text, size_t characters) { Padded(ToUtf16Le(text), 2 * characters, 2); }

void ByteWriter::Padded(ByteSpan text, size_t width, size_t unit) {
  const size_t kept = width == 0 ? 0 : std::min(text.size(), width - unit);
  Raw(text.first(kept));
  Zeros(width - kept);
}
