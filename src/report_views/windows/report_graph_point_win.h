#pragma once

#include "report_views/windows/report_graph_win.h"

class CReportGraphPointWinNotify {
 public:
  virtual ~CReportGraphPointWinNotify() = default;

  /// `dropped` is false while the marker is being dragged.
  virtual void OnPointMoved(int /*marker*/, bool /*dropped*/, double /*x*/) {}
};

/// A graph with vertical markers, which the user can drag while the graph has its Frame flag.
class CReportGraphPointWin : public CReportGraphWin {
 public:
  using CReportGraphWin::CReportGraphWin;

  void SetMarkerCount(int count);
  int GetMarkerCount() const { return static_cast<int>(markers_.size()); }
  /// Where the marker stands; 0 beyond the count.
  double GetMarkerX(int index) const {
    return index >= 0 && index < GetMarkerCount() ? markers_[static_cast<std::size_t>(index)].x : 0;
  }
  /// Ignored beyond the count. `target` is not owned, may be null and is not told.
  void SetMarker(int index, double x, CReportGraphPointWinNotify* target);

 protected:
  void DrawOverlay(QPainter& painter) override;
  bool HasHandleAt(const QPointF& position) override { return MarkerAt(position).has_value(); }
  void BeginDrag(const QPointF& position) override { dragged_ = MarkerAt(position).value_or(0); }
  void DragTo(double x, bool dropped) override;

 private:
  struct Marker {
    double x = 0;
    CReportGraphPointWinNotify* target = nullptr;
  };

  std::optional<int> MarkerAt(const QPointF& position);

  std::vector<Marker> markers_;
  int dragged_ = 0;
};
