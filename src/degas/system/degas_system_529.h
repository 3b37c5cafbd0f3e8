#pragma once

#include "degas/ports/degas_samples_data.h"
#include "degas/ports/quick_start_data.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/system/degas_system_interface.h"
#include "degas/unit/manual_dsg_snk.h"
#include "foundation/events/time_one_shot.h"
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
  bool StartDegasRun(const SDegasRunRequest& request) override;
  bool Evacuate(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) override;
  bool Backfill(const CDegasSystemInterface529::Ports& ports, const NEvacBackfill::CCond& conditions) override;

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
  void OnAnyChange() override { FreeIdlePorts(); }

  /// Marks the port as at work until the unit reports it idle. False when it is already.
  bool Activate(std::uint32_t port);
  /// Sends an evacuation or a backfill of the ports that no run uses, and marks them once it has gone.
  template <class Request>
  bool SendToFreePorts(Request& request, const CDegasSystemInterface529::Ports& ports,
                       bool (CComDSGOpFE::*send)(const Request&), TextId notSent);
  /// The ports of `ports` that no run uses.
  CDegasSystemInterface529::Ports FreeOf(const CDegasSystemInterface529::Ports& ports) const;
  /// True, after telling the operator, while a test or a calibration has the unit: then nothing may go to it.
  bool RefusedWhileLocked() const;
  void Log(TextId text, std::uint32_t port) const;
  /// Tells the operator that a request could not be sent: `text` takes the unit's name and, where it names one, the
  /// port's number.
  void TellNotSent(TextId text, std::uint32_t port = 0) const;
  /// Acknowledges the end of a port's run, and again until the link takes it: a unit that does not hear it keeps the
  /// port where it ended.
  void SendRunEnded(std::uint32_t port);
  void SendOwedRunEnds();
  /// Frees the ports that the unit has reported idle in this status, and tells of them in one notice.
  void FreeIdlePorts();
  /// Frees each idle port whose sample has taken the end of its degas; the others wait for their files.
  void FreeEndedPorts();
  /// Whether the unit's log says that the port's last run ended, as the program heard it before it last ended.
  bool HasLoggedEnd(std::uint32_t port) const;
  /// What the port's status says while the end of its degas waits to be saved, with the cause that holds it back.
  CStr UnsavedEndNote(std::uint32_t port) const;
  /// Tells the operator of each file that has not taken what it is to hold, once until it has, and tries again shortly.
  void KeepSaving();
  void SaveAgain();

  std::shared_ptr<CInstrumentDSG> instrument_;
  std::shared_ptr<CInstConfig529> config_;
  COperDSGSrc& status_;
  std::shared_ptr<CInstLog> log_;
  std::unique_ptr<NDSG::CQuickStartData> quickStart_;
  std::unique_ptr<NDSG::CDegasSamplesData> records_;
  bool wizardActive_ = false;
  PerDegasPort<bool> runEndOwed_{};
  CTimeOneShot runEndRetry_{[this] { SendOwedRunEnds(); }};
  PerDegasPort<bool> idle_{};
  /// Idle on the unit, and freed once its sample has been saved.
  PerDegasPort<bool> freeing_{};
  /// The files that have not taken what they are to hold, and that the operator has been told of, until they have.
  std::vector<CFileSpec> toldUnsaved_;
  CTimeOneShot saveRetry_{[this] { SaveAgain(); }};
  PostedCalls posted_;
};
