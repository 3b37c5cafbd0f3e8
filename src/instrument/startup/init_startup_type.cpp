#include "instrument/startup/init_startup_type.h"

#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "instrument/unit/instrument_system_base.h"
#include "platform/process_state.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "texts/instrument.h"
#include "texts/shell.h"

namespace {

/// In the order in which they start.
constexpr EUnitKind kKinds[] = {EUnitKind::Analyzer, EUnitKind::Degas};

class CInitStartupAnalyzer final : public CInitStartupType {
 public:
  CStr GetCountKey() const override { return L"Units"; }
  CStr GetSectionName(int unitNumber) const override { return MakeFormat(L"Unit %d") % unitNumber; }

 private:
  /// The analyzers' menus follow the File menu.
  int GetMenuPosition(int index) const override {
    int position = 1;
    for (int before = 0; before < index; ++before) position += GetUnitSystem(before) ? 1 : 0;
    return position;
  }

  void CloseIfNoUnits() override {
    if (!HasUnits() && GetMainFrame()) GetMainFrame()->RequestClose(text::NoUnitLeft);
  }
};

class CInitStartupPrepUnit final : public CInitStartupType {
 public:
  CStr GetCountKey() const override { return L"Drystages"; }
  CStr GetSectionName(int unitNumber) const override { return MakeFormat(L"Drystage %d") % unitNumber; }

 private:
  int GetMenuPosition(int index) const override { return index; }
};

}  // namespace

CInitStartupType::CInitStartupType() = default;
CInitStartupType::~CInitStartupType() = default;

CInitStartupType& CInitStartupType::GetKind(EUnitKind kind) {
  // Never destroyed: the units own windows, which must be gone before the application object is. The main window
  // closes them as it ends; a process that ends without that, as by exit() from inside a dialog when the display has
  // gone, leaves them to the system rather than have static destruction pull windows down after the display.
  static CInitStartupAnalyzer& analyzers = *new CInitStartupAnalyzer;
  static CInitStartupPrepUnit& degasUnits = *new CInitStartupPrepUnit;
  [[maybe_unused]] static const bool resets = RegisterStateReset(ForgetStartOrder);
  if (kind == EUnitKind::Analyzer) return analyzers;
  return degasUnits;
}

void CInitStartupType::PostStart(StartRoutine routine, EUnitKind kind, unsigned menuBase) {
  CInitStartupType& units = GetKind(kind);
  units.menuBase_ = menuBase;
  units.start_ = std::move(routine);
  if (CMainFrameBase* frame = GetMainFrame()) {
    units.holdsNextKind_ = true;
    frame->PostMessage(frame_message::FirstUnitStart + static_cast<unsigned>(kind));
  }
}

void CInitStartupType::RunStart(EUnitKind kind) {
  CInitStartupType& units = GetKind(kind);
  for (const EUnitKind earlier : kKinds) {
    if (earlier == kind) break;
    if (GetKind(earlier).holdsNextKind_) {
      units.waitsForEarlierKind_ = true;
      return;
    }
  }
  if (units.start_) return units.start_(units);
  units.LetNextKindStart();
}

void CInitStartupType::LetNextKindStart() {
  if (!std::exchange(holdsNextKind_, false)) return;
  CInitStartupType* next = NextKind();
  if (!next || !std::exchange(next->waitsForEarlierKind_, false)) return;
  const auto position = std::ranges::find_if(kKinds, [next](EUnitKind kind) { return &GetKind(kind) == next; });
  if (CMainFrameBase* frame = GetMainFrame())
    frame->PostMessage(frame_message::FirstUnitStart + static_cast<unsigned>(*position));
}

CInitStartupType* CInitStartupType::NextKind() const {
  for (std::size_t index = 0; index + 1 < std::size(kKinds); ++index) {
    if (&GetKind(kKinds[index]) == this) return &GetKind(kKinds[index + 1]);
  }
  return nullptr;
}

void CInitStartupType::ForgetStartOrder() {
  for (const EUnitKind kind : kKinds) {
    GetKind(kind).holdsNextKind_ = false;
    GetKind(kind).waitsForEarlierKind_ = false;
  }
}

bool CInitStartupType::QueryCloseAllKinds(TextId question) {
  const bool hasUnits = std::ranges::any_of(kKinds, [](EUnitKind kind) { return GetKind(kind).HasUnits(); });
  if (!hasUnits || !IsAutoRestartActive()) return true;
  return CMsgBox().AskYesNo(question == TextId::None ? text::ConfirmCloseWhileBusy : question).IsYes();
}

