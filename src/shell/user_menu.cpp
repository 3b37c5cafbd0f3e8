#include "shell/user_menu.h"

#include <QStringList>

#include "platform/file_system.h"
#include "shell/commands.h"

namespace {

constexpr int kLongestLine = 4094;
/// The ids after these belong to other commands.
constexpr size_t kMostItems = 1000;

CFileSpec ResolvePath(const CFileSpec& menuFile, QString path) {
  path.replace(u'\\', u'/');
  return path.startsWith(u'/') ? menuFile.WithFileName(path) : CFileSpec(menuFile.GetDirectory() + CStr(path));
}

}  // namespace

SUserMenu SUserMenu::Read(const CFileSpec& file) {
  SUserMenu result;
  bool inSubmenu = false;
  const QString content = QString::fromStdWString(ReadTextFile(file.GetPath()).value_or(L"")).remove(u'\r');
  for (const QString& line : content.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.size() > kLongestLine || result.files.size() == kMostItems) break;
    if (line.startsWith(u'#')) continue;
    const std::wstring caption = line.section(u',', 0, 0).trimmed().toStdWString();
    if (!line.contains(u',')) {
      inSubmenu = !caption.empty();
      if (inSubmenu) result.entries.push_back(menu::Popup(caption, {}));
      continue;
    }
    const CFileSpec target = ResolvePath(file, line.section(u',', 1).trimmed());
    if (!target.Exists()) continue;
    const auto command = static_cast<CommandId>(command::FirstUserEntry + result.files.size());
    (inSubmenu ? result.entries.back().entries : result.entries)
        .push_back(menu::Item(command, caption.empty() ? target.GetFileName().Str() : caption));
    result.files.push_back(target);
  }
  return result;
}
