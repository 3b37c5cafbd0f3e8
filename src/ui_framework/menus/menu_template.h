#pragma once

#include <string>
#include <vector>

#include "ui_framework/menus/command.h"

/// Menus as plain data, found by id:
///
///     const menu::Template kValveMenu{3530, {Item(command::OpenValve, L"&Open"), Separator(), Popup(L"&More",
///     {...})}};
namespace menu {

/// A command, a separator (no caption) or a submenu (a caption, but no command).
struct Entry {
  std::wstring caption;
  CommandId command = 0;
  /// In Qt's portable spelling, such as "Ctrl+S".
  std::wstring shortcut;
  std::vector<Entry> entries;

  bool IsSeparator() const { return caption.empty(); }
  bool IsPopup() const { return !IsSeparator() && command == 0; }
};

inline Entry Item(CommandId command, std::wstring caption, std::wstring shortcut = {}) {
  return {std::move(caption), command, std::move(shortcut), {}};
}
inline Entry Popup(std::wstring caption, std::vector<Entry> entries) {
  return {std::move(caption), 0, {}, std::move(entries)};
}
inline Entry Separator() { return {}; }

/// Registered under its id for as long as it lives.
class Template {
 public:
  Template(unsigned id, std::vector<Entry> entries);
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template();

  /// Null when no menu has the id.
  static const Template* Find(unsigned id);

  unsigned Id() const { return id_; }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  unsigned id_;
  std::vector<Entry> entries_;
};

}  // namespace menu
