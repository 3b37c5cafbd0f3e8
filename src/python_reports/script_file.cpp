#include "python_reports/script_file.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/file_system.h"

using namespace std::string_view_literals;

SScriptFile ReadScriptFile(const CFileSpec& file) {
  using enum SScriptFile::EResult;
  constexpr uint64_t kMostBytes = 1 << 30;

  if (GetFileStatus(file.GetPath()).value_or(SFileStatus{}).size > kMostBytes) return {TooLarge};
  const auto bytes = ReadWholeFile(file.GetPath());
  if (!bytes) return {Unreadable};

  const std::string_view start = AsChars(*bytes);
  if (start.starts_with("\xFE\xFF") || start.starts_with("\0\0\xFE\xFF"sv)) return {BigEndian};
  if (start == "\xEF\xBB\xBF") return {NoText};

  const CStr text = WithStoredLineBreaks(DecodeText(*bytes));
  const bool marked = start.starts_with("\xEF\xBB\xBF") || start.starts_with("\xFF\xFE");
  const bool ascii = std::ranges::all_of(text, [](wchar_t c) { return c < 0x80; });
  return {marked && !ascii ? ReadButNotAscii : Read, file.GetBaseName(), text};
}

CStr WithStoredLineBreaks(CStr text) {
  text.Replace(L"\r\n", L"\n");
  text.Replace(L'\r', L'\n');
  text.Replace(L"\n", L"\r\n");
  return text;
}
