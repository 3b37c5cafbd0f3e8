#pragma once

#include <array>

#include "adsorptives/adsorptive_data.h"
#include "ui_framework/views/form_dialog.h"

class CKQComboBoxField;

/// Chooses the components of a gas mixture from the mass-spectrometer gases, with the percentage of each.
class CGasMixtureEditor final : public CMessageFormDlg {
 public:
  static constexpr int kRows = SAdsorptiveValues::kMaxMixtureComponents;
  enum Control {
    FirstGas = 12002,
    FirstPercent = 12007,
    FirstPercentLabel = 12012,
    SumWarning = 12017,
    UnknownNote = 12018,
    ChangedNote = 12019,
    UnknownMark = 12020,
    ChangedMark = 12021,
  };

  /// Saving writes the list and the percentages, and marks `owner` modified.
  CGasMixtureEditor(CKQBaseView& owner, CMassSpecList& gases, CDoubleArray& percents);

  bool IsModified() override;

 protected:
  void OnInitDialog() override;
  bool CanAccept() override;
  bool CanCancel() override;

 private:
  struct Component {
    CKQComboBoxField* gas = nullptr;
    CKQField* percentField = nullptr;
    DGasMixturePercent percent;
    int startSelection = 0;
    double startPercent = 0;
  };
  struct Choice {
    CStr label;
    SMassSpecGas gas;
  };

  void CollectChoices();
  void AddComponent(int row);
  void CheckRows();
  void CheckSum();
  void Save();

  CKQBaseView& owner_;
  CMassSpecList& gases_;
  CDoubleArray& percents_;
  std::vector<Choice> choices_;  // The first stands for no gas.
  std::array<Component, kRows> components_;
};
