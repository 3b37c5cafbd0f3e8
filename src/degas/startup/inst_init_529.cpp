#include "degas/startup/inst_init_529.h"

#include "degas/simulator/demo_physical_529.h"
#include "degas/startup/inst_init_init_529.h"
#include "degas/steps/dsg_step_library.h"
#include "degas/ui/unit_config_dialog.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/startup/inst_init_startup.h"
#include "instrument/startup/start_settings.h"
#include "texts/degas_unit.h"
#include "texts/instrument.h"
#include "texts/unit_startup.h"

namespace {

constexpr std::uint32_t kConnectPatienceMs = 30'000;

CInitStartupType& DegasUnits() { return CInitStartupType::GetKind(EUnitKind::Degas); }

DegasSystemMaker& SystemMaker() {
  static DegasSystemMaker make;
  return make;
}

CInitStartupType::StartRoutine& Preparation() {
  static CInitStartupType::StartRoutine prepare;
  return prepare;
}

}  // namespace

void PostDegasStart(DegasSystemMaker make, CInitStartupType::StartRoutine prepare) {
  SystemMaker() = std::move(make);
  Preparation() = std::move(prepare);
  CInitStartupType::PostStart(StartDegasUnits, EUnitKind::Degas, kDegasMenuBase);
}

void StartDegasUnits(CInitStartupType& kind) {
  // Degas script tests can be written whether or not a unit is configured.
  const auto prepare = [](CInitStartupType& units) {
    RegisterDegasStepLibrary();
    if (Preparation()) Preparation()(units);
  };
  kind.StartUnits([](int unitNumber) { CInstInit529::StartUnit(unitNumber, /*single=*/false); }, prepare,
                  kMaxDegasUnits);
}

void ReinitDegasUnit(int unitNumber) {
  DegasUnits().ReadUnitCount(kMaxDegasUnits);
  // The section decides, not the count: a unit may stand behind a gap that a removal has left.
  CStr serial = ReadProfileString(GetSettingsFile(), DegasUnits().GetSectionName(unitNumber), L"Serial", {});
  if (unitNumber < 1 || unitNumber > kMaxDegasUnits || serial.Trim().IsEmpty()) return;
  if (DegasUnits().GetUnitSystem(unitNumber - 1)) return;
  BeginAutoRestart();
  CInstInit529::StartUnit(unitNumber, /*single=*/true);
}

void CInstInit529::StartUnit(int unitNumber, bool single) {
  // The start has said why, with the other settings that it cannot read.
  if (CheckSerialSetting(EUnitKind::Degas, unitNumber) != ESerialSetting::Readable)
    return single ? EndAutoRestart() : DegasUnits().StartNextUnit(unitNumber);
  const auto config = CreateConfig529(unitNumber);
  if (!config->HasUsableUnitId()) {
    CMsgBox::Notice(LoadFormat(text::UnusableSerialNumber) % config->GetDisplayText());
    if (single) return EndAutoRestart();
    return DegasUnits().StartNextUnit(unitNumber);
  }
  const auto initialiser = std::make_shared<CInstInit529>(config, single);
  auto owned = SystemMaker()(initialiser, config);
  CDegasUnitSystemBase& system = *owned;
  DegasUnits().HoldStartingUnit(std::move(owned));
  initialiser->Connect(system);
}

CInstInit529::CInstInit529(std::shared_ptr<CInstConfig529> config, bool single)
    : config_(std::move(config)),
      single_(single),
      patienceTimer_([this] { ShowProgress(text::ProgressStillConnecting); }) {}

CInstInit529::~CInstInit529() = default;

CStr CInstInit529::GetDisplayText() const { return config_->GetDisplayText(); }

void CInstInit529::ShowMessage(TextId text) const {
  CCommInstInitBase::ShowMessage(text == text::UnitGivenUp ? text::DegasUnitGivenUp : text);
}

void CInstInit529::Connect(CDegasUnitSystemBase& system) {
  system_ = &system;
  OpenProgressDialog();
  if (config_->IsDemo()) {
    physical_ = std::make_unique<CDemoPhysical529>();
    return BeginDialogue();
  }
  auto tcp = std::make_unique<CCommPhysicalTCP>(static_cast<CCommPhysicalTCPNotify*>(this));
  CCommPhysicalTCP& layer = *tcp;
  physical_ = std::move(tcp);
  patienceTimer_.Start(kConnectPatienceMs);
  system.SetupLink(L"529", layer);
  layer.StartConnection();
}

void CInstInit529::OnConnected(CCommPhysicalTCP& layer) {
  layer.ClearNotify();  // From here on the data link deals with breaks.
  patienceTimer_.Cancel();
  if (!IsStarting()) return;
  ShowProgress(text::ProgressConnecting);
  BeginDialogue();
}

void CInstInit529::OnError(CCommPhysicalTCP& layer, ETcpError) {
  layer.ClearNotify();
  ShowMessage(text::NetworkUnusable);
  Abort();
}

void CInstInit529::BeginDialogue() {
  link_ = std::make_unique<CCommDataLink>(*physical_);
  startup_ = std::make_unique<CInstInitStartup>(*link_, *this, config_);
  startup_->SetConfigControlIds(unit_config::Address, unit_config::ChangeAddress, unit_config::Boards);
  startup_->Begin(/*applicationWanted=*/false);
}

void CInstInit529::StartInitialisation(bool ok) {
  if (!ok) return Abort();
  if (!IsStarting()) return;
  sequence_.reset();
  sequence_ = std::make_unique<CInstInitInit529>(*link_, *this);
  sequence_->Begin();
}

bool CInstInit529::OnLinkRetry(unsigned retryCount) {
  const bool failed = CCommInstInitBase::OnLinkRetry(retryCount);
  if (failed && state_ == EState::Done && !std::exchange(linkLost_, true)) system_->OnLinkLost();
  return failed;
}

void CInstInit529::Abort() {
  if (!IsStarting()) return;
  state_ = EState::Aborting;
  patienceTimer_.Cancel();
  ShowMessage(text::UnitGivenUp);
  TearDownLater([system = system_, unitNumber = config_->GetUnitNumber(), single = single_] {
    system->ShowConnectMenu();
    DegasUnits().DiscardStartingUnit(system);  // Which deletes this object.
    if (single) return EndAutoRestart();
    DegasUnits().StartNextUnit(unitNumber);
  });
}

void CInstInit529::OnUnitReady(std::shared_ptr<CInstrumentDSG> instrument) {
  if (!IsStarting()) return;
  state_ = EState::Done;
  system_->OnUnitReady(std::move(instrument));
  DegasUnits().AttachUnit(config_->GetUnitNumber() - 1, system_);
  CloseProgressDialog();
  system_->GetEventLog()->LogMessageText(CDateTimeValue::Now(), LoadFormat(text::UnitConnected) % GetDisplayText(),
                                         /*audit=*/true);
  Continue();
}

void CInstInit529::Continue() const {
  if (single_) return EndAutoRestart();
  DegasUnits().StartNextUnit(config_->GetUnitNumber());
}

void CInstInit529::WriteBoardInventory(std::wostream& out) const {
  if (startup_) startup_->WriteInventory(out);
}
