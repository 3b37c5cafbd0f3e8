#include "manual_control/schematic/analyzer/layout_5917.h"

#include <QPainter>

#include "foundation/format.h"
#include "manual_control/schematic/analyzer/mc_ctrl_5917_sample_tube.h"
#include "manual_control/schematic/analyzer/mc_ctrl_elevator_5917.h"
#include "manual_control/schematic/analyzer/mc_ctrl_mass_flow.h"
#include "manual_control/schematic/analyzer/mc_ctrl_servo_valve_24.h"
#include "manual_control/schematic/analyzer/valves_5917.h"
#include "manual_control/schematic/elements/mc_ctrl_border_text.h"
#include "manual_control/schematic/elements/pipes.h"
#include "manual_control/schematic/schematic_legend.h"
#include "manual_control/schematic/sketch.h"
#include "texts/schematic.h"

namespace layout_5917 {
namespace {

using namespace sketch;

// clang-format off
constexpr std::string_view kRows[] = {
    "                A1                                                                                  A2",
    "          V6--             Y1----------  Y0----------       K0--  K1--  K2--  K3--            V8--",
    "          -  -             -          -  -          -       -  -  -  -  -  -  -  -            -  -",
    "          ----             ------------  ------------       ----  ----  ----  ----            ----",
    "           |-                   |-            |-                                   H7--D1--    |-G0--  J0",
    " Va--      tr=--==--=-==~td~~~=~tu=-==~td~~~=~tu=-==~td~~~==-=-==~~td~~==--=--==~td-  --  -~~=~c    ``",
    " -  -      |-            |-            |- T0         |-            |-            |---------    |-",
    " ----A3    |-            |-            |-            |-            |-            |-            |-",
    "           |-            |-            |-            |-            |-            |-            |-",
    "           |-            |-            |-            |-            |-            |-            |-G1--  J1",
    "          S0--          S1--          S2--          S3--          S4--          S5--           tr   ``",
    "          -  -          -  -          -  -          -  -          -  -          -  -           |-",
    "          ----          ----          ----          ----          ----          ----           |-",
    "   W0---   |-    W1---   |-    W2---   |-    W3---   |-    W4---   |-    W5---   |-            |-",
    "   -   -   |-            |-            |-            |-            |-            |-            |-G2--  J2",
    "   -----   tl            tl            tl            tl            tl            tl            tr   ``",
    "           |-            |-            |-            |-            |-            |-            |-",
    "           |-@-          |-@-          |-@-          |-@-          |-@-          |-@-          |-",
    "           Xb--          Xc--          Xd--          Xe--          Xf--          Xg--          |-",
    "           -  -          -  -          -  -          -  -          -  -          -  -          |-G3--  J3",
    "           ----          ----          ----          ----          ----          ----          tr   ``",
    "  kr~=-~~` tl|- kr~=-~~` tl|- kr~=-~~` tl|- kr~=-~~` tl|- kr~=-~~` tl|- kr~=-~~` tl|-          |-",
    "  |-       |-|- |-       |-|- |-       |-|- |-       |-|- |-       |-|- |-       |-|-          |-",
    "  | C0--   |-|- |-C1--   |-|- |-C2--   |-|- |-C3--   |-|- |-C4--   |-|- |-C5--   |-|-          |-",
    "  |-       L0   |-       L1   |-       L2   |-       L3   |-       L4   |-       L5            |-G4--  J4",
    "  |-     E0     |-     E1     |-     E2     |-     E3     |-     E4     |-     E5              tr   ``",
    "  |-     -   -  |-     -   -  |-     -   -  |-     -   -  |-     -   -  |-     -   -           |-",
    "  |-     -   -  |-     -   -  |-     -   -  |-     -   -  |-     -   -  |-     -   -           |-",
    "  |-     -----  |-     -----  |-     -----  |-     -----  |-     -----  |-     -----           |-",
    "  |-            |-            |-            |-            |-            |-                     |-G5--  J5",
    "  |-            |-            |-            |-            |-            |-                     tr   ``",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-            |-            |-            |-            |-            |-                     |-G6--  J6",
    "  |-            |-            |-            |-            |-            |-                     tr   ``",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-I0Q0------- |-I1Q1------- |-I2Q2------- |-I3Q3------- |-I4Q4------- |-I5Q5-------          |-",
    "  |-  --------- |-  --------- |-  --------- |-  --------- |-  --------- |-  ---------          |-",
    "  |-            |-            |-            |-            |-            |-                     |-G7--  J7",
    "  |-N0B0------- |-N1B1------- |-N2B2------- |-N3B3------- |-N4B4------- |-N5B5-------          tr   ``",
    "  |-  --------- |-  --------- |-  --------- |-  --------- |-  --------- |-  ---------          |-",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-O0R0------- |-O1R1------- |-O2R2------- |-O3R3------- |-O4R4------- |-O5R5-------          |-",
    "  |-  --------- |-  --------- |-  --------- |-  --------- |-  --------- |-  ---------          |-G8--  J8",
    "  |-            |-            |-            |-            |-            |-                     tr   ``",
    "  |-P0U0------- |-P1U1------- |-P2U2------- |-P3U3------- |-P4U4------- |-P5U5-------          |-",
    "  |-  --------- |-  --------- |-  --------- |-  --------- |-  --------- |-  ---------          |-",
    "  |-            |-            |-            |-            |-            |-                     |-",
    "  |-            |-            |-            |-            |-            |-                     |-G9--  J9",
    "  |-            |-            |-            |-            |-            |-                     tr   ``",
    " Fh--          Fi--          Fj--          Fk--          Fl--          Fm--                    |-",
    " -  -          -  -          -  -          -  -          -  -          -  -                    |-",
    " ----          ----          ----          ----          ----          ----                    |-",
    " M0----        M1----        M2----        M3----        M4----        M5----                  |-Ga--  Ja",
    " -    -        -    -        -    -        -    -        -    -        -    -                  tr   ``",
    " -    -        -    -        -    -        -    -        -    -        -    -                  |-",
    " -    -        -    -        -    -        -    -        -    -        -    -                  |-",
    " -    -        -    -        -    -        -    -        -    -        -    -                  |-",
    " ------        ------        ------        ------        ------        ------          H9--    |-Gb--  Jb",
    "  er=--==-=-=--~tu~~~==-=-=--~tu~~~==-===--~tu~~~==-=-=--~tu~~~==-=-=--~tu~~~=-=--=--~~-  -~~~~tu   ``",
    "                                                                                       ----",
};
// clang-format on

void DrawHeading(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const CStr& text) {
  DrawText(painter, box, alignment, text.ToQString(), SmallFont(), kMutedInk);
}

void DrawPortPanels(QPainter& painter) {
  constexpr QRectF kFirstPanel(29, 179, 102, 218);
  constexpr QRectF kFirstHeading(25, 87, 56, 16);
  for (int port = 0; port < int{kAnalyzerPorts}; ++port) {
    const QPointF offset(port * kPortPitch, 0);
    DrawBox(painter, kFirstPanel.translated(offset), 6, kPanel);
    DrawText(painter, kFirstHeading.translated(offset), Qt::AlignLeft,
             CStr(LoadFormat(text::SchematicPort) % (port + 1)).ToQString(), BoldFont(), kInk);
  }
}

void DrawManifold(QPainter& painter) {
  constexpr double kVacuumValveAxes[] = {12 * kCell, 96 * kCell};
  constexpr double kLineY = 1.5 * kCell - kCaptionLift;
  for (const double x : kVacuumValveAxes) {
    const QPointF end(x + 2.5 * kCell, kLineY);
    DrawPipe(painter, {QPointF(x, kCell), QPointF(x, kLineY), end});
    DrawArrowHead(painter, end, {1, 0});
  }
  constexpr QPointF kThermometerTap(47 * kCell, 5.5 * kCell);
  DrawPipe(painter, {kThermometerTap, kThermometerTap + QPointF(0, kCell)});
  DrawHeading(painter, {27 * kCell, -7, 12 * kCell, 14}, Qt::AlignHCenter, text::SchematicVacuumGauge);
  DrawHeading(painter, {41 * kCell, -7, 12 * kCell, 14}, Qt::AlignHCenter, text::SchematicManifold);
}

}  // namespace

std::span<const std::string_view> Rows() { return kRows; }

std::vector<std::unique_ptr<CMCControl>> MakePrototypes(CManualState& state) {
  std::vector<std::unique_ptr<CMCControl>> prototypes = MakePipePrototypes();
  const auto add = [&]<class Element>(const Element& prototype) {
    prototypes.push_back(std::make_unique<Element>(prototype));
  };

  CMCCtrl5917Valve upright(UprightValve, Qt::Vertical, state);
  upright.SetLabelSide(ELabelSide::Left);
  add(upright);
  add(CMCCtrl5917Valve(LyingValve, Qt::Horizontal, state));
  add(CMCCtrl5917Valve(GasValve, Qt::Horizontal, state, valve::kFirstGasInlet));
  add(CMCCtrl5917Valve(SpareValve, Qt::Vertical, state, valve::kFirstSpare));
  add(CMCCtrl5917ValveTandem(PortValve, state, &CManualState::OpenPortValves, &CManualState::ClosePortValves));
  add(CMCCtrl5917ValveTandem(MassFlowValve, state, &CManualState::OpenMFCExhaustValves,
                             &CManualState::CloseMFCExhaustValves));
  add(CMCCtrlVExhaustValve(ExhaustValve, state));
  add(CMCCtrl5917CoolingValve(CoolingValve, state));
  add(CMCCtrlServoValve24(Servo, state));
  add(CMCCtrlElevator5917(Elevator, state));
  add(CMCCtrl5917SampleTube(SampleTube));
  add(CMCCtrlMassFlow(MassFlow, state));

  using Text = CMCCtrlBorderText;
  add(Text(PortPressure, {64, 40}, Text::EStyle::TwoLineReadout, {0, 2}));
  add(Text(Gauge, {96, 24}, Text::EStyle::Readout));
  add(Text(GasName, {56, 24}, Text::EStyle::Tag, {0, 2}));
  for (const Key key : {ManifoldTemperature, SampleTemperature, FurnaceTarget, FurnaceRate, FurnaceTemperature})
    add(Text(key, {80, 24}, Text::EStyle::Readout, {1, 2}));
  for (const Key key : {SampleCaption, TargetCaption, RateCaption, FurnaceCaption})
    add(Text(key, {48, 24}, Text::EStyle::Caption, {2, 0}));
  add(Text(Caption, {48, 24}, Text::EStyle::Caption));
  return prototypes;
}

void DrawBackdrop(QPainter& painter, bool manualControl) {
  DrawPortPanels(painter);
  DrawManifold(painter);
  DrawSchematicLegend(painter, {10, 501, 870, 18}, manualControl, text::SchematicLegendReadouts);
}

}  // namespace layout_5917
