#include "gasads_reports/dubinin/dubinin_report_type.h"

#include <algorithm>
#include <cmath>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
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
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/units.h"
#include "units/base_units.h"

namespace {

constexpr std::array<int, 2> kSummaryFlags{6, 7};
/// Where the option block of an old record of the layout with the micropore methods keeps the Dubinin options.
constexpr size_t kLegacyBlock = 232;

double ToDisplay(double value, const CUnitsType& kind) { return GetBaseUnits().ToDisplay(value, kind); }
CStr Label(const CUnitsType& kind) { return GetBaseUnits().GetUnitsLabel(kind); }

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Dubinin, text::DubininTitle, text::DubininName,
                                    true};
constexpr SReportTypeRow kRow{kIdentity,
                              319,
                              L"DubininReportType",
                              L"Dubinin Reports",
                              text::DubininExtra,
                              4,
                              CDubininReportType::kEditorForm,
                              CDubininReportType::kInteractiveForm};

}  // namespace

bool CDubXIsoPlotData::ReadData(ByteReader& in) {
  CPlotData::ReadData(in);
  if (StoredVersion() == 1) in.Read(oldRange.lower, oldRange.upper);
  return in.Good();
}

void CDUBColumnArray::SetDefaults() {
  kinds_ = {eDubAbsolutePressure, eDubRelativePressure,    eDubQuantity,
            eDubLogQuantity,      eDubTransformedPressure, eDubDistribution};
}

CDUBColumnArray CDUBColumnArray::RadushkevichColumns() const {
  CDUBColumnArray columns;
  int place = 0;
  for (int column = 0; column < kCount && place < kCount - 1; ++column) {
    if (GetKind(column) < eDubDistribution) columns.SetKind(place++, GetKind(column));
  }
  return columns;
}

// The report type.

const SReportTypeRow& CDubininReportType::Row() { return kRow; }

void CDubininReportType::SetDefaults() {
  CReportType::SetDefaults();
  astakhov_ = true;
  radushkevich_ = false;
  computeExponent_ = true;
  items_ = {true, false, false, false};
  fixedExponent_ = 2;
  distributionPlot_.SetDefaults();
  transformPlot_.SetDefaults();
  ranges_ = {SDubininRange{0.0001, 0.05}, SDubininRange{0.0001, 0.05}};
  legacyColumnCount_ = 0;
  columns_.SetDefaults();
  gases_.SetDefaults();
  gases_.Set(L"N2", 0.33, 0);
  gases_.Set(L"Ar", 0.267, 0);
  gases_.Set(L"CO2", 0.461, 0);
  GetPressureRange().SetDefaults();
}

bool CDubininReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  in.Read(AsFlag16(astakhov_), AsFlag16(radushkevich_), AsFlag16(computeExponent_));
  for (bool& item : items_) in.Read(AsFlag16(item));
  if (version == 1) {
    in.Read(fixedExponent_);
    in.Skip(16);
    in.Read(distributionPlot_);
    transformPlot_.SetDefaults();
  } else {
    in.Read(fixedExponent_, distributionPlot_, transformPlot_);
    if (version == 2) {
      ranges_[0] = transformPlot_.oldRange;
    } else {
      in.Read(ranges_[0].lower, ranges_[0].upper);
      if (version >= 4) in.Read(ranges_[1].lower, ranges_[1].upper);
    }
    if (version <= 3) ranges_[1] = ranges_[0];
  }
  in.Read(legacyColumnCount_, columns_, gases_);
  if (version >= 3) {
    in.Read(GetPressureRange());
  } else {
    GetPressureRange().SetDefaults();
  }
  if (!in.Good()) return false;
  for (int index : kSummaryFlags) CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, index, items_[3]);
  return true;
}

bool CDubininReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  out.Write(AsFlag16(astakhov_), AsFlag16(radushkevich_), AsFlag16(computeExponent_));
  for (const bool item : items_) out.Write(AsFlag16(item));
  out.Write(fixedExponent_, distributionPlot_, transformPlot_);
  for (const SDubininRange& range : ranges_) out.Write(range.lower, range.upper);
  return out.Write(legacyColumnCount_, columns_, gases_, GetPressureRange());
}

