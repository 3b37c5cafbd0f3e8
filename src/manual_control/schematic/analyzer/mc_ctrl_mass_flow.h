#pragma once

#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

class CManualState;

/// A mass-flow controller, with its current and its target flow beside it; the group index is its number.
class CMCCtrlMassFlow final : public CMCCtrlBitmap {
 public:
  CMCCtrlMassFlow(char key, CManualState& state);

  /// The controller shows as active from a target of 1 on.
  void SetValues(double flow, double target, double fullScale, double gasConstant);

  QRectF GetPaintBounds() const override;
  QRectF GetFocusBounds() const override;
  void Draw(QPainter& painter) const override;

  void ActuateMenu(CommandId command, QWidget& view) override;
  void Activate(QWidget& view) override { EditFlow(view, false); }

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void EditFlow(QWidget& view, bool allControllers);

  CManualState& state_;
  double flow_ = 0;
  double target_ = 0;
  double fullScale_ = 200;
  double gasConstant_ = 1;
};
