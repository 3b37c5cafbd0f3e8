#include "degas/system/degas_system_529.h"

#include "degas/channels/port_program.h"
#include "degas/ports/evac_backfill_cond.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/write_failure.h"
#include "instrument/unit/unit_commands.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "samples/sample_status.h"
#include "texts/degas_units.h"
#include "texts/windows.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace {

/// A little longer than a cycle of the unit's polling.
constexpr std::uint32_t kRunEndRetryMs = 2'000;
constexpr std::uint32_t kSaveRetryMs = 5'000;

}  // namespace

CDegasSystem529::CDegasSystem529(std::shared_ptr<CInstrumentDSG> instrument, COperDSGSrc& status,
                                 std::shared_ptr<CInstLog> log)
    : instrument_(std::move(instrument)),
      config_(instrument_->GetConfig()),
      status_(status),
      log_(std::move(log)),
      quickStart_(std::make_unique<NDSG::CQuickStartData>(*config_)),
      records_(std::make_unique<NDSG::CDegasSamplesData>(*config_)) {
  // Ports that were at work when the program ended are so still, until the unit says otherwise.
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (!records_->IsPortBusy(static_cast<int>(port))) continue;
    Activate(port);
    status_.SetPortLog(port, records_->GetPortSampleLog(static_cast<int>(port)));
    status_.SetPortName(port, records_->GetPortName(static_cast<int>(port)));
  }
  // A port whose file has gone was freed as the record was read, and the end of its degas has nowhere to go.
  if (const CStr gone = records_->GetGoneNotice(config_->GetDisplayText()); !gone.IsEmpty()) CMsgBox::Notice(gone);
  CManualDSGSnk::Register(&instrument_->GetManualSource());
  COperDSGSnk::Register(&status_);
  // The record may refuse from the start, as a file locked against changes.
  KeepSaving();
}

CDegasSystem529::~CDegasSystem529() {
  COperDSGSnk::Unregister();
  CManualDSGSnk::Unregister();
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    status_.SetPortLog(port, nullptr);
    status_.SetPortNote(port, {});
  }
}

bool CDegasSystem529::CanStart() const { return config_->HasFreePort() && !wizardActive_ && !config_->IsLocked(); }

bool CDegasSystem529::RefusedWhileLocked() const {
  if (!config_->IsLocked()) return false;
  CMsgBox::Notice(text::ActivityUnavailable);
  return true;
}

bool CDegasSystem529::Activate(std::uint32_t port) {
  if (config_->IsPortActive(port)) return false;
  config_->SetPortActive(port);
  BeginAutoRestart();
  return true;
}

void CDegasSystem529::Log(TextId text, std::uint32_t port) const {
  if (log_) log_->LogAnalysisText(CDateTimeValue::Now(), LoadFormat(text) % config_->GetDisplayText() % (port + 1));
}

CDegasSystemInterface529::Ports CDegasSystem529::FreeOf(const CDegasSystemInterface529::Ports& ports) const {
  CDegasSystemInterface529::Ports free;
  for (const std::uint32_t port : ports) {
    if (port < kDegasPorts && !config_->IsPortActive(port) && std::ranges::find(free, port) == free.end())
      free.push_back(port);
  }
  return free;
}

void CDegasSystem529::TellNotSent(TextId text, std::uint32_t port) const {
  CMsgBox::Notice(LoadFormat(text) % config_->GetDisplayText() % (port + 1));
}

bool CDegasSystem529::StartDegasRun(const SDegasRunRequest& request) {
  if (RefusedWhileLocked()) return false;
  // Each port's file is opened for the run before anything goes to the unit: one that cannot take the run refuses it
  // whole, and a request that the link refuses leaves every port, record and sample as it was. Nothing stands between
  // the request and the ports being recorded.
  SDegasProgram program;
  PerDegasPort<std::unique_ptr<CPortState>> states;
  CStr refused;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    const auto& conditions = request.conditions[port];
    if (!conditions || config_->IsPortActive(port)) continue;
    const CFileSpec& file = conditions->GetFileSpec();
    CStr why = WhyNotForDegas(file, static_cast<int>(port));
    if (why.IsEmpty()) {
      const CStr name = request.quickStart ? CStr(LoadFormat(text::QuickStartPortName) % (port + 1)) : CStr();
      states[port] = std::make_unique<CPortState>(file, name);
      if (file.HasSameExtension(CFileSpec(L"*.SMP")) && !states[port]->GetSample())
        why = LoadFormat(text::SampleNotOpenedForPort) % file.GetFileName() % (port + 1);
    }
    if (!why.IsEmpty()) {
      refused += refused.IsEmpty() ? why : CStr(L"\n") + why;
      continue;
    }
    program.programs[program.list.count] = MakePortProgram(*conditions);
    program.list.Add(port);
  }
  if (!refused.IsEmpty()) {
    CMsgBox::Error(LoadFormat(text::DegasRunRefused) % config_->GetDisplayText() % refused);
    return false;
  }
  // Also with no port: the unit expects the request.
  if (!instrument_->GetOperFE().SendDegasProgram(program)) {
    if (program.list.count > 0) TellNotSent(text::DegasRunNotSent);
    return false;
  }
  for (const std::uint32_t port : program.list.Used()) {
    const CStr message = LoadFormat(text::DegasRunStarted) % config_->GetDisplayText() % (port + 1);
    records_->StartPort(static_cast<int>(port), std::move(states[port]), *request.conditions[port], message);
    status_.SetPortLog(port, records_->GetPortSampleLog(static_cast<int>(port)));
    Activate(port);
    status_.SetPortName(port, records_->GetPortName(static_cast<int>(port)));
    if (log_) log_->LogAnalysisText(CDateTimeValue::Now(), message);
  }
  KeepSaving();
  ShowStatusWindow();
  return true;
}

