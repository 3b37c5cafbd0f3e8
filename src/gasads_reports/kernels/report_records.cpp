#include "gasads_reports/kernels/report_records.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/format.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/gas_isotherm.h"
#include "texts/kernel_reports.h"
#include "texts/pore_reports.h"
#include "texts/report_model.h"
#include "units/base_units.h"

namespace {

double ToDisplay(double value, const CUnitsType& kind) { return GetBaseUnits().ToDisplay(value, kind); }
CStr Label(const CUnitsType& kind) { return GetBaseUnits().GetUnitsLabel(kind); }
template <class Value>
CStr LabelOf() {
  return GetBaseUnits().GetUnitsLabel(Value::Formatter().GetUnits());
}
/// A value's edit text, a blank and its unit.
template <class Value>
CStr WithUnit(double value) {
  return Value(value).GetEditText() + L" " + LabelOf<Value>();
}

CRSGraphCurveData* NewCurve(CReportModel& model, CReportGraphData& graph, const CStr& name, const CStr& xName,
                            const CStr& yName, unsigned yAxisId) {
  CDataSetColumn* x = model.AddDataSetColumn();
  CDataSetColumn* y = model.AddDataSetColumn();
  x->SetName(xName);
  y->SetName(yName);
  return graph.AddCurve(name, x, kXAxisId, y, yAxisId);
}

/// The fit's standard deviation as the pages give it. A deviation too small for its digits, yet not 0, is given with
/// an exponent, so that a figure that was computed never reads as an exact fit.
CStr DeviationFigure(const CDFTFitResult& result) {
  const DVolumeAdsErr deviation = result.GetFitStandardDeviation();
  if (!result.IsExactFit() && deviation.GetValue() > 0 && deviation.EqualsAsText(0))
    return Format(L"%.2e", DecimalPoint()) % deviation.GetDisplayValue();
  return deviation.GetEditText();
}

CStr DeviationLine(const CDFTFitResult& result) {
  return LoadFormat(text::KernelDeviationLine) % DeviationFigure(result) % LabelOf<DVolumeAds>();
}

/// The least and greatest of the fitted pressures from `from` to `to`; empty (low above high) with none.
std::pair<double, double> FittedPressureSpan(const CDFTFitResult& result, int from, int to) {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  for (int i = from; i < to; ++i) {
    low = std::min(low, result.GetFittedPressure(i).GetValue());
    high = std::max(high, result.GetFittedPressure(i).GetValue());
  }
  return {low, high};
}

/// The measured points from `from` to `to` whose pressures lie within the span.
int MeasuredWithin(const CDFTFitResult& result, int from, int to, std::pair<double, double> span) {
  int count = 0;
  for (int i = from; i < to; ++i) {
    const double p = result.GetMeasuredPressure(i);
    if (p >= span.first && p <= span.second) ++count;
  }
  return count;
}

/// Says that the fit is exact, with the widths and the kernel's pressures that make it so, and how many measured
/// points lie within those pressures: the fit reads the isotherm at the kernel's pressures, not at the measured
/// points. Empty for any other fit.
CStr ExactFitNote(const CDFTFitResult& result) {
  if (!result.IsExactFit()) return CStr();
  const int total = result.GetFittedTotal();
  const auto [low, high] = FittedPressureSpan(result, 0, total);
  // A dual fit reads each isotherm at its own model's pressures.
  const int split = std::clamp(result.GetFittedCount(), 0, total);
  const int measuredSplit = std::clamp(result.GetMeasuredCount(), 0, result.GetMeasuredTotal());
  const int measured =
      MeasuredWithin(result, 0, measuredSplit, FittedPressureSpan(result, 0, split)) +
      MeasuredWithin(result, measuredSplit, result.GetMeasuredTotal(), FittedPressureSpan(result, split, total));
  return LoadFormat(text::KernelExactFit) % result.GetWidthCount() % total % DPressureRel(low).GetDisplayText() %
         DPressureRel(high).GetDisplayText() % measured;
}

}  // namespace

// Measured and fitted points, and the distribution, as curves.

