#include "ui_framework/views/view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "ui_framework/form/form_builder.h"

namespace {

constexpr int kGap = 10;
constexpr int kVerticalMargin = 5;

}  // namespace

CKQPanelView::CKQPanelView(CPanelHost* frame, int templateId)
    : QWidget(frame ? frame->GetFrameWidget() : nullptr), CKQBaseView(templateId), CKQFrameInterface(frame) {
  form::MarkAsView(*this);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
    if (GetOwnerFrame() && isAncestorOf(focused)) GetOwnerFrame()->SetCurrentChild(this);
  });
}

// Both would otherwise react to the focus leaving a half-destroyed view.
CKQPanelView::~CKQPanelView() {
  disconnect(focusWatch_);
  ReleaseControls();
}

void CKQPanelView::SetBackgroundColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);
  setAutoFillBackground(true);
}

void CKQPanelView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  OnSizeHook(event->size().width(), event->size().height());
}

CKQView::CKQView(CPanelHost* frame, int templateId) : CKQPanelView(frame, templateId), row_(new QHBoxLayout(this)) {
  row_->setContentsMargins(kGap, kVerticalMargin, kGap, kVerticalMargin);
  row_->setSpacing(kGap);
}

QWidget* CKQView::AddControl(const form::Element& control, EPlace place) {
  QWidget* widget = form::BuildControl(control, *this);
  (place == EPlace::Right ? right_ : left_).push_back(widget);
  spread_ = spread_ || place == EPlace::Spread;
  RecalcLayout();
  return widget;
}

void CKQView::RecalcLayout() {
  while (QLayoutItem* item = row_->takeAt(0)) delete item;
  QWidget* previous = nullptr;
  const auto add = [&](QWidget* widget) {
    if (previous && spread_ && (right_.empty() || widget != right_.front())) row_->addStretch(1);
    if (previous) setTabOrder(previous, widget);
    row_->addWidget(widget, 0, Qt::AlignVCenter);
    previous = widget;
  };
  for (QWidget* widget : left_) add(widget);
  if (!spread_ || !right_.empty() || left_.size() == 1) row_->addStretch(1);
  for (QWidget* widget : right_) add(widget);
}