template <class Request>
bool CDegasSystem529::SendToFreePorts(Request& request, const CDegasSystemInterface529::Ports& ports,
                                      bool (CComDSGOpFE::*send)(const Request&), TextId notSent) {
  if (RefusedWhileLocked()) return false;
  const CDegasSystemInterface529::Ports free = FreeOf(ports);
  for (const std::uint32_t port : free) request.list.Add(port);
  if (!(instrument_->GetOperFE().*send)(request)) {
    if (!free.empty()) TellNotSent(notSent);
    return false;
  }
  for (const std::uint32_t port : free) Activate(port);
  ShowStatusWindow();
  return true;
}

bool CDegasSystem529::Evacuate(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) {
  SEvacuateRequest request;
  request.evacuationRate = static_cast<float>(conditions.evacuationRate.GetValue());
  request.unrestrictedEvacuation = static_cast<float>(conditions.unrestrictedPressure.GetValue());
  request.vacuumLevel = static_cast<float>(conditions.vacuumLevel.GetValue());
  return SendToFreePorts(request, ports, &CComDSGOpFE::SendEvacuate, text::EvacuationNotSent);
}

bool CDegasSystem529::Backfill(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) {
  SBackfillRequest request;
  request.targetPressure = static_cast<float>(conditions.backfillTarget.GetValue());
  return SendToFreePorts(request, ports, &CComDSGOpFE::SendBackfill, text::BackfillNotSent);
}

CDegasCond* CDegasSystem529::GetQuickStartConditions(std::uint32_t port) {
  return port < kDegasPorts ? &quickStart_->GetPortCond(static_cast<int>(port)) : nullptr;
}

void CDegasSystem529::ShowStatusWindow() {
  posted_.Post([command = config_->GetUnitBase() + unit_command::StatusWindow] {
    if (zMenu* menu = GetMainMenu()) menu->Execute(command);
  });
}

void CDegasSystem529::OnStartPorts(const CManualDSGSnk::Ports& ports) {
  SDegasRunRequest request{.quickStart = true};
  bool any = false;
  for (const std::uint32_t port : ports) {
    if (port >= kDegasPorts || records_->IsPortBusy(static_cast<int>(port)) || config_->IsPortActive(port)) continue;
    // The port's record takes the conditions, and their file names what the port works on.
    request.conditions[port] =
        std::shared_ptr<const CDegasCond>(std::shared_ptr<void>(), GetQuickStartConditions(port));
    any = true;
  }
  if (any) StartDegasRun(request);
  if (!instrument_->GetManualSource().SendValveGroup(true, false, ports)) TellNotSent(text::PanelValvesNotSent);
}

void CDegasSystem529::OnStopPorts(const CManualDSGSnk::Ports& ports) {
  for (const std::uint32_t port : ports) {
    if (port < kDegasPorts && records_->IsPortBusy(static_cast<int>(port)) &&
        !instrument_->GetOperFE().SendPortCancel(port))
      TellNotSent(text::PortCancelNotSent, port);
  }
  if (!instrument_->GetManualSource().SendValveGroup(false, true, ports)) TellNotSent(text::PanelValvesNotSent);
}

void CDegasSystem529::SendRunEnded(std::uint32_t port) {
  runEndOwed_[port] = !instrument_->GetOperFE().SendPortRunEnded(port);
  if (!runEndOwed_[port]) return;
  if (!runEndRetry_.IsRunning()) {
    CMsgBox::LogOnly(LoadFormat(text::PortEndNotSent) % config_->GetDisplayText() % (port + 1));
    runEndRetry_.Start(kRunEndRetryMs);
  }
}

void CDegasSystem529::SendOwedRunEnds() {
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (runEndOwed_[port]) SendRunEnded(port);
  }
}

void CDegasSystem529::FreeIdlePorts() {
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (std::exchange(idle_[port], false)) freeing_[port] = true;
  }
  FreeEndedPorts();
}