void CDubininReportType::EnableMethods(bool astakhov, bool radushkevich) {
  astakhov_ = astakhov;
  radushkevich_ = radushkevich;
}

void CDubininReportType::SetExponent(bool compute, double fixed) {
  computeExponent_ = compute;
  fixedExponent_ = fixed;
}

void CDubininReportType::SetReportFlag(int index, bool on) {
  if (index >= 0 && index < 4) items_[index] = on;
}

void CDubininReportType::SetRange(int method, double lower, double upper) { ranges_.at(method) = {lower, upper}; }

void CDubininReportType::NoteOldSelection(bool selected) {
  for (int index : kSummaryFlags) CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, index, selected);
}

bool CDubininReportType::WantsOverlays() const {
  return (items_[1] && transformPlot_.overlay) || (astakhov_ && items_[2] && distributionPlot_.overlay);
}

// Calculation.

const SDubininAnalysis* CDubininReportType::GetResult(int dataSet) const {
  if (dataSet < 0 || dataSet >= kDataSetCount || failed_[dataSet] || !dataSets_[dataSet]) return nullptr;
  return dataSets_[dataSet]->result.get();
}

const SDubininAnalysis* CDubininReportType::GetAnalysis(int dataSet) const {
  if (dataSet < 0 || dataSet >= kDataSetCount || !dataSets_[dataSet]) return nullptr;
  return dataSets_[dataSet]->result.get();
}

bool CDubininReportType::CalculateData(const GADList& dataSets, int count) {
  count = StartDataSets(count);
  if (count == 0) return false;
  for (auto& set : dataSets_) set.reset();
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    headings_.Head(*this, dataSets, index);
    // Each sample is calculated with its own copy of the options; the exponent is the reporting one's.
    const auto* own = dynamic_cast<const CDubininReportType*>(dataSet.GetReportType(GetOptionCode()));
    auto set = std::make_unique<SDataSet>();
    set->densityFactor = dataSet.GetValue(GAD::DensityFactor);
    set->crossSection = dataSet.GetValue(GAD::CrossSection);
    set->affinity = gases_.Find(dataSet.GetAnalysisGas()).GetValue(0);
    if (own) ReadAdsorptionPoints(dataSet, own->GetPressureRange(), set->relative, set->absolute);
    // A data set of fewer than three points has no result at all: neither fit can be made.
    if (set->relative.size() < 3) {
      dataSets_[index] = std::move(set);
      if (!FailDataSet(index, text::DubininTooFewPoints, text::PrimaryDataSetFailed)) return false;
      continue;
    }
    const SDubininInput input{set->relative, set->densityFactor, set->crossSection,
                              dataSet.GetValue(GAD::AnalysisTemperature), set->affinity};
    std::optional<double> exponent;
    if (!computeExponent_) exponent = fixedExponent_;
    set->result = std::make_unique<SDubininAnalysis>(
        DubininAnalysis(input, own->ranges_[eRadushkevich], own->ranges_[eAstakhov], exponent));
    const SDubininAnalysis& result = *set->result;
    bool succeeded = true;
    const auto report = [this, &succeeded](const SDubininFit& fit, bool enabled, const SDubininRange& range) {
      if (fit.IsValid()) return;
      AddError(FailureText(fit.failure));
      if (fit.failure == EDubininFailure::AstakhovTooFewInRange) {
        AddError(LoadFormat(text::DubininAstakhovRange) % range.lower % range.upper);
        AddError(text::DubininAstakhovUnusable);
      }
      if (enabled) succeeded = false;
    };
    report(result.astakhov, own->astakhov_, own->ranges_[eAstakhov]);
    report(result.radushkevich, own->radushkevich_, own->ranges_[eRadushkevich]);
    if (!succeeded) {
      dataSets_[index] = std::move(set);
      if (!FailDataSet(index, TextId::None)) return false;
      continue;
    }
    headings_.NoteSuccess(*this);
    dataSets_[index] = std::move(set);
  }
  return true;
}

