#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An INI file in memory. Names of sections and keys match in any case; order and comments are kept. A comment that
/// stands right above a heading belongs to that section, and one above a key stays there.
class IniFile {
 public:
  /// Reads the file. One that is absent is empty; one that exists but cannot be read is empty and refuses to be saved.
  /// Settings are read a key at a time, so what was read is kept and shared, until the file changes on the disk or
  /// through `Files()`.
  explicit IniFile(std::wstring_view path);

  std::optional<std::wstring> Get(std::wstring_view section, std::wstring_view key) const;
  std::vector<std::wstring> Keys(std::wstring_view section) const;
  std::vector<std::wstring> Sections() const;
  /// False for a file that exists but could not be read.
  bool IsReadable() const { return readable_; }

  /// Line breaks in `value` become blanks. A new key goes after the last key of its section.
  void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  /// As `Set`, except that a key which the file lacks is not added for `unset`, the value that a reader takes in its
  /// absence: saving adds no key that nobody changed.
  void Update(std::wstring_view section, std::wstring_view key, std::wstring_view value, std::wstring_view unset);
  void Remove(std::wstring_view section, std::wstring_view key);
  void ClearSection(std::wstring_view section);
  void SwapSections(std::wstring_view a, std::wstring_view b);

  /// Replaces the file atomically, if anything was changed. A section without lines is left out.
  [[nodiscard]] bool Save();

 private:
  struct Line {
    std::wstring key;  ///< Empty for a comment or a blank line.
    std::wstring text;
  };
  struct Section {
    std::wstring name;
    std::vector<Line> comments;  ///< Those right above the heading.
    std::vector<Line> lines;
  };

  using Content = std::vector<Section>;
  struct ReadCache;
  static ReadCache& ReadFiles();
  static const bool kForgetsReadFiles;

  void Parse(std::wstring_view content);
  /// The sections, made this file's own before a change.
  Content& Edit();
  const Section* Find(std::wstring_view name) const;
  Section& FindOrAdd(std::wstring_view name);
  std::wstring Text() const;

  std::wstring path_;
  /// The first has no name: it holds what stands before any heading. Shared with other readers until a change.
  std::shared_ptr<Content> sections_;
  bool readable_ = true;
  bool changed_ = false;
};
