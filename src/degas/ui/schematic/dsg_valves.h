#pragma once

#include <cstdint>

#include "manual_control/schematic/elements/mc_ctrl_std_servo_valve.h"
#include "manual_control/schematic/elements/mc_ctrl_valve.h"

class CManualDSGSrc;

/// A reading of the unit as the whole number that an element shows, rounded. What does not fit 16 bits, NaN included,
/// ends at the nearer limit, NaN at 0.
std::uint16_t RoundToUInt16(double value);

/// A valve of a degas unit, numbered in the layout from 1: M1 to M6 are the ports' valves, M7 to M9 the unit's own.
class CMCCtrlValve529 final : public CMCCtrlValve {
 public:
  CMCCtrlValve529(char key, CManualDSGSrc& source) : CMCCtrlValve(key, Qt::Vertical), source_(source) {}

  /// The unit's number of the valve; the layout's number less one.
  std::uint32_t GetValveNumber() const { return static_cast<std::uint32_t>(GetGroupIndex() - 1); }

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void Open() override;
  void Close() override;
  /// Sends the valve in the unit's third list.
  void PAction() override;

  CManualDSGSrc& source_;
};

/// The servo valve of a degas unit, which doses to the target that the operator gives.
class CMCCtrlServoValve529 final : public CMCCtrlStdServoValve {
 public:
  explicit CMCCtrlServoValve529(char key, CManualDSGSrc& source);

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void ApplyTarget(int mode, double target) override;
  /// Keeps the target that the element shows.
  void StopServo() override;
  /// The menu's Close: the servo on, with a target of -10.
  void CloseServo() override;

  CManualDSGSrc& source_;
};