TextId CDubininReportType::FailureText(EDubininFailure failure) {
  switch (failure) {
    case EDubininFailure::NoAffinity:
      return text::DubininNoAffinity;
    case EDubininFailure::RadushkevichTooFewPoints:
      return text::DubininRadushkevichTooFew;
    case EDubininFailure::AstakhovTooFewInRange:
      return text::DubininAstakhovTooFewInRange;
    case EDubininFailure::AstakhovUnusable:
      return text::DubininAstakhovUnusable;
    case EDubininFailure::RadushkevichBadFit:
      return text::DubininRadushkevichBadFit;
    case EDubininFailure::AstakhovNoExponent:
      return text::DubininNoExponent;
    default:
      return text::DubininTooFewPoints;
  }
}

DSurfaceArea CDubininReportType::GetRadushkevichArea() const {
  return ValueOf<DSurfaceArea>(GetResult(0),
                               [](const SDubininAnalysis& result) { return result.radushkevich.surfaceArea; });
}

DSurfaceArea CDubininReportType::GetAstakhovArea() const {
  return ValueOf<DSurfaceArea>(GetResult(0),
                               [](const SDubininAnalysis& result) { return result.astakhov.surfaceArea; });
}

DMonolayerCapacity CDubininReportType::GetRadushkevichCapacity() const {
  return ValueOf<DMonolayerCapacity>(GetResult(0),
                                     [](const SDubininAnalysis& result) { return result.radushkevich.capacity; });
}

DPoreVolume CDubininReportType::GetAstakhovPoreVolume() const {
  return ValueOf<DPoreVolume>(GetResult(0),
                              [](const SDubininAnalysis& result) { return result.astakhov.microporeVolume; });
}

void CDubininReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  const SDubininAnalysis* result = GetResult(dataSet);
  if (!result || !result->astakhov.IsValid()) return;
  series.x.insert(series.x.end(), result->astakhov.widths.begin(), result->astakhov.widths.end());
  series.y.insert(series.y.end(), result->astakhov.distribution.begin(), result->astakhov.distribution.end());
}

double CDubininReportType::SampleExponent() const {
  const SDubininAnalysis* result = GetResult(0);
  return result && result->astakhov.IsValid() ? result->astakhov.exponent : 2;
}

double CDubininReportType::ToPlotAxis(int method, double relativePressure) const {
  const double n = method == eAstakhov ? SampleExponent() : 2;
  return std::pow(-std::log10(std::max(relativePressure, 1e-9)), n);
}

double CDubininReportType::FromPlotAxis(int method, double value) const {
  const double n = method == eAstakhov ? SampleExponent() : 2;
  return std::pow(10.0, -std::pow(std::max(value, 0.0), 1 / n));
}

// Entries and titles.

namespace {

/// The kinds of the entries, in their order, without the error page.
std::vector<CDubininReportType::EKind> KindsOf(bool astakhov, bool radushkevich, const std::array<bool, 4>& items) {
  using K = CDubininReportType::EKind;
  std::vector<K> kinds;
  if (items[0]) {
    if (radushkevich) kinds.push_back(K::eRadushkevichTable);
    if (astakhov) kinds.push_back(K::eAstakhovTable);
  }
  if (items[1]) {
    if (radushkevich) kinds.push_back(K::eRadushkevichPlot);
    if (astakhov) kinds.push_back(K::eAstakhovPlot);
  }
  if (items[2] && astakhov) kinds.push_back(K::eDistributionPlot);
  return kinds;
}

}  // namespace

int CDubininReportType::GetSubReportCount() const {
  return static_cast<int>(KindsOf(astakhov_, radushkevich_, items_).size()) + (errorPage_ ? 1 : 0);
}

CDubininReportType::EKind CDubininReportType::GetEntryKind(int output) const {
  if (errorPage_) {
    if (output == 0) return eErrorPage;
    --output;
  }
  const std::vector<EKind> kinds = KindsOf(astakhov_, radushkevich_, items_);
  return output >= 0 && output < static_cast<int>(kinds.size()) ? kinds[output] : eErrorPage;
}

