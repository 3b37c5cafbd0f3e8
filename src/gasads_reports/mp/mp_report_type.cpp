#include "gasads_reports/mp/mp_report_type.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "units/base_units.h"

namespace {

constexpr int kSummaryFlag = 8;
/// Where the option block of an old record of the layout with the micropore methods keeps the MP options.
constexpr size_t kLegacyBlock = 298;

double ToDisplay(double value, const CUnitsType& kind) { return GetBaseUnits().ToDisplay(value, kind); }
CStr Label(const CUnitsType& kind) { return GetBaseUnits().GetUnitsLabel(kind); }
CStr LengthLabel() { return Label(SmallLength_T::Instance()); }

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::MpMethod, text::MpMethodTitle,
                                    text::MpMethodName, true};
constexpr SReportTypeRow kRow{kIdentity,
                              318,
                              L"MPMethodReportType",
                              L"MP-Method Reports",
                              text::MpMethodExtra,
                              3,
                              CMPMethod::kEditorForm,
                              /*interactiveForm=*/0};

}  // namespace

CStr GetMPColumnName(int kind) {
  if (kind >= eMPNone && kind <= eMPAreaPerThickness)
    return CStr(static_cast<TextId>(static_cast<int>(text::MpColumnNone) + kind));
  if (kind == eMPThicknessRange) return CStr(text::MpThicknessRangeName);
  if (kind == eMPMeanThickness) return CStr(text::MpMeanThicknessName);
  return CStr();
}

CStr GetMPOverlayName(int value) {
  static constexpr std::array<TextId, 7> kNames{
      text::MpOverlayNone,    text::MpOverlaySamples,   text::MpCumulativeVolume, text::MpVolumePerThickness,
      text::MpCumulativeArea, text::MpAreaPerThickness, text::MpOverlayImported};
  if (value < 0 || value >= static_cast<int>(kNames.size())) return L"(Internal Error in MP::GetOverlayName)";
  return kNames[value];
}

void MPColumnArray::SetDefaults() {
  kinds_ = {eMPThicknessRange, eMPMeanThickness, eMPVolume, eMPCumulativeVolume, eMPVolumePerThickness, eMPArea};
}

void MPPlotData::SetDefaults() {
  CPlotData::SetDefaults();
  overlaySelection = eMPNoOverlay;
  plotType = 2;
}

CUnitsList MPPlotData::GetUnits() const {
  switch (plotType) {
    case 2:
      return Volume_T::Instance();
    case 3:
      return DifferentialVolume_T::Instance();
    case 4:
      return SurfaceArea_T::Instance();
    case 5:
      return DifferentialArea_T::Instance();
    default:
      return InvalidUnits_T::Instance();
  }
}

// The report type.

const SReportTypeRow& CMPMethod::Row() { return kRow; }

void CMPMethod::SetDefaults() {
  CReportType::SetDefaults();
  choice_ = 1;
  halsey_.SetDefaults();
  harkins_.SetDefaults();
  items_ = {true, false, false, false, false, false};
  columns_.SetDefaults();
  for (int plot = 0; plot < kPlotCount; ++plot) {
    plots_[plot].SetDefaults();
    plots_[plot].plotType = plot + 2;
  }
  GetPressureRange().SetDefaults();
}

bool CMPMethod::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  in.Read(choice_, halsey_, harkins_);
  for (bool& item : items_) in.Read(AsFlag16(item));
  in.Read(columns_);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    in.Read(plots_[plot]);
    if (plots_[plot].plotType < 2 || plots_[plot].plotType > 6) plots_[plot].plotType = plot + 2;
  }
  if (StoredVersion() == 2) {
    std::array<std::uint16_t, 6> codes{};
    in.Read(codes);
    for (int plot = 0; plot < kPlotCount; ++plot) {
      if (codes[plot] >= 1 && codes[plot] <= 4) plots_[plot].plotType = codes[plot] + 1;
    }
  }
  if (StoredVersion() >= 2) {
    in.Read(GetPressureRange());
  } else {
    GetPressureRange().SetDefaults();
  }
  if (!in.Good()) return false;
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, kSummaryFlag, items_[5]);
  return true;
}

