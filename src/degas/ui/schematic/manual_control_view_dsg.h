#pragma once

#include "degas/unit/manual_dsg_snk.h"
#include "foundation/option_flags.h"
#include "instrument/config/inst_config_observers.h"
#include "manual_control/schematic/manual_control_view_graph.h"
#include "units/base_units.h"

class CInstConfig529;
class CMCCtrlDSGHeater;
class CMCCtrlServoValve529;
class CMCCtrlValve529;

/// The schematic of a degas unit: its six ports with their valves and heaters, its own three valves, the servo valve
/// and the two gauges. It shows what the unit reports, and can be worked while the unit's manual control is on.
class CManualControlViewDSG final : public CManualControlViewGraph,
                                    private CManualDSGSnk,
                                    private COptionKeyNotify,
                                    private CBaseUnitsNotify,
                                    private CInstConfigNotify {
 public:
  /// The keys of the layout; each element's group index is its number there, from 1.
  enum Key : char { Valve = 'M', Servo = 'J', Heater = 'F', Readout = 'B', Label = 'O' };
  // The group indices of single elements.
  static constexpr int kServo = 1;
  static constexpr int kVacuumReadout = 1;
  static constexpr int kPressureReadout = 2;
  static constexpr int kPreferredChars = 97;
  static constexpr int kPreferredLines = 30;

  /// `source` must outlive the view.
  CManualControlViewDSG(CPanelHost* frame, CManualDSGSrc& source, const std::shared_ptr<CInstConfig529>& config);

  /// `valve` counts from 0, as the unit does.
  CMCCtrlValve529& GetValve(std::uint32_t valve) const;
  CMCCtrlServoValve529& GetServo() const;
  /// `port` counts from 0.
  CMCCtrlDSGHeater& GetHeater(std::uint32_t port) const;
  /// The text of a readout or a label.
  CStr GetText(char key, int groupIndex) const;

  /// 97 characters of the dialog font across and 30 lines down; the drawing grows and shrinks with the window.
  QSize sizeHint() const override { return GetDialogFontExtent(kPreferredChars, kPreferredLines); }

 private:
  /// Does nothing when there is no such element.
  void ShowText(char key, int groupIndex, const CStr& text);
  /// The vacuum gauge reads only a good vacuum, unless in service mode.
  void ShowVacuum(bool goodVacuum);

  void DrawBackdrop(QPainter& painter) const override;

  void OnPressures(float vacuum, float pressure) override;
  void OnPressure(float pressure) override;
  void OnServo(float setpoint, bool enabled) override;
  void OnValve(std::uint32_t valve, bool open) override;
  void OnHeater(std::uint32_t port, bool on, double target, double rampRate, double temperature) override;
  void OnAnyChange() override { update(); }

  void OnOptionChanged(EOption option, bool state) override;
  void OnUnitChanged(CUnitsType kind, EUnit unit) override;
  void OnManualControl(bool on) override;

  bool serviceMode_ = IsOptionSet(EOption::ServiceMode);
  float lastVacuum_ = 0;
};
