#include "platform/ini_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>

#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/process_state.h"

namespace {

std::wstring_view Trimmed(std::wstring_view text) {
  constexpr std::wstring_view kBlanks = L" \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool IsQuoted(std::wstring_view value) { return value.size() >= 2 && value.front() == L'"' && value.back() == L'"'; }

std::wstring OneLine(std::wstring_view text) {
  std::wstring line(text);
  std::ranges::replace_if(
      line, [](wchar_t c) { return c == L'\n' || c == L'\r'; }, L' ');
  return line;
}

auto HasKey(std::wstring_view key) {
  return [key = Trimmed(key)](const auto& line) { return !line.key.empty() && EqualsNoCase(line.key, key); };
}

/// What tells one content of a file from another, short of reading it.
struct FileStamp {
  static std::optional<FileStamp> Of(const std::wstring& path) {
    struct stat status {};
    if (stat(ToUtf8(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{status.st_dev,          status.st_ino,         status.st_size,        status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
  }
  bool operator==(const FileStamp&) const = default;

  dev_t device;
  ino_t inode;
  off_t size;
  time_t modified;
  long modifiedNanoseconds;
  time_t changed;
  long changedNanoseconds;
};

}  // namespace

/// The files that have been read, as they were. An entry holds while the file has the same stamp and this program has
/// not changed it since: a change within the same tick of the file system's clock leaves the times as they were.
struct IniFile::ReadCache {
  struct Entry {
    FileStamp stamp;
    uint64_t changes;
    std::shared_ptr<Content> sections;
  };

  std::shared_ptr<Content> Find(const std::wstring& path, const FileStamp& stamp, uint64_t changes) {
    const std::lock_guard lock(mutex);
    const auto entry = entries.find(path);
    if (entry == entries.end() || entry->second.stamp != stamp || entry->second.changes != changes) return nullptr;
    return entry->second.sections;
  }

  void Keep(const std::wstring& path, const FileStamp& stamp, uint64_t changes, std::shared_ptr<Content> sections) {
    const std::lock_guard lock(mutex);
    entries.insert_or_assign(path, Entry{stamp, changes, std::move(sections)});
  }

  std::mutex mutex;
  std::map<std::wstring, Entry> entries;
};

IniFile::ReadCache& IniFile::ReadFiles() {
  static ReadCache& cache = *new ReadCache;
  return cache;
}

const bool IniFile::kForgetsReadFiles = RegisterStateReset([] {
  ReadCache& cache = ReadFiles();
  const std::lock_guard lock(cache.mutex);
  cache.entries.clear();
});

IniFile::IniFile(std::wstring_view path) : path_(path) {
  const std::optional<FileStamp> stamp = FileStamp::Of(path_);
  const uint64_t changes = ChangesTo(path_);
  if (stamp && (sections_ = ReadFiles().Find(path_, *stamp, changes))) return;

  sections_ = std::make_shared<Content>(1);
  const auto content = ReadTextFile(path);
  if (!content) {
    readable_ = LastFileError() == ENOENT;
    return;
  }
  Parse(*content);
  if (stamp) ReadFiles().Keep(path_, *stamp, changes, sections_);
}

void IniFile::Parse(std::wstring_view content) {
  Section* section = &sections_->front();
  for (std::wstring_view rest = content; !rest.empty();) {
    // A line ends in a line feed, a carriage return and a line feed, or a carriage return alone.
    const size_t end = std::min(rest.find_first_of(L"\r\n"), rest.size());
    const std::wstring_view line = Trimmed(rest.substr(0, end));
    const bool crlf = rest.substr(end).starts_with(L"\r\n");
    rest.remove_prefix(std::min(end + (crlf ? 2 : 1), rest.size()));

    if (line.starts_with(L'[')) {
      std::vector<Line>& above = section->lines;
      const auto comments = std::ranges::find_if(above.rbegin(), above.rend(), [](const Line& each) {
                              return !each.key.empty() || !each.text.starts_with(L';');
                            }).base();
      std::vector<Line> taken(std::make_move_iterator(comments), std::make_move_iterator(above.end()));
      above.erase(comments, above.end());
      section = &FindOrAdd(Trimmed(line.substr(1, line.rfind(L']') - 1)));
      section->comments.insert(section->comments.end(), taken.begin(), taken.end());
      continue;
    }
    const size_t equals = line.find(L'=');
    const bool isEntry = equals != line.npos && !line.starts_with(L';');
    section->lines.push_back({std::wstring(isEntry ? Trimmed(line.substr(0, equals)) : L""), std::wstring(line)});
  }
}

std::optional<std::wstring> IniFile::Get(std::wstring_view section, std::wstring_view key) const {
  const Section* found = Find(section);
  if (!found) return std::nullopt;
  const auto line = std::ranges::find_if(found->lines, HasKey(key));
  if (line == found->lines.end()) return std::nullopt;
  const std::wstring_view value = Trimmed(std::wstring_view(line->text).substr(line->text.find(L'=') + 1));
  return std::wstring(IsQuoted(value) ? value.substr(1, value.size() - 2) : value);
}

std::vector<std::wstring> IniFile::Keys(std::wstring_view section) const {
  std::vector<std::wstring> keys;
  if (const Section* found = Find(section))
    for (const Line& line : found->lines)
      if (!line.key.empty()) keys.push_back(line.key);
  return keys;
}

std::vector<std::wstring> IniFile::Sections() const {
  std::vector<std::wstring> names;
  for (const Section& section : *sections_)
    if (!section.name.empty()) names.push_back(section.name);
  return names;
}

void IniFile::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  std::wstring stored = OneLine(value);
  if (Get(section, key) == stored) return;
  if (Trimmed(stored) != stored || IsQuoted(stored)) stored = L'"' + stored + L'"';

  std::vector<Line>& lines = FindOrAdd(OneLine(section)).lines;
  auto line = std::ranges::find_if(lines, HasKey(key));
  if (line == lines.end()) {
    while (line != lines.begin() && std::prev(line)->text.empty()) --line;
    line = lines.insert(line, {OneLine(Trimmed(key))});
  }
  line->text = line->key + L'=' + stored;
  changed_ = true;
}

void IniFile::Update(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                     std::wstring_view unset) {
  if (Get(section, key) || OneLine(value) != OneLine(unset)) Set(section, key, value);
}

void IniFile::Remove(std::wstring_view section, std::wstring_view key) {
  if (Find(section)) changed_ |= std::erase_if(FindOrAdd(section).lines, HasKey(key)) > 0;
}

void IniFile::ClearSection(std::wstring_view section) {
  if (!Find(section)) return;
  FindOrAdd(section).lines.clear();
  changed_ = true;
}

void IniFile::SwapSections(std::wstring_view a, std::wstring_view b) {
  FindOrAdd(a);  // Both exist before a reference to either is taken.
  FindOrAdd(b);
  std::swap(FindOrAdd(a).lines, FindOrAdd(b).lines);
  changed_ = true;
}

bool IniFile::Save() {
  if (!changed_ || !readable_ || !WriteTextFile(path_, Text())) return !changed_;
  changed_ = false;
  if (const auto stamp = FileStamp::Of(path_)) ReadFiles().Keep(path_, *stamp, ChangesTo(path_), sections_);
  return true;
}

IniFile::Content& IniFile::Edit() {
  // Another holder can only give its share up meanwhile, which costs no more than a copy that was not needed.
  if (sections_.use_count() > 1) sections_ = std::make_shared<Content>(*sections_);
  return *sections_;
}

const IniFile::Section* IniFile::Find(std::wstring_view name) const {
  const auto found = std::ranges::find_if(*sections_, [&](const Section& s) { return EqualsNoCase(s.name, name); });
  return found == sections_->end() ? nullptr : &*found;
}

IniFile::Section& IniFile::FindOrAdd(std::wstring_view name) {
  if (const Section* found = Find(name)) {
    const auto index = found - sections_->data();
    return Edit()[index];
  }
  return Edit().emplace_back(Section{std::wstring(name)});
}

std::wstring IniFile::Text() const {
  std::wstring text;
  for (const Section& section : *sections_) {
    if (!section.name.empty()) {
      if (section.lines.empty() && section.comments.empty()) continue;
      if (!text.empty() && !text.ends_with(L"\n\n")) text += L'\n';
      for (const Line& line : section.comments) text += line.text + L'\n';
      text += L'[' + section.name + L"]\n";
    }
    for (const Line& line : section.lines) text += line.text + L'\n';
  }
  return text;
}
