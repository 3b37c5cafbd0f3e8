// The pages of the BJH and Dollimore-Heal types: titles, the table, the plots and the interactive graph.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/format.h"
#include "gasads_reports/bjh/bjh_common.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pore_validation.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "shell/defaults.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/thickness_curves.h"
#include "texts/units.h"
#include "units/base_units.h"

using namespace bjh;

namespace {

constexpr int kGraphHeight = 650;

}  // namespace

// Entries and titles.

int CBJHBaseReportType::GetSubReportCount() const {
  return CountOutputs(errorPage_, std::span(items_).first(kPlotCount + 1));
}

int CBJHBaseReportType::GetReportEntry(int output) const {
  return EntryOfOutput(errorPage_, std::span(items_).first(kPlotCount + 1), output, kErrorEntry);
}

int CBJHBaseReportType::GetEntryKind(int entry) const {
  if (entry == 0) return 0;
  if (entry >= 1 && entry <= kPlotCount) return plots_[entry - 1].GetTitleKind();
  return kErrorEntry;
}

CStr CBJHBaseReportType::GetOutputTitle(int output) const {
  const auto kindOf = [this](int other) { return GetEntryKind(GetReportEntry(other)); };
  return NumberedTitle(MakeTitle(kindOf(output)), EarlierOutputsOfKind(output, kindOf));
}

CStr CBJHBaseReportType::MakeTitle(int kind) const {
  const CStr method = GetMethodText();
  const CStr branch = GetBranchText();
  const CStr from = GetCumulativeFromSmallest() ? CStr(text::FromSmallestPores) : CStr(text::FromLargestPores);
  switch (kind) {
    case 0:
      return LoadFormat(text::BjhTableTitle) % method % branch;
    case 1:
      return LoadFormat(text::BjhCumulativeVolumeTitle) % method % branch % from;
    case 2:
      return LoadFormat(text::BjhVolumePerDiameterTitle) % method % branch % Dimension();
    case 3:
      return LoadFormat(text::BjhVolumePerLogDiameterTitle) % method % branch % Dimension();
    case 4:
      return LoadFormat(text::BjhCumulativeAreaTitle) % method % branch % from;
    case 5:
      return LoadFormat(text::BjhAreaPerDiameterTitle) % method % branch % Dimension();
    case 6:
      return LoadFormat(text::BjhAreaPerLogDiameterTitle) % method % branch % Dimension();
    case kErrorEntry:
      return MakeFormat(L"%s %s Error Report") % method % branch;
    default:
      return CStr();
  }
}

CStr CBJHBaseReportType::MakeAxisTitle(int curveType) const {
  switch (curveType) {
    case 0:
      return LoadFormat(text::PoreVolumeAxis) % CStr(text::VolumeUnitText);
    case 1:
      return LoadFormat(text::VolumePerDiameterHeader) % Dimension() % Label(DifferentialVolume_T::Instance());
    case 2:
      return LoadFormat(text::VolumePerLogDiameterHeader) % Dimension() % CStr(text::VolumeUnitText);
    case 3:
      return LoadFormat(text::PoreAreaAxis) % CStr(text::AreaUnitText);
    case 4:
      return LoadFormat(text::AreaPerDiameterHeader) % Dimension() % Label(DifferentialArea_T::Instance());
    case 5:
      return LoadFormat(text::AreaPerLogDiameterHeader) % Dimension() % CStr(text::AreaUnitText);
    default:
      return CStr();
  }
}