std::vector<CKQPoint> DistributionPoints(const CDFTFitResult& result, int quantity) {
  std::vector<CKQPoint> points;
  if (quantity < 2 || quantity == 8 || quantity > 10) return points;
  const bool energy = result.GetModelID().GetCategory() == CDFTModelID::eSurfaceEnergy;
  for (int i = 0; i < result.GetWidthCount(); ++i) {
    const double x = energy ? DSurfaceEnergy(result.GetWidth(i)).GetDisplayValue()
                            : DPoreWidth(result.GetWidth(i)).GetDisplayValue();
    double y = result.GetValue(quantity, i);
    if (quantity >= 2 && quantity <= 4) y = DDFTSurfaceArea(y).GetDisplayValue();
    if (quantity >= 5 && quantity <= 7) y = DDFTPoreVolume(y).GetDisplayValue();
    if (quantity == 10 || (quantity == 9 && !energy)) y = ToDisplay(y, SmallLength_Inv_T::Instance());
    points.emplace_back(x, y);
  }
  return points;
}

void FillDistributionCurve(const CDFTFitResult& result, CRSGraphCurveData& curve, int quantity) {
  FillCurvePoints(curve, DistributionPoints(result, quantity));
}

void FillMeasuredCurve(const CDFTFitResult& result, CRSGraphCurveData& curve, int from, int to) {
  std::vector<CKQPoint> points;
  for (int i = from; i < std::min(to, result.GetMeasuredTotal()); ++i) {
    points.emplace_back(DPressureRel(result.GetMeasuredPressure(i)).GetDisplayValue(),
                        DVolumeAds(result.GetMeasuredAmount(i)).GetDisplayValue());
  }
  FillCurvePoints(curve, points);
}

void FillFittedCurve(const CDFTFitResult& result, CRSGraphCurveData& curve, int from, int to) {
  std::vector<CKQPoint> points;
  for (int i = from; i < std::min(to, result.GetFittedTotal()); ++i) {
    points.emplace_back(result.GetFittedPressure(i).GetDisplayValue(), result.GetFittedAmount(i).GetDisplayValue());
  }
  FillCurvePoints(curve, points);
}

// The record base and the list.

CBaseReport& CBaseReport::operator=(const CBaseReport& other) {
  CDataContainer::operator=(other);
  enabled_ = other.enabled_;
  name_ = other.name_;
  return *this;
}

CReportDataItemBase* CBaseReportList::AddSelectionTable(CReportTypeData* page, CReportModel& model,
                                                        CReportDataItemBase* previous, bool show) const {
  CReportOptionsTable list(show, page, previous, CStr(L" Reports"), kReportLeft, kReportRight, model);
  for (const CBaseReport* record : *this) {
    if (record) list.AddYesNoText(record->GetName() + L":", record->IsEnabled());
  }
  return list.GetItem();
}

// Goodness of fit over smoothing.

CDFTGoodnessVsSmoothing::CDFTGoodnessVsSmoothing(const CDFTReportType* report) : report_(report) {
  SetName(CStr(text::KernelGoodnessVsSmoothingName));
}

std::unique_ptr<CBaseReport> CDFTGoodnessVsSmoothing::Duplicate() const {
  auto copy = std::make_unique<CDFTGoodnessVsSmoothing>();
  copy->SetEnabled(IsEnabled());
  return copy;
}

void CDFTGoodnessVsSmoothing::BuildGraph(CReportModel& model, CReportGraphData& graph) const {
  graph.SetTitle(CStr(text::KernelGoodnessVsSmoothingName));
  CRSGraphAxisData* x = graph.AddAxis(CStr(text::KernelSmoothingAxis), EAxisKind::X, kXAxisId);
  x->SetLogarithmic();
  x->SetRange(1e-6, 10);
  x->SetTickFlags(false, false);
  ApplyAxisSettings(*x, true);
  const CStr deviation = LoadFormat(text::KernelDeviationAxis) % LabelOf<DVolumeAds>();
  const CStr roughness(text::KernelRoughnessAxis);
  const std::array<std::pair<CStr, EAxisKind>, 2> axes{{{deviation, EAxisKind::Y}, {roughness, EAxisKind::SecondY}}};
  for (int i = 0; i < 2; ++i) {
    CRSGraphAxisData* y = graph.AddAxis(axes[i].first, axes[i].second, kYAxisId + i);
    y->SetTickFlags(true, true);
    ApplyAxisSettings(*y, false);
    y->SetTitleColor(CurveColorForIndex(i));
    y->SetLabelColor(CurveColorForIndex(i));
    CRSGraphCurveData* curve =
        NewCurve(model, graph, axes[i].first, CStr(text::KernelSmoothingAxis), axes[i].first, kYAxisId + i);
    curve->SetGraphType(EGraphType::CurveAndPoints);
    curve->SetColor(CurveColorForIndex(i));
    curve->SetMarker(ECurveMarker::Circle);
    curve->Show();
  }
}

