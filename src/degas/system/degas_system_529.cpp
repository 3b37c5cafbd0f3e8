#include "degas/system/degas_system_529.h"

#include "degas/ports/evac_backfill_cond.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/format.h"
#include "instrument/unit/unit_commands.h"
#include "samples/degas/degas_cond.h"
#include "texts/degas_units.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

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
  CManualDSGSnk::Register(&instrument_->GetManualSource());
  COperDSGSnk::Register(&status_);
}

CDegasSystem529::~CDegasSystem529() {
  COperDSGSnk::Unregister();
  CManualDSGSnk::Unregister();
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) status_.SetPortLog(port, nullptr);
}

bool CDegasSystem529::CanStart() const { return config_->HasFreePort() && !wizardActive_; }

bool CDegasSystem529::Activate(std::uint32_t port) {
  if (config_->IsPortActive(port)) return false;
  config_->SetPortActive(port);
  BeginAutoRestart();
  return true;
}

void CDegasSystem529::Log(TextId text, std::uint32_t port) const {
  if (log_) log_->LogAnalysisText(CDateTimeValue::Now(), LoadFormat(text) % config_->GetDisplayText() % (port + 1));
}

void CDegasSystem529::StartDegasRun(const SDegasRunRequest& request) {
  SDegasProgram program;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    const auto& conditions = request.conditions[port];
    if (!conditions || config_->IsPortActive(port)) continue;
    const std::uint32_t block = program.list.count;
    program.list.Add(port);
    const CStr name = request.quickStart ? CStr(LoadFormat(text::QuickStartPortName) % (port + 1)) : CStr();
    const CStr message = LoadFormat(text::DegasRunStarted) % config_->GetDisplayText() % (port + 1);
    program.programs[block] = records_->StartPort(static_cast<int>(port), name, *conditions, message);
    status_.SetPortLog(port, records_->GetPortSampleLog(static_cast<int>(port)));
    Activate(port);
    status_.SetPortName(port, records_->GetPortName(static_cast<int>(port)));
    if (log_) log_->LogAnalysisText(CDateTimeValue::Now(), message);
  }
  instrument_->GetOperFE().SendDegasProgram(program);  // Also with no port: the unit expects the request.
  ShowStatusWindow();
}

void CDegasSystem529::Evacuate(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) {
  SEvacuateRequest request;
  request.evacuationRate = static_cast<float>(conditions.evacuationRate.GetValue());
  request.unrestrictedEvacuation = static_cast<float>(conditions.unrestrictedPressure.GetValue());
  request.vacuumLevel = static_cast<float>(conditions.vacuumLevel.GetValue());
  for (const std::uint32_t port : ports) {
    if (port < kDegasPorts && Activate(port)) request.list.Add(port);
  }
  instrument_->GetOperFE().SendEvacuate(request);
  ShowStatusWindow();
}

void CDegasSystem529::Backfill(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) {
  SBackfillRequest request;
  request.targetPressure = static_cast<float>(conditions.backfillTarget.GetValue());
  for (const std::uint32_t port : ports) {
    if (port < kDegasPorts && Activate(port)) request.list.Add(port);
  }
  instrument_->GetOperFE().SendBackfill(request);
  ShowStatusWindow();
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
  instrument_->GetManualSource().SendValveGroup(true, false, ports);
}

void CDegasSystem529::OnStopPorts(const CManualDSGSnk::Ports& ports) {
  for (const std::uint32_t port : ports) {
    if (port < kDegasPorts && records_->IsPortBusy(static_cast<int>(port)))
      instrument_->GetOperFE().SendPortCancel(port);
  }
  instrument_->GetManualSource().SendValveGroup(false, true, ports);
}

void CDegasSystem529::OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& /*text*/) {
  const int index = static_cast<int>(port);
  if (step == EDSGStep::Completed || step == EDSGStep::Cancelled) {
    const bool completed = step == EDSGStep::Completed;
    records_->FinishPort(index, completed);
    instrument_->GetOperFE().SendPortRunEnded(port);
    status_.SetPortLog(port, nullptr);
    Log(completed ? text::DegasRunCompleted : text::DegasRunCancelled, port);
  } else if (step == EDSGStep::Idle) {
    records_->ClearPort(index, config_->GetDisplayText());
    if (config_->IsPortActive(port)) {
      EndAutoRestart();
      config_->ClearPortActive(port);
    }
    status_.SetPortName(port, {});
  }
}