CStr CBJHBaseReportType::MakeColumnHeader(int kind) const {
  const CStr plain = Label(BJHPoreDim_T::Instance(), false);
  const CStr length = Label(SmallLength_T::Instance());
  switch (kind) {
    case eMeanDiameter:
      return LoadFormat(text::MeanDiameterHeader) % plain % length;
    case eIncrementalVolume:
      return LoadFormat(text::IncrementalVolumeHeader) % CStr(text::VolumeUnitText);
    case eCumulativeVolumeColumn:
      return LoadFormat(text::CumulativeVolumeHeader) % CStr(text::VolumeUnitText);
    case eVolumePerDiameterColumn:
      return LoadFormat(derivative_ ? text::SmoothedVolumePerDiameterHeader : text::VolumePerDiameterHeader) %
             Dimension() % Label(DifferentialVolume_T::Instance());
    case eVolumePerLogDiameterColumn:
      return LoadFormat(derivative_ ? text::SmoothedVolumePerLogDiameterHeader : text::VolumePerLogDiameterHeader) %
             Dimension() % CStr(text::VolumeUnitText);
    case eIncrementalArea:
      return LoadFormat(text::IncrementalAreaHeader) % CStr(text::AreaUnitText);
    case eCumulativeAreaColumn:
      return LoadFormat(text::CumulativeAreaHeader) % CStr(text::AreaUnitText);
    case eAreaPerDiameterColumn:
      return LoadFormat(derivative_ ? text::SmoothedAreaPerDiameterHeader : text::AreaPerDiameterHeader) % Dimension() %
             Label(DifferentialArea_T::Instance());
    case eAreaPerLogDiameterColumn:
      return LoadFormat(derivative_ ? text::SmoothedAreaPerLogDiameterHeader : text::AreaPerLogDiameterHeader) %
             Dimension() % CStr(text::AreaUnitText);
    case eRelativePressureColumn:
      return LoadFormat(text::RelativePressureHeader) % Label(GasRelativePressure_T::Instance());
    case eDiameterInterval:
      return LoadFormat(text::DiameterIntervalHeader) % plain % length;
    default:
      return CStr();
  }
}

CStr CBJHBaseReportType::CorrectionText() const {
  if (!IsBJH()) return CStr();
  if (correction_ == eKrukJaroniecSayari) return text::KjsCorrection;
  if (correction_ == eFilmRing) return text::FilmRingCorrection;
  return text::NoCorrection;
}

CStr CBJHBaseReportType::ThicknessText() const {
  static constexpr std::array<TextId, 6> kNames{text::HalseyName,           text::HarkinsJuraName,
                                                text::CarbonBlackName,      text::BroekhoffDeBoerName,
                                                text::UserDefinedCurveName, text::KrukJaroniecSayariName};
  const int selection = thickness_.selection;
  return selection >= 0 && selection < 6 ? CStr(kNames[selection]) : CStr();
}

CStr CBJHBaseReportType::Subtitle() const {
  if (!IsBJH()) return ThicknessText();
  return MakeFormat(L"%s : %s") % ThicknessText() % CorrectionText();
}

// Pages.

bool CBJHBaseReportType::IsErrorOutput(int output) const {
  return output == 0 && GetReportEntry(output) == kErrorEntry;
}

CReportDataItemBase* CBJHBaseReportType::BuildOutputPage(int output, CReportModel& model, CReportTypeData* page,
                                                         const GADList& dataSets, CReportDataItemBase* previous) {
  const int entry = GetReportEntry(output);
  if (entry == 0) return BuildTable(model, page, dataSets, previous);
  if (entry >= 1 && entry <= kPlotCount) return BuildPlot(entry - 1, model, page, dataSets, previous);
  return previous;
}

