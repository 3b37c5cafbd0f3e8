#include "manual_control/schematic/manual_control_view_base.h"

#include <QContextMenuEvent>
#include <QPainter>

#include "manual_control/schematic/sketch.h"
#include "ui_framework/menus/menu.h"

namespace {

/// The pixels that an element may touch: its strokes are fitted to them and smoothed.
QRect PixelsOf(const CMCControl& element, const QTransform& transform) {
  constexpr int kSpill = 3;
  return transform.mapRect(element.GetPaintBounds()).toAlignedRect().adjusted(-kSpill, -kSpill, kSpill, kSpill);
}

void DrawFocusMark(QPainter& painter, const QRectF& bounds) {
  constexpr int kTintAlpha = 28;
  constexpr double kRadius = 4;
  QColor tint = sketch::kFocus;
  tint.setAlpha(kTintAlpha);
  sketch::DrawBox(painter, bounds, kRadius, tint, sketch::kFocus);
}

}  // namespace

CManualControlViewBase::CManualControlViewBase(CPanelHost* frame, const QRect& extent)
    : CKQDrawView(frame, sketch::kPaper), extent_(extent) {
  setMouseTracking(true);
}

QTransform CManualControlViewBase::GetTransform() const {
  const QRectF extent = extent_;
  const double scale = std::min(std::max(width(), 1) / extent.width(), std::max(height(), 1) / extent.height());
  const QPoint origin = (QRectF(rect()).center() - extent.center() * scale).toPoint();
  return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale);
}

void CManualControlViewBase::InvalidateElement(const CMCControl& element) {
  // A hidden view paints everything when it is shown, so its elements need not be measured before.
  if (isVisible()) update(PixelsOf(element, GetTransform()));
}

void CManualControlViewBase::InvalidateCurrent() {
  if (current_ != kNoElement) InvalidateElement(GetElement(current_));
}

void CManualControlViewBase::paintEvent(QPaintEvent* event) {
  const QTransform transform = GetTransform();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform);
  DrawBackdrop(painter);
  if (interactive_ && hasFocus_ && current_ != kNoElement)
    DrawFocusMark(painter, GetElement(current_).GetFocusBounds());
  for (const bool pipes : {true, false}) {
    for (int index = 0; index < GetElementCount(); ++index) {
      const CMCControl& element = GetElement(index);
      if (element.IsPipe() != pipes || !element.IsEnabled()) continue;
      if (event->region().intersects(PixelsOf(element, transform))) element.Draw(painter);
    }
  }
}

void CManualControlViewBase::SetInteractive(bool interactive) {
  interactive_ = interactive;
  setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
  if (interactive && current_ == kNoElement) SelectFirst();
  InvalidateCurrent();
}

void CManualControlViewBase::SetOperable(bool operable) {
  operable_ = operable;
  for (int index = 0; index < GetElementCount(); ++index) GetElement(index).SetOperable(operable);
  unsetCursor();
  update();
}

void CManualControlViewBase::Activate() {
  if (interactive_) setFocus();
}

void CManualControlViewBase::ActivateElement(int index) {
  if (index >= 0 && index < GetElementCount() && GetElement(index).IsSelectable()) SetCurrent(index);
}

void CManualControlViewBase::SetCurrent(int index) {
  InvalidateCurrent();
  current_ = index;
  InvalidateCurrent();
  if (observer_) observer_->OnCurrentChanged(index);
}

int CManualControlViewBase::FindSelectable(int index, int step) const {
  for (index += step; index >= 0 && index < GetElementCount(); index += step) {
    if (GetElement(index).IsSelectable()) return index;
  }
  return kNoElement;
}

int CManualControlViewBase::HitTest(QPointF point) const {
  const QPointF inDrawing = GetTransform().inverted().map(point);
  int index = PreviousElement(GetElementCount());
  while (index != kNoElement && !GetElement(index).GetBounds().contains(inDrawing)) index = PreviousElement(index);
  return index;
}

CMCControl* CManualControlViewBase::GetOperableElement() const {
  return operable_ && current_ != kNoElement && GetElement(current_).IsSelectable() ? &GetElement(current_) : nullptr;
}

