#pragma once

#include <array>

#include "report_views/windows/report_graph_win.h"

/// One flag for each point of a curve, set for a point that the user has excluded. Missing flags count as clear.
using ExcludedPoints = std::vector<bool>;

/// How a range window reports to its owner. `from` is never above `to`; `force` is false while an end is being dragged.
class CReportGraphRangeWinNotify {
 public:
  virtual ~CReportGraphRangeWinNotify() = default;

  virtual void OnRangeChanged(int /*pane*/, bool /*force*/, double /*from*/, double /*to*/) {}
  virtual void OnExclusionChanged(int /*pane*/, const ExcludedPoints& /*excluded*/) {}
  /// Follows either of the two above.
  virtual void OnRangeSelection(int /*pane*/, bool /*force*/, double /*from*/, double /*to*/,
                                const ExcludedPoints& /*excluded*/) {}
};

/// A graph with an x range whose ends the user drags. Once it has a target that hears of excluded points, a click on a
/// point of the first curve excludes or includes it. Targets are not owned, and no setter notifies them.
class CReportGraphRangeWin : public CReportGraphWin {
 public:
  using CReportGraphWin::CReportGraphWin;

  void SetRange(double from, double to);
  /// `target` gets OnRangeChanged.
  void SetRange(double from, double to, CReportGraphRangeWinNotify* target, int pane);
  /// `target` gets OnRangeSelection.
  void SetRange(double from, double to, const ExcludedPoints& excluded, CReportGraphRangeWinNotify* target, int pane);
  /// `target` gets OnExclusionChanged.
  void SetExclusions(const ExcludedPoints& excluded, CReportGraphRangeWinNotify* target, int pane);

  double GetFrom() const { return std::min(ends_[0], ends_[1]); }
  double GetTo() const { return std::max(ends_[0], ends_[1]); }
  const ExcludedPoints& GetExclusions() const { return excluded_; }

 protected:
  void DrawOverlay(QPainter& painter) override;
  bool HasHandleAt(const QPointF& position) override;
  void BeginDrag(const QPointF& position) override;
  void DragTo(double x, bool dropped) override;
  void OnClick(const QPointF& position) override;

 private:
  struct Target {
    CReportGraphRangeWinNotify* notify = nullptr;
    int pane = 0;
  };

  std::optional<int> PointAt(const QPointF& position);
  void NotifySelection(bool force);

  std::array<double, 2> ends_{};
  bool hasRange_ = false;
  /// The end that stays while the other is dragged.
  double anchor_ = 0;
  ExcludedPoints excluded_;
  Target rangeTarget_;
  Target exclusionTarget_;
  Target selectionTarget_;
};
