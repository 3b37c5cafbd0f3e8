#include "python_reports/udr_report_items.h"

#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "shell/defaults.h"

namespace {

constexpr int kGraphBottom = 650;
constexpr int kLinkedGraphBottom = 630;
constexpr float kFirstCurveSaturation = 0.4F;

CRSGraphAxisData& AddAxis(CReportGraphData& item, const CStr& title, EAxisKind kind, std::uint32_t id, bool linear) {
  CRSGraphAxisData& axis = *item.AddAxis(title, kind, id);
  axis.SetTickFlags(true, true);
  if (linear) {
    axis.SetAxisMin(0);
    axis.SetLinear();
  } else {
    axis.SetLogarithmic();
  }
  return axis;
}

ReportColor ColorOf(const SUDRCurve& curve, int index) {
  if (curve.color >= 0) return curve.color;
  const ReportColor color = CurveColorForIndex(index);
  const bool muted = index == 0 && curve.color == SUDRCurve::kAutomaticColor;
  return muted ? BlendColorTowardGray(color, kFirstCurveSaturation) : color;
}

ECurveMarker MarkerOf(const SUDRCurve& curve, int index) {
  const bool chosen = curve.marker >= 0 && curve.marker < SUDRCurve::kAutomaticMarker;
  return chosen ? static_cast<ECurveMarker>(curve.marker) : CurveMarkerForIndex(index);
}

void FillColumn(CDataSetColumn& column, std::span<const CKQPoint> points, double CKQPoint::*value) {
  column.Clear();
  for (const CKQPoint& point : points) column.AddDouble(point.*value);
}

CReportDataItemBase* AddGraph(const SUDRGraph& graph, CReportTypeData* page, CReportModel& model,
                              CReportDataItemBase* previous) {
  CReportGraphData* item = page->AddGraphItem();
  item->SetRect({kReportLeft, 0, kReportRight, previous ? kLinkedGraphBottom : kGraphBottom});
  item->LinkTo(previous, kReportTextGap);
  SUDRGraphToGraphItem(graph, model.GetDataSets(), *item);
  SUDRGraphToCurves(graph, *item);
  item->UpdateAxes();
  return item;
}

}  // namespace

void SUDRGraphToGraphItem(const SUDRGraph& graph, CDataSetList& columns, CReportGraphData& item) {
  item.RemoveAxesAndCurves();
  item.SetTitle(graph.title);
  item.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData& x = AddAxis(item, graph.xLabel, EAxisKind::X, kXAxisId, graph.xLinear);
  CRSGraphAxisData& y = AddAxis(item, graph.yLabel, EAxisKind::Y, kYAxisId, graph.yLinear);
  if (graph.HasYYCurve()) AddAxis(item, graph.yyLabel, EAxisKind::SecondY, kSecondYAxisId, graph.yyLinear);
  if (const CDefaults* defaults = GetDefaults()) {
    defaults->ApplyGridSettings(x);
    defaults->ApplyTickSettings(y);
  }

  // A curve finds its columns again by number and name, so they are named before it takes them.
  const auto addColumn = [&columns](const CStr& name) {
    CDataSetColumn* column = columns.Add(columns.NewNumber());
    column->SetName(name);
    return column;
  };
  for (const SUDRCurve& curve : graph.curves) {
    CDataSetColumn* xs = addColumn(graph.xLabel);
    CDataSetColumn* ys = addColumn(curve.firstYAxis ? graph.yLabel : graph.yyLabel);
    item.AddCurve(curve.name, xs, kXAxisId, ys, curve.firstYAxis ? kYAxisId : kSecondYAxisId);
  }
}

void SUDRGraphToCurves(const SUDRGraph& graph, CReportGraphData& item) {
  for (int index = 0; const SUDRCurve& declared : graph.curves) {
    CRSGraphCurveData* curve = item.GetCurve(index);
    if (!curve) return;
    curve->SetGraphType(declared.graphType);
    if (const CDefaults* defaults = GetDefaults()) curve->SetFillBars(defaults->IsFillHistogram());
    curve->SetColor(ColorOf(declared, index));
    curve->SetLineStyle(declared.lineStyle);
    curve->SetSecondColor(curve->GetColor());
    curve->SetMarker(MarkerOf(declared, index));
    curve->Show();
    FillColumn(*curve->GetXDataSet(), declared.points, &CKQPoint::x);
    FillColumn(*curve->GetYDataSet(), declared.points, &CKQPoint::y);
    ++index;
  }
}

CReportTableData* SUDRTableToTable(const SUDRSubTable& table, CReportStdTable& builder) {
  builder.GetItem()->SetFigureWriter(EFigureWriter::Script);
  for (int index = 0; const std::vector<CStr>& column : table.columns) {
    STableColumnInfo* info = column.empty() ? nullptr : builder.AddColumn(index, column.front());
    if (info) {
      info->SetAlignMode2();
      for (const CStr& cell : std::span(column).subspan(1)) builder.AddString(index, cell);
    }
    ++index;
  }
  return builder.GetItem();
}

CReportTableData* SUDRSummaryToValueList(const SUDRSummarySection& section, CReportOptionsTable& list) {
  list.GetItem()->SetFigureWriter(EFigureWriter::Script);
  for (const auto& [label, value] : section.rows) list.AddRow(label, value);
  return list.GetItem();
}

CReportDataItemBase* AddOutputItem(const SUDROutputItem& output, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) {
  if (output.graph) return AddGraph(*output.graph, page, model, previous);
  if (output.table) {
    for (const SUDRSubTable& table : output.table->tables) {
      const int columnCount = static_cast<int>(table.columns.size());
      CReportStdTable builder(page, previous, table.name, columnCount, kReportLeft, kReportRight, model);
      previous = SUDRTableToTable(table, builder);
    }
  } else if (output.summary) {
    for (const SUDRSummarySection& section : output.summary->sections) {
      CReportOptionsTable list(page, previous, section.name, kReportLeft, kReportRight, model);
      previous = SUDRSummaryToValueList(section, list);
    }
  }
  return previous;
}
