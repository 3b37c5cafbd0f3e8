#pragma once

#include "python_reports/udr_state.h"
#include "ui_framework/fields/combo_box_field.h"

/// Picks the script of one slot.
class CUDRScriptsCombo final : public CKQComboBoxField {
 public:
  CUDRScriptsCombo(int id, std::shared_ptr<CUDRScripts> scripts, std::shared_ptr<SUDRConfigBase> slot);

  /// Lists the scripts anew. A slot that disagrees with the list is switched off.
  void Fill();
  bool HasValidSelection() const;
  /// Stores the choice in the slot; true when that changed its script.
  bool OnSelectionChanged();

 private:
  std::shared_ptr<CUDRScripts> scripts_;
  std::shared_ptr<SUDRConfigBase> slot_;
};
