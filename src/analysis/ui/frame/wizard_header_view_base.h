#pragma once

#include "ui_framework/views/view.h"

class CKQComboBoxField;
class CWizardFrameBase;

/// The bar across the top of a wizard's frame, with the selector of the frame's pages.
class CWizardHeaderViewBase : public CKQView {
 public:
  static constexpr int kPageSelector = 1441;

  /// Lists the pages that the frame has now.
  explicit CWizardHeaderViewBase(CWizardFrameBase& frame);

  // These change only the selector.
  void SelectPage(int id);
  void AddPageItem(const CStr& text, int id);
  void RemovePageItem(int index);

 private:
  void OnPageChosen();

  CWizardFrameBase& frame_;
  CKQComboBoxField* selector_;
};
