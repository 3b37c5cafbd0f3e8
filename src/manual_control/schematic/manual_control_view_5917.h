#pragma once

#include <array>

#include "foundation/option_flags.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/status/manual_snk.h"
#include "manual_control/schematic/manual_control_view_graph.h"
#include "units/base_units.h"

class CInstConfig5917;
class CMCCtrlValve;

/// The analyzer's schematic. It shows what the analyzer reports, and can be worked while the unit's manual control is
/// on. Service mode adds valve 11, the spare valves and the cooling valves.
class CManualControlView5917 final : public CManualControlViewGraph,
                                     private CManualSnk,
                                     private COptionKeyNotify,
                                     private CBaseUnitsNotify,
                                     private CInstConfigNotify {
 public:
  /// `state` must outlive the view.
  CManualControlView5917(CPanelHost* frame, CManualState& state, const std::shared_ptr<CInstConfig5917>& config);

  /// `number` is below `valve::kCount`.
  CMCCtrlValve& GetValve(int number) const { return *valves_[number]; }
  /// Where a port's column begins, in the widget's pixels; for the number of ports, where the last one ends.
  int GetPortEdge(int port) const;

 private:
  void LabelElements();
  void ApplyServiceMode();
  /// Does nothing when there is no such element.
  void ShowText(char key, int groupIndex, const CStr& text);

  void DrawBackdrop(QPainter& painter) const override;

  void OnValveState(int valve, bool open) override;
  void OnElevatorState(int port, bool locked, EElevatorPosition position) override;
  void OnServoState(bool running, int mode, float targetPressure) override;
  void OnMassFlowState(int controller, float flow, float target, float fullScale, float gasConstant) override;
  void OnPressures(int position, float highRange, float lowRange) override;
  void OnManifoldTemperature(float temperature) override;
  void OnVacuumLevel(float level) override;
  void OnSampleTemperature(int port, float temperature) override;
  void OnFurnaceState(int port, float target, float rate, float powerPercent, bool temperatureControlled, bool off,
                      bool coolingValveOpen) override;
  void OnFurnaceTemperature(int port, float temperature) override;
  void OnHotWarning(int port, bool hot) override;
  void OnGasName(int inletIndex, const CStr& name) override;

  void OnOptionChanged(EOption option, bool state) override;
  void OnUnitChanged(CUnitsType, EUnit) override { Refresh(); }
  void OnManualControl(bool on) override;

  CManualState& manualState_;
  std::array<CMCCtrlValve*, valve::kCount> valves_{};
  bool serviceMode_ = IsOptionSet(EOption::ServiceMode);
};