CStr CDubininReportType::GetOutputTitle(int output) const { return MakeTitle(GetEntryKind(output)); }

CStr CDubininReportType::MakeTitle(EKind kind) const {
  switch (kind) {
    case eRadushkevichTable:
      return text::DubininRadushkevichTableTitle;
    case eAstakhovTable:
      return text::DubininAstakhovTableTitle;
    case eRadushkevichPlot:
      return LoadFormat(text::DubininPlotTitle) % CStr(L"Radushkevich");
    case eAstakhovPlot:
      return LoadFormat(text::DubininPlotTitle) % CStr(L"Astakhov");
    case eDistributionPlot:
      return LoadFormat(text::DubininDistributionTitle) % SampleExponent();
    default:
      return L"Dubinin Error Report";
  }
}

CStr CDubininReportType::MakeColumnHeader(int kind, double exponent) const {
  switch (kind) {
    case eDubRelativePressure:
      return LoadFormat(text::DubininRelativePressureHeader) % Label(GasRelativePressure_T::Instance());
    case eDubAbsolutePressure:
      return LoadFormat(text::DubininAbsolutePressureHeader) % Label(GasPressure_T::Instance());
    case eDubQuantity:
      return LoadFormat(text::DubininQuantityHeader) % Label(GasAmountAdsorbed_T::Instance());
    case eDubLogQuantity:
      return text::DubininLogQuantityHeader;
    case eDubTransformedPressure:
      return LoadFormat(text::DubininTransformedHeader) % Label(GasInvRelativePressure_T::Instance()) % exponent;
    case eDubDistribution:
      return LoadFormat(text::DubininDistributionHeader) % Label(SmallLength_T::Instance());
    case eDubWidth:
      return LoadFormat(text::DubininWidthHeader) % Label(SmallLength_T::Instance());
    default:
      return CStr();
  }
}

std::vector<std::vector<double>> CDubininReportType::GenerateColumns(EMethod method) const {
  const SDubininAnalysis* result = GetResult(0);
  if (!result) return {};
  const SDataSet& set = *dataSets_[0];
  const SDubininFit& fit = method == eAstakhov ? result->astakhov : result->radushkevich;
  const CDUBColumnArray columns = method == eAstakhov ? columns_ : columns_.RadushkevichColumns();
  const double length = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  std::vector<std::vector<double>> values(CDUBColumnArray::kCount);
  for (int column = 0; column < CDUBColumnArray::kCount; ++column) {
    for (size_t i = 0; i < set.relative.size(); ++i) {
      double value = 0;
      switch (columns.GetKind(column)) {
        case eDubRelativePressure:
          value = ToDisplay(set.relative[i].x, GasRelativePressure_T::Instance());
          break;
        case eDubAbsolutePressure:
          value = i < set.absolute.size() ? ToDisplay(set.absolute[i].x, GasPressure_T::Instance()) : 0;
          break;
        case eDubQuantity:
          value = ToDisplay(set.relative[i].y, GasAmountAdsorbed_T::Instance());
          break;
        case eDubLogQuantity:
          value = i < fit.logQuantity.size() ? fit.logQuantity[i] : 0;
          break;
        case eDubTransformedPressure:
          value = i < fit.transformedX.size() ? fit.transformedX[i] : 0;
          break;
        case eDubDistribution:
          value = i < fit.distribution.size() ? fit.distribution[i] * perLength : 0;
          break;
        case eDubWidth:
          value = i < fit.widths.size() ? fit.widths[i] * length : 0;
          break;
        default:
          continue;
      }
      values[column].push_back(value);
    }
  }
  return values;
}

// Pages.

bool CDubininReportType::IsErrorOutput(int output) const { return GetEntryKind(output) == eErrorPage; }

CReportDataItemBase* CDubininReportType::BuildOutputPage(int output, CReportModel& model, CReportTypeData* page,
                                                         const GADList& dataSets, CReportDataItemBase* previous) {
  const EKind kind = GetEntryKind(output);
  if (kind == eRadushkevichTable) return BuildTable(eRadushkevich, model, page, dataSets, previous);
  if (kind == eAstakhovTable) return BuildTable(eAstakhov, model, page, dataSets, previous);
  return BuildPlot(kind, model, page, dataSets, previous);
}

