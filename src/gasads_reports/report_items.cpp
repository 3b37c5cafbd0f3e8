#include "gasads_reports/report_items.h"

#include <utility>

#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_type_data.h"
#include "shell/defaults.h"

CReportDataItemBase* AddTextLine(const CStr& text, CReportTypeData* page, CReportDataItemBase* previous,
                                 const SReportRect& rect) {
  CReportTextData* line = page->AddTextItem();
  line->SetText(text);
  line->SetRect(rect);
  if (previous) line->LinkTo(previous, 6);
  return line;
}

CReportGraphData* AddGraph(CReportTypeData* page, CReportDataItemBase* previous, int height) {
  CReportGraphData* graph = page->AddGraphItem();
  graph->SetRect({kReportLeft, 0, kReportRight, height});
  if (previous) {
    graph->LinkTo(previous, 6);
  } else {
    graph->ClearLinks();
  }
  return graph;
}

void FixAxisRange(CRSGraphAxisData& axis, double minimum, double maximum) {
  axis.SetTickFlags(false, false);
  if (maximum < minimum) {
    std::swap(minimum, maximum);
    axis.SetScaleMode(EAxisScaleMode::Reversed);
  }
  axis.SetRange(minimum, maximum);
}

void FixAxisRangeAsGiven(CRSGraphAxisData& axis, double first, double second) {
  axis.SetTickFlags(false, false);
  axis.SetRange(first, second);
}

void AxisFromZero(CRSGraphAxisData& axis) {
  axis.SetTickFlags(false, true);
  axis.SetAxisMin(0);
}

void ApplyAxisDefaults(CRSGraphAxisData& axis) {
  const CDefaults* defaults = GetDefaults();
  if (!defaults) return;
  axis.GetKind() == EAxisKind::X ? defaults->ApplyGridSettings(axis) : defaults->ApplyTickSettings(axis);
}
