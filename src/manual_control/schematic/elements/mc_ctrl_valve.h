#pragma once

#include "foundation/str.h"
#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

/// A valve that is open or closed. An instrument's own class sends the commands.
class CMCCtrlValve : public CMCCtrlBitmap {
 public:
  bool IsOpen() const { return GetFrame() != 0; }
  void SetOpen(bool open) { SetFrame(open ? 1 : 0); }
  /// The group index until another is set.
  CStr GetLabel() const { return label_.IsEmpty() ? CStr::FromInt(GetGroupIndex()) : label_; }
  void SetLabel(const CStr& label) { label_ = label; }
  /// By default a label stands right of an upright valve and above a lying one.
  void SetLabelSide(ELabelSide side) { labelSide_ = side; }

  QRectF GetPaintBounds() const override;
  QRectF GetFocusBounds() const override;
  void Draw(QPainter& painter) const override;

  void DoSetupMenu(zMenu& menu) const override;
  void ActuateMenu(CommandId command, QWidget& view) override;
  void Activate(QWidget& /*view*/) override { IsOpen() ? Close() : Open(); }
  bool OnKey(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  CMCCtrlValve(char key, Qt::Orientation flow, unsigned menuId = element_menu::Valve);

  virtual void Open() = 0;
  virtual void Close() = 0;
  /// Pulses the valve.
  virtual void PAction() = 0;
  /// Where the symbol sits on its pipe.
  virtual QPointF GetSeat() const { return GetBounds().center(); }

 private:
  SLabelPlace GetLabelPlace() const;

  Qt::Orientation flow_;
  ELabelSide labelSide_;
  CStr label_;
};
