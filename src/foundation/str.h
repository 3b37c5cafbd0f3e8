#pragma once

#include <QString>
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/texts.h"

class ByteReader;
class ByteWriter;
class Format;

/// The program's string. It is made implicitly from wide text, a `QString`, a text id and a `Format`, so one
/// `const CStr&` parameter serves them all. Null pointers count as no text, and indices out of range never fail.
class CStr {
 public:
  CStr() = default;
  CStr(const wchar_t* text) : text_(text ? text : L"") {}
  CStr(std::wstring text) : text_(std::move(text)) {}
  CStr(const QString& text) : text_(text.toStdWString()) {}
  CStr(TextId id) : text_(LoadText(id)) {}
  CStr(const Format& format);
  explicit CStr(std::wstring_view text) : text_(text) {}
  /// At most the first `count` characters.
  CStr(const wchar_t* text, int count);
  CStr(const CStr& other, int count) : CStr(other.Left(count)) {}

  /// From Windows-1252, up to the first zero byte.
  static CStr FromAnsi(std::string_view text);
  static CStr FromUtf8(std::string_view text);
  static CStr FromInt(int64_t number) { return std::to_wstring(number); }

  operator std::wstring_view() const { return text_; }
  const std::wstring& Str() const { return text_; }
  const wchar_t* GetString() const { return text_.c_str(); }
  QString ToQString() const { return QString::fromStdWString(text_); }
  std::string ToUtf8() const;
  /// As Windows-1252.
  std::string GetAnsi() const;
  /// Copies `count` characters (all when that is below 1 or above the length) and a terminator; returns how many.
  int CopyTo(wchar_t* buffer, int count) const;

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  /// 0 outside the text.
  wchar_t GetAt(int index) const { return index >= 0 && index < GetLength() ? text_[index] : L'\0'; }
  wchar_t operator[](int index) const { return GetAt(index); }
  void SetAt(int index, wchar_t character);
  auto begin() const { return text_.begin(); }
  auto end() const { return text_.end(); }

  CStr& Assign(const CStr& other) { return *this = other; }
  CStr& Assign(const CStr& other, int count) { return *this = other.Left(count); }
  CStr& AssignFormat(const Format& format) { return *this = format; }
  /// A number without wording leaves the string as it is.
  CStr LoadFromResource(TextId id);

  CStr& Append(const CStr& other);
  CStr& Append(const wchar_t* text, int count) { return Append(CStr(text, count)); }
  CStr& Append(const CStr& other, int first, int count) { return Append(other.From(first).Left(count)); }
  CStr& AppendChar(wchar_t character) { return AppendChars(character, 1); }
  CStr& AppendChars(wchar_t character, int count);
  CStr& AppendRange(const wchar_t* first, const wchar_t* last);
  CStr& AppendFormat(const Format& format) { return Append(format); }
  /// Adds an item to a list: nothing for an empty `part`, and no separator before the first.
  CStr& AppendWithSeparator(const CStr& part, const CStr& separator);
  CStr& operator+=(const CStr& other) { return Append(other); }
  CStr& operator+=(wchar_t character) { return AppendChar(character); }

  /// By the user's collation: below 0, 0 or above 0; -1 against a null pointer.
  int Compare(const CStr& other, int first = 0) const;
  int Compare(const wchar_t* other, int first = 0) const { return other ? Compare(CStr(other), first) : -1; }
  int CompareNoCase(const CStr& other, int first = 0) const;
  int CompareNoCase(const wchar_t* other, int first = 0) const {
    return other ? CompareNoCase(CStr(other), first) : -1;
  }
  bool EqualsNoCase(const CStr& other) const;
  bool StartsWith(const CStr& part) const { return text_.starts_with(part.text_); }
  bool EndsWith(const CStr& part) const { return text_.ends_with(part.text_); }