bool CMPMethod::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  out.Write(choice_, halsey_, harkins_);
  for (const bool item : items_) out.Write(AsFlag16(item));
  out.Write(columns_);
  for (const MPPlotData& plot : plots_) out.Write(plot);
  return out.Write(GetPressureRange());
}

void CMPMethod::SetReportFlag(int index, bool on) {
  if (index >= 0 && index < 6) items_[index] = on;
}

const Equation& CMPMethod::GetThicknessEquation() const {
  if (choice_ == 0) return halsey_;
  return harkins_;
}

void CMPMethod::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryFlag, selected);
}

bool CMPMethod::WantsOverlays() const {
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (items_[plot + 1] && plots_[plot].overlaySelection == eMPOverlaySamples) return true;
  }
  return false;
}

// Calculation.

const SMPResult* CMPMethod::GetResult(int dataSet) const {
  return dataSet >= 0 && dataSet < kDataSetCount ? results_[dataSet].get() : nullptr;
}

CStr CMPMethod::WithoutStepsText() const {
  const SMPResult* result = GetResult(0);
  return CStr(result && result->failure == EMPFailure::GridOverrun ? text::MpTableOverrun : text::MpNoMicropores);
}

int CMPMethod::IntervalCount(int dataSet) const {
  const SMPResult* result = GetResult(dataSet);
  return result && result->IsValid() ? static_cast<int>(result->intervals.size()) : 0;
}

bool CMPMethod::CalculateData(const GADList& dataSets, int count) {
  count = StartDataSets(count);
  if (count == 0) return false;
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    headings_.Head(*this, dataSets, index);
    const auto* own = dynamic_cast<const CMPMethod*>(dataSet.GetReportType(GetOptionCode()));
    PointTable table;
    if (own) dataSet.GetPoints(table, 1, GetOptionCode(), own->GetPressureRange(), GAD::Adsorption, false);
    results_[index].reset();
    if (table.GetCount() < 2) {
      if (!FailDataSet(index, text::MpNoMicropores)) return false;
      continue;
    }
    const Equation& equation = own->GetThicknessEquation();
    const std::vector<CKQPoint> points(table.begin(), table.end());
    auto result = std::make_unique<SMPResult>(MicroporesOfIsotherm(
        points, [&equation](double p) { return equation.CalcThickness(p); }, dataSet.GetValue(GAD::DensityFactor)));
    // A data set is without problems only once its calculation has found none; an overrun says what to do itself.
    if (result->failure == EMPFailure::GridOverrun) {
      failed_[index] = errorPage_ = true;
      AddError(text::MpTableOverrun);
      AddError(MakeFormat(L"      first intvl= %#g, last intvl=%#g") % result->firstVertex % result->lastVertex);
      AddError(MakeFormat(L"      (last-first)/%d = %ld entries needed.") % 0.2 % result->neededEntries);
    } else if (!result->IsValid() || result->intervals.size() < 2) {
      failed_[index] = errorPage_ = true;
      AddError(text::MpNoMicropores);
    } else {
      headings_.NoteSuccess(*this);
    }
    results_[index] = std::move(result);
  }
  return true;
}

DSurfaceArea CMPMethod::GetMicroporeArea() const {
  return ValueOf<DSurfaceArea>(GetResult(0), &SMPResult::microporeArea);
}

DPoreVolume CMPMethod::GetMicroporeVolume() const {
  return ValueOf<DPoreVolume>(GetResult(0), &SMPResult::microporeVolume);
}

DLength CMPMethod::GetFirstThickness() const { return ValueOf<DLength>(GetResult(0), &SMPResult::firstThickness); }

