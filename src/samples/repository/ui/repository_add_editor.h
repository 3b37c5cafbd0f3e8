#pragma once

#include "samples/repository/ui/repository_dialog.h"
#include "units/value_types.h"

/// Adds a subcategory to the repository, and its category when that is new.
class CRepositoryAddEditor final : public CRepositoryDialog {
 public:
  enum AddControl { CategoryName = 1137, SubcategoryName = 1139, SequenceNumber = 1140, SequenceLabel = 1141 };

  explicit CRepositoryAddEditor(QWidget* parent);

  bool InitView() override;
  void ClearFieldError(CKQField* field) override;

 protected:
  void OnCategorySelected() override;
  bool CanAccept() override;

 private:
  static const form::Template kForm;

  void UpdateOkButton();
  bool CreateFolder(const CFileSpec& folder);

  DSequenceNumber sequenceNumber_;
  CKQField* categoryName_;
  CKQField* subcategoryName_;
};
