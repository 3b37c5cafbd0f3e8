#include "degas/ui/schematic/manual_control_view_dsg.h"

#include <QPainter>

#include "degas/ui/schematic/dsg_valves.h"
#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"
#include "degas/unit/inst_config_529.h"
#include "degas/unit/manual_dsg_src.h"
#include "foundation/format.h"
#include "manual_control/schematic/elements/mc_ctrl_border_text.h"
#include "manual_control/schematic/elements/pipes.h"
#include "manual_control/schematic/schematic_legend.h"
#include "manual_control/schematic/sketch.h"
#include "texts/schematic.h"
#include "units/unit_kinds.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace sketch;
using View = CManualControlViewDSG;

// clang-format off
constexpr std::string_view kRows[] = {
    "", "", "", "", "", "", "",
    "          O1                                        O2",
    "                        ~~td~~~~~kl           kr~~~~~~~~~",
    "                          |-     |-           |-",
    "                          |-     |-           |-",
    "                          |-    J1--          !",
    "                          |-    -  -          !",
    "                          |-    -  -          !",
    "        B2------------    |-    ----          !",
    "        -            -kl  |-     |-           |-",
    "        --------------|-  |-     |-           |-",
    "                      |- M7--   M8--         M9--",
    "        B1------------|- -  -   -  -         -  -",
    "        -            -tl ----   ----         ----",
    "        --------------|-  |-     |-           |-",
    "                      |-  |-     |-           |-",
    "                      tr~~tu~~td~tu~~~td~~~~~~c ~~~~~~td~~~~~~kl",
    "                     M1--    M2--    M3--    M4--    M5--    M6--",
    "                     -  -    -  -    -  -    -  -    -  -    -  -",
    "                     ----    ----    ----    ----    ----    ----",
    "                      |-      |-      |-      |-      |-      |-",
    "                      |-      |-      |-      |-      |-      |-",
    "                      |-      |-      |-      |-      |-      |-",
    "                      |-      |-      |-      |-      |-      |-",
    "                    F1-     F2-     F3-     F4-     F5-     F6-",
    "", "", "", "", "", "", "", "",
};
// clang-format on

/// The drawing with its margins, the captions of the gauges, the port headings and the legend.
constexpr QRect kExtent(-24, 44, 576, 316);
constexpr QRectF kLegend(-12, 334, 552, 18);
/// The column of the first port, and the distance to the next.
constexpr QRectF kFirstPortPanel(154, 186, 60, 142);
constexpr int kPortPitch = 8 * kCell;

/// From this reading on, the vacuum gauge is out of its range.
constexpr float kVacuumGaugeLimit = 950;
/// From this pressure on, the vacuum gauge is not to be believed.
constexpr float kPressureLimit = 2;

std::vector<std::unique_ptr<CMCControl>> MakePrototypes(CManualDSGSrc& source) {
  std::vector<std::unique_ptr<CMCControl>> prototypes = MakePipePrototypes();
  using Text = CMCCtrlBorderText;
  prototypes.push_back(std::make_unique<CMCCtrlValve529>(View::Valve, source));
  prototypes.push_back(std::make_unique<Text>(View::Readout, QSize(112, 24), Text::EStyle::Readout));
  prototypes.push_back(std::make_unique<CMCCtrlDSGHeater>(View::Heater, source));
  prototypes.push_back(std::make_unique<Text>(View::Label, QSize(96, 24), Text::EStyle::Tag));
  prototypes.push_back(std::make_unique<CMCCtrlServoValve529>(View::Servo, source));
  return prototypes;
}

}  // namespace

CManualControlViewDSG::CManualControlViewDSG(CPanelHost* frame, CManualDSGSrc& source,
                                             const std::shared_ptr<CInstConfig529>& config)
    : CManualControlViewGraph(frame, kExtent), CInstConfigNotify(config) {
  setAccessibleName(CStr(text::SchematicName).ToQString());
  BuildFromLayout(kRows, MakePrototypes(source));
  ShowText(Label, 1, text::SchematicVacuum);
  ShowText(Label, 2, text::SchematicBackfill);
  OnManualControl(config->IsManualControlOn());
  CManualDSGSnk::Register(&source);
}

CMCCtrlValve529& CManualControlViewDSG::GetValve(std::uint32_t valve) const {
  return *FindInGroup<CMCCtrlValve529>(Valve, static_cast<int>(valve) + 1);
}

CMCCtrlServoValve529& CManualControlViewDSG::GetServo() const {
  return *FindInGroup<CMCCtrlServoValve529>(Servo, kServo);
}