DLength CMPMethod::GetLastThickness() const { return ValueOf<DLength>(GetResult(0), &SMPResult::lastThickness); }

std::optional<DLength> CMPMethod::GetHydraulicRadius() const {
  // The calculation gives a radius of 0 where it has no micropore area to divide by.
  const SMPResult* result = GetResult(0);
  if (!result || !result->IsValid() || result->hydraulicRadius == 0) return std::nullopt;
  return DLength(result->hydraulicRadius);
}

void CMPMethod::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  if (HasFailed(dataSet) || IntervalCount(dataSet) == 0) return;
  for (const SMPInterval& interval : GetResult(dataSet)->intervals) {
    series.x.push_back(interval.upperThickness);
    series.y.push_back(interval.volume);
  }
}

// Columns, curves and titles.

std::vector<std::vector<double>> CMPMethod::GenerateColumns() const {
  if (IntervalCount(0) < 2) return {};
  const SMPResult& result = *GetResult(0);
  const double length = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  std::vector<std::vector<double>> columns(MPColumnArray::kCount);
  for (int column = 0; column < MPColumnArray::kCount; ++column) {
    std::vector<double>& values = columns[column];
    const int kind = columns_.GetKind(column);
    if (kind == eMPThicknessRange) values.push_back(0);
    for (const SMPInterval& interval : result.intervals) {
      switch (kind) {
        case eMPVolume:
          values.push_back(interval.volume);
          break;
        case eMPCumulativeVolume:
          values.push_back(interval.cumulativeVolume);
          break;
        case eMPVolumePerThickness:
          values.push_back(interval.volumePerThickness * perLength);
          break;
        case eMPArea:
          values.push_back(interval.area);
          break;
        case eMPCumulativeArea:
          values.push_back(interval.cumulativeArea);
          break;
        case eMPAreaPerThickness:
          values.push_back(interval.areaPerThickness * perLength);
          break;
        case eMPThicknessRange:
          values.push_back(interval.upperThickness * length);
          break;
        case eMPMeanThickness:
          values.push_back(interval.meanThickness * length);
          break;
        default:
          break;
      }
    }
  }
  return columns;
}

std::vector<CKQPoint> CMPMethod::CurveValues(int quantity, int dataSet) const {
  std::vector<CKQPoint> points;
  if ((dataSet != 0 && HasFailed(dataSet)) || IntervalCount(dataSet) == 0) return points;
  const double length = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  for (const SMPInterval& interval : GetResult(dataSet)->intervals) {
    double y = 0;
    switch (quantity) {
      case 0:
        y = interval.cumulativeVolume;
        break;
      case 1:
        y = interval.volumePerThickness * perLength;
        break;
      case 2:
        y = interval.cumulativeArea;
        break;
      default:
        y = interval.areaPerThickness * perLength;
        break;
    }
    points.emplace_back(interval.upperThickness * length, y);
  }
  return points;
}

int CMPMethod::GetSubReportCount() const { return CountOutputs(errorPage_, std::span(items_).first(kPlotCount + 1)); }

int CMPMethod::GetReportEntry(int output) const {
  return EntryOfOutput(errorPage_, std::span(items_).first(kPlotCount + 1), output, kErrorEntry);
}

CStr CMPMethod::GetOutputTitle(int output) const {
  const auto kindOf = [this](int entry) {
    return entry == 0 ? 0 : entry == kErrorEntry ? kErrorEntry : plots_[entry - 1].GetKind();
  };
  return NumberedTitle(MakeTitle(kindOf(GetReportEntry(output))),
                       EarlierOutputsOfKind(output, [&](int other) { return kindOf(GetReportEntry(other)); }));
}

