#pragma once

#include <vector>

#include "degas/channels/manual_records.h"
#include "platform/lifetime.h"

class CManualDSGSrc;

/// Hears what changes in a degas unit's manual state, in internal units. Ports and valves count from 0. A handler may
/// register and destroy any sink; a sink may outlive its source.
class CManualDSGSnk {
 public:
  using Ports = std::vector<std::uint32_t>;

  CManualDSGSnk() = default;
  CManualDSGSnk(const CManualDSGSnk&) = delete;
  CManualDSGSnk& operator=(const CManualDSGSnk&) = delete;
  virtual ~CManualDSGSnk();

  /// Starts listening to `source`, or to the one given before when it is null, and hears the present state at once.
  void Register(CManualDSGSrc* source = nullptr);
  void Unregister();
  /// Delivers the present state again. The panel's start and stop buttons are not repeated: those are events.
  void Refresh();

  virtual void OnPressures(float /*vacuum*/, float /*pressure*/) {}
  virtual void OnPressure(float /*pressure*/) {}
  /// A negative setpoint comes as 0.
  virtual void OnServo(float /*setpoint*/, bool /*enabled*/) {}
  virtual void OnValve(std::uint32_t /*valve*/, bool /*open*/) {}
  virtual void OnHeater(std::uint32_t /*port*/, bool /*on*/, double /*target*/, double /*rampRate*/,
                        double /*temperature*/) {}
  /// The start button of the unit's panel was pressed, with these ports selected.
  virtual void OnStartPorts(const Ports&) {}
  virtual void OnStopPorts(const Ports&) {}
  virtual void OnIndicator(int /*indicator*/, bool /*on*/) {}
  /// After the items of an update that changed anything.
  virtual void OnAnyChange() {}
  /// Ends every update, whether or not anything changed.
  virtual void OnManualState(const SDSGManualState&) {}

 private:
  friend class CManualDSGSrc;

  CManualDSGSrc* source_ = nullptr;
  Lifetime::Watcher sourceAlive_;
  Lifetime sinkLifetime_;
};
