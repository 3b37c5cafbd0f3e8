#include "degas/ui/unit_config_dialog.h"

#include "degas/unit/degas_unit_system.h"
#include "foundation/format.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/ui/unit_identity_rows.h"
#include "shell/main_frame.h"
#include "texts/degas_unit.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using namespace unit_config;

const Template kUnitConfigForm{
    7021, L"Degas Unit Configuration", [] {
      return Column{
          Group{L"Degas Unit",
                Column{
                    UnitIdentityRows({Serial, BootVersion, FirmwareVersion, Program, Address}),
                    Row{Button{ChangeAddress, L"Change &Address..."}, Button{Boards, L"&Boards..."}, Spring{}},
                }},
          // Each calibration's date stands in one column, "None" where it has never been made, and what it found in
          // the other, where it has a value.
          Group{L"Calibration",
                Rows{
                    {Label{L""}, Label{L"Last calibrated"}, Label{L"Result"}},
                    {Label{L"Pressure offset:"}, Value{CalOffsetDate}.Chars(22), Value{CalOffset}.Chars(12)},
                    {Label{L"Pressure scale:"}, Value{CalScaleDate}, Value{CalScale}},
                    {Label{L"Vacuum gauge:"}, Value{CalVacuumDate}, Label{L""}},
                    {Label{L"Servo valve:"}, Value{CalServoDate}, Label{L""}},
                }},
          Row{Button{Remove, L"&Remove Unit"}, Spring{}},
          OkCancel{},
      };
    }};

/// What the program knows of a degas unit. Its Remove button ends the dialog as a cancel would, and asks for the unit's
/// removal.
class CUnitConfigDlg final : public CMessageFormDlg {
 public:
  CUnitConfigDlg(const CInstConfig529& config, bool removable) : CMessageFormDlg(GetMainFrame(), kUnitConfigForm) {
    SetTitle(LoadFormat(text::DegasConfigTitle) % config.GetDisplayText());
    AddField<CKQStaticField>(BootVersion, config.GetFirstText());
    AddField<CKQStaticField>(FirmwareVersion, config.GetSecondText());
    AddField<CKQStaticField>(Program, config.GetAppName());
    AddField<CKQStaticField>(Serial, config.GetUnitId());
    auto* remove = AddField<CKQButtonField>(Remove, [this] {
      removeRequested_ = true;
      OnCancel();
    });
    remove->Enable(removable);
  }

  bool IsRemoveRequested() const { return removeRequested_; }

 private:
  bool removeRequested_ = false;
};

}  // namespace

void CInstConfig529::Configure() {
  auto* system = dynamic_cast<CDegasUnitSystemBase*>(
      CInitStartupType::GetKind(EUnitKind::Degas).GetUnitSystem(GetUnitNumber() - 1));
  if (!system) return;
  CUnitConfigDlg dialog(*this, /*removable=*/!IsBusy());
  NotifyConfigDialog(dialog);
  if (dialog.RunModal()) return NotifyConfigAccepted();
  NotifyConfigCancelled();
  // The system may have gone while the dialog was open.
  auto* still = CInitStartupType::GetKind(EUnitKind::Degas).GetUnitSystem(GetUnitNumber() - 1);
  if (dialog.IsRemoveRequested() && still == system) system->RemoveConnectedUnit();
}
