#pragma once

#include "link/records/startup_records.h"
#include "ui_framework/views/form_dialog.h"

/// Shows the identification of a unit's backplane and boards, one at a time.
class CConfigBoardID final : public CMessageFormDlg {
 public:
  CConfigBoardID(QWidget* parent, const SBoardInventory& inventory);

 private:
  void ShowSelection();

  SBoardInventory inventory_;
  /// 0 is the backplane.
  int slot_ = 0;
};
