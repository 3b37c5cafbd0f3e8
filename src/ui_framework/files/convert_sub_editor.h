#pragma once

#include "foundation/storage/file_selector_item.h"
#include "ui_framework/views/sub_editor.h"

class CKQComboBoxField;

/// Chooses what to convert: a source folder, and a type of foreign file whose pattern is shown beside it.
class CConvertSubEditor : public CSubEditor {
 public:
  enum Control { Folder = 1443 };

  /// The two fields belong to the view. `pattern` fires `ValueCommitted` when the user chooses another type.
  CConvertSubEditor(CKQBaseView* view, CKQComboBoxField* types, CKQField* pattern);

  /// The chosen folder, followed by "*.SMP" once the user has changed it.
  const CStr& GetFolderText() const { return folder_; }

 private:
  CStr folder_;
};

/// The regular files of the pattern's folder that have its extension, in any case.
FileSelectorItems ListMatchingFiles(const CFileSpec& pattern);