void CDFTGoodnessVsSmoothing::FillGraph(CReportGraphData& graph, std::span<const CDFTFitResult* const> results) const {
  int computed = 0;
  for (const CDFTFitResult* result : results) computed += result != nullptr;
  graph.SetSubtitle(!results.empty() && results[0]
                        ? CStr(LoadFormat(text::KernelComputedProgress) % std::min(computed, 15) % 15)
                        : CStr());
  for (int c = 0; c < 2; ++c) {
    CRSGraphCurveData* curve = graph.GetCurve(c);
    if (!curve) continue;
    std::vector<CKQPoint> points;
    if (!results.empty() && report_) {
      double user = report_->GetRegularization().GetValueAt(CDFTRegularization::kUserIndex);
      const CDFTRegularization presets;
      for (int b = 0; b < 14; ++b) {
        double x = presets.GetValueAt(b);
        int index = b;
        if (x >= user) {
          x = user;
          index = CDFTRegularization::kUserIndex;
          user = std::numeric_limits<double>::max();
          --b;
        }
        if (x == 0 || index >= static_cast<int>(results.size()) || !results[index]) continue;
        const CDFTFitResult& result = *results[index];
        points.emplace_back(x, c == 0 ? result.GetFitStandardDeviation().GetDisplayValue() : result.GetRoughness());
      }
    }
    FillCurvePoints(*curve, points);
  }
}

// Goodness of fit.

CDFTGoodnessOfFitGraph::CDFTGoodnessOfFitGraph(int logarithmic) : logarithmic_(logarithmic) {
  SetName(CStr(static_cast<std::int16_t>(logarithmic) ? text::KernelGoodnessLogName : text::KernelGoodnessLinearName));
}

std::unique_ptr<CBaseReport> CDFTGoodnessOfFitGraph::Duplicate() const {
  auto copy = std::make_unique<CDFTGoodnessOfFitGraph>(logarithmic_);
  copy->SetEnabled(IsEnabled());
  return copy;
}

CReportDataItemBase* CDFTGoodnessOfFitGraph::AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous) {
  if (results.empty() || !results[0] || !page) return previous;
  const CDFTFitResult& result = *results[0];
  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(CStr(text::KernelGoodnessTitle));
  const CStr exact = ExactFitNote(result);
  graph->SetSubtitle(exact.IsEmpty() ? DeviationLine(result) : DeviationLine(result) + L" " + exact);
  const CStr xName = LoadFormat(text::KernelGoodnessPressureAxis) % Label(GasRelativePressure_T::Instance());
  const CStr yName = LoadFormat(text::KernelGoodnessQuantityAxis) % LabelOf<DVolumeAds>();
  CRSGraphAxisData* x = graph->AddAxis(xName, EAxisKind::X, kXAxisId);
  if (static_cast<std::int16_t>(logarithmic_)) x->SetLogarithmic();
  x->SetTickFlags(true, true);
  ApplyAxisSettings(*x, true);
  CRSGraphAxisData* y = graph->AddAxis(yName, EAxisKind::Y, kYAxisId);
  y->SetTickFlags(true, true);
  ApplyAxisSettings(*y, false);
  struct SCurve {
    CStr name;
    bool measured;
    bool second;
    ReportColor color;
    ECurveMarker marker;
  };
  const CStr measured(text::AdsorptionBranch);
  const CStr fitted(text::KernelFittedCurve);
  std::vector<SCurve> curves{
      {result.GetSampleName() + L" : " + measured, true, false, MakeReportColor(255, 0, 0), ECurveMarker::Plus},
      {result.GetSampleName() + L" : " + fitted, false, false, MakeReportColor(0, 0, 0), ECurveMarker::Plus}};
  if (result.IsDualFit()) {
    curves.push_back({result.GetSecondSampleName() + L" : " + measured, true, true, MakeReportColor(0, 255, 0),
                      ECurveMarker::Circle});
    curves.push_back(
        {result.GetSecondSampleName() + L" : " + fitted, false, true, MakeReportColor(0, 0, 0), ECurveMarker::Circle});
  }
  for (const SCurve& c : curves) {
    CRSGraphCurveData* curve = NewCurve(model, *graph, c.name, xName, yName, kYAxisId);
    curve->SetGraphType(c.measured ? EGraphType::Points : EGraphType::Curve);
    curve->SetColor(c.color);
    curve->SetMarker(c.marker);
    curve->Show();
    if (c.measured) {
      FillMeasuredCurve(result, *curve, c.second ? result.GetMeasuredCount() : 0,
                        c.second ? result.GetMeasuredTotal() : result.GetMeasuredCount());
    } else {
      FillFittedCurve(result, *curve, c.second ? result.GetFittedCount() : 0,
                      c.second ? result.GetFittedTotal() : result.GetFittedCount());
    }
  }
  return graph;
}

