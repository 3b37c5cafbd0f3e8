#pragma once

#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

/// A lift. An instrument's own class draws what it carries, and sends the commands.
class CMCCtrlElevator : public CMCCtrlBitmap {
 public:
  enum Frame { Lowered = 0, Between = 1, Raised = 2, Rising = 3, Lowering = 4 };

  bool IsMoving() const { return GetFrame() == Rising || GetFrame() == Lowering; }

  QColor GetColor() const override;
  void DoSetupMenu(zMenu& menu) const override;
  void ActuateMenu(CommandId command, QWidget& view) override;
  /// Stops a moving elevator, and sends one that stands at an end to the other.
  void Activate(QWidget& view) override;
  bool OnKey(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  CMCCtrlElevator(char key, QSize size, unsigned menuId = element_menu::Elevator) : CMCCtrlBitmap(key, size, menuId) {}

  virtual void Raise() = 0;
  virtual void Lower() = 0;
  virtual void Stop() = 0;
  virtual void OpenSettings(QWidget& view) = 0;
};