CStr CMPMethod::MakeTitle(int kind) const {
  static constexpr std::array<TextId, 6> kKinds{text::MpTabularReport,          text::MpCumulativeVolumeKind,
                                                text::MpVolumePerThicknessKind, text::MpCumulativeAreaKind,
                                                text::MpAreaPerThicknessKind,   text::MpErrorReportKind};
  return MakeFormat(L"%s %s") % CStr(text::MpMethodTitle) % CStr(kKinds[std::clamp(kind, 0, 5)]);
}

CStr CMPMethod::MakeAxisTitle(int quantity) const {
  switch (quantity) {
    case 0:
      return LoadFormat(text::MpVolumeAxis) % CStr(text::VolumeUnitText);
    case 1:
      return LoadFormat(text::MpVolumeAxis) % Label(DifferentialVolume_T::Instance());
    case 2:
      return LoadFormat(text::MpAreaAxis) % CStr(text::AreaUnitText);
    default:
      // The area per thickness has its own unit, not the volume's.
      return LoadFormat(text::MpAreaAxis) % Label(DifferentialArea_T::Instance());
  }
}

CStr CMPMethod::MakeColumnHeader(int kind) const {
  switch (kind) {
    case eMPVolume:
      return LoadFormat(text::MpVolumeHeader) % CStr(text::VolumeUnitText);
    case eMPCumulativeVolume:
      return LoadFormat(text::MpCumulativeVolumeHeader) % CStr(text::VolumeUnitText);
    case eMPVolumePerThickness:
      return LoadFormat(text::MpVolumePerThicknessHeader) % Label(DifferentialVolume_T::Instance());
    case eMPArea:
      return LoadFormat(text::MpAreaHeader) % CStr(text::AreaUnitText);
    case eMPCumulativeArea:
      return LoadFormat(text::MpCumulativeAreaHeader) % CStr(text::AreaUnitText);
    case eMPAreaPerThickness:
      return LoadFormat(text::MpAreaPerThicknessHeader) % Label(DifferentialArea_T::Instance());
    case eMPThicknessRange:
      return LoadFormat(text::MpThicknessRangeHeader) % LengthLabel();
    case eMPMeanThickness:
      return LoadFormat(text::MpMeanThicknessHeader) % LengthLabel();
    default:
      return CStr();
  }
}

// Pages.

bool CMPMethod::IsErrorOutput(int output) const { return GetReportEntry(output) == kErrorEntry; }

CReportDataItemBase* CMPMethod::BuildOutputPage(int output, CReportModel& model, CReportTypeData* page,
                                                const GADList& dataSets, CReportDataItemBase* previous) {
  const int entry = GetReportEntry(output);
  if (entry == 0) return BuildTable(model, page, dataSets, previous);
  return BuildPlot(entry - 1, model, page, dataSets, previous);
}

CReportDataItemBase* CMPMethod::BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                           CReportDataItemBase* previous) {
  CReportOptionsTable heading(page, previous, MakeTitle(0), kReportLeft, kReportRight, model);
  heading.SetNarrowMode();
  heading.SetCenterValues();
  heading.AddRow(CStr(), GetThicknessEquation().GetFormula());
  previous = heading.GetItem();
  const std::vector<std::vector<double>> columns = GenerateColumns();
  if (columns.empty()) {
    heading.AddRow(CStr(), WithoutStepsText());
    return previous;
  }
  CReportOptionsTable summary(page, previous, CStr(), kReportLeft, kReportRight, model);
  summary.AddFixed(text::MpSurfaceAreaLabel, 4, GetResult(0)->surfaceArea, CStr(text::AreaUnitText));
  summary.AddFixed(text::DensityFactorLabel, 7, dataSets.GetAt(0)->GetValue(GAD::DensityFactor));
  previous = summary.GetItem();

  std::vector<int> shown;
  for (int column = 0; column < MPColumnArray::kCount; ++column) {
    if (columns_.GetKind(column) != eMPNone && !MakeColumnHeader(columns_.GetKind(column)).IsEmpty())
      shown.push_back(column);
  }
  // Every shown column holds a value per interval; the range holds one more.
  const size_t rows = static_cast<size_t>(IntervalCount(0));
  CReportStdTable table(page, previous, CStr(), static_cast<int>(shown.size()), kReportLeft, kReportRight, model);
  for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
    const int kind = columns_.GetKind(shown[index]);
    STableColumnInfo* info = table.AddColumn(index, MakeColumnHeader(kind));
    if (!info) continue;
    info->SetAlignMode2();
    if (kind != eMPThicknessRange) info->SetFixedDecimals(4);
    const std::vector<double>& values = columns[shown[index]];
    for (size_t row = 0; row < rows && row < values.size(); ++row) {
      if (kind == eMPThicknessRange) {
        const double upper = row + 1 < values.size() ? values[row + 1] : 0;
        table.AddString(index, Format(L"%0.3f - %7.3f", DecimalPoint()) % values[row] % upper);
      } else {
        // A flat stretch of the t-plot leaves differences of slopes that round to zero: they show as 0, not -0.0000.
        table.AddNumber(index, TidyValue(values[row], 4));
      }
    }
  }
  return table.GetItem();
}