void CManualControlViewBase::mouseMoveEvent(QMouseEvent* event) {
  operable_&& HitTest(event->position()) != kNoElement ? setCursor(Qt::PointingHandCursor) : unsetCursor();
}

void CManualControlViewBase::mousePressEvent(QMouseEvent* event) { ActivateElement(HitTest(event->position())); }

void CManualControlViewBase::mouseDoubleClickEvent(QMouseEvent* event) {
  const int hit = HitTest(event->position());
  if (hit == kNoElement || event->button() != Qt::LeftButton) return;
  SetCurrent(hit);
  if (CMCControl* element = GetOperableElement()) element->Activate(*this);
}

void CManualControlViewBase::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse) return ShowContextMenuAtCurrent();
  const int hit = HitTest(event->pos());
  if (hit == kNoElement) return;
  SetCurrent(hit);
  ShowContextMenu(event->pos());
}

void CManualControlViewBase::ShowContextMenuAtCurrent() {
  if (const CMCControl* element = GetOperableElement())
    ShowContextMenu(GetTransform().map(element->GetBounds().center()).toPoint());
}

void CManualControlViewBase::ShowContextMenu(QPoint point) {
  CMCControl* const element = GetOperableElement();
  zMenu popup;
  if (!element || !popup.LoadMenu(element->GetMenuId())) return;
  element->DoSetupMenu(popup);
  CommandId chosen = 0;
  for (const menu::Entry& entry : menu::Template::Find(element->GetMenuId())->Entries()) {
    if (!entry.IsSeparator()) popup.OnCommand(entry.command, this, [&chosen, id = entry.command] { chosen = id; });
  }

  // While the menu is open, manual control may end, or the whole unit.
  const QPointer alive(this);
  popup.TrackPopupMenu(mapToGlobal(point));
  if (chosen != 0 && alive && element == GetOperableElement()) element->ActuateMenu(chosen, *this);
}

void CManualControlViewBase::keyPressEvent(QKeyEvent* event) { event->setAccepted(HandleKey(*event)); }

bool CManualControlViewBase::HandleKey(const QKeyEvent& event) {
  if (current_ == kNoElement) return false;
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (!modifiers && (key == Qt::Key_Right || key == Qt::Key_Down)) {
    const int next = NextElement(current_);
    next == kNoElement ? SelectFirst() : SetCurrent(next);
    return true;
  }
  if (!modifiers && (key == Qt::Key_Left || key == Qt::Key_Up)) {
    const int previous = PreviousElement(current_);
    previous == kNoElement ? SelectLast() : SetCurrent(previous);
    return true;
  }

  // A key that is held down must not make a valve chatter.
  CMCControl* const element = GetOperableElement();
  if (!element || event.isAutoRepeat()) return false;
  if (!modifiers && key == Qt::Key_Space) {
    element->Activate(*this);
    return true;
  }
  if (modifiers == Qt::ShiftModifier && key == Qt::Key_F9) {
    ShowContextMenuAtCurrent();
    return true;
  }
  return element->OnKey(key, modifiers);
}

bool CManualControlViewBase::focusNextPrevChild(bool next) {
  if (!interactive_ || !hasFocus()) return CKQDrawView::focusNextPrevChild(next);
  SetCurrent(next ? NextElement(current_) : PreviousElement(current_));
  if (current_ != kNoElement) return true;
  CKQDrawView::focusNextPrevChild(next);
  if (hasFocus()) next ? SelectFirst() : SelectLast();  // No other panel wanted the focus.
  return true;
}

void CManualControlViewBase::focusInEvent(QFocusEvent* event) {
  hasFocus_ = true;
  if (current_ == kNoElement) event->reason() == Qt::BacktabFocusReason ? SelectLast() : SelectFirst();
  InvalidateCurrent();
}

void CManualControlViewBase::focusOutEvent(QFocusEvent* event) {
  hasFocus_ = event->reason() == Qt::PopupFocusReason;
  InvalidateCurrent();
}

void CManualControlObserver::Attach(CManualControlViewBase& view) {
  Detach();
  view_ = &view;
  view.observer_ = this;
}

void CManualControlObserver::Detach() {
  if (view_ && view_->observer_ == this) view_->observer_ = nullptr;
}
