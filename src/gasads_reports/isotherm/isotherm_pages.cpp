// The table and the plots of the isotherm report, and the isotherm graphs of its editors.

#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_isotherm_editor.h"
#include "texts/status_views.h"
#include "units/base_units.h"

namespace {

constexpr double kMolarVolume = 22414.1;  ///< cm³ STP per mol.
constexpr float kDesorptionFade = 0.5F;
constexpr float kEditorFade = 0.4F;
constexpr int kLongestPath = 54;
constexpr int kShortPlotHeight = 630;
constexpr wchar_t kPerArea[] = L"/(m²/g)";
const double kMissing = std::numeric_limits<double>::quiet_NaN();

CStr LabelOf(const CUnitsList& units) { return GetBaseUnits().GetUnitsLabel(units); }

CStr FormatElapsedTime(unsigned minutes) {
  if (minutes == 0) return {};
  return MakeFormat(L"%02d:%02d") % (minutes / 60) % (minutes % 60);
}

CStr FormatInterval(int minutes) { return MakeFormat(L"%04d") % minutes; }

double DisplayRelative(double x) { return DPressureRel(x).GetDisplayValue(); }
double DisplayAbsolute(double x) { return DPressureAbs(x).GetDisplayValue(); }
double DisplayQuantity(double y) { return DVolumeAds(y).GetDisplayValue(); }

EGraphType GraphTypeOf(const CPlotData& plot) {
  if (plot.drawCurve && !plot.drawPoints) return EGraphType::Curve;
  if (plot.drawPoints && !plot.drawCurve) return EGraphType::Points;
  return EGraphType::CurveAndPoints;
}

CStr FieldOne(const GAD& dataSet) {
  return dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
}

}  // namespace

// The table.

