#pragma once

#include "ui_framework/views/form_dialog.h"

class CImportedPoreDataSetList;
class CKQButtonField;
class CKQListBoxField;

/// Lists the imported pore-data sets of a sample, imports more from "*.TXT" files and deletes the selected ones. It
/// works on the list in place; `CImportedPoreDataSetList::Edit` undoes a cancelled session.
class CImportedPoreDataDialog final : public CKQFormDialog {
 public:
  static constexpr int kTemplateId = 12830;
  enum Control { Sets = 12831, Import = 12832, Delete = 12833 };

  CImportedPoreDataDialog(CImportedPoreDataSetList& list, QWidget* parent);

  /// Lists the sets again, selects the first, and enables what the list allows.
  void Refresh();
  void OnImport();
  void OnDelete();
  /// Imports one file, and tells the user of what could not be taken.
  void ImportFile(const CStr& path);

 protected:
  void OnInitDialog() override;

 private:
  void UpdateButtons();

  CImportedPoreDataSetList& list_;
  CKQListBoxField* sets_;
  CKQButtonField* import_;
  CKQButtonField* delete_;
};
