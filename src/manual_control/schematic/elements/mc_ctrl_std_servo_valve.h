#pragma once

#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

/// A valve that doses to a target pressure, which it shows while it runs. An instrument's own class sends the commands.
class CMCCtrlStdServoValve : public CMCCtrlBitmap {
 public:
  enum Frame { Off = 0, RunningInMode0 = 1, RunningInMode1 = 2 };

  bool IsRunning() const { return GetFrame() != Off; }
  double GetTarget() const { return target_; }
  void SetTarget(double target) { target_ = target; }
  /// The target in the active unit; empty while the servo is off.
  virtual QString GetLabel() const;

  QRectF GetPaintBounds() const override;
  QRectF GetFocusBounds() const override;
  void Draw(QPainter& painter) const override;

  void DoSetupMenu(zMenu& menu) const override;
  void ActuateMenu(CommandId command, QWidget& view) override;
  /// Stops a running servo, and else asks for a target.
  void Activate(QWidget& view) override;

 protected:
  /// Four cells wide and three high.
  static constexpr QSize kSize{32, 24};

  /// With `fixedMode` the operator is asked for the target only.
  CMCCtrlStdServoValve(char key, Qt::Orientation flow, ELabelSide labelSide, bool fixedMode, QSize size = kSize);

  /// The control mode that the operator last chose, 0 or 1.
  int GetMode() const { return mode_; }

  virtual void ApplyTarget(int mode, double target) = 0;
  virtual void StopServo() = 0;
  virtual void CloseServo() = 0;
  /// Asks the operator for a target and applies it.
  virtual void EditTarget(QWidget& view);

 private:
  SLabelPlace GetLabelPlace() const;

  Qt::Orientation flow_;
  ELabelSide labelSide_;
  bool fixedMode_;
  int mode_ = 1;
  double target_ = 0;
};
