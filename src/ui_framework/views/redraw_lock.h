#pragma once

#include <QPointer>
#include <QWidget>

/// Keeps a control from repainting while it is being refilled. A null control is allowed.
class CRedrawLock {
 public:
  /// With `repaint` the control is painted as soon as the lock ends, and not only from the event loop.
  explicit CRedrawLock(QWidget* control, bool repaint = true) : repaint_(repaint) {
    if (!control || !control->updatesEnabled()) return;
    control_ = control;
    control->setUpdatesEnabled(false);
  }
  CRedrawLock(const CRedrawLock&) = delete;
  CRedrawLock& operator=(const CRedrawLock&) = delete;

  ~CRedrawLock() {
    if (!control_) return;
    control_->setUpdatesEnabled(true);
    if (repaint_) control_->repaint();
  }

 private:
  QPointer<QWidget> control_;
  bool repaint_;
};