CReportDataItemBase* CIsothermReportType::BuildTablePage(CReportTypeData* page, CReportModel& model,
                                                         const GADList& dataSets, CReportDataItemBase* previous) {
  previous = AddValidationWarning(dataSets, page, previous);
  const GAD& dataSet = *dataSets.GetAt(0);
  enum Column { Relative, Absolute, Quantity, WeightPercent, Elapsed, Interval, Saturation, kColumns };
  CReportStdTable table(page, previous, CStr(text::GasIsothermTableTitle), kColumns, kReportLeft, kReportRight, model);

  const CStr perArea = IsSurfaceAreaNormalised() ? CStr(kPerArea) : CStr();
  // Of entered or calculated data only the pressures, the quantities and Po are listed; for entered data every
  // reading of Po stands above the points.
  const CollectedDataType dataType =
      dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().StatusWord : CollectedDataType::Collected;
  const bool collected = dataType == CollectedDataType::Collected;
  // Pressures read from the smoothed start of the isotherm are not listed as if they had been measured.
  const CStr relativeLabel = DPressureRel().GetUnitsLabel();
  const auto pressureHeading = [&](TextId measured, TextId smoothed, const CStr& units) {
    return dataSet.AreLowPressuresSmoothed() ? CStr(LoadFormat(smoothed) % units % relativeLabel)
                                             : CStr(LoadFormat(measured) % units);
  };
  table.AddColumn(
      Relative, pressureHeading(text::TableRelativePressureHeading, text::TableSmoothedRelativeHeading, relativeLabel));
  if (collected) {
    table.AddColumn(Absolute, pressureHeading(text::TableAbsolutePressureHeading, text::TableSmoothedAbsoluteHeading,
                                              DPressureAbs().GetUnitsLabel()));
  }
  table.AddColumn(Quantity, LoadFormat(text::TableQuantityHeading) % DVolumeAds().GetUnitsLabel() % perArea);
  const double molar = GetMolarMass(dataSets, 0);
  if (collected && showWeightPercent) {
    table
        .AddColumn(WeightPercent,
                   LoadFormat(text::TableWeightPercentHeading) % DAdsorbateMolWeight(molar).GetEditText())
        ->SetFixedDecimals(3);
  }
  if (collected && showElapsedTime) table.AddColumn(Elapsed, CStr(text::TableElapsedTimeHeading));
  if (collected && showInterval) table.AddColumn(Interval, CStr(text::TableIntervalHeading));
  table.AddColumn(Saturation, LoadFormat(text::TableSaturationHeading) % DPressureAbs().GetUnitsLabel());
  for (int column = 0; column < kColumns; ++column) {
    if (STableColumnInfo* info = table.GetColumnInfo(column)) info->SetAlignMode2();
  }
  ApplyColumnFormat(table.GetColumnInfo(Relative), DPressureRel::Formatter().GetDisplayFormat());
  if (collected) ApplyColumnFormat(table.GetColumnInfo(Absolute), DPressureAbs::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(Quantity), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(Saturation), DPressureAbs::Formatter().GetDisplayFormat());

  const double mass = dataSet.GetValue(GAD::SampleMass) > 0 ? dataSet.GetValue(GAD::SampleMass) : 1;
  double factor = 0;
  // Without a usable surface area the quantities stay blank; the error page says why.
  const bool normalised = GetNormalisationFactor(dataSets, 0, factor);
  const CGasCollPoAndT* po = dataSet.GetSample() ? &dataSet.GetSample()->GetGasCollectedData().GetPoAndT() : nullptr;
  const int readings = po ? po->GetPoCount() : 0;
  const int bit = dataSet.GetExclusionBit(report_id::Isotherm);
  unsigned last = 0;
  int reading = 0;
  const auto addRow = [&table](double relative, double absolute, double quantity, double percent, const CStr& elapsed,
                               const CStr& interval, double saturation) {
    table.AddNumber(Relative, relative);
    table.AddNumber(Absolute, absolute);
    table.AddNumber(Quantity, quantity);
    table.AddNumber(WeightPercent, percent);
    table.AddString(Elapsed, elapsed);
    table.AddString(Interval, interval);
    table.AddNumber(Saturation, saturation);
  };
  for (const CPressureData& entry : dataSet.GetPressureTable()) {
    if (bit >= 0 && entry.TestFlag(bit)) continue;
    const unsigned time = entry.option;
    // The readings of Po taken before the point stand above it.
    for (; reading < readings; ++reading) {
      const unsigned readAt = po->GetPoGroupAt(reading);
      if (readAt >= time && dataType != CollectedDataType::Entered) break;
      addRow(kMissing, kMissing, kMissing, kMissing, FormatElapsedTime(readAt),
             last != 0 ? FormatInterval(static_cast<int>(readAt - last)) : CStr(),
             DisplayAbsolute(po->GetPoForGroup(static_cast<std::uint16_t>(readAt))));
      last = readAt;
    }
    double saturation = kMissing;
    if (reading < readings && po->GetPoGroupAt(reading) == time) {
      saturation = DisplayAbsolute(po->GetPoForGroup(static_cast<std::uint16_t>(time)));
      ++reading;
    }
    const double quantity = entry[CPressureData::QuantityAdsorbed] * factor / mass;
    addRow(DisplayRelative(entry[CPressureData::RelativePressure]),
           DisplayAbsolute(entry[CPressureData::AbsolutePressure]), normalised ? DisplayQuantity(quantity) : kMissing,
           normalised ? quantity / kMolarVolume * molar * 100 : kMissing, FormatElapsedTime(time),
           FormatInterval(static_cast<int>(time - last)), saturation);
    last = time;
  }
  return table.GetItem();
}

// The plots.

CStr CIsothermReportType::QuantityAxisTitle() const {
  return LoadFormat(text::QuantityAdsorbedAxis) % DVolumeAds().GetUnitsLabel() %
         (IsSurfaceAreaNormalised() ? CStr(kPerArea) : CStr());
}