  /// The index of the first or last occurrence that begins at or after `start`, or -1.
  int Find(const CStr& part, int start = 0) const;
  int Find(const wchar_t* part, int start = 0) const { return part ? Find(CStr(part), start) : -1; }
  int Find(wchar_t character, int start = 0) const { return Find(CStr(&character, 1), start); }
  int ReverseFind(const CStr& part, int start = 0) const;
  int ReverseFind(wchar_t character, int start = 0) const { return ReverseFind(CStr(&character, 1), start); }

  /// These return the new length.
  int Insert(int index, const CStr& part);
  int Insert(int index, const wchar_t* part) { return part ? Insert(index, CStr(part)) : -1; }
  int Insert(int index, wchar_t character) { return Insert(index, CStr(&character, 1)); }
  int Delete(int index, int count = 1);
  /// Deletes the first occurrence at or after `start`; the new length, or 0 when there is none.
  int Remove(const CStr& part, int start = 0);
  /// Deletes occurrences until none is left; the index of the first, or -1.
  int RemoveAll(const CStr& part);
  /// Replaces every occurrence from `start` on and returns how many; -1 when `from` does not occur or `to` is empty.
  int Replace(const CStr& from, const CStr& to, int start = 0);
  int Replace(wchar_t from, wchar_t to, int start = 0) { return Replace(CStr(&from, 1), CStr(&to, 1), start); }
  /// `Replace`, repeated for the occurrences that it creates; one pass only when `to` is longer or holds `from`.
  int ReplaceAll(const CStr& from, const CStr& to);
  int ReplaceAll(wchar_t from, wchar_t to) { return Replace(from, to); }

  CStr& Trim() { return TrimRight().TrimLeft(); }
  CStr& TrimLeft();
  CStr& TrimRight();
  CStr& MakeLower();
  CStr& MakeUpper();

  CStr Left(int count) const;
  CStr Right(int count) const;
  /// The text from `first` to the end.
  CStr From(int first) const;
  /// The last `count` characters of `Left(first + count)`: past the end this begins before `first`.
  CStr Mid(int first, int count) const;

  /// The stream form: tag 0xE0, a 16-bit version, a 32-bit byte count, and UTF-16LE text with a terminator.
  uint32_t GetStreamSize() const;
  bool Write(ByteWriter& out) const;
  /// Also reads the older 8-bit form. Four bytes that begin neither form are skipped and give an empty text.
  bool Read(ByteReader& in);
  /// Reads a field of `count` bytes of 8-bit text.
  void ReadNarrow(ByteReader& in, size_t count);
  /// Whether the older form comes next; takes nothing from the stream.
  static bool IsOlderForm(const ByteReader& in);

  friend bool operator==(const CStr& a, const CStr& b) { return a.text_ == b.text_; }
  friend bool operator==(const CStr& a, const wchar_t* b) { return b && a.text_ == b; }
  friend std::weak_ordering operator<=>(const CStr& a, const CStr& b) { return a.Compare(b) <=> 0; }
  friend std::partial_ordering operator<=>(const CStr& a, const wchar_t* b) {
    return b ? a.Compare(b) <=> 0 : std::partial_ordering::unordered;
  }

  friend CStr operator+(CStr a, const CStr& b) { return std::move(a.Append(b)); }
  friend CStr operator+(CStr a, wchar_t b) { return std::move(a.AppendChar(b)); }
  /// A null pointer makes the whole result empty.
  friend CStr operator+(const CStr& a, const wchar_t* b) { return b ? a + CStr(b) : CStr(); }
  friend CStr operator+(const wchar_t* a, const CStr& b) { return a ? CStr(a) + b : CStr(); }

  friend std::wostream& operator<<(std::wostream& out, const CStr& text);
  /// As UTF-8.
  friend std::ostream& operator<<(std::ostream& out, const CStr& text);
  friend void PrintTo(const CStr& text, std::ostream* out) { *out << CStr(L'"' + text.text_ + L'"'); }

 private:
  std::wstring text_;
};

template <>
struct std::hash<CStr> {
  size_t operator()(const CStr& text) const noexcept { return std::hash<std::wstring>()(text.Str()); }
};