// Result graphs.

CDFTResultGraph::CDFTResultGraph(short category, short quantity, CDFTReportType* report)
    : xAxis(category == 1 ? DSurfaceEnergy::Formatter() : DPoreWidth::Formatter()),
      yAxis(category == 1 || (quantity >= 2 && quantity <= 4) ? DDFTSurfaceArea::Formatter()
                                                              : DDFTPoreVolume::Formatter()),
      category_(category),
      quantity_(quantity),
      report_(report) {
  CDFTResultGraph::SetDefaults();
  SetName(LoadFormat(text::KernelResultGraphName) % GetQuantityName(quantity, true, category == 1));
}

void CDFTResultGraph::SetDefaults() {
  CBaseReport::SetDefaults();
  xAxis.SetDefaults();
  yAxis.SetDefaults();
  plotType = eCurveAndPoints;
  overlay = eOverlays;
}

bool CDFTResultGraph::ReadData(ByteReader& in) {
  if (!CBaseReport::ReadData(in)) return false;
  in.Read(plotType, overlay, xAxis, yAxis);
  if (StoredVersion() == 1 && IsEnergy() && overlay == eAreaPerLogWidth) overlay = eAreaPerWidth;
  return in.Good();
}

bool CDFTResultGraph::WriteData(ByteWriter& out) const {
  if (!CBaseReport::WriteData(out)) return false;
  return out.Write(plotType, overlay, xAxis, yAxis);
}

std::unique_ptr<CBaseReport> CDFTResultGraph::Duplicate() const {
  auto copy = std::make_unique<CDFTResultGraph>(category_, quantity_);
  copy->SetEnabled(IsEnabled());
  copy->xAxis = xAxis;
  copy->yAxis = yAxis;
  copy->plotType = plotType;
  copy->overlay = overlay;
  return copy;
}

CStr CDFTResultGraph::GetQuantityName(int quantity, bool shortForm, bool energy) {
  static constexpr std::array<TextId, 11> kLong{
      text::KernelQuantityNone,          text::KernelQuantityOverlays,  text::KernelCumulativeAreaLong,
      text::KernelIncrementalAreaLong,   text::KernelAreaPerLogLong,    text::KernelCumulativeVolumeLong,
      text::KernelIncrementalVolumeLong, text::KernelVolumePerLogLong,  text::KernelImportedPoreData,
      text::KernelAreaPerWidthLong,      text::KernelVolumePerWidthLong};
  static constexpr std::array<TextId, 11> kShort{
      text::KernelQuantityNone,           text::KernelQuantityOverlays,   text::KernelCumulativeAreaShort,
      text::KernelIncrementalAreaShort,   text::KernelAreaPerLogShort,    text::KernelCumulativeVolumeShort,
      text::KernelIncrementalVolumeShort, text::KernelVolumePerLogShort,  text::KernelImportedPoreData,
      text::KernelAreaPerWidthShort,      text::KernelVolumePerWidthShort};
  if (quantity < 0 || quantity > 10) return {};
  if (energy && quantity == eAreaPerWidth) return CStr(text::KernelAreaPerEnergyName);
  return CStr(shortForm ? kShort[quantity] : kLong[quantity]);
}

CStr CDFTResultGraph::GetUnitText(int quantity) const {
  if (IsEnergy()) {
    if (quantity == eAreaPerWidth) return CStr(text::KernelAreaPerEnergyUnit);
    return quantity >= 0 && quantity <= 10 ? CStr(text::KernelAreaUnitEnergy) : CStr();
  }
  switch (quantity) {
    case eCumulativeArea:
    case eIncrementalArea:
    case eAreaPerLogWidth:
      return CStr(text::AreaUnitText);
    case eCumulativeVolume:
    case eIncrementalVolume:
    case eVolumePerLogWidth:
      return CStr(text::VolumeUnitText);
    case eAreaPerWidth:  // A whole unit's label, so that a sample without a mass reads "m²/nm", not "m²·nm".
      return Label(DifferentialArea_T::Instance());
    case eVolumePerWidth:
      return Label(DifferentialVolume_T::Instance());
    default:
      return {};
  }
}