void CDegasSystem529::FreeEndedPorts() {
  // A port is freed, and told of, only once its sample holds the end of its degas on the disk. The notice comes before
  // the records change: ports that end together are told together, and a record that cannot be saved is told after it.
  PerDegasPort<bool> ended{};
  CStr notice;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (!freeing_[port]) continue;
    // Nothing more is logged on an idle port, and its sample may have to open anew to be saved.
    status_.SetPortLog(port, nullptr);
    const int index = static_cast<int>(port);
    if (!records_->EndPortDegas(index, !records_->IsPortEndKnown(index) && HasLoggedEnd(port))) {
      status_.SetPortNote(port, UnsavedEndNote(port));
      continue;
    }
    ended[port] = true;
    const CStr line = records_->GetFreeingNotice(static_cast<int>(port), config_->GetDisplayText());
    if (!line.IsEmpty()) notice += notice.IsEmpty() ? line : CStr(L"\n") + line;
  }
  if (!notice.IsEmpty()) CMsgBox::Notice(notice);
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (!ended[port] || !records_->ClearPort(static_cast<int>(port))) continue;
    freeing_[port] = false;
    status_.SetPortNote(port, {});
    if (config_->IsPortActive(port)) {
      EndAutoRestart();
      config_->ClearPortActive(port);
    }
    status_.SetPortName(port, {});
  }
  KeepSaving();
}

bool CDegasSystem529::HasLoggedEnd(std::uint32_t port) const {
  if (!log_) return false;
  // The newest line of the port's runs in the unit's log says whether the last one ended.
  const CStr unit = config_->GetDisplayText();
  const CStr started = LoadFormat(text::DegasRunStarted) % unit % (port + 1);
  const CStr completed = LoadFormat(text::DegasRunCompleted) % unit % (port + 1);
  const CStr cancelled = LoadFormat(text::DegasRunCancelled) % unit % (port + 1);
  const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}};
  for (auto event = log_->CreateIterator(NInstLog::kNoLimit, query); !event.AtEnd(); event.Next()) {
    const CStr& text = event.Current().Text;
    if (text == started) return false;
    if (text == completed || text == cancelled) return true;
  }
  return false;
}

CStr CDegasSystem529::UnsavedEndNote(std::uint32_t port) const {
  // The end waits for the sample alone.
  int error = file_error::None;
  for (const auto& entry : records_->GetUnsaved()) {
    if (entry.port == static_cast<int>(port)) {
      error = entry.error;
      break;
    }
  }
  const CStr cause = error == file_error::None ? DescribeWriteFailure(error) : GetErrorText(error);
  const int index = static_cast<int>(port);
  const TextId note = !records_->IsPortBusy(index) || records_->IsPortEndNotRecorded(index) ? text::PortEndNotSaved
                      : records_->IsPortFinishedOk(index)                                   ? text::PortDegassedNotSaved
                                                          : text::PortNotCompletedNotSaved;
  return LoadFormat(note) % cause;
}

void CDegasSystem529::KeepSaving() {
  // A sample that waits for the record has not been tried: only the record is named then. Each file is named once, by
  // what it waits to hold when it first refuses: the ports' record, a degas's start, or its end.
  std::vector<NDSG::CDegasSamplesData::SUnsaved> unsaved = records_->GetUnsaved();
  std::vector<CFileSpec> waiting;
  for (const auto& entry : unsaved) waiting.push_back(entry.document->GetFileSpec());
  std::erase_if(unsaved, [](const auto& entry) { return entry.waiting; });
  // What has been saved since is told again when it fails again.
  std::erase_if(toldUnsaved_, [&](const CFileSpec& told) { return std::ranges::find(waiting, told) == waiting.end(); });
  for (const auto& entry : unsaved) {
    const CFileSpec& file = entry.document->GetFileSpec();
    if (std::ranges::find(toldUnsaved_, file) != toldUnsaved_.end()) continue;
    toldUnsaved_.push_back(file);
    const CStr cause = DescribeWriteFailure(entry.error);
    if (entry.port < 0) {
      CMsgBox::Notice(LoadFormat(text::DegasPortsNotSaved) % file.GetPath() % cause % config_->GetDisplayText());
      continue;
    }
    const auto* sample = dynamic_cast<const CSampleBase*>(entry.document);
    const TextId text =
        sample && sample->GetTypeWord() != sample_status::Degassing ? text::DegasEndNotSaved : text::DegasStartNotSaved;
    CMsgBox::Notice(LoadFormat(text) % file.GetPath() % cause % (entry.port + 1) % config_->GetDisplayText());
  }
  if (waiting.empty()) {
    saveRetry_.Cancel();
  } else if (!saveRetry_.IsRunning()) {
    saveRetry_.Start(kSaveRetryMs);
  }
}

void CDegasSystem529::SaveAgain() {
  records_->SaveChanges();
  FreeEndedPorts();
}

void CDegasSystem529::OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& /*text*/) {
  const int index = static_cast<int>(port);
  if (step == EDSGStep::Completed || step == EDSGStep::Cancelled) {
    const bool completed = step == EDSGStep::Completed;
    records_->FinishPort(index, completed);
    SendRunEnded(port);
    status_.SetPortLog(port, nullptr);
    Log(completed ? text::DegasRunCompleted : text::DegasRunCancelled, port);
    KeepSaving();
  } else if (step == EDSGStep::Idle) {
    // Freed once the whole status has been heard.
    runEndOwed_[port] = false;
    idle_[port] = true;
  }
}
