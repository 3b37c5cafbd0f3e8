#include "chemisorption_reports/report_drawing.h"

#include <cmath>
#include <numeric>

#include "foundation/format.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "shell/defaults.h"
#include "texts/chem_reports.h"

namespace {

constexpr int kPlotHeight = 600;
/// A few columns stand together in the middle of the page.
constexpr int kWidestColumn = 115;

void AddAxis(CReportGraphData& graph, const SPlotAxis& layout, EAxisKind kind, bool automatic, double lower,
             double upper) {
  const bool horizontal = kind == EAxisKind::X;
  CRSGraphAxisData* axis = graph.AddAxis(layout.GetTitle(), kind, horizontal ? kXAxisId : kYAxisId);
  if (layout.logarithmic) axis->SetLogarithmic();
  if (!automatic) {
    axis->SetRange(layout.valueType->ToDisplay(lower), layout.valueType->ToDisplay(upper));
    axis->SetTickFlags(layout.logarithmic && lower <= 0, false);
  }
  if (const CDefaults* defaults = GetDefaults())
    horizontal ? defaults->ApplyGridSettings(*axis) : defaults->ApplyTickSettings(*axis);
}

CDataSetColumn* NewColumn(CDataSetList& columns) { return columns.Add(columns.NewNumber()); }

CDataSetColumn* NewColumn(CDataSetList& columns, const PointTable& points, int coordinate) {
  CDataSetColumn* column = NewColumn(columns);
  for (const CKQPoint& point : points) column->AddDouble(point[coordinate]);
  return column;
}

EGraphType TypeOf(const SPlotSeries& series, const CPlotData& options) {
  if (!series.fitted.IsEmpty() || !options.drawCurve) return EGraphType::Points;
  return options.drawPoints ? EGraphType::CurveAndPoints : EGraphType::Curve;
}

int WeightOf(std::span<const SReportColumn> columns) {
  return std::accumulate(columns.begin(), columns.end(), 0,
                         [](int sum, const SReportColumn& column) { return sum + column.weight; });
}

}  // namespace

void FillHeaderTop(CReportHeaderData& header, const SReportHeaderOptions& options) {
  header.SetShowTitle(options.showTitle);
  header.SetTitle(options.showTitle ? options.title : CStr());
  const CFileSpec logo(options.logoFile);
  header.SetLogoFile(logo.Exists() ? logo.GetPath() : CFileSpec::InHome(logo.GetFileName()).GetPath());
  header.SetShowLogo(options.showLogo);
  header.SetLogoSize(options.logoHeight.GetValue(), options.logoWidth.GetValue());
  header.AddHeadingLine(GetReportHeadingLine());
}

CReportDataItemBase* AddSections(std::span<const SResultSection> sections, CReportTypeData* page, CReportModel& model,
                                 CReportDataItemBase* previous) {
  for (const SResultSection& section : sections) {
    CReportOptionsTable list(page, previous, section.title, kReportLeft, kReportRight, model);
    for (const SResultRow& row : section.rows) list.AddRow(row.label, row.value);
    previous = list.GetItem();
  }
  return previous;
}

CReportDataItemBase* AddTable(const CStr& title, std::span<const SReportColumn> columns, CReportTypeData* page,
                              CReportModel& model, CReportDataItemBase* previous) {
  const int margin = std::max(kReportWidth - kWidestColumn * WeightOf(columns), 0) / 2;
  CReportStdTable table(page, previous, title, static_cast<int>(columns.size()), kReportLeft + margin,
                        kReportRight - margin, model);
  FillColumns(table, columns);
  return table.GetItem();
}

CReportDataItemBase* AddPlot(const SPlotLayout& layout, const CPlotData& options, const PlotSeriesList& series,
                             CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous) {
  CReportGraphData* graph = page->AddGraphItem();
  graph->SetRect({kReportLeft, 0, kReportRight, kPlotHeight});
  graph->LinkTo(previous, kReportTableGap);
  SetUpPlot(*graph, layout, options);
  DrawSeries(*graph, layout, options, series, model.GetDataSets());
  graph->UpdateAxes();
  return graph;
}

CReportDataItemBase* AddNotes(const CStr& title, std::span<const CStr> notes, CReportTypeData* page,
                              CReportModel& model, CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  list.SetNarrowMode();
  for (const CStr& note : notes) list.AddRow(CStr(), note);
  return list.GetItem();
}

void FillColumns(CReportStdTable& table, std::span<const SReportColumn> columns) {
  table.GetItem()->Clear();
  for (int index = 0; const SReportColumn& column : columns) {
    STableColumnInfo* info = table.AddColumn(index, column.heading);
    if (!info) return;
    info->displayWidth = table.GetItem()->GetTableWidth() * column.weight / WeightOf(columns);
    info->alignment = column.weight > 1 ? EReportAlignment::Left : EReportAlignment::Right;
    ApplyColumnFormat(info, column.format);
    for (double number : column.numbers) table.AddNumber(index, std::isfinite(number) ? number : NAN);
    for (const CStr& text : column.texts) table.AddString(index, text);
    ++index;
  }
}

void SetUpPlot(CReportGraphData& graph, const SPlotLayout& layout, const CPlotData& options) {
  graph.SetTitle(layout.title);
  graph.SetLegendMode(ELegendMode::Top);
  AddAxis(graph, layout.x, EAxisKind::X, options.autoX, options.lower.x, options.upper.x);
  AddAxis(graph, layout.y, EAxisKind::Y, options.autoY, options.lower.y, options.upper.y);
}

void DrawSeries(CReportGraphData& graph, const SPlotLayout& layout, const CPlotData& options,
                const PlotSeriesList& series, CDataSetList& columns) {
  for (int index = 0; const SPlotSeries& one : series) {
    CDataSetColumn* x = NewColumn(columns, one.points, 0);
    CDataSetColumn* y = NewColumn(columns, one.points, 1);
    CRSGraphCurveData* curve = graph.AddCurve(one.name, x, kXAxisId, y, kYAxisId);
    curve->SetGraphType(TypeOf(one, options));
    if (const CDefaults* defaults = GetDefaults()) curve->SetFillBars(defaults->IsFillHistogram());
    curve->SetLineFlag(false);
    curve->SetColor(CurveColorForIndex(one.color.value_or(index)));
    curve->SetMarker(CurveMarkerForIndex(one.marker.value_or(index) + 1));
    ++index;
    if (!one.errors.empty()) {
      CDataSetColumn* errors = NewColumn(columns);
      for (double error : one.errors) errors->AddDouble(error);
      curve->SetDataSet(ECurveSlot::YError, errors, 0);
    }
    if (!one.used.empty()) {
      CDataSetColumn* mask = NewColumn(columns);
      for (bool used : one.used) mask->AddDouble(used);
      curve->SetDataSet(ECurveSlot::SelectionMask, mask, 0);
    }
    if (one.fitted.IsEmpty()) continue;
    CDataSetColumn* fittedX = NewColumn(columns, one.fitted, 0);
    CRSGraphCurveData* fitted = curve->AddSubCurve(fittedX, NewColumn(columns, one.fitted, 1));
    fitted->SetName(LoadFormat(text::FittedCurveName) % one.name);
    fitted->SetGraphType(EGraphType::Curve);
    fitted->SetLineFlag(false);
    fitted->SetColor(curve->GetColor());
  }
  if (layout.mark) graph.AddValueOverlay(*layout.mark, kXAxisId, kYAxisId)->SetLineStyle(ELineStyle::Dash);
}