CReportDataItemBase* CIsothermReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                        const GADList& dataSets, CReportDataItemBase* previous,
                                                        EPlot plot) {
  static constexpr EPlotKind kKinds[kPlotCount] = {LinearRelative, LogRelative, LinearAbsolute, LogAbsolute,
                                                   PressureComposition};
  const EPlotKind kind = kKinds[plot];
  const CPlotData& options = plots[plot];
  previous = AddValidationWarning(dataSets, page, previous);
  CReportGraphData* graph = AddGraph(page, previous, previous ? kShortPlotHeight : kPlotHeight);
  graph->SetTitle([plot] {
    static constexpr TextId kTitles[kPlotCount] = {text::LinearIsothermPlotTitle, text::LogIsothermPlotTitle,
                                                   text::LinearAbsolutePlotTitle, text::LogAbsolutePlotTitle,
                                                   text::PressureCompositionPlotTitle};
    return CStr(kTitles[plot]);
  }());
  graph->SetLegendMode(ELegendMode::Top);

  const bool relative = kind == LogRelative || kind == LinearRelative;
  CStr xTitle;
  if (relative) {
    xTitle = LoadFormat(text::RelativePressureAxis) % LabelOf(UnitsOf<GasRelativePressure_T>());
  } else if (kind == PressureComposition) {
    const CGasAdsSample* sample = dataSets.GetAt(0)->GetSample();
    xTitle = LoadFormat(text::WeightPercentAxis) % (sample ? sample->GetAdsorptive().Formula : CStr());
  } else {
    xTitle = LoadFormat(text::LiveGraphPressureAxis) % LabelOf(UnitsOf<GasPressure_T>());
  }
  CRSGraphAxisData* x = graph->AddAxis(xTitle, EAxisKind::X, kXAxisId);
  const bool linearX = kind == LinearRelative || kind == LinearAbsolute;
  linearX ? x->SetLinear() : x->SetLogarithmic();
  if (options.autoX) {
    linearX ? AxisFromZero(*x) : x->SetTickFlags(true, true);
  } else if (relative || kind == PressureComposition) {
    FixAxisRange(*x, options.lower.x, options.upper.x);
  } else {
    // The curves are in the user's pressure unit; so is the range.
    FixAxisRange(*x, DisplayAbsolute(options.lower.x), DisplayAbsolute(options.upper.x));
  }
  ApplyAxisDefaults(*x);

  const CStr yTitle = kind == PressureComposition
                          ? CStr(LoadFormat(text::AbsolutePressureAxis) % DPressureAbs().GetUnitsLabel())
                          : QuantityAxisTitle();
  CRSGraphAxisData* y = graph->AddAxis(yTitle, EAxisKind::Y, kYAxisId);
  kind == PressureComposition ? y->SetLogarithmic() : y->SetLinear();
  if (options.autoY) {
    kind == PressureComposition ? y->SetTickFlags(true, true) : AxisFromZero(*y);
  } else if (kind == PressureComposition) {
    FixAxisRange(*y, DisplayAbsolute(options.lower.y), DisplayAbsolute(options.upper.y));
  } else {
    FixAxisRange(*y, DisplayQuantity(options.lower.y), DisplayQuantity(options.upper.y));
  }
  ApplyAxisDefaults(*y);

  const EGraphType type = GraphTypeOf(options);
  const GAD& first = *dataSets.GetAt(0);
  const int count = std::min(GetUsableDataSetCount(dataSets), kMaxDataSets);
  for (int index = 0; index < count; ++index) {
    const IsothermCurveSet* set = curveSets_[index].get();
    double factor = 0;
    // A data set without a usable surface area has no curve; the error page names it.
    if (!set || rejected_[index] || !GetNormalisationFactor(dataSets, index, factor)) continue;
    const double molar = GetMolarMass(dataSets, index);
    const bool single = count == 1;
    CRSGraphCurveData* adsorption = nullptr;
    if (plotAdsorption) {
      adsorption =
          AddBranchCurve(*graph, nullptr, true, single, model, first, *set, index, index, type, factor, molar, kind);
    }
    if (plotDesorption) {
      AddBranchCurve(*graph, single ? nullptr : adsorption, false, single, model, first, *set, single ? 1 : index,
                     single ? 1 : index, type, factor, molar, kind);
    }
    if (adsorption && !single) {
      adsorption->SetName(LoadFormat(text::OverlayCurveLegend) % set->samplePath.GetBaseName() %
                          FieldOne(*dataSets.GetAt(index)));
    }
  }
  return graph;
}

