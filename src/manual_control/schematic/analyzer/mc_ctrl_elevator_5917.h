#pragma once

#include "manual_control/schematic/analyzer/furnace_dialog.h"
#include "manual_control/schematic/elements/mc_ctrl_elevator.h"

class CManualState;

/// A port's furnace on its elevator; the group index is the port.
class CMCCtrlElevator5917 final : public CMCCtrlElevator {
 public:
  CMCCtrlElevator5917(char key, CManualState& state);

  /// What the analyzer last reported; the furnace dialog starts from it.
  void SetFurnace(const SFurnaceSettings& furnace) { furnace_ = furnace; }
  const SFurnaceSettings& GetFurnace() const { return furnace_; }
  /// Greys the menu's Lower. The key is not locked.
  void SetLowerLocked(bool locked) { lowerLocked_ = locked; }

  QRectF GetPaintBounds() const override { return CMCCtrlElevator::GetPaintBounds() | GetFocusBounds(); }
  QRectF GetFocusBounds() const override;
  void Draw(QPainter& painter) const override;

  void DoSetupMenu(zMenu& menu) const override;
  /// Stops a moving elevator, and else opens the furnace's settings.
  void Activate(QWidget& view) override { IsMoving() ? Stop() : OpenSettings(view); }

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void Raise() override;
  void Lower() override;
  void Stop() override;
  void OpenSettings(QWidget& view) override;
  bool IsHeating() const;

  CManualState& state_;
  SFurnaceSettings furnace_;
  bool lowerLocked_ = false;
};
