#include "degas/system/drystage_chain.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cwchar>

#include "degas/startup/inst_init_529.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/add_dsg_dialog.h"
#include "degas/ui/remove_dsg_dialog.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/config/installed_app_settings.h"
#include "instrument/startup/init_startup_type.h"
#include "platform/file_system.h"
#include "texts/degas_units.h"
#include "texts/instrument.h"
#include "texts/shell.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace {

/// The Degas menu follows the File menu.
constexpr int kPopupPosition = 1;
constexpr wchar_t kRegistryKey[] = L"SOFTWARE\\Classes\\Tarvex\\529";
constexpr wchar_t kCreatorName[] = L"Drystage";
/// The creator entry of degas script tests among the accepted ones.
constexpr int kDegasCreatorKind = 3;

CDrystageChain*& TheChain() {
  static CDrystageChain* chain = nullptr;
  return chain;
}

CInitStartupType& DegasUnits() { return CInitStartupType::GetKind(EUnitKind::Degas); }

CStr SectionOf(int index) { return DegasUnits().GetSectionName(index + 1); }

CStr ReadSerial(int index) { return ReadProfileString(GetSettingsFile(), SectionOf(index), L"Serial").Trim(); }

CStr UnitCaption(int unitNumber) { return LoadFormat(text::UnitMenuTitle) % unitNumber; }

/// The position of a top-level menu by its caption; -1 when there is none.
int FindTopLevelMenu(const zMenu& menu, const QString& caption) {
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    if (menu.GetMenuText(position) == caption) return position;
  }
  return -1;
}

}  // namespace

CDrystageChain& CDrystageChain::InitDrystageChain(SSetup setup) {
  CDrystageChain& chain = PrepareDrystageChain(std::move(setup));
  chain.Start();
  return chain;
}

CDrystageChain& CDrystageChain::PrepareDrystageChain(SSetup setup) {
  if (!TheChain()) TheChain() = new CDrystageChain(std::move(setup));
  return *TheChain();
}

CDrystageChain* CDrystageChain::GetChain() { return TheChain(); }

void CDrystageChain::DestroyChain() { delete std::exchange(TheChain(), nullptr); }

CDrystageChain::CDrystageChain(SSetup setup) : setup_(std::move(setup)) {
  if (!setup_.startUnit) setup_.startUnit = ReinitDegasUnit;
  if (zMenu* menu = GetMainMenu()) {
    menu->InsertMenu(kPopupPosition,
                     menu::Popup(CStr(text::DegasMenu).Str(),
                                 {menu::Item(chain_command::AddUnit, CStr(text::AddDegasUnit).Str()),
                                  menu::Item(chain_command::RemoveUnit, CStr(text::RemoveDegasUnit).Str())}));
    menu->OnCommand(chain_command::AddUnit, this, [this] { ShowAddDialog(); });
    menu->OnCommand(chain_command::RemoveUnit, this, [this] { ShowRemoveDialog(); });
    for (int unitNumber = 1; unitNumber <= kMaxUnits; ++unitNumber)
      menu->OnCommand(chain_command::ConnectBase + unitNumber, this, [this, unitNumber] { Connect(unitNumber); });
    menu->OnOpening(this, [this] { UpdateMenu(); });
  }
}

void CDrystageChain::Start() {
  if (std::exchange(started_, true)) return;
  CompactSections(/*move=*/true);
  if (CFileLocations* locations = CFileLocations::Get()) {
    CFileManager& files = locations->GetFileManager();
    files.SetCreatorName(subset_type::DegasScriptTest, kCreatorName);
    auto accepted = files.GetAcceptedFileIds();
    accepted.push_back({attribute::Creator, kCreatorName, kDegasCreatorKind});
    files.SetAcceptedFileIds(accepted);
  }
  if (setup_.makeSystem) PostDegasStart(setup_.makeSystem);
}

CDrystageChain::~CDrystageChain() {
  delete addDialog_;
  delete removeDialog_;
  zMenu* menu = GetMainMenu();
  if (!menu) return;
  menu->UnsubscribeAll(this);
  if (const int position = FindTopLevelMenu(*menu, CStr(text::DegasMenu).ToQString()); position >= 0)
    menu->DeleteMenu(position);
}

