#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <vector>

#include "report_model/items/report_graph_data.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/mouse.h"

namespace test {

/// Does to a graph window all that a user may: drags each end of its range and each marker, by its line and by its
/// head, to either edge; clicks every point of every curve; presses the keys that edit elsewhere; double-clicks.
inline void TryEveryGesture(CReportGraphWin& window) {
  const QRectF area = window.GetPlotArea();
  const double y = area.center().y();
  std::vector<double> ends;
  if (auto* range = dynamic_cast<CReportGraphRangeWin*>(&window)) ends = {range->GetFrom(), range->GetTo()};
  if (auto* markers = dynamic_cast<CReportGraphPointWin*>(&window)) {
    for (int marker = 0; marker < markers->GetMarkerCount(); ++marker) ends.push_back(markers->GetMarkerX(marker));
  }
  for (const double x : ends) {
    const double at = std::clamp(window.ToPixel(x, 0).x(), area.left(), area.right());
    Drag(window, {at, y}, {area.left() + 3, y});
    Drag(window, {at, area.top() - 4}, {area.right() - 3, area.top() - 4});
  }
  for (int index = 0; const CRSGraphCurveData* curve = window.GetGraph()->GetCurve(index); ++index) {
    if (!curve->GetXDataSet() || !curve->GetYDataSet()) continue;
    for (int point = 0; point < curve->GetPointCount(); ++point) {
      const QPointF at = window.ToPixel(curve->GetXDataSet()->GetDouble(point), curve->GetYDataSet()->GetDouble(point));
      QTest::mouseClick(&window, Qt::LeftButton, {}, at.toPoint());
    }
  }
  window.setFocus();
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return, Qt::Key_Insert,
                            Qt::Key_Plus, Qt::Key_Minus}) {
    QTest::keyClick(&window, key);
  }
  QTest::mouseDClick(&window, Qt::LeftButton, {}, area.center().toPoint());
}

/// The class names of the controls of a page that a user could still work: buttons, boxes, lists and grids.
inline QStringList EnabledInputs(const QWidget& page) {
  QStringList enabled;
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    const bool input = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                       qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractItemView*>(control);
    if (input && control->isVisible() && control->isEnabled()) enabled << control->metaObject()->className();
  }
  return enabled;
}

}  // namespace test