CReportDataItemBase* CBJHBaseReportType::BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                                    CReportDataItemBase* previous) {
  CReportOptionsTable heading(page, previous, MakeTitle(0), kReportLeft, kReportRight, model);
  heading.SetNarrowMode();
  heading.SetCenterValues();
  if (IsBJH()) heading.AddRow(CStr(), CorrectionText());
  heading.AddRow(CStr(), ThicknessText());
  if (const Equation* equation = thickness_.Selected()) heading.AddRow(CStr(), equation->GetFormula());
  previous = heading.GetItem();

  const SPoreSizeDistribution* distribution = GetDistribution(0);
  if (!distribution || distribution->Reported().size() < 2) {
    heading.AddRow(CStr(), text::BjhFewPointsLine);
    heading.AddRow(CStr(), text::PrimaryDataSetFailed);
    return previous;
  }
  const std::vector<std::vector<double>> columns = FillColumns();
  if (columns.empty()) {
    heading.AddRow(CStr(), text::BjhColumnsFailedLine);
    return previous;
  }

  const GAD& sample = *dataSets.GetAt(0);
  CReportOptionsTable summary(page, previous, CStr(), kReportLeft, kReportRight, model);
  const DPoreSize minimum = GetMinPoreSize();
  const DPoreSize maximum = GetMaxPoreSize();
  const CStr unit = Label(SmallLength_T::Instance());
  summary.AddRow(LoadFormat(text::PoreRangeLabel) % Label(BJHPoreDim_T::Instance(), false),
                 MakeFormat(L"%s %s %s %s %s") % minimum.GetDisplayText() % unit % CStr(text::RangeTo) %
                     maximum.GetDisplayText() % unit);
  const double factor = adsorptives_.Find(sample.GetAnalysisGas()).GetValue(0);
  summary.AddRow(CStr(text::PropertyFactorLabel),
                 Format(L"%0.5f %s", DecimalPoint()) % ToDisplay(factor, SmallLength_T::Instance()) % unit);
  summary.AddRow(CStr(text::DensityFactorLabel),
                 Format(L"%0.7f", DecimalPoint()) % sample.GetValue(GAD::DensityFactor));
  if (IsBJH()) summary.AddRow(CStr(text::FractionLabel), Format(L"%0.2f", DecimalPoint()) % GetFraction());
  previous = summary.GetItem();

  std::vector<int> shown;
  for (int column = 0; column < BJHColumnArray::kCount; ++column) {
    if (columns_.GetKind(column) != eColumnNone) shown.push_back(column);
  }
  size_t rows = shown.empty() ? 0 : SIZE_MAX;
  for (int column : shown) rows = std::min(rows, columns[column].size());
  CReportStdTable table(page, previous, CStr(), static_cast<int>(shown.size()), kReportLeft, kReportRight, model);
  // The width, the digits and the notation of each kind.
  struct SFormat {
    int decimals;
    bool scientific;
  };
  static constexpr std::array<SFormat, 12> kFormats{{{4, false},
                                                     {1, false},
                                                     {6, false},
                                                     {6, false},
                                                     {4, true},
                                                     {4, true},
                                                     {3, false},
                                                     {3, false},
                                                     {4, true},
                                                     {4, true},
                                                     {9, false},
                                                     {1, false}}};
  for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
    const int kind = columns_.GetKind(shown[index]);
    STableColumnInfo* info = table.AddColumn(index, MakeColumnHeader(kind));
    if (!info) continue;
    info->alignment = EReportAlignment::Center;
    if (kFormats[kind].scientific) {
      info->SetExponentDigits(kFormats[kind].decimals);
    } else {
      info->SetFixedDecimals(kFormats[kind].decimals);
    }
    const std::vector<double>& values = columns[shown[index]];
    for (size_t row = 0; row < rows; ++row) {
      if (kind == eDiameterInterval) {
        const double lower = row + 1 < values.size() ? values[row + 1] : 0;
        table.AddString(index, Format(L"%0.1f - %4.1f", DecimalPoint()) % values[row] % lower);
      } else {
        table.AddNumber(index, TidyValue(values[row]));
      }
    }
  }
  return table.GetItem();
}

void CBJHBaseReportType::AddCurve(CReportGraphData& graph, CReportModel& model, const CStr& name, int curveType,
                                  int dataSet, int number, const CPlotData& style, int yAxis) const {
  AddStyledCurve(graph, model, name, CurveValues(curveType, dataSet), number, style, static_cast<unsigned>(yAxis));
}

