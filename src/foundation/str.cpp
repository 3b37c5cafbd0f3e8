#include "foundation/str.h"

#include <algorithm>
#include <cwchar>
#include <ostream>

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "platform/encoding.h"

namespace {

constexpr uint8_t kTag = 0xE0;
constexpr uint16_t kVersion = 1;
constexpr uint32_t kOlderFormMagic = 0x05765768;

bool IsSpace(char32_t character) { return QChar::isSpace(character); }

}  // namespace

CStr::CStr(const Format& format) : text_(format.Text()) {}

CStr::CStr(const wchar_t* text, int count) {
  if (text && count > 0) text_.assign(text, wcsnlen(text, count));
}

CStr CStr::FromAnsi(std::string_view text) { return FromWindows1252(text.substr(0, text.find('\0'))); }

CStr CStr::FromUtf8(std::string_view text) { return ::FromUtf8(text); }

std::string CStr::ToUtf8() const { return ::ToUtf8(text_); }

std::string CStr::GetAnsi() const { return ToWindows1252(text_); }

int CStr::CopyTo(wchar_t* buffer, int count) const {
  if (!buffer) return 0;
  if (count < 1 || count > GetLength()) count = GetLength();
  buffer[text_.copy(buffer, count)] = L'\0';
  return count;
}

void CStr::SetAt(int index, wchar_t character) {
  if (index >= 0 && index < GetLength()) text_[index] = character;
}

CStr CStr::LoadFromResource(TextId id) {
  if (const std::wstring_view wording = LoadText(id); HasText(id)) text_ = wording;
  return *this;
}

CStr& CStr::Append(const CStr& other) {
  text_ += other.text_;
  return *this;
}

CStr& CStr::AppendChars(wchar_t character, int count) {
  text_.append(std::max(count, 0), character);
  return *this;
}

CStr& CStr::AppendRange(const wchar_t* first, const wchar_t* last) {
  return first && last ? Append(first, static_cast<int>(last - first)) : Append(first);
}

CStr& CStr::AppendWithSeparator(const CStr& part, const CStr& separator) {
  return Append(IsEmpty() || part.IsEmpty() ? part : separator + part);
}

int CStr::Compare(const CStr& other, int first) const {
  const wchar_t* rest = other.GetString() + std::clamp(first, 0, other.GetLength());
  // Texts that merely collate alike still differ, so that order and equality agree.
  const int order = std::wcscoll(GetString(), rest);
  return order != 0 ? order : std::wcscmp(GetString(), rest);
}

int CStr::CompareNoCase(const CStr& other, int first) const {
  return CStr(*this).MakeLower().Compare(other.From(first).MakeLower());
}

bool CStr::EqualsNoCase(const CStr& other) const { return ::EqualsNoCase(text_, other.text_); }

int CStr::Find(const CStr& part, int start) const {
  const size_t index = start < 0 ? text_.npos : text_.find(part.text_, start);
  return index == text_.npos ? -1 : static_cast<int>(index);
}

int CStr::ReverseFind(const CStr& part, int start) const {
  const size_t index = part.IsEmpty() ? text_.npos : text_.rfind(part.text_);
  return index == text_.npos || static_cast<int>(index) < start ? -1 : static_cast<int>(index);
}

int CStr::Insert(int index, const CStr& part) {
  text_.insert(std::clamp(index, 0, GetLength()), part.text_);
  return GetLength();
}

int CStr::Delete(int index, int count) {
  text_.erase(std::clamp(index, 0, GetLength()), std::max(count, 0));
  return GetLength();
}

int CStr::Remove(const CStr& part, int start) {
  const int index = part.IsEmpty() ? -1 : Find(part, start);
  return index < 0 ? 0 : Delete(index, part.GetLength());
}

int CStr::RemoveAll(const CStr& part) {
  if (part.IsEmpty()) return -1;
  const int first = Find(part);
  for (int index = first; index >= 0 && !IsEmpty(); index = Find(part)) Delete(index, part.GetLength());
  return first;
}

int CStr::Replace(const CStr& from, const CStr& to, int start) {
  if (from.IsEmpty() || to.IsEmpty() || Find(from) < 0) return -1;
  size_t done = std::clamp(start, 0, GetLength());
  std::wstring result = text_.substr(0, done);
  int count = 0;
  for (size_t index; (index = text_.find(from.text_, done)) != text_.npos; ++count) {
    result.append(text_, done, index - done).append(to.text_);
    done = index + from.text_.size();
  }
  text_ = result.append(text_, done);
  return count;
}

int CStr::ReplaceAll(const CStr& from, const CStr& to) {
  const bool couldGoOnForEver = to.Find(from) >= 0 || to.GetLength() > from.GetLength();
  const int count = Replace(from, to);
  while (!couldGoOnForEver && Replace(from, to) > 0) continue;
  return count;
}

CStr& CStr::TrimLeft() {
  text_.erase(text_.begin(), std::ranges::find_if_not(text_, IsSpace));
  return *this;
}

CStr& CStr::TrimRight() {
  while (!text_.empty() && IsSpace(text_.back())) text_.pop_back();
  return *this;
}

CStr& CStr::MakeLower() {
  for (wchar_t& c : text_) c = static_cast<wchar_t>(QChar::toLower(static_cast<char32_t>(c)));
  return *this;
}

CStr& CStr::MakeUpper() {
  for (wchar_t& c : text_) c = static_cast<wchar_t>(QChar::toUpper(static_cast<char32_t>(c)));
  return *this;
}

CStr CStr::Left(int count) const { return text_.substr(0, std::max(count, 0)); }

CStr CStr::Right(int count) const { return From(GetLength() - std::max(count, 0)); }

CStr CStr::From(int first) const { return text_.substr(std::clamp(first, 0, GetLength())); }

CStr CStr::Mid(int first, int count) const {
  return Left(static_cast<int>(std::clamp<int64_t>(int64_t{first} + count, 0, GetLength()))).Right(count);
}

uint32_t CStr::GetStreamSize() const {
  ByteWriter out;
  Write(out);
  return out.Size();
}

bool CStr::Write(ByteWriter& out) const {
  Bytes text = ToUtf16Le(text_);
  if (!text.empty()) text.resize(text.size() + 2);
  out.Write(kTag, kVersion, static_cast<uint32_t>(text.size()));
  out.Raw(text);
  return out.Good();
}

bool CStr::Read(ByteReader& in) {
  Empty();
  if (in.Peek() == kTag) {
    in.Skip(sizeof kTag + sizeof kVersion);
    const std::wstring text = FromUtf16Le(in.Raw(in.U32()));
    text_ = text.substr(0, text.find(L'\0'));
  } else if (in.U32() == kOlderFormMagic) {
    ReadNarrow(in, size_t{in.U32()} + 1);
  }
  return in.Good();
}

void CStr::ReadNarrow(ByteReader& in, size_t count) { *this = in.FixedNarrow(count); }

bool CStr::IsOlderForm(const ByteReader& in) { return ByteReader(in).U32() == kOlderFormMagic; }

std::wostream& operator<<(std::wostream& out, const CStr& text) { return out << text.text_; }

std::ostream& operator<<(std::ostream& out, const CStr& text) { return out << text.ToUtf8(); }