CStr CDFTResultGraph::GetAxisTitle(int quantity) const {
  return GetQuantityName(quantity, false, IsEnergy()) + CStr(MakeFormat(L" (%s)") % GetUnitText(quantity));
}

CRSGraphCurveData* CDFTResultGraph::AddResultCurve(CReportModel& model, CReportGraphData& graph,
                                                   const CDFTFitResult* result, int index, int quantity,
                                                   unsigned yAxisId) const {
  const CStr xName =
      IsEnergy() ? CStr(text::KernelEnergyAxis) : CStr(LoadFormat(text::KernelWidthAxis) % LabelOf<DPoreWidth>());
  const CStr name = index > 0 && overlay == eOverlays && result ? result->GetSamplePath()
                                                                : GetQuantityName(quantity, false, IsEnergy());
  CRSGraphCurveData* curve = NewCurve(model, graph, name, xName, GetAxisTitle(quantity), yAxisId);
  curve->SetGraphType(index == 0 && plotType == eHistogram ? EGraphType::Histogram : EGraphType::CurveAndPoints);
  curve->SetColor(CurveColorForIndex(index));
  curve->SetSecondColor(CurveColorForIndex(index));
  curve->SetMarker(CurveMarkerForIndex(index % 9));
  curve->Show();
  if (result) FillDistributionCurve(*result, *curve, quantity);
  return curve;
}

CReportDataItemBase* CDFTResultGraph::AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                                  CReportDataItemBase* previous) {
  if (results.empty() || !results[0] || !page) return previous;
  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(LoadFormat(text::KernelResultGraphTitle) % GetQuantityName(quantity_, false, IsEnergy()) %
                  CStr(IsEnergy() ? text::KernelOverEnergy : text::KernelOverPoreWidth));
  CRSGraphAxisData* x = graph->AddAxis(
      IsEnergy() ? CStr(text::KernelEnergyAxis) : CStr(LoadFormat(text::KernelWidthAxis) % LabelOf<DPoreWidth>()),
      EAxisKind::X, kXAxisId);
  if (!IsEnergy()) x->SetLogarithmic();
  if (xAxis.automatic) {
    x->SetTickFlags(true, true);
  } else {
    x->SetTickFlags(false, false);
    x->SetRange(xAxis.lower.GetDisplayValue(), xAxis.upper.GetDisplayValue());
  }
  ApplyAxisSettings(*x, true);
  CRSGraphAxisData* y = graph->AddAxis(GetAxisTitle(quantity_), EAxisKind::Y, kYAxisId);
  if (yAxis.automatic) {
    y->SetTickFlags(true, true);
  } else {
    y->SetTickFlags(false, false);
    y->SetRange(yAxis.lower.GetDisplayValue(), yAxis.upper.GetDisplayValue());
  }
  ApplyAxisSettings(*y, false);
  AddResultCurve(model, *graph, results[0], 0, quantity_, kYAxisId);
  if (overlay == eOverlays) {
    for (int i = 1; i < static_cast<int>(results.size()); ++i) {
      if (results[i]) AddResultCurve(model, *graph, results[i], i, quantity_, kYAxisId);
    }
  } else if (overlay == eImported) {
    const bool volume = quantity_ == eCumulativeVolume || quantity_ == eIncrementalVolume ||
                        quantity_ == eVolumePerLogWidth || quantity_ == eVolumePerWidth;
    if (volume && report_) report_->AddImportedCurves(model, *graph, quantity_);
  } else if (overlay != eNone) {
    CRSGraphAxisData* second = graph->AddAxis(GetAxisTitle(overlay), EAxisKind::SecondY, kSecondYAxisId);
    second->SetTickFlags(true, true);
    ApplyAxisSettings(*second, false);
    AddResultCurve(model, *graph, results[0], 1, overlay, kSecondYAxisId);
  }
  return graph;
}

