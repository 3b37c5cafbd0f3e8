#pragma once

#include "ui_framework/views/form_dialog.h"

class StoParameters;

/// Edits one metal's stoichiometry factors in place, so give it a copy. A gas can stand in only one row.
class StoParamEditor final : public CMessageFormDlg {
 public:
  /// One of each for every slot, from these on.
  enum Control { FirstGas = 101, FirstFactor = 201 };

  StoParamEditor(QWidget* parent, StoParameters& parameters, const CStr& metalName);

 private:
  void OnGasChosen(int chosenSlot);

  StoParameters& parameters_;
};
