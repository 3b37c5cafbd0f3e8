#pragma once

#include <cstdint>

#include "foundation/str.h"
#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

class CManualDSGSrc;

/// The heating mantle of a degas port, numbered in the layout from 1. Below it stand the heater's temperature and,
/// while it heats, its target and ramp rate; the first port's also have their captions. A click on a heater that is
/// off asks for a target and a rate and switches it on; a click on one that is on switches it off.
class CMCCtrlDSGHeater final : public CMCCtrlBitmap {
 public:
  enum Frame { Off = 0, On = 1 };

  CMCCtrlDSGHeater(char key, CManualDSGSrc& source);

  std::uint32_t GetPort() const { return static_cast<std::uint32_t>(GetGroupIndex() - 1); }
  bool IsOn() const { return GetFrame() == On; }
  /// As the unit reports it; the temperatures in °C, rounded.
  void SetState(bool on, std::uint16_t target, double rampRate, std::uint16_t temperature);
  std::uint16_t GetTarget() const { return target_; }
  std::uint16_t GetTemperature() const { return temperature_; }
  double GetRampRate() const { return rampRate_; }
  /// What the heater shows below itself: its temperature, target and ramp rate, in the active units. The last two are
  /// empty while it is off.
  CStr GetLineText(int line) const;
  /// What stands left of the first port's lines.
  CStr GetCaption(int line) const;

  QRectF GetPaintBounds() const override;
  void Draw(QPainter& painter) const override;

  void DoSetupMenu(zMenu& menu) const override;
  void ActuateMenu(CommandId command, QWidget& view) override;
  void Activate(QWidget& view) override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  /// Asks for a target and a rate; on OK the heater is switched on with them.
  void EditSettings(QWidget& view);
  void SwitchOn(double rampRate, std::uint16_t target);
  void SwitchOff();
  QRectF GetValueBox(int line) const;

  CManualDSGSrc& source_;
  std::uint16_t target_ = 10;
  std::uint16_t temperature_ = 0;
  double rampRate_ = 10.0;
};
