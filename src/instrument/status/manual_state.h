#pragma once

#include "foundation/str.h"
#include "link/records/manual_status.h"
#include "platform/observer_list.h"

class CComManualFE;
class CManualSnk;

/// Keeps the last state of an analyzer's sensors and actuators, tells its sinks what each new one changes, and sends
/// the operator's commands. A command has no answer: its effect shows in a later state.
class CManualState {
 public:
  /// `frontEnd` must outlive the store.
  CManualState(const SManualStatusRecord& record, CComManualFE& frontEnd) : record_(record), frontEnd_(frontEnd) {}

  void Update(const SManualStatusRecord& record);
  const SManualStatusRecord& GetRecord() const { return record_; }
  /// An index that is no inlet's is ignored.
  void SetGasName(int inletIndex, const CStr& name);

  // Valves, by the numbers of `namespace valve`.
  void OpenValve(std::uint32_t valve);
  void CloseValve(std::uint32_t valve);
  /// Pulses the valve.
  void ValvePAction(std::uint32_t valve);
  void OpenPortValves() { SwitchGroup(valve::kFirstPort, true); }
  void ClosePortValves() { SwitchGroup(valve::kFirstPort, false); }
  void OpenVExhaustValves() { SwitchGroup(valve::kFirstExhaust, true); }
  void CloseVExhaustValves() { SwitchGroup(valve::kFirstExhaust, false); }
  void OpenMFCExhaustValves() { SwitchGroup(valve::kFirstMassFlowExhaust, true); }
  void CloseMFCExhaustValves() { SwitchGroup(valve::kFirstMassFlowExhaust, false); }

  void SetServo(bool apply, int mode, double targetPressure);
  void CloseServo();

  void RaiseElevator(std::uint32_t port);
  void LowerElevator(std::uint32_t port);
  void StopElevator(std::uint32_t port);

  void SetFurnaceTemperature(std::uint32_t port, double target, double heatingRate);
  void SetFurnacePower(std::uint32_t port, double powerPercent, bool openCoolingValve, bool off);

  void SetMassFlow(std::uint32_t controller, float flow);
  void SetAllMassFlows(float flow);
  void ZeroMassFlow(std::uint32_t controller) { SetMassFlow(controller, 0); }
  void ZeroAllMassFlows() { SetAllMassFlows(0); }
  void SetMFCFullScales(const PerPort<double>& fullScales);

  void SendTwelveValues(const std::array<double, 12>& values);
  /// Tells the analyzer whether service mode is off.
  void SendNonServiceFlag(bool notInServiceMode);

 private:
  friend class CManualSnk;

  void Replay(CManualSnk& sink) const;
  void SwitchGroup(std::uint32_t firstValve, bool open);

  SManualStatusRecord record_;
  CComManualFE& frontEnd_;
  std::array<CStr, gas_inlet::kConfiguredCount> gasNames_;
  ObserverList<CManualSnk> sinks_;
  Lifetime lifetime_;
};