CReportDataItemBase* CDubininReportType::BuildTable(EMethod method, CReportModel& model, CReportTypeData* page,
                                                    const GADList& /*dataSets*/, CReportDataItemBase* previous) {
  const bool astakhov = method == eAstakhov;
  CReportOptionsTable heading(page, previous, MakeTitle(astakhov ? eAstakhovTable : eRadushkevichTable), kReportLeft,
                              kReportRight, model);
  heading.SetNarrowMode();
  heading.SetCenterValues();
  previous = heading.GetItem();
  const SDubininAnalysis* result = GetResult(0);
  const std::vector<std::vector<double>> columns = GenerateColumns(method);
  if (!result || columns.empty()) {
    heading.AddRow(CStr(), text::DubininTooFewPoints);
    return previous;
  }
  const SDubininFit& fit = astakhov ? result->astakhov : result->radushkevich;
  const SDataSet& set = *dataSets_[0];
  const CStr plusMinus(text::PlusMinus);
  const auto number = [](const wchar_t* format) { return Format(format, DecimalPoint()); };
  // "value ± error", or the value alone where the points in range give no errors.
  const auto withError = [&](double value, double error) {
    const std::optional<double> defined = fit.ErrorOf(error);
    return defined ? CStr(number(L"%0.6f %s %0.6f") % value % plusMinus % *defined) : CStr(number(L"%0.6f") % value);
  };
  CReportOptionsTable summary(page, previous, CStr(), kReportLeft, kReportRight, model);
  summary.AddLabelIdRow(text::DubininSlopeLabel, withError(fit.slope, fit.slopeError));
  summary.AddLabelIdRow(text::DubininInterceptLabel,
                        withError(ToDisplay(fit.intercept, GasLogAmountAdsorbed_T::Instance()), fit.interceptError));
  AddCorrelationRow(summary, text::DubininCorrelationLabel, 6, fit.DefinedCorrelation());
  const SDubininRange& range = ranges_[method];
  summary.AddLabelIdRow(astakhov ? text::DubininAstakhovRangeLabel : text::DubininRadushkevichRangeLabel,
                        number(L"%0.6f %s %0.6f") % range.lower % CStr(text::RangeTo) % range.upper);
  summary.AddBlankRow();
  summary.AddLabelIdRow(text::DubininEnergyLabel,
                        number(L"%0.6f %s") % fit.characteristicEnergy % CStr(text::KilojoulePerMole));
  summary.AddLabelIdRow(text::DubininCapacityLabel, number(L"%0.6f %s") %
                                                        ToDisplay(fit.capacity, GasAmountAdsorbed_T::Instance()) %
                                                        Label(GasAmountAdsorbed_T::Instance()));
  summary.AddLabelIdRow(text::DubininVolumeLabel,
                        withError(fit.microporeVolume, fit.microporeVolumeError) + L" " + CStr(text::VolumeUnitText));
  summary.AddLabelIdRow(text::DubininAreaLabel, number(L"%0.6f %s") % fit.surfaceArea % CStr(text::AreaUnitText));
  summary.AddBlankRow();
  summary.AddLabelIdRow(text::DubininAffinityLabel, number(L"%0.5f") % set.affinity);
  if (astakhov) {
    summary.AddYesNo(text::DubininComputeExponentLabel, computeExponent_);
    summary.AddLabelIdRow(text::DubininExponentLabel, number(L"%0.4f") % fit.exponent);
  }
  summary.AddBlankRow();
  summary.AddFixed(text::DubininDensityLabel, 7, set.densityFactor);
  summary.AddLabelIdRow(text::DubininCrossSectionLabel,
                        number(L"%0.3f %s") % set.crossSection % CStr(text::SquareNanometre));
  if (astakhov) {
    const CStr length = Label(SmallLength_T::Instance());
    summary.AddBlankRow();
    summary.AddLabelIdRow(text::DubininWidthsHeading, L" ");
    summary.AddLabelIdRow(text::DubininMeanWidthLabel,
                          number(L"%0.6f %s") % ToDisplay(fit.meanWidth, SmallLength_T::Instance()) % length);
    summary.AddLabelIdRow(text::DubininMaximumLabel, number(L"%0.6f %s") %
                                                         ToDisplay(fit.maximum, SmallLength_Inv_T::Instance()) %
                                                         Label(DifferentialVolume_T::Instance()));
    summary.AddLabelIdRow(text::DubininModalWidthLabel,
                          number(L"%0.6f %s") % ToDisplay(fit.modalWidth, SmallLength_T::Instance()) % length);
  }
  previous = summary.GetItem();

  const CDUBColumnArray kinds = astakhov ? columns_ : columns_.RadushkevichColumns();
  std::vector<int> shown;
  for (int column = 0; column < CDUBColumnArray::kCount; ++column) {
    if (kinds.GetKind(column) != eDubNone) shown.push_back(column);
  }
  CReportStdTable table(page, previous, CStr(), static_cast<int>(shown.size()), kReportLeft, kReportRight, model);
  static constexpr std::array<int, 8> kDecimals{6, 9, 5, 4, 4, 7, 6, 6};
  for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
    const int kind = kinds.GetKind(shown[index]);
    STableColumnInfo* info = table.AddColumn(index, MakeColumnHeader(kind, fit.exponent));
    if (!info) continue;
    info->SetAlignMode2();
    if (kind != eDubTransformedPressure) info->SetFixedDecimals(kDecimals[kind]);
    for (double value : columns[shown[index]]) {
      if (kind == eDubTransformedPressure) {
        table.AddString(index, Format(L"%0.7g", DecimalPoint()) % value);
      } else {
        table.AddNumber(index, TidyValue(value));
      }
    }
  }
  return table.GetItem();
}

