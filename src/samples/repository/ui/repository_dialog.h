#pragma once

#include "samples/repository/repository_map.h"
#include "ui_framework/views/form_dialog.h"

class CKQComboBoxField;

/// The root of the repository that the file subsystem names.
CFileSpec GetRepositoryRoot();

/// The base of the dialogs that choose a category and one of its subcategories, starting at the current sample folder.
/// They need the file subsystem.
class CRepositoryDialog : public CMessageFormDlg {
 public:
  enum Control { CategoryLabel = 1023, Categories = 1037, SubcategoryLabel = 1050, Subcategories = 1062 };

  bool InitView() override;

 protected:
  CRepositoryDialog(QWidget* parent, int templateId);

  /// The lines of a form that hold the two combo boxes.
  static std::vector<form::Cells> ChoiceRows();
  static void WriteAudit(const CStr& line);

  virtual void OnCategorySelected();

  CRepositoryMap map_;
  CKQComboBoxField* categories_;
  /// An item's data is the index of its entry in the category.
  CKQComboBoxField* subcategories_;
};