void CInitStartupType::CloseAllUnitSystems() {
  for (const EUnitKind kind : kKinds) GetKind(kind).CloseUnitSystems();
}

void CInitStartupType::CloseUnitSystems() {
  start_ = nullptr;
  holdsNextKind_ = false;
  waitsForEarlierKind_ = false;
  starting_.clear();
  if (std::exchange(sequenceRuns_, false)) EndAutoRestart();
  for (int index = 0; index < kSlotCount; ++index) {
    CInstrumentSystemBase* system = GetUnitSystem(index);
    if (!system) continue;
    const CStr message = LoadFormat(text::UnitDisconnected) % system->GetDisplayText();
    system->GetEventLog()->LogMessageText(CDateTimeValue::Now(), message, /*audit=*/true);
    slots_[index].reset();
  }
}

void CInitStartupType::NotifyAllControllers() {
  for (const EUnitKind kind : kKinds) {
    for (const auto& system : GetKind(kind).slots_) {
      if (!system) continue;
      for (const auto& controller : system->GetControllers()) controller->CloseFrame();
    }
  }
}

void CInitStartupType::ReadUnitCount(int maximum) {
  maximumUnits_ = std::min(maximum, kSlotCount);
  configuredUnits_ = std::min(ReadCountSetting().value_or(0), maximumUnits_);
}

std::optional<int> CInitStartupType::ReadCountSetting() const {
  CStr value = ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, GetCountKey());
  value.Trim();
  if (value.IsEmpty() || !std::ranges::all_of(value, [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return std::nullopt;
  // More digits than any count needs stand for a count above every maximum.
  return value.GetLength() > 6 ? kSlotCount : static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

void CInitStartupType::StartUnits(CreateRoutine create, const StartRoutine& hook, int maximum) {
  create_ = std::move(create);
  ReadUnitCount(maximum);
  if (hook) hook(*this);
  if (configuredUnits_ <= 0) return LetNextKindStart();
  if (!std::exchange(sequenceRuns_, true)) BeginAutoRestart();
  create_(1);
}

void CInitStartupType::StartNextUnit(int finishedUnitNumber) {
  if (finishedUnitNumber < configuredUnits_) return create_(finishedUnitNumber + 1);
  if (std::exchange(sequenceRuns_, false)) EndAutoRestart();
  LetNextKindStart();
}

void CInitStartupType::RecountAndAdd(CreateRoutine create, int unitNumber) {
  create_ = std::move(create);
  ReadUnitCount(maximumUnits_);
  StartNextUnit(unitNumber - 1);
}

void CInitStartupType::HoldStartingUnit(std::unique_ptr<CInstrumentSystemBase> system) {
  starting_.push_back(std::move(system));
}

void CInitStartupType::DiscardStartingUnit(const CInstrumentSystemBase* system) {
  std::erase_if(starting_, [system](const auto& held) { return held.get() == system; });
}

void CInitStartupType::AttachUnit(int index, CInstrumentSystemBase* system) {
  const auto held = std::ranges::find(starting_, system, &std::unique_ptr<CInstrumentSystemBase>::get);
  if (held == starting_.end() || index < 0 || index >= maximumUnits_) return;
  slots_[index] = std::move(*held);
  starting_.erase(held);
  system->InsertInstrumentMenu(index + 1, GetMenuPosition(index), menuBase_ + index);
}

void CInitStartupType::RemoveUnit(const CInstrumentSystemBase* system, bool closeIfLast) {
  if (const int index = FindSlot(system); index >= 0) {
    slots_[index]->RemoveInstrumentMenu(GetMenuPosition(index));
    slots_[index].reset();
  }
  if (closeIfLast) CloseIfNoUnits();
}

CInstrumentSystemBase* CInitStartupType::GetUnitSystem(int index) const {
  return index >= 0 && index < kSlotCount ? slots_[index].get() : nullptr;
}

bool CInitStartupType::HasUnits() const {
  return std::ranges::any_of(slots_, [](const auto& system) { return system != nullptr; });
}

int CInitStartupType::FindSlot(const CInstrumentSystemBase* system) const {
  for (int index = 0; index < kSlotCount; ++index) {
    if (system && slots_[index].get() == system) return index;
  }
  return -1;
}
