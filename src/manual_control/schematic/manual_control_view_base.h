#pragma once

#include <QPointer>
#include <QTransform>

#include "manual_control/schematic/elements/mc_control.h"
#include "ui_framework/frames/draw_view.h"

class CManualControlObserver;

/// Shows the elements of a schematic, scaled to fit, and lets the operator select and work them with the mouse and the
/// keyboard. It starts neither interactive nor operable.
class CManualControlViewBase : public CKQDrawView {
 public:
  static constexpr int kNoElement = -1;

  /// Elements keep their index, which is also their order for painting and for the keyboard.
  virtual int GetElementCount() const = 0;
  virtual CMCControl& GetElement(int index) const = 0;

  int GetCurrent() const { return current_; }
  /// Makes an element current; ignored unless the index is that of a selectable one.
  void ActivateElement(int index);
  /// The last selectable element at a point of the widget.
  int HitTest(QPointF point) const;

  /// Whether the view takes the keyboard focus and marks its current element.
  bool IsInteractive() const { return interactive_; }
  void SetInteractive(bool interactive);
  /// Whether clicks, keys and menus reach the elements.
  void SetOperable(bool operable);

  /// From drawing units to the widget's pixels.
  QTransform GetTransform() const;
  /// Has the element painted again, with the next paint event.
  void InvalidateElement(const CMCControl& element);

  bool CanTakeFocus() override { return interactive_; }
  void Activate() override;
  void FocusFirst() override { SelectFirst(); }
  void FocusLast() override { SelectLast(); }
  QSize sizeHint() const override { return extent_.size(); }
  QSize minimumSizeHint() const override { return extent_.size() / 2; }

 protected:
  /// `extent` is the part of the drawing that is shown, margins included.
  CManualControlViewBase(CPanelHost* frame, const QRect& extent);

  /// Paints what lies beneath the elements, in drawing units.
  virtual void DrawBackdrop(QPainter& /*painter*/) const {}
  void SelectFirst() { SetCurrent(NextElement(kNoElement)); }
  void SelectLast() { SetCurrent(PreviousElement(GetElementCount())); }

  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class CManualControlObserver;

  /// The nearest selectable element after or before an index, without wrapping round.
  int NextElement(int index) const { return FindSelectable(index, +1); }
  int PreviousElement(int index) const { return FindSelectable(index, -1); }
  int FindSelectable(int index, int step) const;
  void SetCurrent(int index);
  void InvalidateCurrent();
  /// The current element if it may be worked now, else null.
  CMCControl* GetOperableElement() const;
  bool HandleKey(const QKeyEvent& event);
  void ShowContextMenu(QPoint point);
  void ShowContextMenuAtCurrent();

  QRect extent_;
  int current_ = kNoElement;
  bool interactive_ = false;
  bool operable_ = false;
  /// Stays set while the view's context menu has the keyboard.
  bool hasFocus_ = false;
  CManualControlObserver* observer_ = nullptr;
};

/// Follows the current element of one view; either may end first.
class CManualControlObserver {
 public:
  CManualControlObserver() = default;
  CManualControlObserver(const CManualControlObserver&) = delete;
  CManualControlObserver& operator=(const CManualControlObserver&) = delete;
  virtual ~CManualControlObserver() { Detach(); }

  /// Leaves the view observed so far, and takes the place of this view's observer.
  void Attach(CManualControlViewBase& view);
  /// The index may be `kNoElement`.
  virtual void OnCurrentChanged(int /*index*/) {}

 private:
  void Detach();

  QPointer<CManualControlViewBase> view_;
};