CReportDataItemBase* CDubininReportType::BuildPlot(EKind kind, CReportModel& model, CReportTypeData* page,
                                                   const GADList& dataSets, CReportDataItemBase* previous) {
  const SDubininAnalysis* result = GetResult(0);
  if (!result) return AddTextInsteadOfGraph(page, CStr(text::DubininTooFewPoints), previous);
  const bool distribution = kind == eDistributionPlot;
  const bool astakhov = kind != eRadushkevichPlot;
  const CPlotData& options = distribution ? distributionPlot_ : static_cast<const CPlotData&>(transformPlot_);
  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(MakeTitle(kind));
  const CStr length = Label(SmallLength_T::Instance());
  const double exponent = astakhov ? SampleExponent() : 2;
  CRSGraphAxisData* xAxis = graph->AddAxis(distribution ? CStr(LoadFormat(text::DubininWidthAxis) % length)
                                                        : CStr(LoadFormat(text::DubininTransformedAxis) %
                                                               Label(GasInvRelativePressure_T::Instance()) % exponent),
                                           EAxisKind::X, kXAxisId);
  const double xFactor = distribution ? ToDisplay(1, SmallLength_T::Instance()) : 1;
  SetAxisRange(*xAxis, options.autoX, options.lower.x * xFactor, options.upper.x * xFactor, true);
  ApplyAxisSettings(*xAxis, true);
  CRSGraphAxisData* yAxis = graph->AddAxis(
      distribution ? CStr(LoadFormat(text::DubininDistributionAxis) % Label(DifferentialVolume_T::Instance()))
                   : CStr(text::DubininLogQuantityAxis),
      EAxisKind::Y, kYAxisId);
  // A fixed range is in the unit of the points: per length for the distribution, and the logarithm of the quantity in
  // the user's unit for the Dubinin plots, whose points lie lower by the logarithm of the unit's factor.
  const auto yDisplay = [distribution](double y) {
    return distribution ? y * ToDisplay(1, SmallLength_Inv_T::Instance())
                        : ToDisplay(y, GasLogAmountAdsorbed_T::Instance());
  };
  SetAxisRange(*yAxis, options.autoY, yDisplay(options.lower.y), yDisplay(options.upper.y), false);
  if (!distribution && options.autoY) yAxis->SetTickFlags(true, true);
  ApplyAxisSettings(*yAxis, false);

  const int count = options.overlay ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  const double length1 = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  for (int i = 0; i < count; ++i) {
    const GAD& set = *dataSets.GetAt(i);
    const CStr field = set.GetSample() ? set.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
    CStr name = field;
    if (i > 0) {
      CStr file = set.GetFileSpec().GetFileName();
      if (HasFailed(i)) file = CStr(text::FailedDataSetPrefix) + file;
      name = LoadFormat(text::OverlayCurveLegend) % file % field;
    }
    const SDubininAnalysis* own = GetResult(i);
    const SDubininFit* fit = own ? (astakhov ? &own->astakhov : &own->radushkevich) : nullptr;
    if (distribution) {
      std::vector<CKQPoint> points;
      for (size_t k = 0; fit && k < fit->widths.size(); ++k)
        points.emplace_back(fit->widths[k] * length1, fit->distribution[k] * perLength);
      AddStyledCurve(*graph, model, name, points, i, options, kYAxisId);
      continue;
    }
    // The points outside the fit are drawn faded, those in it in the full colour, with the fitted line.
    std::vector<CKQPoint> unused;
    std::vector<CKQPoint> used;
    for (size_t k = 0; fit && k < fit->transformedX.size(); ++k) {
      const CKQPoint point{fit->transformedX[k], ToDisplay(fit->logQuantity[k], GasLogAmountAdsorbed_T::Instance())};
      (fit->used[k] ? used : unused).push_back(point);
    }
    CPlotData pointsOnly;
    pointsOnly.drawCurve = false;
    CRSGraphCurveData* curve = AddStyledCurve(*graph, model, name, unused, i, pointsOnly, kYAxisId);
    curve->SetColor(BlendColorTowardGray(CurveColorForIndex(i), 0.4F));
    if (i != 0) curve->SetMarker(CurveMarkerForIndex(i + 1));
    const auto [x, y] = AddPointColumns(model, used);
    CRSGraphCurveData* fitted = curve->AddSubCurve(x, y);
    fitted->SetGraphType(EGraphType::Points);
    fitted->SetColor(CurveColorForIndex(i));
    fitted->SetMarker(ECurveMarker::Circle);
    fitted->SetName(name);
    fitted->Show();
    if (fit && fit->usedCount > 0 && fit->IsValid()) {
      CRSGraphOverlayData* line = graph->AddLineOverlay(
          fit->slope, ToDisplay(fit->intercept, GasLogAmountAdsorbed_T::Instance()), kXAxisId, kYAxisId);
      line->SetColor(CurveColorForIndex(i));
    }
  }
  graph->UpdateAxes();
  return graph;
}