CRSGraphCurveData* CIsothermReportType::AddBranchCurve(CReportGraphData& graph, CRSGraphCurveData* parent,
                                                       bool adsorption, bool single, CReportModel& model,
                                                       const GAD& first, const IsothermCurveSet& set, int colorIndex,
                                                       int markerIndex, EGraphType type, double factor,
                                                       double molarMass, EPlotKind kind) const {
  int begin = 0;
  int end = set.adsorptionCount;
  if (!adsorption) {
    if (set.desorptionCount < 2) return nullptr;
    begin = set.GetPointCount() - set.desorptionCount;
    end = set.GetPointCount();
  }
  CDataSetColumn* xColumn = model.AddDataSetColumn();
  CDataSetColumn* yColumn = model.AddDataSetColumn();
  for (int point = begin; point < end; ++point) {
    const double q = set.relative.GetAt(point).y * factor;
    const double p = set.absolute.GetAt(point).x;
    switch (kind) {
      case LogRelative:
      case LinearRelative:
        xColumn->AddDouble(DisplayRelative(set.relative.GetAt(point).x));
        yColumn->AddDouble(DisplayQuantity(q));
        break;
      case LogAbsolute:
      case LinearAbsolute:
        xColumn->AddDouble(DisplayAbsolute(p));
        yColumn->AddDouble(DisplayQuantity(q));
        break;
      case PressureComposition:
        xColumn->AddDouble(q / kMolarVolume * molarMass * 100);
        yColumn->AddDouble(DisplayAbsolute(p));
        break;
    }
  }
  const CStr name = single ? CStr(MakeFormat(L"%1% - %2%") % FieldOne(first) %
                                  CStr(adsorption ? text::AdsorptionBranch : text::DesorptionBranch))
                           : set.samplePath.GetCompactPath(kLongestPath);
  CRSGraphCurveData* curve =
      parent ? parent->AddSubCurve(xColumn, yColumn) : graph.AddCurve(name, xColumn, kXAxisId, yColumn, kYAxisId);
  curve->SetName(name);
  curve->SetLineFlag(kind != PressureComposition);
  curve->SetGraphType(type);
  ReportColor color = CurveColorForIndex(single && !adsorption ? colorIndex - 1 : colorIndex);
  if (!adsorption) color = BlendColorTowardGray(color, kDesorptionFade);
  curve->SetColor(color);
  curve->SetMarker(CurveMarkerForIndex(markerIndex));
  curve->Show();
  return curve;
}

// The graphs of the editors.

void CIsothermReportType::SetUpPressureAxis(CRSGraphAxisData& axis, int pressureKind, bool linear) {
  const CStr title = pressureKind == 0
                         ? CStr(LoadFormat(text::RelativePressureAxis) % LabelOf(UnitsOf<GasRelativePressure_T>()))
                         : CStr(LoadFormat(text::LiveGraphPressureAxis) % LabelOf(UnitsOf<GasPressure_T>()));
  if (axis.GetTitle() == title) return;
  axis.SetTitle(title);
  linear ? axis.SetLinear() : axis.SetLogarithmic();
  axis.SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(axis);
  if (!linear) {
    axis.SetTickFlags(true, true);
  } else if (pressureKind == 0) {
    axis.SetTickFlags(false, false);
    axis.SetRange(0, 1.0);
  } else {
    AxisFromZero(axis);
  }
}

namespace {

CRSGraphAxisData* AddEditorQuantityAxis(CReportGraphData& graph) {
  CRSGraphAxisData* y = graph.AddAxis(LoadFormat(text::QuantityAdsorbedAxis) % DVolumeAds().GetUnitsLabel() % CStr(),
                                      EAxisKind::Y, kYAxisId);
  y->SetLinear();
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
  AxisFromZero(*y);
  return y;
}

CStr BranchName(const GAD& dataSet, bool adsorption) {
  return FieldOne(dataSet) + L" : " + CStr(adsorption ? text::AdsorptionBranch : text::DesorptionBranch);
}

}  // namespace

void CIsothermReportType::BuildEditorGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets,
                                           int pressureKind, bool linear) const {
  graph.SetTitle(CStr(text::IsothermName));
  SetUpPressureAxis(*graph.AddAxis(L"X-Axis", EAxisKind::X, kXAxisId), pressureKind, linear);
  AddEditorQuantityAxis(graph);
  for (int index = 0; index < GetUsableDataSetCount(dataSets); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    AddPlotCurve(graph, model, BranchName(dataSet, true), kXAxisId, kYAxisId, index, 0, false, 0);
    CRSGraphCurveData* desorption =
        AddPlotCurve(graph, model, BranchName(dataSet, false), kXAxisId, kYAxisId, index, 0, false, 0);
    if (index == 0) desorption->SetColor(BlendColorTowardGray(CurveColorForIndex(0), kEditorFade));
  }
}

void CIsothermReportType::RefreshEditorGraph(CReportGraphData& graph, const GADList& dataSets, int pressureKind,
                                             bool linear) const {
  if (CRSGraphAxisData* axis = graph.FindAxis(kXAxisId)) SetUpPressureAxis(*axis, pressureKind, linear);
  for (int index = 0; index < GetUsableDataSetCount(dataSets); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (CRSGraphCurveData* curve = graph.GetCurve(2 * index)) FillBranchCurve(*curve, dataSet, true, pressureKind);
    if (CRSGraphCurveData* curve = graph.GetCurve(2 * index + 1)) FillBranchCurve(*curve, dataSet, false, pressureKind);
  }
}