CReportDataItemBase* CMPMethod::BuildPlot(int plot, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                          CReportDataItemBase* previous) {
  if (IntervalCount(0) < 2) return AddTextInsteadOfGraph(page, WithoutStepsText(), previous);
  const MPPlotData& options = plots_[plot];
  const int quantity = options.GetQuantity();
  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(MakeTitle(options.GetKind()));
  CRSGraphAxisData* xAxis = graph->AddAxis(LoadFormat(text::MpThicknessAxis) % LengthLabel(), EAxisKind::X, kXAxisId);
  const double length = ToDisplay(1, SmallLength_T::Instance());
  SetAxisRange(*xAxis, options.autoX, options.lower.x * length, options.upper.x * length, true);
  ApplyAxisSettings(*xAxis, true);
  CRSGraphAxisData* yAxis = graph->AddAxis(MakeAxisTitle(quantity), EAxisKind::Y, kYAxisId);
  const double yFactor = quantity == 1 || quantity == 3 ? ToDisplay(1, SmallLength_Inv_T::Instance()) : 1;
  SetAxisRange(*yAxis, options.autoY, options.lower.y * yFactor, options.upper.y * yFactor, false);
  ApplyAxisSettings(*yAxis, false);

  const GAD& sample = *dataSets.GetAt(0);
  const CStr sampleName = sample.GetSample() ? sample.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  CRSGraphCurveData* main = AddStyledCurve(*graph, model, sampleName, CurveValues(quantity, 0), 0, options, kYAxisId);
  const int overlay = options.overlaySelection;
  if (overlay == eMPOverlaySamples) {
    const int count = std::min(dataSets.GetCount(), kDataSetCount);
    for (int i = 1; i < count; ++i) {
      const GAD& other = *dataSets.GetAt(i);
      const CStr field = other.GetSample() ? other.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
      // In audit mode an overlay is named by its sample's identifier alone, not by its file; a failed one says so.
      CStr name = IsOptionSet(EOption::LogonAndAudit)
                      ? field
                      : CStr(LoadFormat(text::OverlayCurveLegend) % other.GetFileSpec().GetPath() % field);
      if (HasFailed(i)) name = CStr(text::FailedDataSetPrefix) + name;
      AddStyledCurve(*graph, model, name, CurveValues(quantity, i), i, options, kYAxisId);
    }
  } else if (overlay == eMPOverlayImported && quantity <= 1) {
    main->SetName(MakeTitle(options.GetKind()));
    const CImportedPoreDataSetList* imported = FindImportedPoreData(sample);
    for (int m = 0; imported && m < static_cast<int>(imported->size()); ++m) {
      const CImportedPoreDataSet& set = (*imported)[m];
      CRSGraphCurveData* curve = AddPlotCurve(*graph, model, set.GetName(), kXAxisId, kYAxisId, m + 1, 0, false, 0);
      set.AddToCurve(*curve, SCurveKind::FromDifferential(quantity), true, false);
    }
  } else if (overlay >= 2 && overlay <= 5) {
    MPPlotData second;
    second.plotType = overlay;
    CRSGraphAxisData* y2 = graph->AddAxis(MakeAxisTitle(second.GetQuantity()), EAxisKind::SecondY, kSecondYAxisId);
    SetAxisRange(*y2, true, 0, 0, false);
    ApplyAxisSettings(*y2, false);
    AddStyledCurve(*graph, model, MakeTitle(second.GetKind()), CurveValues(second.GetQuantity(), 0), 1, second,
                   kSecondYAxisId);
  }
  graph->UpdateAxes();
  return graph;
}