// Options listing and validation.

CReportDataItemBase* CDubininReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                        CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  CReportOptionsTable list(show, page, previous, CStr(text::DubininTitle), kReportLeft, kReportRight, model);
  list.AddYesNo(text::DubininAstakhovOption, astakhov_);
  list.AddYesNo(text::DubininRadushkevichOption, radushkevich_);
  if (astakhov_) {
    list.AddYesNo(text::DubininComputeExponentLabel, computeExponent_);
    if (!computeExponent_) list.AddFixed(text::DubininExponentLabel, 4, fixedExponent_);
  }
  const auto range = [](const SDubininRange& r) {
    return CStr(Format(L"%0.6f - %0.6f", DecimalPoint()) % r.lower % r.upper);
  };
  list.AddLabelIdRow(text::DubininRadushkevichRangeLabel, range(ranges_[eRadushkevich]));
  list.AddLabelIdRow(text::DubininAstakhovRangeLabel, range(ranges_[eAstakhov]));
  list.AddFixed(text::HkRangeFrom, 9, GetPressureRange().GetFrom());
  list.AddFixed(text::HkRangeTo, 9, GetPressureRange().GetTo());
  list.AddBlankRow();
  list.AddRow(CStr(text::DubininAffinityLabel), L" ");
  for (unsigned short i = 0; i < gases_.GetCount() && !gases_.GetAt(i).GetName().IsEmpty(); ++i)
    list.AddRow(gases_.GetAt(i).GetName(), Format(L"%9.5f", DecimalPoint()) % gases_.GetAt(i).GetValue(0));
  list.AddBlankRow();
  list.AddYesNoText(CStr(text::DubininTablesOption) + L":", items_[0]);
  list.AddYesNoText(CStr(text::DubininPlotsOption) + L":", items_[1]);
  if (astakhov_) list.AddYesNoText(CStr(text::DubininDistributionOption) + L":", items_[2]);
  previous = list.GetItem();
  if (items_[0]) {
    CReportOptionsTable columns(show, page, previous, CStr(text::ColumnsHeading), kReportLeft, kReportRight, model);
    for (int column = 0; column < CDUBColumnArray::kCount; ++column)
      columns.AddRow(LoadFormat(text::ColumnNumberLabel) % (column + 1),
                     columns_.GetKind(column) == eDubNone ? CStr(text::OverlayNone)
                                                          : MakeColumnHeader(columns_.GetKind(column), 2));
    previous = columns.GetItem();
  }
  if (items_[1])
    previous = transformPlot_.AddAxisRangeTable(page, model, previous, GasInvRelativePressure_T::Instance(),
                                                GasLogAmountAdsorbed_T::Instance(), CStr(text::DubininPlotsOption),
                                                true, true, show);
  if (astakhov_ && items_[2])
    previous = distributionPlot_.AddAxisRangeTable(page, model, previous, SmallLength_T::Instance(),
                                                   DifferentialVolume_T::Instance(),
                                                   CStr(text::DubininDistributionOption), true, true, show);
  return previous;
}

