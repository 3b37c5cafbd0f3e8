#include "report_views/windows/report_graph_point_win.h"

void CReportGraphPointWin::SetMarkerCount(int count) {
  markers_.resize(std::max(count, 0));
  update();
}

void CReportGraphPointWin::SetMarker(int index, double x, CReportGraphPointWinNotify* target) {
  if (index < 0 || index >= GetMarkerCount()) return;
  markers_[index] = {x, target};
  update();
}

void CReportGraphPointWin::DrawOverlay(QPainter& painter) {
  for (const Marker& marker : markers_) DrawHandle(painter, marker.x);
}

std::optional<int> CReportGraphPointWin::MarkerAt(const QPointF& position) {
  if (!GetLinked() || !GetLinked()->GetFlag(EReportItemFlag::Frame)) return std::nullopt;
  for (int i = 0; i < GetMarkerCount(); ++i) {
    if (IsOnHandle(position, markers_[i].x)) return i;
  }
  return std::nullopt;
}

void CReportGraphPointWin::DragTo(double x, bool dropped) {
  if (dragged_ >= GetMarkerCount()) return;
  markers_[dragged_].x = x;
  if (auto* target = markers_[dragged_].target) target->OnPointMoved(dragged_, dropped, x);
}
