#pragma once

#include <bitset>
#include <memory>
#include <optional>

#include "degas/channels/oper_records.h"
#include "degas/status/oper_dsg_snk.h"
#include "degas/unit/instrument_dsg.h"
#include "platform/observer_list.h"

class CInstConfig529;
class CSampleLog;
class CScrLogMonitor;

/// Tells the sinks of a degas unit's status what each new status changes, and keeps what the program adds to it: the
/// names of the ports and the outgas rate that the unit's script measured last.
class COperDSGSrc final : public CDSGStatusListener {
 public:
  /// What an update can change, in the order in which sinks hear it.
  enum EItem : int {
    FirstPortStatus = 0,
    FirstPortName = 6,
    ConfigurationStamp = 12,
    OutgasRate = 13,
    AnyChange = 14,
    ItemCount = 15,
  };
  using Items = std::bitset<ItemCount>;

  COperDSGSrc(const SDSGUnitStatus& first, std::shared_ptr<const CInstConfig529> config);
  COperDSGSrc(const COperDSGSrc&) = delete;
  COperDSGSrc& operator=(const COperDSGSrc&) = delete;
  ~COperDSGSrc();

  void Update(const SDSGUnitStatus& status);
  void OnUnitStatus(const SDSGUnitStatus& status) override { Update(status); }

  /// The sink hears the whole present state at once.
  void AddSink(COperDSGSnk& sink);
  /// Changes nothing when the sink is not registered.
  void RemoveSink(COperDSGSnk& sink);
  /// Delivers the items that `only` holds, or all of them and then the ports' notes, to one sink.
  void Replay(COperDSGSnk& sink, std::optional<Items> only = std::nullopt);

  /// Reaches the sinks with the next update.
  void SetPortName(std::uint32_t port, const CStr& name);
  /// Reaches the sinks with the next update.
  void SetPendingOutgasRate(float rate);
  /// A word of the program's own on the port, as that the end of its degas waits to be saved, which the status window
  /// shows in place of the step's text; empty for none. Reaches the sinks with the next update, apart from its items:
  /// the step is not announced again, and an unchanged note not at all.
  void SetPortNote(std::uint32_t port, const CStr& note);
  /// Not owned; null before it is destroyed.
  void SetLogMonitor(CScrLogMonitor* monitor) { monitor_ = monitor; }
  /// Has the unit's script events for the port go to `log`, which is not owned; null ends that. Nothing happens
  /// before a log monitor is set.
  void SetPortLog(std::uint32_t port, CSampleLog* log);

  EDSGStep GetPortStep(std::uint32_t port) const { return status_.ports.at(port).step; }
  const CStr& GetPortText(std::uint32_t port) const { return texts_.at(port); }
  const CStr& GetPortName(std::uint32_t port) const { return names_.at(port); }
  const CStr& GetPortNote(std::uint32_t port) const { return notes_.at(port); }

 private:
  void Deliver(COperDSGSnk& sink, int item) const;
  CStr StepText(const SDSGPortStatus& port) const;

  std::shared_ptr<const CInstConfig529> config_;
  SDSGUnitStatus status_;
  PerDegasPort<CStr> names_;
  PerDegasPort<bool> nameChanged_{};
  PerDegasPort<CStr> texts_;
  PerDegasPort<CStr> notes_;
  PerDegasPort<bool> noteChanged_{};
  /// Starts at 0, which the sinks take for no measurement.
  float outgasRate_ = 0;
  bool ratePending_ = false;
  ObserverList<COperDSGSnk> sinks_;
  CScrLogMonitor* monitor_ = nullptr;
};
