#include "ui_framework/views/status_line.h"

#include <QMdiSubWindow>

CStatusLine::CStatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("statusLine"));
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  // The width is the window's; the line's own text must not widen it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CStatusLine::ShowMessage(const QString& text) {
  setText(text);
  Fit();
}

void CStatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void CStatusLine::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  Fit();
}

void CStatusLine::Fit() {
  // Before it is shown the line has no width of its own yet, and a height measured at that width would stay.
  if (!isVisible() || text().isEmpty()) return;
  const int grown = heightForWidth(width()) - height();
  if (grown <= 0) return;
  setFixedHeight(height() + grown);
  // The dialog or window grows by the lines that the message takes, so that its fields keep their room; a maximised
  // window has no room to grow into.
  QWidget* window = parentWidget();
  while (window && !window->isWindow() && !qobject_cast<QMdiSubWindow*>(window)) window = window->parentWidget();
  if (window && !window->isMaximized()) window->resize(window->width(), window->height() + grown);
}