void CDFTResultGraph::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, const CDFTReportType& report,
                                            const GADList& dataSets) const {
  const int first = IsEnergy() ? eCumulativeArea : eCumulativeVolume;
  const int second = IsEnergy() ? eAreaPerWidth : eVolumePerWidth;
  graph.SetTitle(LoadFormat(text::KernelResultGraphTitle) % GetQuantityName(first, false, IsEnergy()) %
                 CStr(IsEnergy() ? text::KernelOverEnergy : text::KernelOverPoreWidth));
  CRSGraphAxisData* x = graph.AddAxis(
      IsEnergy() ? CStr(text::KernelEnergyAxis) : CStr(LoadFormat(text::KernelWidthAxis) % LabelOf<DPoreWidth>()),
      EAxisKind::X, kXAxisId);
  if (!IsEnergy()) x->SetLogarithmic();
  x->SetTickFlags(true, true);
  ApplyAxisSettings(*x, true);
  // The page has no legend: the sample's two curves differ in colour and marker, and each axis takes the colour of
  // its curve. An overlay's second curve is its first one's colour, faded.
  const std::array<std::pair<int, EAxisKind>, 2> axes{{{first, EAxisKind::Y}, {second, EAxisKind::SecondY}}};
  for (int a = 0; a < 2; ++a) {
    CRSGraphAxisData* y = graph.AddAxis(GetAxisTitle(axes[a].first), axes[a].second, kYAxisId + a);
    y->SetTickFlags(true, true);
    ApplyAxisSettings(*y, false);
    y->SetTitleColor(CurveColorForIndex(a));
    y->SetLabelColor(CurveColorForIndex(a));
  }
  const int count = std::max(1, report.GetUsableDataSetCount(dataSets));
  for (int i = 0; i < count; ++i) {
    const GAD* set = dataSets.GetAt(i);
    const CStr name = (set && set->GetSample() ? set->GetSample()->GetSampleInfo().GetFieldValue(1) : CStr()) + L" : ";
    report.AddPlotCurve(graph, model, name + GetQuantityName(first, true, IsEnergy()), kXAxisId, kYAxisId, i, 0, false,
                        0);
    report.AddPlotCurve(graph, model, name + GetQuantityName(second, true, IsEnergy()), kXAxisId, kSecondYAxisId, i, 0,
                        false, 1);
  }
}

void CDFTResultGraph::FillInteractiveGraph(CReportGraphData& graph, std::span<const CDFTFitResult* const> results,
                                           int current, int first, int end) const {
  const int a = IsEnergy() ? eCumulativeArea : eCumulativeVolume;
  const int b = IsEnergy() ? eAreaPerWidth : eVolumePerWidth;
  const auto fill = [&](int curve, const CDFTFitResult* result) {
    CRSGraphCurveData* one = graph.GetCurve(curve);
    CRSGraphCurveData* two = graph.GetCurve(curve + 1);
    if (one) FillCurvePoints(*one, result ? DistributionPoints(*result, a) : std::vector<CKQPoint>{});
    if (two) FillCurvePoints(*two, result ? DistributionPoints(*result, b) : std::vector<CKQPoint>{});
  };
  const auto at = [&](int i) { return i >= 0 && i < static_cast<int>(results.size()) ? results[i] : nullptr; };
  fill(0, at(current));
  for (int i = first, n = 1; i < end; ++i, ++n) fill(2 * n, at(i));
}

// Tables.

CReportDataItemBase* AddFitSummary(const CDFTFitResult& result, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) {
  // The notes stand centred in lists whose labels are blank.
  const auto centre = [](CReportOptionsTable& notes) {
    notes.SetNarrowMode();
    notes.SetCenterValues();
  };
  CReportOptionsTable list(page, previous, CStr(), kReportLeft, kReportRight, model);
  centre(list);
  const CDFTModelID& id = result.GetModelID();
  list.AddRow(CStr(), LoadFormat(text::KernelModelTitleLine) % id.GetCategoryText() % id.GetTitle());
  list.AddRow(CStr(), LoadFormat(text::KernelModelNameLine) % id.GetName());
  if (result.IsDualFit()) {
    list.AddRow(CStr(), CStr(text::KernelSecondSampleLine) + result.GetSecondSampleName());
    list.AddRow(CStr(), CStr(text::KernelSecondModelLine) + result.GetSecondModelID().GetName());
  }
  list.AddRow(CStr(), LoadFormat(text::KernelSmoothingLine) % result.GetText());
  // A label and a value, so that a spreadsheet gets the deviation as its number and its unit; in a list of its own,
  // as the totals stand, since the notes above leave a label no room.
  CReportOptionsTable deviation(page, list.GetItem(), CStr(), kReportLeft, kReportRight, model);
  deviation.AddRow(CStr(text::KernelDeviationLabel),
                   CStr(DeviationFigure(result)).Trim() + L" " + LabelOf<DVolumeAds>());
  const CStr exact = ExactFitNote(result);
  if (exact.IsEmpty()) return deviation.GetItem();
  CReportOptionsTable note(page, deviation.GetItem(), CStr(), kReportLeft, kReportRight, model);
  centre(note);
  note.AddRow(CStr(), exact);
  return note.GetItem();
}

