#include "shell/ui/unit_selection_dialog.h"

#include <algorithm>
#include <array>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "texts/shell.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

namespace {

using namespace form;

enum Control { FirstQuantity = 600, FirstLength = 610, FirstPressure = 630, FirstTemperature = 650 };

const Template kUnitSelectionForm{
    15037, L"Unit Selection", [] {
      return Column{
          Row{Group{L"Quantity adsorbed", Radios{FirstQuantity, {L"µmol/g", L"mmol/g", L"cm³/g STP"}}}.Wide(),
              Group{L"Pressure", Radios{FirstPressure, {L"kPa", L"mbar", L"mmHg"}}}.Wide()},
          Row{Group{L"Length", Radios{FirstLength, {L"Nanometers", L"Angstroms"}}}.Wide(),
              Group{L"Temperature", Radios{FirstTemperature, {L"Kelvin", L"Celsius"}}}.Wide()},
          OkCancel{},
      };
    }};

/// One group of radio buttons.
struct SUnitSelGroup {
  CUnitsType kind;
  int firstControlId;
  std::vector<EUnit> unitIds;
  EUnit initial = GetBaseUnits().GetActiveUnitId(kind);
  int selection = static_cast<int>(std::ranges::find(unitIds, initial) - unitIds.begin());
};

class CUnitSelDlg final : public CMessageFormDlg {
 public:
  explicit CUnitSelDlg(QWidget* parent) : CMessageFormDlg(parent, kUnitSelectionForm) {
    for (SUnitSelGroup& group : groups_) {
      const int lastControlId = group.firstControlId + static_cast<int>(group.unitIds.size()) - 1;
      AddField<CKQRadioField>(group.firstControlId, lastControlId, &group.selection)
          ->On(EEventKind::ButtonClicked, [&group] {
            GetBaseUnits().SetActiveUnit(group.kind, group.unitIds[group.selection]);
            GetBaseUnits().NotifyUnitsChanged();
          });
    }
    SetCurrentField(FindField(FirstQuantity));
  }

 private:
  /// The choice is kept at once: reports that a later start makes, after a crash too, are in the same units.
  bool CanAccept() override {
    const CFileSpec settings = GetSettingsFile();
    if (!GetBaseUnits().WriteSettings(settings))
      CMsgBox::Error(LoadFormat(text::SettingsNotSaved) % settings.GetPath() % DescribeWriteFailure(LastFileError()));
    return true;
  }

  bool CanCancel() override {
    for (const SUnitSelGroup& group : groups_) GetBaseUnits().SetActiveUnit(group.kind, group.initial);
    GetBaseUnits().NotifyUnitsChanged();
    return true;
  }

  std::array<SUnitSelGroup, 4> groups_{{
      {GasAmountAdsorbed_T::Instance(), FirstQuantity, {EUnit::Micromol, EUnit::Mmol, EUnit::Cm3Stp}},
      {SmallLength_T::Instance(), FirstLength, {EUnit::Nanometer, EUnit::Angstrom}},
      {GasPressure_T::Instance(), FirstPressure, {EUnit::KPa, EUnit::Mbar, EUnit::MmHg}},
      {AbsTemp_T::Instance(), FirstTemperature, {EUnit::Kelvin, EUnit::Celsius}},
  }};
};

}  // namespace

void ShowUnitSelectionDialog(QWidget* parent) {
  auto* dialog = new CUnitSelDlg(parent);
  dialog->DeleteOnClose();
  dialog->Create(parent);
}