CMCCtrlDSGHeater& CManualControlViewDSG::GetHeater(std::uint32_t port) const {
  return *FindInGroup<CMCCtrlDSGHeater>(Heater, static_cast<int>(port) + 1);
}

CStr CManualControlViewDSG::GetText(char key, int groupIndex) const {
  const auto* element = FindInGroup<CMCCtrlBorderText>(key, groupIndex);
  return element ? element->GetText() : CStr();
}

void CManualControlViewDSG::ShowText(char key, int groupIndex, const CStr& text) {
  auto* element = FindInGroup<CMCCtrlBorderText>(key, groupIndex);
  if (element && element->SetTextIfChanged(text)) InvalidateElement(*element);
}

void CManualControlViewDSG::ShowVacuum(bool goodVacuum) {
  ShowText(Readout, kVacuumReadout, goodVacuum || serviceMode_ ? DPressure4(lastVacuum_).GetValueText() : CStr());
}

void CManualControlViewDSG::DrawBackdrop(QPainter& painter) const {
  // The vacuum line ends at its label, two cells away.
  constexpr double kVacuumLine = 8.5 * kCell;
  DrawPipe(painter, {QPointF(22 * kCell, kVacuumLine), QPointF(24 * kCell, kVacuumLine)});
  for (const auto& [readout, caption] :
       {std::pair{kPressureReadout, text::SchematicPressure}, std::pair{kVacuumReadout, text::SchematicVacuumGauge}}) {
    const QRectF box = FindInGroup(Readout, readout)->GetBounds();
    DrawText(painter, QRectF(-20, box.top(), box.left() + 14, box.height()), Qt::AlignRight, CStr(caption).ToQString(),
             SmallFont(), kMutedInk);
  }
  for (int port = 0; port < int{kDegasPorts}; ++port) {
    const QRectF panel = kFirstPortPanel.translated(port * kPortPitch, 0);
    DrawBox(painter, panel, 6, kPanel);
    const QRectF heading(panel.left(), panel.bottom() - 15, panel.width(), 14);
    DrawText(painter, heading, Qt::AlignHCenter, CStr(LoadFormat(text::SchematicPort) % (port + 1)).ToQString(),
             SmallFont(true), kMutedInk);
  }
  DrawSchematicLegend(painter, kLegend, IsInteractive());
}

void CManualControlViewDSG::OnPressures(float vacuum, float pressure) {
  lastVacuum_ = vacuum;
  ShowVacuum(vacuum < kVacuumGaugeLimit && pressure < kPressureLimit);
}

void CManualControlViewDSG::OnPressure(float pressure) {
  ShowText(Readout, kPressureReadout, DMC1000Torr(pressure).GetValueText());
}

void CManualControlViewDSG::OnServo(float setpoint, bool enabled) {
  CMCCtrlServoValve529& servo = GetServo();
  servo.SetTarget(RoundToUInt16(setpoint));
  servo.SetFrame(enabled ? CMCCtrlStdServoValve::RunningInMode0 : CMCCtrlStdServoValve::Off);
  InvalidateElement(servo);
}

void CManualControlViewDSG::OnValve(std::uint32_t valve, bool open) {
  if (valve >= degas_valve::kCount) return;
  CMCCtrlValve529& element = GetValve(valve);
  element.SetOpen(open);
  InvalidateElement(element);
}

void CManualControlViewDSG::OnHeater(std::uint32_t port, bool on, double target, double rampRate, double temperature) {
  if (port >= kDegasPorts) return;
  CMCCtrlDSGHeater& heater = GetHeater(port);
  heater.SetState(on, RoundToUInt16(target), rampRate, RoundToUInt16(temperature));
  InvalidateElement(heater);
}

void CManualControlViewDSG::OnOptionChanged(EOption option, bool state) {
  if (option != EOption::ServiceMode) return;
  serviceMode_ = state;
  // Without the pressure, which only the next reading brings.
  ShowVacuum(lastVacuum_ < kVacuumGaugeLimit);
}

void CManualControlViewDSG::OnUnitChanged(CUnitsType kind, EUnit) {
  if (kind != GasPressure_T::Instance() && kind != AbsTemp_T::Instance()) return;
  CManualDSGSnk::Refresh();
  update();  // The heaters' captions name the unit.
}

void CManualControlViewDSG::OnManualControl(bool on) {
  SetInteractive(on);
  SetOperable(on);
  if (on && isVisible()) Activate();
}