namespace {

/// One row of the totals: "Total pore volume in pores", "<=", "2.000 nm", "0.40652 cm³/g".
struct SRangeRow {
  TextId label;
  const wchar_t* sign;
  CStr width;
  CStr value;
};

std::vector<SRangeRow> RangeRows(const CDFTFitResult& result) {
  const int last = result.GetWidthCount() - 1;
  const CStr low = WithUnit<DPoreWidth>(result.GetWidth(0)).Trim();
  const CStr high = WithUnit<DPoreWidth>(result.GetWidth(last)).Trim();
  const auto volume = [](double v) {
    return CStr(LoadFormat(text::KernelVolumeValue) % DDFTPoreVolume(v).GetEditText()).Trim();
  };
  const auto area = [](double a) {
    return CStr(LoadFormat(text::KernelAreaValue) % DDFTSurfaceArea(a).GetEditText()).Trim();
  };
  std::vector<SRangeRow> rows;
  if (result.HasVolumeBelow())
    rows.push_back({text::KernelVolumeBelowLabel, L"<", low, volume(result.GetVolumeBelow())});
  rows.push_back({text::KernelVolumeUpToLabel, L"<=", high, volume(result.GetCumulativeVolume(last))});
  if (result.HasAreaAbove()) rows.push_back({text::KernelAreaAboveLabel, L">", high, area(result.GetAreaAbove())});
  rows.push_back({text::KernelAreaFromLabel, L">=", low, area(result.GetCumulativeArea(last) + result.GetAreaAbove())});
  return rows;
}

}  // namespace

CReportDataItemBase* AddRangeSummaryList(const CDFTFitResult& result, CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous, const CStr& title) {
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  for (const SRangeRow& row : RangeRows(result))
    list.AddRow(CStr(row.label) + L" " + row.sign + L" " + row.width + L":", row.value);
  return list.GetItem();
}

CDFTIsothermTable::CDFTIsothermTable() { SetName(CStr(text::KernelIsothermTableName)); }

std::unique_ptr<CBaseReport> CDFTIsothermTable::Duplicate() const {
  auto copy = std::make_unique<CDFTIsothermTable>();
  copy->SetEnabled(IsEnabled());
  return copy;
}

namespace {

/// Right-aligned, with the width and the number format of the value type.
template <class Value>
void FormatColumn(STableColumnInfo* info) {
  if (!info) return;
  info->SetAlignMode2();
  ApplyColumnFormat(info, Value::Formatter().GetDisplayFormat());
}

}  // namespace

CReportDataItemBase* CDFTIsothermTable::AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous) {
  if (results.empty() || !results[0] || !page) return previous;
  const CDFTFitResult& result = *results[0];
  previous = AddFitSummary(result, page, model, previous);
  CReportStdTable table(page, previous, CStr(text::KernelIsothermTableTitle), 5, kReportLeft, kReportRight, model);
  const CStr volume = LabelOf<DVolumeAds>();
  FormatColumn<DPressureRel>(
      table.AddColumn(0, LoadFormat(text::KernelPressureHeading) % Label(GasRelativePressure_T::Instance())));
  FormatColumn<DVolumeAds>(table.AddColumn(1, LoadFormat(text::KernelMeasuredHeading) % volume));
  FormatColumn<DVolumeAds>(table.AddColumn(2, LoadFormat(text::KernelFittedHeading) % volume));
  FormatColumn<DVolumeAds>(table.AddColumn(3, LoadFormat(text::KernelDifferenceHeading) % volume));
  FormatColumn<DDFTVolRelError>(table.AddColumn(4, CStr(text::KernelRelativeErrorHeading)));
  for (int i = 0; i < result.GetFittedTotal(); ++i) {
    table.AddNumber(0, result.GetFittedPressure(i).GetDisplayValue());
    table.AddNumber(1, DVolumeAds(result.GetFittedMeasuredAmount(i)).GetDisplayValue());
    table.AddNumber(2, result.GetFittedAmount(i).GetDisplayValue());
    table.AddNumber(3, TidyValue(result.GetVolumeDifference(i).GetDisplayValue()));
    table.AddNumber(4, TidyValue(result.GetRelativeError(i).GetValue()));
  }
  return table.GetItem();
}