bool CDubininReportType::RangeCheckWarns() const {
  const auto decades = [](const SDubininRange& range) {
    const auto log = [](double x) { return x > 0 ? std::log10(x) : 1e-9; };
    return log(range.upper) - log(range.lower);
  };
  return decades(ranges_[0]) < 2 || decades(ranges_[1]) < 2;
}

bool CDubininReportType::FailsValidation(const GADList&) { return RangeCheckWarns(); }

CReportDataItemBase* CDubininReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                              const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  return AddValidationRows(page, model, GetDisplayName(),
                           {{CStr(text::DubininRangeCheck), RangeCheckWarns(), CStr(text::DubininRangeVerdict),
                             CStr(text::DubininRangeComment)}},
                           previous);
}

// The older program's record.

void CDubininReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr& adsorptive) {
  const size_t b = kLegacyBlock;
  // The record holds 1/β; a value not above 0 names no coefficient and leaves the table as it is.
  const double inverse = LegacyFloat(record, b);
  if (inverse > 0) gases_.Set(adsorptive, 1 / inverse, 0);
  const int method = LegacyByte(record, b + 4);
  if (method == 0 || method == 2) astakhov_ = true;
  if (method == 1 || method == 2) radushkevich_ = true;
  computeExponent_ = LegacyByte(record, b + 5) != 0;
  fixedExponent_ = LegacyFloat(record, b + 6);
  items_[0] = LegacyByte(record, b + 10) != 0;
  for (int column = 0; column < CDUBColumnArray::kCount; ++column)
    columns_.SetKind(column, LegacyByte(record, b + 11 + column));
  items_[1] = LegacyByte(record, b + 17) != 0;
  items_[2] = LegacyByte(record, b + 37) != 0;
  if (b + 57 <= record.size()) distributionPlot_.ImportOldOptions(LegacyPlotOptions(record.subspan(b + 37, 20)));
  items_[3] = LegacyByte(record, 43) != 0;
  legacyColumnCount_ = 6;
}

CStr CDubininReportType::GetInteractiveCaption(int index) {
  if (index == 0) return CStr(text::DubininRadushkevichCaption);
  if (index == 1) return CStr(text::DubininAstakhovCaption);
  return {};
}
