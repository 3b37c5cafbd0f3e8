#include "manual_control/live_graph/ordane_analysis_state_view.h"

#include <QVBoxLayout>

#include "manual_control/live_graph/ordane_analysis_state_graph_view.h"

COrdaneAnalysisStateView::COrdaneAnalysisStateView(CPanelHost* frame, CLiveGraphSource& source, int unitNumber)
    : CKQDrawView(frame), graph_(new COrdaneAnalysisStateGraphView(nullptr, source)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(graph_);
  graph_->SetUnit(unitNumber);
}
