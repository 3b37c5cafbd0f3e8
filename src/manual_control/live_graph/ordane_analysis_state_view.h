#pragma once

#include "manual_control/live_graph/live_graph_source.h"
#include "ui_framework/frames/draw_view.h"

class CLiveGraphBase;

/// The page of a running or reviewed analysis: a live graph that fills it, with the options stored for the unit.
class COrdaneAnalysisStateView final : public CKQDrawView {
 public:
  /// `frame` may be null, for a view that is then embedded in another.
  COrdaneAnalysisStateView(CPanelHost* frame, CLiveGraphSource& source, int unitNumber);

  /// Call its `Rebuild` when the source has other samples than before.
  CLiveGraphBase& GetGraph() const { return *graph_; }

 private:
  CLiveGraphBase* graph_;
};