QMenu* CDrystageChain::GetPopup() const {
  zMenu* menu = GetMainMenu();
  if (!menu) return nullptr;
  const int position = FindTopLevelMenu(*menu, CStr(text::DegasMenu).ToQString());
  return position >= 0 ? menu->GetSubMenu(position) : nullptr;
}

void CDrystageChain::UpdateMenu() {
  zMenu* menu = GetMainMenu();
  const bool busy = IsBusy();
  menu->EnableMenuItem(chain_command::AddUnit, !busy && count_ < kMaxUnits);
  menu->EnableMenuItem(chain_command::RemoveUnit, !busy && count_ > 0);
  for (int unitNumber = 1; unitNumber <= kMaxUnits; ++unitNumber)
    menu->EnableMenuItem(chain_command::ConnectBase + unitNumber, !busy && connectInserted_[unitNumber - 1]);
}

std::vector<int> CDrystageChain::ListConfiguredSlots() const {
  std::vector<int> slots;
  for (int index = 0; index < kSections; ++index) {
    if (!ReadSerial(index).IsEmpty()) slots.push_back(index);
  }
  return slots;
}

void CDrystageChain::CompactSections(bool move) {
  const std::vector<int> slots = ListConfiguredSlots();
  if (move) {
    for (int position = 0; position < static_cast<int>(slots.size()); ++position) {
      if (slots[position] != position)
        (void)SwapProfileSections(GetSettingsFile(), SectionOf(position), SectionOf(slots[position]));
    }
  }
  const int count = static_cast<int>(slots.size());
  const CStr countKey = DegasUnits().GetCountKey();
  if (ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, countKey) != count)
    (void)WriteProfileIntAt(GetSettingsFile(), EProfileSection::Private, countKey, count);
  count_ = count;
  if (setup_.onCountChanged) setup_.onCountChanged(count_);
}

CStr CDrystageChain::CheckNewSerial(const CStr& typed) const {
  CStr serial = typed;
  serial.Trim();
  if (serial.IsEmpty()) return CStr(text::SerialMissing);
  if (!CInstConfigBase::IsUsableUnitId(serial)) return LoadFormat(text::SerialUnusable) % serial;
  // The files of a unit are named after its serial number, so no two units of this program may share one.
  for (const EUnitKind kind : {EUnitKind::Analyzer, EUnitKind::Degas}) {
    for (int unitNumber = 1; unitNumber <= kSections; ++unitNumber) {
      const CStr section = CInitStartupType::GetKind(kind).GetSectionName(unitNumber);
      if (ReadProfileString(GetSettingsFile(), section, L"Serial").Trim().EqualsNoCase(serial))
        return LoadFormat(text::SerialConfiguredHere) % serial % section;
    }
  }
  return {};
}

void CDrystageChain::AddUnit(const CStr& typed) {
  CStr serial = typed;
  serial.Trim();
  const CStr computer = ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"PCIP", {}, 65);
  const CStr address = CInstalledAppSettings().FindFreeAddress(computer);
  if (address.IsEmpty()) return CMsgBox::Error(LoadFormat(text::NoFreeUnitAddress) % computer);
  for (int index = 0; index < kMaxUnits; ++index) {
    if (!ReadSerial(index).IsEmpty()) continue;
    if (!WriteProfileString(GetSettingsFile(), SectionOf(index), L"Serial", serial) ||
        !WriteProfileString(GetSettingsFile(), SectionOf(index), L"TCPAddr", address)) {
      return CMsgBox::Error(LoadFormat(text::SettingsNotSaved) % GetSettingsFile().GetPath() %
                            DescribeWriteFailure(LastFileError()));
    }
    CompactSections(/*move=*/false);
    // Other programs of the maker find this program's settings through this entry. Without it they only do not know
    // the unit's address, so a failure is not reported.
    (void)WriteProfileString(GetRegistryFile(), kRegistryKey, L"path", GetSettingsFile().GetPath());
    setup_.startUnit(index + 1);
    return;
  }
  CMsgBox::Error(LoadFormat(text::NoFreeDegasSlot) % serial);
}

