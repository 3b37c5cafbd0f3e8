#include "manual_control/schematic/manual_control_view_5917.h"

#include "foundation/format.h"
#include "instrument/config/inst_config_5917.h"
#include "manual_control/schematic/analyzer/layout_5917.h"
#include "manual_control/schematic/analyzer/mc_ctrl_5917_sample_tube.h"
#include "manual_control/schematic/analyzer/mc_ctrl_elevator_5917.h"
#include "manual_control/schematic/analyzer/mc_ctrl_mass_flow.h"
#include "manual_control/schematic/analyzer/mc_ctrl_servo_valve_24.h"
#include "manual_control/schematic/analyzer/valves_5917.h"
#include "manual_control/schematic/elements/mc_ctrl_border_text.h"
#include "platform/user_locale.h"
#include "texts/schematic.h"

namespace {

using namespace layout_5917;

/// Below this pressure, in mmHg, the low-range transducer is the one to read.
constexpr float kLowRangeLimit = 9.5F;
/// From this level on the vacuum gauge is out of its range.
constexpr float kVacuumGaugeLimit = 99.9F;

constexpr std::pair<EElevatorPosition, CMCCtrlElevator::Frame> kElevatorFrames[] = {
    {EElevatorPosition::Raised, CMCCtrlElevator::Raised},     {EElevatorPosition::Lowered, CMCCtrlElevator::Lowered},
    {EElevatorPosition::Between, CMCCtrlElevator::Between},   {EElevatorPosition::Rising, CMCCtrlElevator::Rising},
    {EElevatorPosition::Lowering, CMCCtrlElevator::Lowering},
};

}  // namespace

CManualControlView5917::CManualControlView5917(CPanelHost* frame, CManualState& state,
                                               const std::shared_ptr<CInstConfig5917>& config)
    : CManualControlViewGraph(frame, kExtent), CManualSnk(state), CInstConfigNotify(config), manualState_(state) {
  setAccessibleName(CStr(text::SchematicName).ToQString());
  BuildFromLayout(Rows(), MakePrototypes(state));
  LabelElements();
  ApplyServiceMode();
  OnManualControl(config->IsManualControlOn());
  CManualSnk::Register();
}

int CManualControlView5917::GetPortEdge(int port) const {
  return GetTransform().map(QPoint(kFirstPortEdge + port * kPortPitch, 0)).x();
}

void CManualControlView5917::LabelElements() {
  for (int index = 0; index < GetElementCount(); ++index) {
    // Most elements are pipes, which are never valves.
    if (GetElement(index).IsPipe()) continue;
    if (auto* valve = dynamic_cast<CMCCtrl5917Valve*>(&GetElement(index))) {
      valves_[valve->GetValveNumber()] = valve;
      valve->SetLabel(GetValveLabel(static_cast<int>(valve->GetValveNumber())));
    }
  }
  for (const int index : {kLeftVacuumCaption, kRightVacuumCaption, kServiceValveCaption}) {
    CMCControl& caption = *FindInGroup(Caption, index);
    caption.SetPosition(caption.GetPosition() - QPoint(0, kCaptionLift));
    ShowText(Caption, index, index == kServiceValveCaption ? text::SchematicServiceValve : text::SchematicVacuum);
  }
  for (int port = 0; port < int{kAnalyzerPorts}; ++port) {
    ShowText(SampleCaption, port, L"S:");
    ShowText(TargetCaption, port, L"T:");
    ShowText(RateCaption, port, L"R:");
    ShowText(FurnaceCaption, port, L"F:");
  }
}

void CManualControlView5917::ApplyServiceMode() {
  manualState_.SendNonServiceFlag(!serviceMode_);
  const auto reveal = [this](CMCControl& element) {
    element.SetEnabled(serviceMode_);
    InvalidateElement(element);
  };
  reveal(GetValve(kServiceValve));
  reveal(*FindInGroup(Caption, kServiceValveCaption));
  for (int number = valve::kFirstSpare; number < int{valve::kCount}; ++number) reveal(GetValve(number));
  if (GetCurrent() != kNoElement && !GetElement(GetCurrent()).IsSelectable()) SelectFirst();
}

void CManualControlView5917::OnOptionChanged(EOption option, bool state) {
  if (option != EOption::ServiceMode) return;
  serviceMode_ = state;
  ApplyServiceMode();
  Refresh();
}

void CManualControlView5917::OnManualControl(bool on) {
  SetInteractive(on);
  SetOperable(on);
  if (on && isVisible()) Activate();
}

void CManualControlView5917::DrawBackdrop(QPainter& painter) const {
  layout_5917::DrawBackdrop(painter, IsInteractive());
}

