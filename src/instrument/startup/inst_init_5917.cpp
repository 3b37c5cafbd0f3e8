#include "instrument/startup/inst_init_5917.h"

#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/startup/inst_init_init_5917.h"
#include "instrument/startup/inst_init_startup.h"
#include "instrument/startup/start_settings.h"
#include "instrument/ui/analyzer_config_form.h"
#include "instrument/unit/analyzer_menu.h"
#include "instrument/unit/instrument_system_5917.h"
#include "link/simulator/demo_physical_5917.h"
#include "texts/instrument.h"
#include "texts/unit_startup.h"

namespace {

constexpr std::uint32_t kConnectPatienceMs = 30'000;

CInitStartupType& Analyzers() { return CInitStartupType::GetKind(EUnitKind::Analyzer); }

}  // namespace

void PostAnalyzerStart(AnalyzerEquipper equip) {
  const auto start = [equip](CInitStartupType& kind) {
    kind.StartUnits([equip](int unitNumber) { CInstInit5917::StartUnit(unitNumber, equip); }, nullptr, kMaxAnalyzers);
  };
  CInitStartupType::PostStart(start, EUnitKind::Analyzer, kAnalyzerMenuBase);
}

void CInstInit5917::StartUnit(int unitNumber, const AnalyzerEquipper& equip) {
  // The start has said why, with the other settings that it cannot read.
  if (CheckSerialSetting(EUnitKind::Analyzer, unitNumber) != ESerialSetting::Readable)
    return Analyzers().StartNextUnit(unitNumber);
  const auto config = CreateInstConfig5917(unitNumber);
  if (!config->HasUsableUnitId()) {
    CMsgBox::Notice(LoadFormat(text::UnusableSerialNumber) % config->GetDisplayText());
    return Analyzers().StartNextUnit(unitNumber);
  }
  const auto initialiser = std::make_shared<CInstInit5917>(config, equip);
  auto owned = std::make_unique<CInstrumentSystem5917>(initialiser, config);
  CInstrumentSystem5917& system = *owned;
  Analyzers().HoldStartingUnit(std::move(owned));
  initialiser->Connect(system);
}

CInstInit5917::CInstInit5917(std::shared_ptr<CInstConfig5917> config, AnalyzerEquipper equip)
    : config_(std::move(config)),
      equip_(std::move(equip)),
      patienceTimer_([this] { ShowProgress(text::ProgressStillConnecting); }) {}

CInstInit5917::~CInstInit5917() = default;

CStr CInstInit5917::GetDisplayText() const { return config_->GetDisplayText(); }

void CInstInit5917::Connect(CInstrumentSystem5917& system) {
  system_ = &system;
  OpenProgressDialog();
  if (config_->IsDemo()) {
    physical_ = std::make_unique<CDemoPhysical5917>();
    return BeginDialogue();
  }
  auto tcp = std::make_unique<CCommPhysicalTCP>(static_cast<CCommPhysicalTCPNotify*>(this));
  CCommPhysicalTCP& layer = *tcp;
  physical_ = std::move(tcp);
  patienceTimer_.Start(kConnectPatienceMs);
  Analyzers().LetNextKindStart();
  system.SetupLink(L"5917", layer);
  layer.StartConnection();
}

void CInstInit5917::OnConnected(CCommPhysicalTCP& layer) {
  layer.ClearNotify();  // From here on the data link deals with breaks.
  patienceTimer_.Cancel();
  if (IsAborting()) return;
  ShowProgress(text::ProgressConnecting);
  BeginDialogue();
}

void CInstInit5917::OnError(CCommPhysicalTCP& layer, ETcpError) {
  layer.ClearNotify();
  ShowMessage(text::NetworkUnusable);
  Abort();
}

void CInstInit5917::BeginDialogue() {
  link_ = std::make_unique<CCommDataLink>(*physical_);
  startup_ = std::make_unique<CInstInitStartup>(*link_, *this, config_);
  startup_->SetConfigControlIds(analyzer_config::Address, analyzer_config::ChangeAddress, analyzer_config::Boards);
  startup_->Begin(/*applicationWanted=*/false);
}

void CInstInit5917::StartInitialisation(bool ok) {
  if (!ok) return Abort();
  if (state_ != EState::Starting) return;
  sequence_.reset();
  sequence_ = std::make_unique<CInstInitInit5917>(*link_, *this, *system_);
  sequence_->Begin();
}

void CInstInit5917::Abort() {
  if (state_ != EState::Starting) return;
  state_ = EState::Aborting;
  ShowMessage(text::UnitGivenUp);
  TearDownLater([system = system_, unitNumber = config_->GetUnitNumber()] {
    Analyzers().DiscardStartingUnit(system);
    Analyzers().StartNextUnit(unitNumber);
  });
}

void CInstInit5917::OnUnitReady() {
  if (state_ != EState::Starting) return;
  state_ = EState::Done;
  Analyzers().AttachUnit(config_->GetUnitNumber() - 1, system_);
  CloseProgressDialog();
  system_->GetEventLog()->LogMessageText(CDateTimeValue::Now(), LoadFormat(text::UnitConnected) % GetDisplayText(),
                                         /*audit=*/true);
  Analyzers().StartNextUnit(config_->GetUnitNumber());
}

void CInstInit5917::WriteBoardInventory(std::wostream& out) const {
  if (startup_) startup_->WriteInventory(out);
}
