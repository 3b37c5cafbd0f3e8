// The pages of the f-ratio report and the listing of its options.

#include <limits>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/fratio_report.h"
#include "texts/gas_isotherm.h"
#include "units/units_type.h"
#include "units/value_types/result_values.h"

namespace {

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

CStr PressureLabel() { return DPressureRel::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
/// The reference isotherm was taken per gram of the reference sample, whatever the mass of the sample reported.
CStr ReferenceQuantityLabel() {
  const PerGramLabels perGram;
  return QuantityLabel();
}
double DisplayQuantity(double q) { return DVolumeAds(q).GetDisplayValue(); }

}  // namespace

CStr CFPlotReportType::ReferenceText(const CFileSpec& reference) {
  return reference.GetPath().IsEmpty() ? CStr(text::FRatioNoReferenceChosen) : reference.GetPath();
}

CReportDataItemBase* CFPlotReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                                 const GADList& dataSets, CReportDataItemBase* previous) {
  // The run has listed what went wrong; the pages show what the tables hold.
  ComputeReferenceValues(*dataSets.GetAt(0), referenceIsotherm);
  return kind == TablePage ? BuildTablePage(page, model, previous) : BuildPlotPage(page, model, dataSets, previous);
}

CReportDataItemBase* CFPlotReportType::BuildTablePage(CReportTypeData* page, CReportModel& model,
                                                      CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(text::FRatioTableTitle), kReportLeft, kReportRight, model);
  list.AddLabelIdRow(text::FRatioReferenceLabel, referenceFile.GetPath());

  CReportStdTable table(page, list.GetItem(), CStr(L" "), 4, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::FRatioPressureHeading) % PressureLabel());
  table.AddColumn(1, LoadFormat(text::FRatioQuantityHeading) % QuantityLabel());
  table.AddColumn(2, LoadFormat(text::FRatioReferenceHeading) % ReferenceQuantityLabel());
  table.AddColumn(3, CStr(text::FRatioHeading));
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureRel::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DVolumeAds::Formatter().GetDisplayFormat());
  table.GetColumnInfo(3)->SetFixedDecimals(4);
  const CStr zero = DVolumeAds(0).GetDisplayText();
  for (int i = 0; i < points_.GetCount(); ++i) {
    const double q = points_[i].y;
    const double reference = referenceValues_[i].y;
    table.AddNumber(0, DPressureRel(points_[i].x).GetDisplayValue());
    table.AddNumber(1, DisplayQuantity(q));
    table.AddNumber(2, DisplayQuantity(reference));
    // A reference that prints as nothing gives no ratio that could be trusted.
    table.AddNumber(3, DVolumeAds(reference).GetDisplayText() == zero ? kNoNumber : q / reference);
  }
  return table.GetItem();
}

void CFPlotReportType::AddRatioCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const {
  CDataSetColumn* x = model.AddDataSetColumn();
  CDataSetColumn* y = model.AddDataSetColumn();
  x->SetName(LoadFormat(text::FRatioPressureAxis) % PressureLabel());
  y->SetName(CStr(text::FRatioAxis));
  std::vector<double> xs, ys;
  for (int i = 0; i < points_.GetCount(); ++i) {
    const double reference = referenceValues_[i].y;
    if (reference == 0) continue;
    xs.push_back(DPressureRel(points_[i].x).GetDisplayValue());
    ys.push_back(points_[i].y / reference);
  }
  x->SetDoubles(xs);
  y->SetDoubles(ys);
  CRSGraphCurveData* curve = graph.AddCurve(name, x, kXAxisId, y, kYAxisId);
  curve->SetGraphType(EGraphType::CurveAndPoints);
  curve->SetColor(CurveColorForIndex(index));
  curve->SetMarker(CurveMarkerForIndex(index));
}

CReportDataItemBase* CFPlotReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                     const GADList& dataSets, CReportDataItemBase* previous) {
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(CStr(text::FRatioPlotTitle));
  graph->SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x = graph->AddAxis(LoadFormat(text::FRatioPressureAxis) % PressureLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph->AddAxis(CStr(text::FRatioAxis), EAxisKind::Y, kYAxisId);
  plot.autoX ? AxisFromZero(*x) : FixAxisRange(*x, plot.lower.x, plot.upper.x);
  plot.autoY ? AxisFromZero(*y) : FixAxisRangeAsGiven(*y, plot.lower.y, plot.upper.y);
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);

  const CStr referenceLabel(text::FRatioReferenceLabel);
  const auto name = [&](const CStr& sample, const CFileSpec& reference) {
    return MakeFormat(L"%1% %2% %3%") % sample % referenceLabel % reference.GetPath();
  };
  const GAD& first = *dataSets.GetAt(0);
  const CStr field = first.GetSample() ? first.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  AddRatioCurve(*graph, model, 0, name(field, referenceFile));
  if (!plot.overlay) return graph;
  for (int index = 1; index < std::min(dataSets.GetCount(), kDataSetCount); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    // Each overlay is read against the reference of its own options; one without them has no curve.
    const auto* own = dynamic_cast<const CFPlotReportType*>(dataSet.GetReportType(report_id::FRatio));
    if (!own) continue;
    const CStr base = dataSet.GetFileSpec().GetBaseName();
    ComputeReferenceValues(dataSet, own->referenceIsotherm);
    AddRatioCurve(*graph, model, index,
                  HasFailed(index) ? CStr(text::FailedDataSetPrefix) + base : name(base, own->referenceFile));
  }
  // What the tables hold afterwards is the sample's own.
  ComputeReferenceValues(first, referenceIsotherm);
  return graph;
}

// The options report.

CReportDataItemBase* CFPlotReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                      CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddLabelIdRow(text::FRatioReferenceLabel, ReferenceText(referenceFile));
  list.AddYesNo(text::FRatioTableSelected, tableSelected);
  list.AddYesNo(text::FRatioPlotSelected, plotSelected);
  if (plotSelected) {
    AddPlotOptionRows<DPressureRel, DAlphaS>(list, plot);
  }
  list.AddBlankRow();
  return list.GetItem();
}