CReportDataItemBase* CBJHBaseReportType::BuildPlot(int plot, CReportModel& model, CReportTypeData* page,
                                                   const GADList& dataSets, CReportDataItemBase* previous) {
  const CBJHPlotData& options = plots_[plot];
  const int quantity = options.quantity;
  const int curveType = options.GetCurveType();
  const CStr xTitle =
      LoadFormat(text::PoreSizeAxis) % Label(BJHPoreDim_T::Instance(), false) % Label(SmallLength_T::Instance());

  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(MakeTitle(options.GetTitleKind()));
  graph->SetSubtitle(Subtitle());
  CRSGraphAxisData* xAxis = graph->AddAxis(xTitle, EAxisKind::X, kXAxisId);
  CRSGraphAxisData* yAxis = graph->AddAxis(MakeAxisTitle(curveType), EAxisKind::Y, kYAxisId);

  const CUnitsList pore = PoreUnits();
  if (options.autoX) {
    xAxis->SetTickFlags(!options.xLinear, true);
    if (options.xLinear) xAxis->SetRange(0, 0);
  } else {
    const double a = ToDisplay(options.lower.x, pore);
    const double b = ToDisplay(options.upper.x, pore);
    xAxis->SetTickFlags(false, false);
    if (b > a) {
      xAxis->SetRange(a, b);
    } else {
      xAxis->SetRange(b, a);
      xAxis->SetScaleMode(EAxisScaleMode::Reversed);
    }
  }
  if (!options.xLinear) xAxis->SetLogarithmic();
  if (options.autoY) {
    yAxis->SetTickFlags(false, true);
    yAxis->SetRange(0, 0);
  } else {
    const double factor = curveType == 1 || curveType == 4 ? ToDisplay(1, PerPoreUnits()) : 1;
    yAxis->SetTickFlags(false, false);
    yAxis->SetRange(options.lower.y * factor, options.upper.y * factor);
  }
  if (const CDefaults* defaults = GetDefaults()) {
    defaults->ApplyGridSettings(*xAxis);
    defaults->ApplyTickSettings(*yAxis);
  }
  for (double size : {minPoreSize_, maxPoreSize_}) {
    CRSGraphOverlayData* marker = graph->AddValueOverlay(ToDisplay(size, pore), kXAxisId, kYAxisId);
    marker->SetColor(BlendColorTowardGray(CurveColorForIndex(0), 0.5F));
    marker->SetLineStyle(ELineStyle::Dash);
  }

  const GAD& sample = *dataSets.GetAt(0);
  switch (options.overlaySelection) {
    case eOverlaySamples: {
      AddCurve(*graph, model, LoadFormat(text::OverlayCurveLegend) % SampleBaseName(sample) % SampleField(sample),
               curveType, 0, 0, options, kYAxisId);
      const int count = std::min(dataSets.GetCount(), kDataSetCount);
      for (int i = 1; i < count; ++i) {
        const GAD& overlay = *dataSets.GetAt(i);
        CStr name = SampleBaseName(overlay);
        if (HasFailed(i)) name = CStr(text::FailedDataSetPrefix) + name;
        AddCurve(*graph, model, LoadFormat(text::OverlayCurveLegend) % name % SampleField(overlay), curveType, i, i,
                 options, kYAxisId);
      }
      break;
    }
    case eOverlayImported: {
      AddCurve(*graph, model, MakeTitle(options.GetTitleKind()), curveType, 0, 0, options, kYAxisId);
      if (curveType > 2) break;
      const CImportedPoreDataSetList* imported = FindImportedPoreData(sample);
      for (int j = 0; imported && j < static_cast<int>(imported->size()); ++j) {
        const CImportedPoreDataSet& set = (*imported)[j];
        CRSGraphCurveData* curve = AddPlotCurve(*graph, model, set.GetName(), kXAxisId, kYAxisId, j + 1, 0, false, 0);
        set.AddToCurve(*curve, SCurveKind::FromBJHPlot(curveType), !GetCumulativeFromSmallest(), derivative_);
      }
      break;
    }
    case eCumulativeVolume:
    case eVolumePerDiameter:
    case eVolumePerLogDiameter:
    case eCumulativeArea:
    case eAreaPerDiameter:
    case eAreaPerLogDiameter: {
      const int second = options.overlaySelection - 2;
      CRSGraphAxisData* secondAxis = graph->AddAxis(MakeAxisTitle(second), EAxisKind::SecondY, kSecondYAxisId);
      secondAxis->SetTickFlags(false, true);
      secondAxis->SetRange(0, 0);
      if (const CDefaults* defaults = GetDefaults()) defaults->ApplyTickSettings(*secondAxis);
      AddCurve(*graph, model, MakeTitle(options.GetTitleKind()), curveType, 0, 0, options, kYAxisId);
      CBJHPlotData secondStyle;
      secondStyle.quantity = options.overlaySelection;
      AddCurve(*graph, model, MakeTitle(secondStyle.GetTitleKind()), second, 0, 1, secondStyle, kSecondYAxisId);
      break;
    }
    default:
      AddCurve(*graph, model, SampleField(sample), curveType, 0, 0, options, kYAxisId);
      break;
  }
  (void)quantity;
  graph->UpdateAxes();
  return graph;
}

