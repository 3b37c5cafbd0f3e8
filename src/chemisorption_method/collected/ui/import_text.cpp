#include <QClipboard>
#include <QGuiApplication>

#include "chemisorption_method/collected/collected_data.h"
#include "foundation/msg_box.h"
#include "platform/file_system.h"
#include "texts/collected_data.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"

namespace {

constexpr wchar_t kTextPattern[] = L"*.TXT";

/// Empty when the user cancels.
CStr ChooseTextFile(QWidget* parent) {
  CFileSelectorOptions options = ExistingFileKind();
  options.title = text::SelectorOpenTitle;
  options.filePattern = kTextPattern;
  SFileListEntry folder = FolderOf(EFileCategory::Sample);
  CFileSelector selector(options, CFileSpec(kTextPattern), &folder, 0, {}, parent);
  selector.AddFileTypeFilter(kTextPattern);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

}  // namespace

bool CollectedData::ImportText(bool fromClipboard, QWidget* parent) {
  CStr source = text::ImportSourceClipboard;
  EImportError error = EImportError::None;
  std::vector<int> unreadableLines;
  if (fromClipboard) {
    const CStr content = QGuiApplication::clipboard()->text();
    error = content.IsEmpty() ? EImportError::NoText : ParseImportText(content, &unreadableLines);
  } else {
    source = ChooseTextFile(parent);
    if (source.IsEmpty()) return false;
    const auto content = ReadTextFile(source);
    error = content ? ParseImportText(*content, &unreadableLines) : EImportError::Unreadable;
  }
  if (error == EImportError::None) return true;
  CMsgBox::Error(CStr(text::ImportFailedFrom) + source + L"\n\n" + GetImportErrorText(error, unreadableLines), parent);
  return false;
}