CDFTResultTable::CDFTResultTable(int category) : category_(category) { SetName(CStr(text::KernelResultTableName)); }

std::unique_ptr<CBaseReport> CDFTResultTable::Duplicate() const {
  auto copy = std::make_unique<CDFTResultTable>(category_);
  copy->SetEnabled(IsEnabled());
  return copy;
}

CReportDataItemBase* CDFTResultTable::AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                                  CReportDataItemBase* previous) {
  if (results.empty() || !results[0] || !page) return previous;
  const CDFTFitResult& result = *results[0];
  previous = AddFitSummary(result, page, model, previous);
  const int n = result.GetWidthCount();
  if (static_cast<std::int16_t>(category_) == 1) {
    // A label and a value, as the summary and the pore-size table give their totals, so that a spreadsheet gets its
    // number and its unit.
    CReportOptionsTable total(page, previous, CStr(), kReportLeft, kReportRight, model);
    total.AddRow(CStr(text::KernelTotalAreaLabel),
                 CStr(LoadFormat(text::KernelAreaValue) %
                      DDFTSurfaceArea(n > 0 ? result.GetCumulativeArea(n - 1) : 0).GetEditText())
                     .Trim());
    CReportStdTable table(page, total.GetItem(), CStr(text::KernelEnergyTableTitle), 3, kReportLeft, kReportRight,
                          model);
    FormatColumn<DSurfaceEnergy>(table.AddColumn(0, CStr(text::KernelEnergyHeading)));
    FormatColumn<DDFTSurfaceArea>(table.AddColumn(1, CStr(text::KernelCumulativeAreaHeading)));
    FormatColumn<DDFTSurfaceArea>(table.AddColumn(2, CStr(text::KernelIncrementalAreaHeading)));
    for (int i = 0; i < n; ++i) {
      table.AddNumber(0, DSurfaceEnergy(result.GetWidth(i)).GetDisplayValue());
      table.AddNumber(1, DDFTSurfaceArea(result.GetCumulativeArea(i)).GetDisplayValue());
      table.AddNumber(2, DDFTSurfaceArea(result.GetIncrementalArea(i)).GetDisplayValue());
    }
    return table.GetItem();
  }
  if (n == 0) return previous;
  previous = AddRangeSummaryList(result, page, model, previous, CStr());
  CReportStdTable table(page, previous, CStr(text::KernelPoreTableTitle), 5, kReportLeft, kReportRight, model);
  FormatColumn<DPoreWidth>(table.AddColumn(0, LoadFormat(text::KernelWidthHeading) % LabelOf<DPoreWidth>()));
  FormatColumn<DDFTPoreVolume>(table.AddColumn(1, CStr(text::KernelCumulativeVolumeHeading)));
  FormatColumn<DDFTPoreVolume>(table.AddColumn(2, CStr(text::KernelIncrementalVolumeHeading)));
  FormatColumn<DDFTSurfaceArea>(table.AddColumn(3, CStr(text::KernelCumulativeAreaHeading)));
  FormatColumn<DDFTSurfaceArea>(table.AddColumn(4, CStr(text::KernelIncrementalAreaHeading)));
  for (int i = 0; i < n; ++i) {
    table.AddNumber(0, DPoreWidth(result.GetWidth(i)).GetDisplayValue());
    table.AddNumber(1, DDFTPoreVolume(result.GetCumulativeVolume(i)).GetDisplayValue());
    table.AddNumber(2, DDFTPoreVolume(result.GetIncrementalVolume(i)).GetDisplayValue());
    table.AddNumber(3, DDFTSurfaceArea(result.GetCumulativeArea(i)).GetDisplayValue());
    table.AddNumber(4, DDFTSurfaceArea(result.GetIncrementalArea(i)).GetDisplayValue());
  }
  return table.GetItem();
}