// Options listing.

CReportDataItemBase* CMPMethod::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                               CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  CReportOptionsTable list(show, page, previous, CStr(text::MpMethodTitle), kReportLeft, kReportRight, model);
  GetThicknessEquation().AddCoefficientRows(list);
  list.AddBlankRow();
  list.AddYesNo(text::MpTabularReport, items_[0]);
  for (int plot = 0; plot < kPlotCount; ++plot)
    list.AddYesNoText(GetMPOverlayName(plots_[plot].plotType), items_[plot + 1]);
  previous = list.GetItem();
  if (items_[0]) {
    // The first two columns are always the thickness range and its mean, whatever a record holds.
    CReportOptionsTable columns(show, page, previous, CStr(text::MpTabularReport), kReportLeft, kReportRight, model);
    for (int column = 0; column < MPColumnArray::kCount; ++column) {
      const int kind = column == 0 ? eMPThicknessRange : column == 1 ? eMPMeanThickness : columns_.GetKind(column);
      columns.AddRow(LoadFormat(text::ColumnNumberLabel) % (column + 1), GetMPColumnName(kind));
    }
    previous = columns.GetItem();
  }
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (!items_[plot + 1]) continue;
    const MPPlotData& options = plots_[plot];
    const CStr name = GetMPOverlayName(options.plotType);
    previous = options.AddAxisRangeTable(page, model, previous, SmallLength_T::Instance(), options.GetUnits(), name,
                                         false, false, show);
    CReportOptionsTable overlay(show, page, previous, name + CStr(text::OverlaySuffix), kReportLeft, kReportRight,
                                model);
    overlay.AddRow(CStr(text::OverlayLabel), GetMPOverlayName(options.overlaySelection));
    previous = overlay.GetItem();
  }
  return previous;
}

// The older program's record.

void CMPMethod::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr&) {
  const size_t b = kLegacyBlock;
  choice_ = LegacyByte(record, b) == 1 ? 1 : 0;
  Equation& equation = choice_ == 1 ? static_cast<Equation&>(harkins_) : static_cast<Equation&>(halsey_);
  for (int coefficient = 0; coefficient < 3; ++coefficient)
    equation.Coefficient(coefficient) = LegacyFloat(record, b + 1 + 4 * coefficient);
  if (LegacyByte(record, b + 13) != 0) items_[0] = true;
  columns_.SetKind(0, eMPThicknessRange);
  columns_.SetKind(1, eMPMeanThickness);
  for (int column = 2; column < MPColumnArray::kCount; ++column)
    columns_.SetKind(column, static_cast<std::int8_t>(LegacyByte(record, b + 14 + column)));
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const size_t offset = b + 20 + 20 * plot;
    if (offset + 20 > record.size()) break;
    if (record[offset] != 0) items_[plot + 1] = true;
    plots_[plot].ImportOldOptions(LegacyPlotOptions(record.subspan(offset, 20)));
  }
  if (LegacyByte(record, 43) != 0) items_[5] = true;
}
