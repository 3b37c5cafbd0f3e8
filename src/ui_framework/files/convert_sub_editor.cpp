#include "ui_framework/files/convert_sub_editor.h"

#include <algorithm>

#include "foundation/storage/file_type_data.h"
#include "platform/file_system.h"
#include "texts/file_selector.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/files/dir_select_edit_field.h"
#include "ui_framework/files/file_selector_options.h"

CConvertSubEditor::CConvertSubEditor(CKQBaseView* view, CKQComboBoxField* types, CKQField* pattern) : CSubEditor(view) {
  auto* folder = AddField<CKQDirSelectEditField>(Folder, &folder_);
  folder->On(EEventKind::ValueCommitted, [this, folder] {
    folder->SetPath(CFileSpec(folder_).WithFileName(CFileTypeData::FindByNumber(EFileType::Sample).pattern).GetPath());
  });

  if (GetConvertFileTypes().empty()) SetConvertFileTypes({{text::ConvertDefaultType, text::ConvertDefaultPattern, 0}});
  for (const SConvertFileType& type : GetConvertFileTypes()) {
    types->AddItem(type.description, type.value, types->GetCount() == 0);
  }
  pattern->SetText(GetConvertFileTypes().front().pattern);
  types->On(EEventKind::SelectionChanged, [types, pattern] {
    const auto type =
        std::ranges::find(GetConvertFileTypes(), types->GetItemData(types->GetCurSel()), &SConvertFileType::value);
    if (type == GetConvertFileTypes().end()) return;
    pattern->SetText(type->pattern);
    pattern->NotifyChanged();
    pattern->Fire(pattern, EEventKind::ValueCommitted, pattern->GetId());
  });
}

FileSelectorItems ListMatchingFiles(const CFileSpec& pattern) {
  FileSelectorItems items;
  for (const SFileStatus& entry : ListFolder(pattern.GetDirectory())) {
    if (entry.isFolder || !pattern.HasSameExtension(CStr(entry.name))) continue;
    CFileSelectorItem& item = items.emplace_back();
    item.fileName = entry.name;
    item.folder = pattern.GetDirectory();
    item.time = entry.modified;
  }
  std::ranges::sort(items, {}, &CFileSelectorItem::fileName);
  return items;
}
