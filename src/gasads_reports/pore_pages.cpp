#include "gasads_reports/pore_pages.h"

#include <cmath>
#include <cstring>

#include "foundation/format.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/report_text_data.h"
#include "report_model/plot_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "shell/defaults.h"

namespace {

constexpr int kGraphHeight = 650;
constexpr int kLinkedGraphHeight = 630;
constexpr int kGraphLink = 6;

}  // namespace

int EntryOfOutput(bool errorPage, std::span<const bool> flags, int output, int errorEntry) {
  if (errorPage) {
    if (output == 0) return errorEntry;
    --output;
  }
  for (int item = 0; item < static_cast<int>(flags.size()); ++item) {
    if (flags[item] && output-- == 0) return item;
  }
  return errorEntry;
}

int CountOutputs(bool errorPage, std::span<const bool> flags) {
  int count = errorPage ? 1 : 0;
  for (bool flag : flags) count += flag;
  return count;
}

CStr NumberedTitle(const CStr& title, int earlier) {
  return earlier > 0 ? CStr(MakeFormat(L"%s %u") % title % (earlier + 1)) : title;
}

int EarlierOutputsOfKind(int output, const std::function<int(int)>& kindOf) {
  const int kind = kindOf(output);
  int earlier = 0;
  for (int before = 0; before < output; ++before) earlier += kindOf(before) == kind;
  return earlier;
}

CReportGraphData* AddPoreGraph(CReportTypeData* page, CReportDataItemBase* previous) {
  CReportGraphData* graph = page->AddGraphItem();
  graph->SetRect({kReportLeft, 0, kReportRight, previous ? kLinkedGraphHeight : kGraphHeight});
  if (previous) {
    graph->LinkTo(previous, kGraphLink);
  } else {
    graph->ClearLinks();
  }
  graph->SetLegendMode(ELegendMode::Top);
  return graph;
}

void SetAxisRange(CRSGraphAxisData& axis, bool automatic, double a, double b, bool reverse) {
  if (automatic) {
    axis.SetTickFlags(false, true);
    axis.SetRange(0, 0);
    return;
  }
  axis.SetTickFlags(false, false);
  if (!reverse || b > a) {
    axis.SetRange(a, b);
  } else {
    axis.SetRange(b, a);
    axis.SetScaleMode(EAxisScaleMode::Reversed);
  }
}

void ApplyAxisSettings(CRSGraphAxisData& axis, bool isX) {
  if (const CDefaults* defaults = GetDefaults())
    isX ? defaults->ApplyGridSettings(axis) : defaults->ApplyTickSettings(axis);
}

std::pair<CDataSetColumn*, CDataSetColumn*> AddPointColumns(CReportModel& model, std::span<const CKQPoint> points) {
  CDataSetColumn* x = model.AddDataSetColumn();
  CDataSetColumn* y = model.AddDataSetColumn();
  for (const CKQPoint& point : points) {
    x->AddDouble(point.x);
    y->AddDouble(point.y);
  }
  return {x, y};
}

void FillCurvePoints(CRSGraphCurveData& curve, std::span<const CKQPoint> points) {
  CDataSetColumn* x = curve.GetXDataSet();
  CDataSetColumn* y = curve.GetYDataSet();
  if (!x || !y) return;
  x->Clear();
  y->Clear();
  for (const CKQPoint& point : points) {
    x->AddDouble(point.x);
    y->AddDouble(point.y);
  }
}

CRSGraphCurveData* AddStyledCurve(CReportGraphData& graph, CReportModel& model, const CStr& name,
                                  std::span<const CKQPoint> points, int index, const CPlotData& style, unsigned yAxis) {
  const auto [x, y] = AddPointColumns(model, points);
  CRSGraphCurveData* curve = graph.AddCurve(name, x, kXAxisId, y, yAxis);
  curve->SetLineFlag(true);
  curve->SetColor(CurveColorForIndex(index));
  curve->SetMarker(CurveMarkerForIndex(index % 9));
  if (style.drawCurve && style.drawPoints) {
    curve->SetGraphType(EGraphType::CurveAndPoints);
  } else if (style.drawCurve) {
    curve->SetGraphType(EGraphType::Curve);
  } else if (style.drawPoints) {
    curve->SetGraphType(EGraphType::Points);
  }
  if (style.drawCurve || style.drawPoints) curve->Show();
  return curve;
}

double TidyValue(double value) { return std::abs(value) < 1e-12 ? 0 : value; }

double TidyValue(double value, int decimals) { return std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0 : value; }

CReportDataItemBase* AddTextInsteadOfGraph(CReportTypeData* page, const CStr& text, CReportDataItemBase* previous) {
  CReportTextData* item = page->AddTextItem();
  item->SetText(text);
  item->SetRect({220, 0, kReportRight, 25});
  if (previous) {
    item->LinkTo(previous, kGraphLink);
  } else {
    item->ClearLinks();
  }
  return item;
}

float LegacyFloat(ByteSpan record, size_t offset) {
  float value = 0;
  if (offset + sizeof value <= record.size()) std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

int LegacyByte(ByteSpan record, size_t offset) { return offset < record.size() ? record[offset] : 0; }

std::int16_t LegacyShort(ByteSpan record, size_t offset) {
  std::int16_t value = 0;
  if (offset + sizeof value <= record.size()) std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

SOldPlotOptions LegacyPlotOptions(ByteSpan block) {
  SOldPlotOptions old;
  old.mode = static_cast<SOldPlotOptions::EMode>(LegacyByte(block, 18));
  old.xFrom = LegacyFloat(block, 2);
  old.xTo = LegacyFloat(block, 6);
  old.yFrom = LegacyFloat(block, 10);
  old.yTo = LegacyFloat(block, 14);
  return old;
}
