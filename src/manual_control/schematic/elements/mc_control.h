#pragma once

#include <QRect>
#include <memory>

#include "manual_control/schematic/schematic_commands.h"

class CKQFormDialog;
class QPainter;
class QWidget;
class zMenu;

/// One element of a schematic, in drawing units. An element with a menu can be selected and worked. Working it only
/// sends a command: its picture changes when the instrument reports the effect.
class CMCControl {
 public:
  virtual ~CMCControl() = default;

  /// The character that stands for this element in a layout.
  char GetKey() const { return key_; }
  /// Whether the character after the key belongs to it.
  virtual bool TakesParameter() const { return false; }
  /// A new element like this prototype.
  virtual std::unique_ptr<CMCControl> Copy(QPoint position, char parameter) const = 0;
  /// The element's number among those with its key; -1 when it has none.
  virtual int GetGroupIndex() const { return -1; }

  QPoint GetPosition() const { return bounds_.topLeft(); }
  void SetPosition(QPoint position) { bounds_.moveTopLeft(position); }
  QSize GetSize() const { return bounds_.size(); }
  /// What the mouse can hit.
  QRectF GetBounds() const { return bounds_; }
  /// Holds all that `Draw` paints in any state, labels included.
  virtual QRectF GetPaintBounds() const;
  /// What the view frames to mark the current element; inside the paint bounds.
  virtual QRectF GetFocusBounds() const { return bounds_; }
  /// Pipes are painted first, so that they end beneath whatever they lead to.
  virtual bool IsPipe() const { return false; }
  /// Paints over what lies beneath. Pen, brush and font need not be restored.
  virtual void Draw(QPainter& painter) const = 0;

  /// A disabled element is neither drawn nor selectable.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsSelectable() const { return enabled_ && menuId_ != element_menu::None; }
  /// Whether manual control is on.
  bool IsOperable() const { return operable_; }
  void SetOperable(bool operable) { operable_ = operable; }

  unsigned GetMenuId() const { return menuId_; }
  /// Greys the items that make no sense now.
  virtual void DoSetupMenu(zMenu& /*menu*/) const {}
  virtual void ActuateMenu(CommandId /*command*/, QWidget& /*view*/) {}
  /// What a double click and the space bar do.
  virtual void Activate(QWidget& /*view*/) {}
  /// True when the key means something to the element.
  virtual bool OnKey(int /*key*/, Qt::KeyboardModifiers) { return false; }

 protected:
  CMCControl(char key, QSize size, unsigned menuId) : key_(key), bounds_({}, size), menuId_(menuId) {}
  CMCControl(const CMCControl&) = default;

  /// Runs a dialog; true when it was accepted and the element may still be worked. After false the element must not be
  /// touched: its unit may have been closed meanwhile.
  bool Confirm(CKQFormDialog& dialog, QWidget& view) const;

 private:
  char key_;
  QRect bounds_;
  unsigned menuId_;
  bool enabled_ = true;
  bool operable_ = false;
};
