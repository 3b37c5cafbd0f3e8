#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace test {

/// Presses the left button at one place of the window, and lets go at another.
inline void Drag(QWidget& window, const QPointF& from, const QPointF& to) {
  QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
  QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &move);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint());
}

}  // namespace test
