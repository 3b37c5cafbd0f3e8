#include "degas/ui/remove_dsg_dialog.h"

#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "shell/main_frame.h"
#include "texts/degas_unit.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Unit = 100 };

const Template kRemoveUnitForm{7029, L"Remove Degas Unit", [] {
                                 return Column{
                                     Rows{{Label{L"&Unit:"}, Combo{Unit}.Chars(32)}},
                                     OkCancel{},
                                 };
                               }};

class CRemoveDSGDialog final : public CMessageFormDlg {
 public:
  explicit CRemoveDSGDialog(CDrystageChain& chain) : CMessageFormDlg(GetMainFrame(), kRemoveUnitForm), chain_(chain) {
    auto* units = AddField<CKQComboBoxTypedField<int>>(Unit, &index_);
    const CInitStartupType& degasUnits = CInitStartupType::GetKind(EUnitKind::Degas);
    for (int index = 0; index < CDrystageChain::kMaxUnits; ++index) {
      CStr serial = ReadProfileString(GetSettingsFile(), degasUnits.GetSectionName(index + 1), L"Serial", {}, 512);
      if (serial.Trim().IsEmpty()) continue;
      // A unit at work stays.
      if (const CInstrumentSystem529* system = chain.GetUnitSystem(index); system && system->GetConfig()->IsBusy())
        continue;
      units->AddItem(LoadFormat(text::DegasUnitDisplayText) % (index + 1) % serial, index, units->GetCount() == 0);
    }
    DeleteOnClose();
  }

 private:
  bool CanAccept() override {
    const auto* units = dynamic_cast<CKQComboBoxTypedField<int>*>(FindField(Unit));
    if (!units || units->GetCurSel() < 0) return true;  // Nothing to remove.
    if (CInstrumentSystem529* system = chain_.GetUnitSystem(index_)) {
      system->RemoveConnectedUnit();
    } else {
      chain_.RemoveUnit(index_);
    }
    return true;
  }

  CDrystageChain& chain_;
  int index_ = -1;
};

}  // namespace

void OpenRemoveUnitDialog(CDrystageChain& chain) {
  auto* dialog = new CRemoveDSGDialog(chain);
  chain.OnDialogOpened(dialog, /*adding=*/false);
  dialog->Create();
}
