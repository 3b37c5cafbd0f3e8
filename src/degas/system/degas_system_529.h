#pragma once

#include "degas/ports/degas_samples_data.h"
#include "degas/ports/quick_start_data.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/system/degas_system_interface.h"
#include "degas/unit/manual_dsg_snk.h"
#include "platform/posted_calls.h"

class CInstLog;

/// Runs a degas unit's ports: starts degas runs, evacuations and backfills, obeys the start and stop buttons of the
/// unit's panel, and follows each port's step, so that the port records, the samples, the unit's active ports and its
/// event log keep up with what the unit does.
class CDegasSystem529 final : public CDegasSystemInterface529, private CManualDSGSnk, private COperDSGSnk {
 public:
  /// Takes up the ports that were at work when the program last ended. `status` must outlive the run control.
  CDegasSystem529(std::shared_ptr<CInstrumentDSG> instrument, COperDSGSrc& status, std::shared_ptr<CInstLog> log);
  ~CDegasSystem529() override;

  void SetWizardActive(bool active) override { wizardActive_ = active; }
  bool CanStart() const override;
  void StartDegasRun(const SDegasRunRequest& request) override;
  void Evacuate(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) override;
  void Backfill(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) override;

  const CInstConfig529& GetConfig() const { return *config_; }
  NDSG::CDegasSamplesData& GetPortRecords() { return *records_; }
  NDSG::CQuickStartData& GetQuickStart() { return *quickStart_; }
  /// Null for a port past the last.
  CDegasCond* GetQuickStartConditions(std::uint32_t port);
  /// Opens the unit's status window, once the present call has returned.
  void ShowStatusWindow();

 private:
  void OnStartPorts(const CManualDSGSnk::Ports& ports) override;
  void OnStopPorts(const CManualDSGSnk::Ports& ports) override;
  void OnPortStatus(std::uint32_t port, EDSGStep step, const CStr& text) override;

  /// Marks the port as at work until the unit reports it idle. False when it is already.
  bool Activate(std::uint32_t port);
  void Log(TextId text, std::uint32_t port) const;

  std::shared_ptr<CInstrumentDSG> instrument_;
  std::shared_ptr<CInstConfig529> config_;
  COperDSGSrc& status_;
  std::shared_ptr<CInstLog> log_;
  std::unique_ptr<NDSG::CQuickStartData> quickStart_;
  std::unique_ptr<NDSG::CDegasSamplesData> records_;
  bool wizardActive_ = false;
  PostedCalls posted_;
};