// Interactive graph.

void CBJHBaseReportType::BuildInteractiveGraph(bool volume, CReportModel& model, CReportGraphData& graph,
                                               const GADList& dataSets) {
  const int first = volume ? 0 : 3;
  const int second = volume ? 2 : 5;
  graph.SetRect({kReportLeft, 0, kReportRight, kGraphHeight});
  graph.SetTitle(volume ? L"Volume" : L"Area");
  const CStr xTitle =
      LoadFormat(text::PoreSizeAxis) % Label(BJHPoreDim_T::Instance(), false) % Label(SmallLength_T::Instance());
  CRSGraphAxisData* xAxis = graph.AddAxis(xTitle, EAxisKind::X, kXAxisId);
  CRSGraphAxisData* yAxis = graph.AddAxis(MakeAxisTitle(first), EAxisKind::Y, kYAxisId);
  CRSGraphAxisData* y2Axis = graph.AddAxis(MakeAxisTitle(second), EAxisKind::SecondY, kSecondYAxisId);
  xAxis->SetTickFlags(true, true);
  xAxis->SetLogarithmic();
  for (auto [axis, color] : {std::pair{yAxis, 0}, std::pair{y2Axis, 1}}) {
    axis->SetTickFlags(false, true);
    axis->SetRange(0, 0);
    axis->SetLabelColor(CurveColorForIndex(color));
    axis->SetTitleColor(CurveColorForIndex(color));
  }
  if (const CDefaults* defaults = GetDefaults()) {
    defaults->ApplyGridSettings(*xAxis);
    defaults->ApplyTickSettings(*yAxis);
    defaults->ApplyTickSettings(*y2Axis);
  }
  const CStr cumulative(text::InteractiveCumulativeSuffix);
  const CStr differential = LoadFormat(text::InteractiveDifferentialSuffix) % Dimension();
  const int count = GetUsableDataSetCount(dataSets);
  for (int i = 0; i < count; ++i) {
    const CStr name = SampleField(*dataSets.GetAt(i));
    AddPlotCurve(graph, model, name + L" : " + cumulative, kXAxisId, kYAxisId, i, 0, false, 0);
    AddPlotCurve(graph, model, name + L" : " + differential, kXAxisId, kSecondYAxisId, i, 0, false, 1);
  }
  const CImportedPoreDataSetList* imported = volume && GetOptionFlag() && GetShowImportedPoreData() && count > 0
                                                 ? FindImportedPoreData(*dataSets.GetAt(0))
                                                 : nullptr;
  for (int j = 0; imported && j < static_cast<int>(imported->size()); ++j) {
    const CStr& name = (*imported)[j].GetName();
    AddPlotCurve(graph, model, name + L" : " + cumulative, kXAxisId, kYAxisId, count + j, 0, false, 0);
    AddPlotCurve(graph, model, name + L" : " + differential, kXAxisId, kSecondYAxisId, count + j, 0, false, 1);
  }
}

void CBJHBaseReportType::FillInteractiveGraph(bool volume, CReportGraphData& graph, const GADList& dataSets) {
  const int first = volume ? 0 : 3;
  const int second = volume ? 2 : 5;
  const auto fill = [&graph](int index, const std::vector<CKQPoint>& points) {
    if (CRSGraphCurveData* curve = graph.GetCurve(index)) FillCurvePoints(*curve, points);
  };
  const int count = GetUsableDataSetCount(dataSets);
  for (int i = 0; i < count; ++i) {
    fill(2 * i, CurveValues(first, i));
    fill(2 * i + 1, CurveValues(second, i));
  }
  const CImportedPoreDataSetList* imported = volume && GetOptionFlag() && GetShowImportedPoreData() && count > 0
                                                 ? FindImportedPoreData(*dataSets.GetAt(0))
                                                 : nullptr;
  for (int j = 0; imported && j < static_cast<int>(imported->size()); ++j) {
    for (int k = 0; k < 2; ++k) {
      if (CRSGraphCurveData* curve = graph.GetCurve(2 * count + 2 * j + k))
        (*imported)[j].AddToCurve(*curve, SCurveKind::FromBJHPlot(k == 0 ? first : second),
                                  !GetCumulativeFromSmallest(), derivative_);
    }
  }
}
