#pragma once

#include <QRect>
#include <span>
#include <string_view>
#include <vector>

#include "manual_control/schematic/elements/mc_control.h"

class CManualState;

/// The drawing of the analyzer.
namespace layout_5917 {

/// The keys of its elements. The group index is the port unless something else is said.
enum Key : char {
  PortValve = 'S',
  UprightValve = 'V',  ///< By valve number, as are the next three.
  LyingValve = 'H',
  ExhaustValve = 'X',
  MassFlowValve = 'F',
  GasValve = 'G',  ///< By inlet, as is the next.
  GasName = 'J',
  SpareValve = 'K',
  CoolingValve = 'C',
  Servo = 'D',
  Elevator = 'E',
  SampleTube = 'L',
  MassFlow = 'M',
  PortPressure = 'W',
  Gauge = 'Y',
  ManifoldTemperature = 'T',
  SampleTemperature = 'Q',
  FurnaceTarget = 'B',
  FurnaceRate = 'R',
  FurnaceTemperature = 'U',
  SampleCaption = 'I',
  TargetCaption = 'N',
  RateCaption = 'O',
  FurnaceCaption = 'P',
  Caption = 'A',
};

// The group indices of single elements.
inline constexpr int kServo = 1;
inline constexpr int kManifoldGauge = 0;
inline constexpr int kVacuumGauge = 1;
inline constexpr int kLeftVacuumCaption = 1;
inline constexpr int kRightVacuumCaption = 2;
inline constexpr int kServiceValveCaption = 3;
inline constexpr int kServiceValve = 10;

/// The grid, with margins and the legend.
inline constexpr QRect kExtent(-8, -22, 904, 548);
/// Where the column of the first port begins, and the distance to the next.
inline constexpr int kFirstPortEdge = 24;
inline constexpr int kPortPitch = 112;
/// How far the three captions are raised from their cells, to stand level with what they name.
inline constexpr int kCaptionLift = 16;

std::span<const std::string_view> Rows();
std::vector<std::unique_ptr<CMCControl>> MakePrototypes(CManualState& state);
/// Panels, headings and the legend.
void DrawBackdrop(QPainter& painter, bool manualControl);

}  // namespace layout_5917