void CIsothermReportType::BuildPointGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets,
                                          int plotType, bool adsorption) const {
  graph.SetTitle(CStr(adsorption ? text::AdsorptionBranchGraph : text::DesorptionBranchGraph));
  SetUpPressureAxis(*graph.AddAxis(L"X-Axis", EAxisKind::X, kXAxisId), plotType, true);
  AddEditorQuantityAxis(graph);
  for (int index = 0; index < GetUsableDataSetCount(dataSets); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    CRSGraphCurveData* curve =
        AddPlotCurve(graph, model, BranchName(dataSet, adsorption), kXAxisId, kYAxisId, index, 0, false, 0);
    if (index == 0) {
      curve->SetMarker(ECurveMarker::Circle);
      curve->SetGraphType(EGraphType::CurveAndPoints);
    }
    FillBranchCurve(*curve, dataSet, adsorption, plotType);
  }
}

void CIsothermReportType::UpdatePointGraph(CReportGraphData& graph, const GADList& dataSets, int plotType,
                                           bool adsorption) const {
  if (CRSGraphAxisData* axis = graph.FindAxis(kXAxisId)) SetUpPressureAxis(*axis, plotType, true);
  for (int index = 0; index < GetUsableDataSetCount(dataSets); ++index) {
    if (CRSGraphCurveData* curve = graph.GetCurve(index))
      FillBranchCurve(*curve, *dataSets.GetAt(index), adsorption, plotType);
  }
}

void CIsothermReportType::FillBranchCurve(CRSGraphCurveData& curve, const GAD& dataSet, bool adsorption,
                                          int pressureKind) {
  curve.GetXDataSet()->Clear();
  curve.GetYDataSet()->Clear();
  const CPressureRange range(-DPressureAbs().GetMax(), DPressureAbs().GetMax(), false);
  const int branch = adsorption ? GAD::Adsorption : GAD::Desorption;
  PointTable relative;
  PointTable absolute;
  dataSet.GetPoints(relative, CPressureData::RelativePressure, report_id::Isotherm, range, branch, false);
  dataSet.GetPoints(absolute, CPressureData::AbsolutePressure, report_id::Isotherm, range, branch, false);
  if (!adsorption && relative.GetCount() < 2) return;
  for (int point = 0; point < relative.GetCount(); ++point) {
    curve.GetXDataSet()->AddDouble(pressureKind == 0 ? DisplayRelative(relative.GetAt(point).x)
                                                     : DisplayAbsolute(absolute.GetAt(point).x));
    curve.GetYDataSet()->AddDouble(DisplayQuantity(relative.GetAt(point).y));
  }
}

void CIsothermReportType::BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets,
                                                bool adsorptionSelected, bool relativePressure,
                                                bool allDataSets) const {
  graph.SetTitle(CStr(text::IsothermName));
  CRSGraphAxisData* x = graph.AddAxis(
      relativePressure ? CStr(LoadFormat(text::RelativePressureAxis) % LabelOf(UnitsOf<GasRelativePressure_T>()))
                       : CStr(LoadFormat(text::LiveGraphPressureAxis) % LabelOf(UnitsOf<GasPressure_T>())),
      EAxisKind::X, kXAxisId);
  x->SetLinear();
  x->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*x);
  if (relativePressure) {
    x->SetTickFlags(false, false);
    x->SetRange(0, 1.0);
  } else {
    AxisFromZero(*x);
  }
  AddEditorQuantityAxis(graph);
  const int count = allDataSets ? dataSets.GetCount() : std::min(dataSets.GetCount(), 1);
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    for (const bool selected : {true, false}) {
      const bool adsorption = selected == adsorptionSelected;
      CRSGraphCurveData* curve =
          AddPlotCurve(graph, model, BranchName(dataSet, adsorption), kXAxisId, kYAxisId, index, 0, false, 0);
      curve->SetGraphType(EGraphType::Curve);
      if (index == 0 && selected) {
        curve->SetMarker(ECurveMarker::Circle);
        curve->SetGraphType(EGraphType::CurveAndPoints);
      } else if (index == 0) {
        curve->SetColor(BlendColorTowardGray(CurveColorForIndex(0), kEditorFade));
      }
      FillBranchCurve(*curve, dataSet, adsorption, relativePressure ? 0 : 1);
    }
  }
}