void CManualControlView5917::ShowText(char key, int groupIndex, const CStr& text) {
  auto* element = FindInGroup<CMCCtrlBorderText>(key, groupIndex);
  if (element && element->SetTextIfChanged(text)) InvalidateElement(*element);
}

void CManualControlView5917::OnValveState(int valve, bool open) {
  GetValve(valve).SetOpen(open);
  InvalidateElement(GetValve(valve));
}

void CManualControlView5917::OnElevatorState(int port, bool locked, EElevatorPosition position) {
  auto& elevator = *FindInGroup<CMCCtrlElevator5917>(Elevator, port);
  for (const auto& [reported, frame] : kElevatorFrames) {
    if (reported == position) elevator.SetFrame(frame);
  }
  elevator.SetLowerLocked(locked);
  InvalidateElement(elevator);
}

void CManualControlView5917::OnServoState(bool running, int mode, float targetPressure) {
  using Valve = CMCCtrlServoValve24;
  auto& servo = *FindInGroup<Valve>(Servo, kServo);
  servo.SetTarget(targetPressure > 0 ? targetPressure : 0);
  servo.SetFrame(!running ? Valve::Off : mode == 1 ? Valve::RunningInMode1 : Valve::RunningInMode0);
  InvalidateElement(servo);
}

void CManualControlView5917::OnMassFlowState(int controller, float flow, float target, float fullScale,
                                             float gasConstant) {
  auto& element = *FindInGroup<CMCCtrlMassFlow>(MassFlow, controller);
  element.SetValues(flow, target, fullScale, gasConstant);
  InvalidateElement(element);
}

void CManualControlView5917::OnPressures(int position, float highRange, float lowRange) {
  const CStr reading =
      lowRange < kLowRangeLimit ? DMC10Torr(lowRange).GetValueText() : DMC1000Torr(highRange).GetValueText();
  position == kManifoldPosition ? ShowText(Gauge, kManifoldGauge, reading) : ShowText(PortPressure, position, reading);
}

void CManualControlView5917::OnManifoldTemperature(float temperature) {
  ShowText(ManifoldTemperature, 0, DMCManTemp(temperature).GetValueText());
}

void CManualControlView5917::OnVacuumLevel(float level) {
  ShowText(Gauge, kVacuumGauge,
           level < kVacuumGaugeLimit || serviceMode_ ? DMCVacLevel1(level).GetValueText() : CStr());
}

void CManualControlView5917::OnSampleTemperature(int port, float temperature) {
  ShowText(SampleTemperature, port, DMC5917Temp(temperature).GetValueText());
}

void CManualControlView5917::OnFurnaceTemperature(int port, float temperature) {
  ShowText(FurnaceTemperature, port, DMC5917Temp(temperature).GetValueText());
}

void CManualControlView5917::OnFurnaceState(int port, float target, float rate, float powerPercent,
                                            bool temperatureControlled, bool off, bool coolingValveOpen) {
  const EFurnaceMode mode = temperatureControlled ? EFurnaceMode::Temperature
                            : off                 ? EFurnaceMode::Off
                                                  : EFurnaceMode::Power;
  auto& elevator = *FindInGroup<CMCCtrlElevator5917>(Elevator, port);
  SFurnaceSettings furnace = elevator.GetFurnace();
  furnace.mode = mode;
  // The commands that turn a furnace off or put it under power control carry a target and a rate of 0, and the
  // analyzer reports them back. Those zeros are no setting: the dialog keeps offering the target and rate last set.
  if (temperatureControlled || target > 0) furnace.target = DTargetTemperature(target);
  if (temperatureControlled || rate > 0) furnace.heatingRate = DTaskHeatingRate(rate);
  furnace.powerPercent = DFurnacePowerPercent(powerPercent);
  furnace.coolingValveOpen = coolingValveOpen;
  elevator.SetFurnace(furnace);
  InvalidateElement(elevator);
  FindInGroup<CMCCtrl5917CoolingValve>(CoolingValve, port)->SetLocked(!temperatureControlled);

  const CStr powerFraction =
      serviceMode_ ? CStr(LocalizeNumber(CStr(MakeFormat(L"%.3f") % (powerPercent / 100)).Str())) : CStr();
  ShowText(FurnaceTarget, port, temperatureControlled ? DMC5917Temp(target).GetValueText() : powerFraction);
  ShowText(FurnaceRate, port, temperatureControlled ? DTaskHeatingRate(rate).GetValueText() : CStr());
}

void CManualControlView5917::OnHotWarning(int port, bool hot) {
  auto& tube = *FindInGroup<CMCCtrl5917SampleTube>(SampleTube, port);
  if (tube.IsHot() == hot) return;
  tube.SetHot(hot);
  InvalidateElement(tube);
}

void CManualControlView5917::OnGasName(int inletIndex, const CStr& name) { ShowText(GasName, inletIndex, name); }
