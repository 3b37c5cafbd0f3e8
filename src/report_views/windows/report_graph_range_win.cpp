#include "report_views/windows/report_graph_range_win.h"

#include <QPainter>
#include <QPointer>

#include "report_model/items/report_graph_data.h"

namespace {

constexpr double kPointReach = 5;
constexpr QColor kRangeTint{0, 70, 255, 14};

const CRSGraphCurveData* FirstCurve(const CReportGraphData* graph) { return graph ? graph->GetCurve(0) : nullptr; }

QPointF PixelOfPoint(CReportGraphWin& window, const CRSGraphCurveData& curve, int index) {
  return window.ToPixel(curve.GetXDataSet()->GetDouble(index), curve.GetYDataSet()->GetDouble(index),
                        curve.GetYAxisId());
}

}  // namespace

void CReportGraphRangeWin::SetRange(double from, double to) {
  ends_ = {from, to};
  hasRange_ = true;
  update();
}

void CReportGraphRangeWin::SetRange(double from, double to, CReportGraphRangeWinNotify* target, int pane) {
  rangeTarget_ = {target, pane};
  SetRange(from, to);
}

void CReportGraphRangeWin::SetRange(double from, double to, const ExcludedPoints& excluded,
                                    CReportGraphRangeWinNotify* target, int pane) {
  selectionTarget_ = {target, pane};
  excluded_ = excluded;
  SetRange(from, to);
}

void CReportGraphRangeWin::SetExclusions(const ExcludedPoints& excluded, CReportGraphRangeWinNotify* target, int pane) {
  exclusionTarget_ = {target, pane};
  excluded_ = excluded;
  update();
}

void CReportGraphRangeWin::DrawOverlay(QPainter& painter) {
  const QRectF area = GetPlotArea();
  if (const CRSGraphCurveData* curve = FirstCurve(GetGraph())) {
    painter.setPen(QPen(Qt::black, 1.2));
    for (int i = 0; i < std::min<int>(curve->GetPointCount(), std::ssize(excluded_)); ++i) {
      if (!excluded_[i]) continue;
      const QPointF at = PixelOfPoint(*this, *curve, i);
      if (!std::isfinite(at.manhattanLength()) || !area.contains(at)) continue;
      painter.drawLine(at - QPointF(kPointReach, kPointReach), at + QPointF(kPointReach, kPointReach));
      painter.drawLine(at - QPointF(kPointReach, -kPointReach), at + QPointF(kPointReach, -kPointReach));
    }
  }
  if (!hasRange_) return;
  const QPoint corner(qRound(HandlePixel(ends_[0])), qRound(area.top()));
  painter.fillRect(QRect(corner, QPoint(qRound(HandlePixel(ends_[1])), qRound(area.bottom()))).normalized(),
                   kRangeTint);
  for (const double end : ends_) DrawHandle(painter, end);
}

bool CReportGraphRangeWin::HasHandleAt(const QPointF& position) {
  return hasRange_ && (IsOnHandle(position, ends_[0]) || IsOnHandle(position, ends_[1]));
}

void CReportGraphRangeWin::BeginDrag(const QPointF& position) {
  const auto distance = [&](double end) { return std::abs(HandlePixel(end) - position.x()); };
  anchor_ = distance(ends_[0]) <= distance(ends_[1]) ? ends_[1] : ends_[0];
}

void CReportGraphRangeWin::DragTo(double x, bool dropped) {
  ends_ = {anchor_, x};
  const QPointer alive(this);
  if (rangeTarget_.notify) rangeTarget_.notify->OnRangeChanged(rangeTarget_.pane, dropped, GetFrom(), GetTo());
  if (alive) NotifySelection(dropped);
}

std::optional<int> CReportGraphRangeWin::PointAt(const QPointF& position) {
  const CRSGraphCurveData* curve = FirstCurve(GetGraph());
  std::optional<int> nearest;
  QPointF offset;
  for (int i = 0; curve && i < curve->GetPointCount(); ++i) {
    const QPointF candidate = PixelOfPoint(*this, *curve, i) - position;
    if (std::isnan(candidate.manhattanLength())) continue;
    if (nearest && candidate.manhattanLength() >= offset.manhattanLength()) continue;
    nearest = i;
    offset = candidate;
  }
  return std::abs(offset.x()) <= kPointReach && std::abs(offset.y()) <= kPointReach ? nearest : std::nullopt;
}

void CReportGraphRangeWin::OnClick(const QPointF& position) {
  if (!exclusionTarget_.notify && !selectionTarget_.notify) return;
  const std::optional<int> point = PointAt(position);
  if (!point) return;
  excluded_.resize(FirstCurve(GetGraph())->GetPointCount());
  excluded_[*point].flip();

  const QPointer alive(this);
  if (exclusionTarget_.notify)
    exclusionTarget_.notify->OnExclusionChanged(exclusionTarget_.pane, ExcludedPoints(excluded_));
  if (alive) NotifySelection(true);
}

void CReportGraphRangeWin::NotifySelection(bool force) {
  if (!selectionTarget_.notify) return;
  // A copy, because the target may set the range anew.
  selectionTarget_.notify->OnRangeSelection(selectionTarget_.pane, force, GetFrom(), GetTo(),
                                            ExcludedPoints(excluded_));
}
