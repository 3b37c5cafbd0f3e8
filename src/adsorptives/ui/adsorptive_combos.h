#pragma once

#include <memory>

#include "adsorptives/adsorptive_data.h"
#include "adsorptives/adsorptive_files.h"
#include "ui_framework/files/combo_add_browse_ctrl.h"

/// Lists the adsorptive files by name, as they were when the field was made.
class CAdsorptiveComboBox : public CKQComboBoxField {
 public:
  CAdsorptiveComboBox(int id, const CStr& name);

  /// Fills the list and selects `name`, which gets an entry of its own when no file has it.
  void Fill(const CStr& name);
  /// Whether that entry is the selected one.
  bool IsNamedEntrySelected() const;
  /// Null without a readable file. The field owns the result, which lives until another one is asked for.
  CGasAdsAdsorptiveData* GetSelectedAdsorptive();

 private:
  std::vector<SAdsorptiveFile> files_;
  std::unique_ptr<CGasAdsAdsorptiveData> loaded_;
};

/// Formulas of gases.
class GasList : public TDynamicTableBase<CStr> {
 public:
  /// False, and no change, when the list has the formula in any case.
  bool AddUnique(const CStr& formula);
};

/// Chooses a gas by its formula. An item's data is its index in the gas list.
class GasComboBox : public CComboAddBrowseCtrl {
 public:
  /// Offers the formulas of the adsorptive files.
  GasComboBox(int id, const CStr& formula) : GasComboBox(id, BuildGasList(GetAdsorptiveFolder()), formula) {}
  GasComboBox(int id, const GasList& gases, const CStr& formula);

  static GasList BuildGasList(const CFileSpec& folder);
  const GasList& GetGasList() const { return gases_; }

 protected:
  bool OnSelChange() override;
  void BrowseIfSelected() override { Browse(attribute::ShortName); }
  int AddFile(const CStr& formula, const CFileSpec& path, bool select = false) override;

 private:
  GasList gases_;
};

/// Shows the name of an adsorptive that a form edits, and replaces its values by those of the file that the user
/// chooses. In a box that can be typed into, typing renames the adsorptive.
class CLocalAdsorptiveCombo : public CComboAddBrowseCtrl {
 public:
  /// The adsorptive must outlive the field.
  CLocalAdsorptiveCombo(int id, CGasAdsAdsorptiveData* adsorptive);

  CGasAdsAdsorptiveData* GetAdsorptive() const { return adsorptive_; }
  /// Has every choice leave out the file's property record.
  void SetResetProperties(bool reset) { resetProperties_ = reset; }
  /// Gives the adsorptive back the values that it had when the field was made.
  void RestoreSaved() { adsorptive_->AssignValues(saved_); }
  /// Lists the files again, after the adsorptive's own name.
  void Refill();

  void UpdateControl() override { Refill(); }

 protected:
  /// False when the adsorptive stays as it was: the entry has no file, or one that cannot be read.
  bool OnSelChange() override;
  void OnEditChange() override;
  void OnDropDown() override;

 private:
  CGasAdsAdsorptiveData* adsorptive_;
  SAdsorptiveValues saved_;
  bool resetProperties_ = false;
};