void CDrystageChain::RemoveUnit(int index) {
  if (index < 0 || index >= kSections) return;
  if (CInstrumentSystemBase* system = DegasUnits().GetUnitSystem(index)) DegasUnits().RemoveUnit(system, false);
  RemoveUnitMenu(index + 1);
  connectInserted_[index] = false;
  (void)ClearProfileSection(GetSettingsFile(), SectionOf(index));
  CompactSections(/*move=*/false);
}

void CDrystageChain::RemoveUnitLater(int index) {
  posted_.Post([this, index] { RemoveUnit(index); });
}

CInstrumentSystem529* CDrystageChain::GetUnitSystem(int index) const {
  return dynamic_cast<CInstrumentSystem529*>(DegasUnits().GetUnitSystem(index));
}

void CDrystageChain::SetUnitStarting(int index, bool starting) {
  if (index >= 0 && index < kSections) starting_[index] = starting;
}

bool CDrystageChain::IsBusy() const {
  return std::ranges::find(starting_, true) != starting_.end() || addDialog_ || removeDialog_;
}

void CDrystageChain::InsertUnitMenu(int unitNumber) {
  if (unitNumber < 1 || unitNumber > kMaxUnits || connectInserted_[unitNumber - 1]) return;
  InsertUnitPopup(unitNumber, {menu::Item(chain_command::ConnectBase + unitNumber, L"&Connect")});
  connectInserted_[unitNumber - 1] = true;
}

bool CDrystageChain::HasConnectMenu(int unitNumber) const {
  return unitNumber >= 1 && unitNumber <= kMaxUnits && connectInserted_[unitNumber - 1];
}

void CDrystageChain::InsertUnitPopup(int unitNumber, const std::vector<menu::Entry>& entries) {
  QMenu* popup = GetPopup();
  const int position = GetUnitMenuPosition(unitNumber);
  if (!popup || position < 0) return;
  QAction* before = popup->actions().value(position);
  GetMainMenu()->InsertEntry(*popup, before, menu::Popup(UnitCaption(unitNumber).Str(), entries));
}

void CDrystageChain::RemoveUnitMenu(int unitNumber) {
  QMenu* popup = GetPopup();
  if (!popup) return;
  const QString caption = UnitCaption(unitNumber).ToQString();
  const QList<QAction*> items = popup->actions();
  for (int position = 0; position + 1 < items.size(); ++position) {
    if (items[position]->menu() && items[position]->text() == caption) {
      delete items[position];
      break;
    }
  }
  if (unitNumber >= 1 && unitNumber <= kMaxUnits) connectInserted_[unitNumber - 1] = false;
}

int CDrystageChain::GetUnitMenuPosition(int unitNumber) const {
  const QMenu* popup = GetPopup();
  if (!popup || popup->actions().size() < 2) return -1;
  QStringList captions;
  const QList<QAction*> items = popup->actions();
  for (int position = 0; position + 2 < items.size(); ++position) captions.push_back(items[position]->text());
  const QString caption = UnitCaption(unitNumber).ToQString();
  captions.push_back(caption);
  captions.sort();
  return static_cast<int>(captions.indexOf(caption));
}

void CDrystageChain::Connect(int unitNumber) {
  if (!HasConnectMenu(unitNumber) || IsBusy() || DegasUnits().GetUnitSystem(unitNumber - 1)) return;
  RemoveUnitMenu(unitNumber);
  setup_.startUnit(unitNumber);
}

void CDrystageChain::OnDialogOpened(QWidget* dialog, bool adding) { (adding ? addDialog_ : removeDialog_) = dialog; }

void CDrystageChain::ShowAddDialog() {
  if (!IsBusy() && count_ < kMaxUnits) OpenAddUnitDialog(*this);
}

void CDrystageChain::ShowRemoveDialog() {
  if (!IsBusy() && count_ > 0) OpenRemoveUnitDialog(*this);
}
