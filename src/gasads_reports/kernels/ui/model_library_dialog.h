#pragma once

#include "ui_framework/views/form_dialog.h"

class CDFTModelList;
class CKQListBoxField;

/// The kernel library: the model files, and of the chosen one its identifier in words.
class CEditModelList final : public CMessageFormDlg {
 public:
  static constexpr int kForm = 11163;

  CEditModelList(QWidget* parent, const CDFTModelList& library);
  /// Shows the texts of the description at the list's selection.
  int OnSelChange();

 protected:
  /// Shows the texts of the model that is selected when the dialog opens.
  void OnInitDialog() override;

 private:
  const CDFTModelList& library_;
  CKQListBoxField* list_;
};

/// Runs the library's dialog over `parent` until the user closes it.
void ShowModelLibrary(const CDFTModelList& library, QWidget* parent);
