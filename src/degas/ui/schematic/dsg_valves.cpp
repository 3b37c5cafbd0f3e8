#include "degas/ui/schematic/dsg_valves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "degas/unit/manual_dsg_src.h"
#include "manual_control/schematic/sketch.h"

namespace {

/// What Close in the servo valve's menu sends as its target.
constexpr float kCloseServoSetpoint = -10;

}  // namespace

std::uint16_t RoundToUInt16(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<std::uint16_t>::max();
  return static_cast<std::uint16_t>(std::clamp(value + 0.5, 0.0, kMax));
}

void CMCCtrlValve529::Open() { source_.OpenValve(GetValveNumber()); }

void CMCCtrlValve529::Close() { source_.CloseValve(GetValveNumber()); }

void CMCCtrlValve529::PAction() { source_.SendValveList3(GetValveNumber()); }

CMCCtrlServoValve529::CMCCtrlServoValve529(char key, CManualDSGSrc& source)
    : CMCCtrlStdServoValve(key, Qt::Vertical, ELabelSide::Right, /*fixedMode=*/true,
                           QSize(4 * sketch::kCell, 4 * sketch::kCell)),
      source_(source) {}

void CMCCtrlServoValve529::ApplyTarget(int, double target) {
  source_.SendServoSetting(true, static_cast<float>(target));
}

void CMCCtrlServoValve529::StopServo() { source_.SendServoSetting(false, static_cast<float>(GetTarget())); }

void CMCCtrlServoValve529::CloseServo() { source_.SendServoSetting(true, kCloseServoSetpoint); }
