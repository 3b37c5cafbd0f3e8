#pragma once

#include "foundation/str.h"
#include "link/records/manual_status.h"
#include "platform/lifetime.h"

class CManualState;

/// Hears what changes in an analyzer's sensors and actuators, in internal units. Ports count from 0. A handler may
/// register and destroy any sink; a sink may outlive its store.
class CManualSnk {
 public:
  explicit CManualSnk(CManualState& state);
  CManualSnk(const CManualSnk&) = delete;
  CManualSnk& operator=(const CManualSnk&) = delete;
  virtual ~CManualSnk();

  /// Starts listening, with the whole present state; the last step of a derived constructor.
  void Register();
  /// Delivers the whole present state again.
  void Refresh();

  virtual void OnValveState(int /*valve*/, bool /*open*/) {}
  virtual void OnElevatorState(int /*port*/, bool /*locked*/, EElevatorPosition) {}
  virtual void OnServoState(bool /*running*/, int /*mode*/, float /*targetPressure*/) {}
  virtual void OnMassFlowState(int /*controller*/, float /*flow*/, float /*target*/, float /*fullScale*/,
                               float /*gasConstant*/) {}
  virtual void OnPortTemperature(int /*port*/, float /*temperature*/) {}
  /// `position` is a port or `kManifoldPosition`.
  virtual void OnPressures(int /*position*/, float /*highRange*/, float /*lowRange*/) {}
  virtual void OnManifoldTemperature(float /*temperature*/) {}
  virtual void OnVacuumLevel(float /*level*/) {}
  virtual void OnSampleTemperature(int /*port*/, float /*temperature*/) {}
  virtual void OnFurnaceState(int /*port*/, float /*target*/, float /*rate*/, float /*powerPercent*/,
                              bool /*temperatureControlled*/, bool /*off*/, bool /*coolingValveOpen*/) {}
  virtual void OnFurnaceTemperature(int /*port*/, float /*temperature*/) {}
  /// Hot means that the sample or the furnace is above 50 °C.
  virtual void OnHotWarning(int /*port*/, bool /*hot*/) {}
  virtual void OnGasName(int /*inletIndex*/, const CStr& /*name*/) {}
  /// These two end every update, whether or not anything changed.
  virtual void OnStatusRecord(const SManualStatusRecord&) {}
  virtual void OnUpdateDone() {}

 private:
  friend class CManualState;

  CManualState& state_;
  Lifetime::Watcher stateAlive_;
  Lifetime sinkLifetime_;
};
