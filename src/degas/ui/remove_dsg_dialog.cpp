#include "degas/ui/remove_dsg_dialog.h"

#include <vector>

#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "shell/main_frame.h"
#include "texts/degas_unit.h"
#include "texts/degas_units.h"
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

/// A configured unit that may be removed now: its index, counted from 0, and its serial number.
struct SRemovableUnit {
  int index;
  CStr serial;
};

/// The units that are configured and not at work. The busy ones are named in `busy`.
std::vector<SRemovableUnit> ListRemovableUnits(const CDrystageChain& chain, std::vector<CStr>& busy) {
  std::vector<SRemovableUnit> units;
  const CInitStartupType& degasUnits = CInitStartupType::GetKind(EUnitKind::Degas);
  for (int index = 0; index < CDrystageChain::kMaxUnits; ++index) {
    CStr serial = ReadProfileString(GetSettingsFile(), degasUnits.GetSectionName(index + 1), L"Serial", {}, 512);
    if (serial.Trim().IsEmpty()) continue;
    // A unit at work stays.
    if (const CInstrumentSystem529* system = chain.GetUnitSystem(index); system && system->GetConfig()->IsBusy()) {
      busy.push_back(system->GetConfig()->GetDisplayText());
      continue;
    }
    units.push_back({index, serial});
  }
  return units;
}

class CRemoveDSGDialog final : public CMessageFormDlg {
 public:
  CRemoveDSGDialog(CDrystageChain& chain, const std::vector<SRemovableUnit>& listed)
      : CMessageFormDlg(GetMainFrame(), kRemoveUnitForm), chain_(chain) {
    auto* units = AddField<CKQComboBoxTypedField<int>>(Unit, &index_);
    for (const SRemovableUnit& unit : listed)
      units->AddItem(LoadFormat(text::DegasUnitDisplayText) % (unit.index + 1) % unit.serial, unit.index,
                     units->GetCount() == 0);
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
  std::vector<CStr> busy;
  const std::vector<SRemovableUnit> listed = ListRemovableUnits(chain, busy);
  if (listed.empty()) {
    // Every unit is at work: an empty list would offer nothing to remove and not say why.
    CStr message;
    for (const CStr& unit : busy) {
      if (!message.IsEmpty()) message += L"\n\n";
      message += LoadFormat(text::DegasUnitBusy) % unit;
    }
    if (!message.IsEmpty()) CMsgBox::Error(message);
    return;
  }
  auto* dialog = new CRemoveDSGDialog(chain, listed);
  chain.OnDialogOpened(dialog, /*adding=*/false);
  dialog->Create();
}
