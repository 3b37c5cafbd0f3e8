#include "degas/ui/add_dsg_dialog.h"

#include <cwchar>
#include <optional>

#include "degas/system/drystage_chain.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "instrument/config/installed_app_settings.h"
#include "instrument/startup/init_startup_type.h"
#include "shell/main_frame.h"
#include "texts/degas_units.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Serial = 100 };

constexpr int kSerialLength = 31;

const Template kAddUnitForm{7028, L"Add Degas Unit", [] {
                              return Column{
                                  Text{L"Enter the serial number on the unit's rating plate. A serial number that "
                                       L"begins with DEMO adds a simulated unit."}
                                      .Chars(48),
                                  Rows{{Label{L"&Serial number:"}, TextEdit{Serial}.Chars(kSerialLength)}},
                                  OkCancel{},
                              };
                            }};

/// A serial number that one of the maker's programs on this computer has given to one of its degas units.
struct SUsedSerial {
  long number;
  CStr program;
  CStr folder;
};

/// The number with which a serial begins; 0 when it begins with none.
long LeadingNumber(const CStr& text) { return std::wcstol(text.GetString(), nullptr, 10); }

/// Null when the registry of the maker's programs exists and cannot be read.
std::optional<std::vector<SUsedSerial>> CollectSerials() {
  const CInstalledAppSettings programs;
  if (!programs.IsRegistryReadable()) return std::nullopt;
  std::vector<SUsedSerial> used;
  const CInitStartupType& degasUnits = CInitStartupType::GetKind(EUnitKind::Degas);
  for (const CFileSpec& settings : programs.GetFiles()) {
    for (int unitNumber = 1; unitNumber <= CDrystageChain::kMaxUnits; ++unitNumber) {
      const long number =
          LeadingNumber(ReadProfileString(settings, degasUnits.GetSectionName(unitNumber), L"Serial", {}, 65));
      if (number <= 0 || std::ranges::find(used, number, &SUsedSerial::number) != used.end()) continue;
      used.push_back({number, settings.GetBaseName(), settings.GetDirectory()});
    }
  }
  return used;
}

class CAddDSGDialog final : public CMessageFormDlg {
 public:
  CAddDSGDialog(CDrystageChain& chain, std::vector<SUsedSerial> used)
      : CMessageFormDlg(GetMainFrame(), kAddUnitForm), chain_(chain), used_(std::move(used)) {
    AddField<CKQTextEditField>(Serial, &serial_, kSerialLength);
    DeleteOnClose();
  }

 private:
  bool CanAccept() override {
    CStr serial = serial_;
    serial.Trim();
    if (const CStr problem = chain_.CheckNewSerial(serial); !problem.IsEmpty()) {
      CMsgBox::Error(problem, this);
      return false;
    }
    const long number = LeadingNumber(serial);
    const auto user = std::ranges::find(used_, number, &SUsedSerial::number);
    if (number > 0 && user != used_.end()) {
      CMsgBox::Error(LoadFormat(text::SerialInUse) % user->program % user->folder % number % user->program, this);
      return false;
    }
    chain_.AddUnit(serial);
    return true;
  }

  CDrystageChain& chain_;
  std::vector<SUsedSerial> used_;
  CStr serial_;
};

}  // namespace

void OpenAddUnitDialog(CDrystageChain& chain) {
  auto used = CollectSerials();
  if (!used) return CMsgBox::Error(LoadFormat(text::UnitListUnreadable) % GetRegistryFile().GetPath());
  auto* dialog = new CAddDSGDialog(chain, std::move(*used));
  chain.OnDialogOpened(dialog, /*adding=*/true);
  dialog->Create();
}
