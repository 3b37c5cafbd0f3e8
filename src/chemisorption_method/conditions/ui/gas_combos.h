#pragma once

#include "adsorptives/ui/adsorptive_combos.h"

class GasDescription;

/// Shows the name of a gas description, and fills the description from the adsorptive file that the user chooses.
class CGasComboBox : public CComboAddBrowseCtrl {
 public:
  /// The description must outlive the field.
  CGasComboBox(int id, GasDescription* gas);

  /// Lists the files again, after the description's own name.
  void UpdateControl() override;

 protected:
  /// False when the description stays as it was: the entry has no file, or one that cannot be read.
  bool OnSelChange() override;
  void OnDropDown() override;

 private:
  GasDescription* gas_;
};

/// Chooses the gas of a chemisorption analysis, without the ways of dosing that the document's product lacks.
class CLigarAdsorptiveCombo final : public CLocalAdsorptiveCombo {
 public:
  using CLocalAdsorptiveCombo::CLocalAdsorptiveCombo;

 protected:
  bool OnSelChange() override;
};
