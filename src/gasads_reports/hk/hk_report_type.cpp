#include "gasads_reports/hk/hk_report_type.h"

#include <algorithm>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/pore_distribution.h"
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
#include "texts/python_reports.h"
#include "texts/units.h"
#include "units/base_units.h"

namespace {

constexpr int kSummaryFlag = 5;
/// Where the option block of an old record of the layout with the micropore methods keeps the Horvath-Kawazoe options.
constexpr size_t kLegacyBlock = 156;
/// The row of the solid "Other", which old records' solids take.
constexpr int kOtherRow = 5;

double ToDisplay(double value, const CUnitsType& kind) { return GetBaseUnits().ToDisplay(value, kind); }
CStr Label(const CUnitsType& kind) { return GetBaseUnits().GetUnitsLabel(kind); }

SHKMaterial MaterialOf(const CPhysParameter& row) {
  return {row.diameter, row.zeroEnergyDistance, row.density, row.polarizability, row.susceptibility};
}

/// The dispersion constants of the solid with the gas and of the gas with itself, erg·cm⁶.
constexpr double kElectronRestEnergy = 8.183e-7;
double SolidGasConstant(const CPhysParameter& solid, const CPhysParameter& gas) {
  return 6 * kElectronRestEnergy * solid.polarizability * gas.polarizability /
         (solid.polarizability / solid.susceptibility + gas.polarizability / gas.susceptibility);
}
double GasGasConstant(const CPhysParameter& gas) {
  return 1.5 * kElectronRestEnergy * gas.susceptibility * gas.polarizability;
}

CStr Scientific(const wchar_t* format, double value, const CStr& unit = CStr()) {
  return Format(format, DecimalPoint()) % value % unit;
}

constexpr SReportIdentity kIdentity{EOption::MicroporeReports, report_id::HorvathKawazoe, text::HorvathKawazoeTitle,
                                    text::HkName, true};
constexpr SReportTypeRow kRow{kIdentity,
                              317,
                              L"HKReportType",
                              L"Horvath-Kawazoe Reports",
                              text::HkExtra,
                              5,
                              CHorvathKawazoe::kEditorForm,
                              CHorvathKawazoe::kInteractiveForm};

}  // namespace

void HKColumnArray::SetDefaults() {
  kinds_ = {eHKAbsolutePressure, eHKRelativePressure, eHKQuantity, eHKWidth, eHKCumulativeVolume, eHKVolumePerWidth};
}

void HKPlotData::SetDefaults() {
  CPlotData::SetDefaults();
  overlaySelection = eHKNoOverlay;
  plotType = eHKCumulative;
}

CUnitsList HKPlotData::GetUnits() const {
  if (plotType == eHKCumulative) return Volume_T::Instance();
  if (plotType == eHKDifferential) return DifferentialVolume_T::Instance();
  return InvalidUnits_T::Instance();
}

// The report type.

const SReportTypeRow& CHorvathKawazoe::Row() { return kRow; }

void CHorvathKawazoe::SetDefaults() {
  CReportType::SetDefaults();
  items_ = {true, true, true, false};
  reserved_ = 0;
  selection_ = eComputed;
  entered_ = 3.49e-43;
  geometry_ = 0;
  chengYang_ = false;
  params_.SetDefaults();
  columns_.SetDefaults();
  for (int plot = 0; plot < kPlotCount; ++plot) {
    plots_[plot].SetDefaults();
    plots_[plot].plotType = plot == 0 ? eHKCumulative : eHKDifferential;
  }
  GetPressureRange().Set(1e-9, 0.18, true);
  smoothed_ = false;
}

bool CHorvathKawazoe::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  if (version == 1) {
    // The oldest form: the solid's two sizes and the interaction parameter, then the gases' sizes by name.
    double solidDiameter = 0;
    double solidDistance = 0;
    double interaction = 0;
    in.Read(solidDiameter, solidDistance, interaction);
    for (bool& item : items_) in.Read(AsFlag16(item));
    in.Read(reserved_, columns_);
    AdsParameters gases;
    in.Read(gases);
    in.Read(plots_[0], plots_[1]);
    selection_ = eEntered;
    entered_ = interaction * 1e-43;
    geometry_ = 0;
    chengYang_ = false;
    params_.SetDefaults();
    params_.SelectAdsorbent(kOtherRow);
    params_.GetAdsorbent(kOtherRow).diameter = solidDiameter;
    params_.GetAdsorbent(kOtherRow).zeroEnergyDistance = solidDistance;
    for (unsigned short i = 0; i < gases.GetCount(); ++i) {
      const AdsData& gas = gases.GetAt(i);
      const int row = gas.IsFree() ? -1 : params_.FindAdsorptive(gas.GetName());
      if (row < 0) continue;
      params_.GetAdsorptive(row).diameter = gas.GetValue(0);
      params_.GetAdsorptive(row).zeroEnergyDistance = gas.GetValue(1);
    }
    GetPressureRange().SetDefaults();
    smoothed_ = false;
  } else {
    for (bool& item : items_) in.Read(AsFlag16(item));
    in.Read(reserved_, selection_, entered_, geometry_, AsFlag16(chengYang_), params_, columns_, plots_[0], plots_[1]);
    if (version == 3 || version == 4) {
      std::array<std::uint16_t, 4> kinds{};
      in.Read(kinds);
      for (int plot = 0; plot < kPlotCount; ++plot)
        plots_[plot].plotType = kinds[plot + 1] == 2 ? eHKDifferential : eHKCumulative;
    }
    if (version >= 3) {
      in.Read(GetPressureRange());
    } else {
      GetPressureRange().SetDefaults();
    }
    smoothed_ = false;
    if (version >= 4) in.Read(AsFlag16(smoothed_));
  }
  if (!in.Good()) return false;
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (plots_[plot].plotType < 2 || plots_[plot].plotType > 7)
      plots_[plot].plotType = plot == 0 ? eHKCumulative : eHKDifferential;
  }
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, kSummaryFlag, items_[3]);
  return true;
}

bool CHorvathKawazoe::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  for (const bool item : items_) out.Write(AsFlag16(item));
  out.Write(reserved_, selection_, entered_, geometry_, AsFlag16(chengYang_), params_, columns_, plots_[0], plots_[1],
            GetPressureRange());
  return out.Write(AsFlag16(smoothed_));
}

EHKGeometry CHorvathKawazoe::GetGeometry() const {
  return geometry_ <= 2 ? static_cast<EHKGeometry>(geometry_) : EHKGeometry::Slit;
}

void CHorvathKawazoe::SetInteraction(int selection, double entered) {
  selection_ = static_cast<std::uint16_t>(selection);
  entered_ = entered;
}

void CHorvathKawazoe::SetReportFlag(int index, bool on) {
  if (index >= 0 && index < 4) items_[index] = on;
}

double CHorvathKawazoe::InteractionParameter(const CStr& adsorptive) const {
  return selection_ == eEntered ? entered_ : params_.ComputeInteractionParameter(adsorptive);
}

void CHorvathKawazoe::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryFlag, selected);
}

bool CHorvathKawazoe::WantsOverlays() const {
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (items_[plot + 1] && plots_[plot].overlaySelection == eHKOverlaySamples) return true;
  }
  return false;
}

// Calculation.

const CHorvathKawazoe::SDataSet* CHorvathKawazoe::DataSet(int index) const {
  return index >= 0 && index < kDataSetCount ? dataSets_[index].get() : nullptr;
}

const SHKWidths* CHorvathKawazoe::GetResult(int dataSet) const {
  const SDataSet* set = DataSet(dataSet);
  return set && set->widths.valid && !HasFailed(dataSet) ? &set->widths : nullptr;
}

const std::vector<CKQPoint>& CHorvathKawazoe::GetPoints(int dataSet, bool absolute) const {
  static const std::vector<CKQPoint> kNone;
  const SDataSet* set = DataSet(dataSet);
  return set ? (absolute ? set->absolute : set->relative) : kNone;
}

bool CHorvathKawazoe::CalculateData(const GADList& dataSets, int count) {
  count = StartDataSets(count);
  if (count == 0) return false;
  for (auto& set : dataSets_) set.reset();
  for (auto& model : models_) model.reset();
  std::unique_ptr<CHKModel> sampleModel;
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    // Below each new heading the success is noted again.
    if (headings_.Head(*this, dataSets, index)) headings_.ForgetSuccess();
    // Each sample is calculated with its own copy of the options.
    const auto* own = dynamic_cast<const CHorvathKawazoe*>(dataSet.GetReportType(GetOptionCode()));
    auto set = std::make_unique<SDataSet>();
    set->densityFactor = dataSet.GetValue(GAD::DensityFactor);
    std::unique_ptr<CHKModel> model;
    if (own) {
      ReadAdsorptionPoints(dataSet, own->GetPressureRange(), set->relative, set->absolute);
      const CHKPhysicalParams& params = own->GetPhysicalParams();
      model = std::make_unique<CHKModel>(
          own->InteractionParameter(dataSet.GetAnalysisGas()), MaterialOf(params.GetAdsorbent(-1)),
          MaterialOf(params.GetAdsorptiveByName(dataSet.GetAnalysisGas())), dataSet.GetValue(GAD::AnalysisTemperature));
    }
    if (!own || set->relative.size() < 2 || !model->IsValid()) {
      dataSets_[index] = std::move(set);
      if (!FailDataSet(index, text::NoReportOfItsOwn, text::HkSampleNotUsable)) return false;
      continue;
    }
    if (own->GetChengYang()) {
      const SHKLangmuir langmuir = HorvathKawazoeLangmuirCapacity(set->relative);
      if (langmuir.failure != EHKLangmuirFailure::None) {
        AddError(langmuir.failure == EHKLangmuirFailure::TooFewPoints ? text::HkLangmuirTooFewPoints
                                                                      : text::HkLangmuirPoorFit);
        AddError(text::HkWithoutChengYang);
        errorPage_ = true;
      } else {
        set->langmuirCapacity = langmuir.capacity;
        if (langmuir.exceeded) {
          AddError(text::HkCapacityExceeded);
          AddError(text::HkCapacityExceededAdvice);
          errorPage_ = true;
        }
      }
    }
    set->widths = HorvathKawazoeWidths(set->relative, *model, GetGeometry(), set->densityFactor, set->langmuirCapacity,
                                       own->GetSmoothed());
    if (!set->widths.valid) {
      failed_[index] = true;
      if (index == 0) {
        errorPage_ = true;
        AddError(text::HkSampleNotUsable);
        dataSets_[index] = std::move(set);
        return false;
      }
    } else {
      headings_.NoteSuccess(*this);
    }
    if (index == 0) sampleModel = std::move(model);
    dataSets_[index] = std::move(set);
  }
  // The model curves are drawn from the sample's points in the other geometries.
  for (const HKPlotData& plot : plots_) {
    const int overlay = plot.overlaySelection;
    if (overlay < eHKSlitModel || overlay > eHKSphereModel || !sampleModel) continue;
    auto& model = models_[overlay - eHKSlitModel];
    if (model) continue;
    const SDataSet& sample = *dataSets_[0];
    model = std::make_unique<SHKWidths>(HorvathKawazoeWidths(sample.relative, *sampleModel,
                                                             static_cast<EHKGeometry>(overlay - eHKSlitModel),
                                                             sample.densityFactor, sample.langmuirCapacity, smoothed_));
  }
  return true;
}

DPressureRel CHorvathKawazoe::GetPressureAtMaximum() const {
  return ValueOf<DPressureRel>(GetResult(0), &SHKWidths::pressureAtMaximum);
}

DPoreVolume CHorvathKawazoe::GetMaximumVolume() const {
  return ValueOf<DPoreVolume>(GetResult(0), &SHKWidths::maximumVolume);
}

std::optional<DPoreWidth3> CHorvathKawazoe::GetMedianWidth() const {
  const SHKWidths* result = GetResult(0);
  if (!result || !result->medianWidth) return std::nullopt;
  return DPoreWidth3(*result->medianWidth);
}

void CHorvathKawazoe::AddMedianWidthRow(CReportOptionsTable& table, const SHKWidths& result) {
  if (result.medianWidth) {
    AddLabelledValueById(table, text::HkMedianWidthLabel, DPoreWidth3(*result.medianWidth));
  } else {
    table.AddLabelIdRow(text::HkMedianWidthLabel, CStr(text::HkNoMedianWidth));
  }
}

void CHorvathKawazoe::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  const SHKWidths* result = GetResult(dataSet);
  if (!result) return;
  std::vector<double> x = result->widths;
  std::vector<double> y = result->volumes;
  if (!CumulativeToIncremental(y)) return;
  series.x.insert(series.x.end(), x.begin(), x.end());
  series.y.insert(series.y.end(), y.begin(), y.end());
}

// Columns, curves and titles.

std::vector<std::vector<double>> CHorvathKawazoe::GenerateColumns() const {
  const SHKWidths* result = GetResult(0);
  if (!result || result->widths.size() < 2) return {};
  const std::vector<CKQPoint>& relative = GetPoints(0);
  const std::vector<CKQPoint>& absolute = GetPoints(0, true);
  const double length = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  std::vector<std::vector<double>> columns(HKColumnArray::kCount);
  for (int column = 0; column < HKColumnArray::kCount; ++column) {
    std::vector<double>& values = columns[column];
    for (size_t i = 0; i < result->widths.size(); ++i) {
      switch (columns_.GetKind(column)) {
        case eHKRelativePressure:
          values.push_back(ToDisplay(relative[i].x, GasRelativePressure_T::Instance()));
          break;
        case eHKAbsolutePressure:
          values.push_back(i < absolute.size() ? ToDisplay(absolute[i].x, GasPressure_T::Instance()) : 0);
          break;
        case eHKQuantity:
          values.push_back(ToDisplay(relative[i].y, GasAmountAdsorbed_T::Instance()));
          break;
        case eHKWidth:
          values.push_back(result->widths[i] * length);
          break;
        case eHKCumulativeVolume:
          values.push_back(result->volumes[i]);
          break;
        case eHKVolumePerWidth:
          values.push_back(result->derivatives[i] * perLength);
          break;
        default:
          break;
      }
    }
  }
  return columns;
}

std::vector<CKQPoint> CHorvathKawazoe::CurveValues(const SHKWidths* result, bool differential) const {
  std::vector<CKQPoint> points;
  if (!result) return points;
  const double length = ToDisplay(1, SmallLength_T::Instance());
  const double perLength = ToDisplay(1, SmallLength_Inv_T::Instance());
  for (size_t i = 0; i < result->widths.size(); ++i) {
    points.emplace_back(result->widths[i] * length,
                        differential ? result->derivatives[i] * perLength : result->volumes[i]);
  }
  return points;
}

int CHorvathKawazoe::GetSubReportCount() const {
  return CountOutputs(errorPage_, std::span(items_).first(kPlotCount + 1));
}

int CHorvathKawazoe::GetReportEntry(int output) const {
  return EntryOfOutput(errorPage_, std::span(items_).first(kPlotCount + 1), output, kErrorEntry);
}

CStr CHorvathKawazoe::GetOutputTitle(int output) const {
  const auto kindOf = [this](int entry) {
    if (entry == 0 || entry == kErrorEntry) return entry;
    const int type = plots_[entry - 1].plotType;
    return type == eHKCumulative ? 1 : type == eHKDifferential ? 2 : 0;
  };
  const int kind = kindOf(GetReportEntry(output));
  if (kind == kErrorEntry) return CStr(text::HorvathKawazoeTitle) + CStr(text::ErrorReportSuffix);
  static constexpr std::array<TextId, 3> kTitles{text::HkTabularTitle, text::HkCumulativePlotTitle,
                                                 text::HkDifferentialPlotTitle};
  return NumberedTitle(CStr(kTitles[kind]),
                       EarlierOutputsOfKind(output, [&](int other) { return kindOf(GetReportEntry(other)); }));
}

CStr CHorvathKawazoe::MakeColumnHeader(int kind) const {
  switch (kind) {
    case eHKRelativePressure:
      return LoadFormat(text::HkRelativePressureHeader) % Label(GasRelativePressure_T::Instance());
    case eHKAbsolutePressure:
      return LoadFormat(text::HkAbsolutePressureHeader) % Label(GasPressure_T::Instance());
    case eHKQuantity:
      return LoadFormat(text::HkQuantityHeader) % Label(GasAmountAdsorbed_T::Instance());
    case eHKWidth:
      return LoadFormat(text::HkWidthHeader) % Label(SmallLength_T::Instance());
    case eHKCumulativeVolume:
      return LoadFormat(text::HkCumulativeVolumeHeader) % CStr(text::VolumeUnitText);
    case eHKVolumePerWidth:
      return LoadFormat(smoothed_ ? text::HkSmoothedVolumePerWidthHeader : text::HkVolumePerWidthHeader) %
             Label(DifferentialVolume_T::Instance());
    default:
      return CStr();
  }
}

CStr CHorvathKawazoe::GeometryText() const {
  switch (GetGeometry()) {
    case EHKGeometry::Cylinder:
      return text::HkCylinderGeometry;
    case EHKGeometry::Sphere:
      return text::HkSphereGeometry;
    default:
      return text::HkSlitGeometry;
  }
}

CStr CHorvathKawazoe::Subtitle(bool withCompletion) const {
  const SDataSet* sample = DataSet(0);
  CStr subtitle = GeometryText();
  if (chengYang_ && sample && sample->langmuirCapacity) {
    subtitle += CStr(text::HkChengYangApplied);
    if (withCompletion && !sample->widths.completed)
      subtitle += L"\n" + CStr(LoadFormat(text::HkIncomplete) % Label(GasRelativePressure_T::Instance()));
  }
  return subtitle;
}

// Pages.

bool CHorvathKawazoe::IsErrorOutput(int output) const { return GetReportEntry(output) == kErrorEntry; }

CReportDataItemBase* CHorvathKawazoe::BuildOutputPage(int output, CReportModel& model, CReportTypeData* page,
                                                      const GADList& dataSets, CReportDataItemBase* previous) {
  const int entry = GetReportEntry(output);
  if (entry == 0) return BuildTable(model, page, dataSets, previous);
  return BuildPlot(entry - 1, model, page, dataSets, previous);
}

CReportDataItemBase* CHorvathKawazoe::BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                                 CReportDataItemBase* previous) {
  CReportOptionsTable heading(page, previous, CStr(text::HkTabularTitle), kReportLeft, kReportRight, model);
  heading.SetNarrowMode();
  heading.SetCenterValues();
  heading.AddRow(CStr(), Subtitle(false));
  if (chengYang_ && DataSet(0) && DataSet(0)->langmuirCapacity && !DataSet(0)->widths.completed)
    heading.AddRow(CStr(), LoadFormat(text::HkIncomplete) % Label(GasRelativePressure_T::Instance()));
  previous = heading.GetItem();
  const std::vector<std::vector<double>> columns = GenerateColumns();
  if (columns.empty()) {
    heading.AddRow(CStr(), text::HkTooFewPoints);
    return previous;
  }
  const SHKWidths& result = *GetResult(0);
  const SDataSet& sample = *DataSet(0);
  const GAD& gad = *dataSets.GetAt(0);
  const CHKPhysicalParams& params = params_;
  const CPhysParameter& solid = params.GetAdsorbent(-1);
  const CPhysParameter& gas = params.GetAdsorptiveByName(gad.GetAnalysisGas());
  const bool slit = GetGeometry() == EHKGeometry::Slit;

  CReportOptionsTable summary(page, previous, CStr(), kReportLeft, kReportRight, model);
  summary.AddFixed(text::HkMaximumVolumeLabel, 6, result.maximumVolume, CStr(text::VolumeUnitText));
  summary.AddFixed(text::HkPressureAtMaximumLabel, 9, result.pressureAtMaximum);
  AddMedianWidthRow(summary, result);
  summary.AddRow(CStr(text::HkPressureRangeLabel),
                 Format(L"%5.3e to %5.3e", DecimalPoint()) % sample.relative.front().x % sample.relative.back().x);
  if (chengYang_ && sample.langmuirCapacity)
    AddLabelledValueById(summary, text::HkLangmuirCapacityLabel, DVolumeAds(*sample.langmuirCapacity));
  summary.AddBlankRow();
  AddLabelledValueById(summary, text::HkGasDiameterLabel, DMolecularDiameter(gas.diameter));
  if (slit) AddLabelledValueById(summary, text::HkGasDistanceLabel, DMolecularDiameter(gas.zeroEnergyDistance));
  if (selection_ == eComputed) {
    summary.AddLabelIdRow(text::HkGasDensityLabel, Scientific(L"%0.3e %s", gas.density, CStr(text::PerSquareCm)));
    summary.AddLabelIdRow(text::HkGasConstantLabel, Scientific(L"%0.3e", GasGasConstant(gas)));
  }
  AddLabelledValueById(summary, text::HkSolidDiameterLabel, DMolecularDiameter(solid.diameter));
  if (slit) AddLabelledValueById(summary, text::HkSolidDistanceLabel, DMolecularDiameter(solid.zeroEnergyDistance));
  if (selection_ == eComputed) {
    summary.AddLabelIdRow(text::HkSolidDensityLabel, Scientific(L"%0.3e %s", solid.density, CStr(text::PerSquareCm)));
    summary.AddLabelIdRow(text::HkSolidConstantLabel, Scientific(L"%0.3e", SolidGasConstant(solid, gas)));
  } else {
    summary.AddLabelIdRow(text::HkInteractionLabel, Scientific(L"%0.2e %s", entered_, CStr(text::InteractionUnit)));
  }
  summary.AddBlankRow();
  summary.AddFixed(text::DensityFactorLabel, 7, sample.densityFactor);
  previous = summary.GetItem();

  static constexpr std::array<int, 7> kDecimals{6, 9, 5, 5, 3, 4, 4};
  CReportStdTable table(page, previous, CStr(), HKColumnArray::kCount, kReportLeft, kReportRight, model);
  for (int column = 0; column < HKColumnArray::kCount; ++column) {
    const int kind = columns_.GetKind(column);
    STableColumnInfo* info = table.AddColumn(column, MakeColumnHeader(kind));
    if (!info) continue;
    info->SetAlignMode2();
    info->SetFixedDecimals(kDecimals[kind]);
    if (kind == eHKNone) continue;
    for (double value : columns[column]) table.AddNumber(column, TidyValue(value));
  }
  return table.GetItem();
}

CReportDataItemBase* CHorvathKawazoe::BuildPlot(int plot, CReportModel& model, CReportTypeData* page,
                                                const GADList& dataSets, CReportDataItemBase* previous) {
  const SHKWidths* result = GetResult(0);
  if (!result || result->widths.size() < 2) return AddTextInsteadOfGraph(page, CStr(text::HkTooFewPoints), previous);
  const HKPlotData& options = plots_[plot];
  const bool differential = options.IsDifferential();
  const CStr length = Label(SmallLength_T::Instance());
  CReportGraphData* graph = AddPoreGraph(page, previous);
  graph->SetTitle(differential ? text::HkDifferentialPlotTitle : text::HkCumulativePlotTitle);
  graph->SetSubtitle(Subtitle(true));
  CRSGraphAxisData* xAxis = graph->AddAxis(LoadFormat(text::HkWidthAxis) % length, EAxisKind::X, kXAxisId);
  // The fixed ranges are stored in Å and in the internal unit of the quantity, and drawn in the user's units.
  const double lengthFactor = ToDisplay(1, SmallLength_T::Instance());
  SetAxisRange(*xAxis, options.autoX, options.lower.x * lengthFactor, options.upper.x * lengthFactor, true);
  ApplyAxisSettings(*xAxis, true);
  const CStr yTitle = differential
                          ? CStr(LoadFormat(smoothed_ ? text::HkSmoothedDifferentialAxis : text::HkDifferentialAxis) %
                                 Label(DifferentialVolume_T::Instance()))
                          : CStr(LoadFormat(text::HkCumulativeAxis) % CStr(text::VolumeUnitText));
  CRSGraphAxisData* yAxis = graph->AddAxis(yTitle, EAxisKind::Y, kYAxisId);
  const double yFactor = differential ? ToDisplay(1, SmallLength_Inv_T::Instance()) : 1;
  SetAxisRange(*yAxis, options.autoY, options.lower.y * yFactor, options.upper.y * yFactor, false);
  ApplyAxisSettings(*yAxis, false);

  const GAD& sample = *dataSets.GetAt(0);
  const auto fieldOf = [](const GAD& set) {
    return set.GetSample() ? set.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  };
  AddStyledCurve(*graph, model, fieldOf(sample), CurveValues(result, differential), 0, options, kYAxisId);
  const int overlay = options.overlaySelection;
  const HKPlotData lines;
  if (overlay == eHKOverlaySamples) {
    const int count = std::min(dataSets.GetCount(), kDataSetCount);
    for (int i = 1; i < count; ++i) {
      const GAD& other = *dataSets.GetAt(i);
      CStr name = other.GetFileSpec().GetFileName();
      if (HasFailed(i)) name = CStr(text::FailedDataSetPrefix) + name;
      AddStyledCurve(*graph, model, LoadFormat(text::OverlayCurveLegend) % name % fieldOf(other),
                     CurveValues(GetResult(i), differential), i, options, kYAxisId);
    }
  } else if (overlay == eHKCumulative || overlay == eHKDifferential) {
    const bool second = overlay == eHKDifferential;
    const CStr title = second ? CStr(LoadFormat(text::HkDifferentialAxis) % Label(DifferentialVolume_T::Instance()))
                              : CStr(LoadFormat(text::HkCumulativeAxis) % CStr(text::VolumeUnitText));
    CRSGraphAxisData* y2 = graph->AddAxis(title, EAxisKind::SecondY, kSecondYAxisId);
    SetAxisRange(*y2, true, 0, 0, false);
    ApplyAxisSettings(*y2, false);
    AddStyledCurve(*graph, model, second ? CStr(text::HkDifferentialOverlay) : CStr(text::HkCumulativeOverlay),
                   CurveValues(result, second), 1, lines, kSecondYAxisId);
  } else if (overlay >= eHKSlitModel && overlay <= eHKSphereModel) {
    static constexpr std::array<TextId, 3> kNames{text::HkSlitModel, text::HkCylinderModel, text::HkSphereModel};
    AddStyledCurve(*graph, model, CStr(kNames[overlay - eHKSlitModel]),
                   CurveValues(models_[overlay - eHKSlitModel].get(), differential), 1, lines, kYAxisId);
  } else if (overlay == eHKOverlayImported) {
    const CImportedPoreDataSetList* imported = FindImportedPoreData(sample);
    for (int k = 0; imported && k < static_cast<int>(imported->size()); ++k) {
      const CImportedPoreDataSet& set = (*imported)[k];
      CRSGraphCurveData* curve = AddPlotCurve(*graph, model, set.GetName(), kXAxisId, kYAxisId, k + 1, 0, false, 0);
      set.AddToCurve(*curve, SCurveKind::FromDifferential(differential ? 1 : 0), true, smoothed_);
    }
  }
  graph->UpdateAxes();
  return graph;
}

// Options listing and validation.

CReportDataItemBase* CHorvathKawazoe::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                     CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  static constexpr std::array<TextId, 3> kGeometries{text::HkSlitModel, text::HkCylinderModel, text::HkSphereModel};
  CReportOptionsTable list(show, page, previous, CStr(text::HorvathKawazoeTitle), kReportLeft, kReportRight, model);
  list.AddLabelIdRow(text::HkGeometryOption, CStr(kGeometries[static_cast<int>(GetGeometry())]));
  list.AddYesNo(text::HkChengYangOption, chengYang_);
  list.AddYesNo(text::HkSmoothedOption, smoothed_);
  list.AddBlankRow();
  list.AddFixed(text::HkRangeFrom, 9, GetPressureRange().GetFrom());
  list.AddFixed(text::HkRangeTo, 9, GetPressureRange().GetTo());
  list.AddBlankRow();
  const CStr length = Label(SmallLength_T::Instance());
  const auto rows = [&](TextId name, const CPhysParameter& row) {
    list.AddLabelIdRow(name, row.GetName());
    AddLabelledValueById(list, text::HkDiameterOption, DMolecularDiameter(row.diameter));
    list.AddLabelIdRow(
        text::HkDistanceOption,
        Format(L"%0.4f %s", DecimalPoint()) % ToDisplay(row.zeroEnergyDistance, SmallLength_T::Instance()) % length);
    if (selection_ != eComputed) return;
    list.AddLabelIdRow(text::HkPolarizabilityOption,
                       Scientific(L"%.3e %s", row.polarizability, CStr(text::UnitFreeSpaceVolume)));
    list.AddLabelIdRow(text::HkSusceptibilityOption,
                       Scientific(L"%.3e %s", row.susceptibility, CStr(text::UnitFreeSpaceVolume)));
    list.AddLabelIdRow(text::HkDensityOption, Scientific(L"%.2e %s", row.density, CStr(text::PerSquareCm)));
  };
  rows(text::HkAdsorbentOption, params_.GetAdsorbent(-1));
  rows(text::HkAdsorptiveOption, params_.GetAdsorptiveByName(params_.GetAdsorptiveName()));
  if (selection_ == eEntered) {
    list.AddBlankRow();
    list.AddLabelIdRow(text::HkInteractionLabel, Scientific(L"%.3e %s", entered_, CStr(text::InteractionUnit)));
  }
  list.AddBlankRow();
  const auto plotName = [](const HKPlotData& plot) {
    return plot.plotType == eHKCumulative     ? CStr(text::HkCumulativePlotOption)
           : plot.plotType == eHKDifferential ? CStr(text::HkDifferentialPlotOption)
                                              : CStr(L"Problem in HK Print.");
  };
  list.AddYesNo(text::HkTabularOption, items_[0]);
  for (int plot = 0; plot < kPlotCount; ++plot) list.AddYesNoText(plotName(plots_[plot]), items_[plot + 1]);
  previous = list.GetItem();
  if (items_[0]) {
    CReportOptionsTable columns(show, page, previous, CStr(text::HkTabularOption), kReportLeft, kReportRight, model);
    for (int column = 0; column < HKColumnArray::kCount; ++column) {
      const int kind = columns_.GetKind(column);
      columns.AddRow(LoadFormat(text::ColumnNumberLabel) % (column + 1),
                     kind == eHKNone ? CStr(text::OverlayNone) : MakeColumnHeader(kind));
    }
    previous = columns.GetItem();
  }
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (!items_[plot + 1]) continue;
    const HKPlotData& options = plots_[plot];
    previous = options.AddAxisRangeTable(page, model, previous, SmallLength_T::Instance(), options.GetUnits(),
                                         plotName(options), false, false, show);
    CReportOptionsTable overlay(show, page, previous, plotName(options) + CStr(text::OverlaySuffix), kReportLeft,
                                kReportRight, model);
    overlay.AddRow(CStr(text::OverlayLabel),
                   CStr(static_cast<TextId>(static_cast<int>(text::HkOverlayNone) + options.overlaySelection)));
    previous = overlay.GetItem();
  }
  return previous;
}

SValidationRow CHorvathKawazoe::ValidationRow(const GADList& dataSets, bool& hasPoints) const {
  PointTable points;
  if (const GAD* sample = dataSets.GetAt(0))
    sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), GAD::Adsorption, false);
  hasPoints = !points.IsEmpty();
  const bool warns = std::any_of(points.begin(), points.end(), [](const CKQPoint& point) { return point.x >= 0.1; });
  return {CStr(text::HkValidationCheck), hasPoints && warns, CStr(text::HkValidationVerdict),
          CStr(text::HkValidationComment)};
}

bool CHorvathKawazoe::FailsValidation(const GADList& dataSets) {
  bool hasPoints = false;
  return ValidationRow(dataSets, hasPoints).warns;
}

CReportDataItemBase* CHorvathKawazoe::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                           const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  bool hasPoints = false;
  const SValidationRow row = ValidationRow(dataSets, hasPoints);
  return AddValidationRows(page, model, GetDisplayName(), hasPoints ? std::vector{row} : std::vector<SValidationRow>{},
                           previous);
}

// The older program's record.

void CHorvathKawazoe::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr& adsorptive) {
  const size_t b = kLegacyBlock;
  const int row = params_.FindAdsorptive(adsorptive);
  if (row >= 0) {
    // An existing row keeps its own density, polarizability and susceptibility.
    params_.GetAdsorptive(row).diameter = LegacyFloat(record, b);
    params_.GetAdsorptive(row).zeroEnergyDistance = LegacyFloat(record, b + 4);
  } else {
    CPhysParameter gas;
    gas.SetName(adsorptive);
    gas.diameter = LegacyFloat(record, b);
    gas.zeroEnergyDistance = LegacyFloat(record, b + 4);
    params_.StoreAdsorptive(gas);
  }
  params_.SelectAdsorbent(kOtherRow);
  params_.GetAdsorbent(kOtherRow).diameter = LegacyFloat(record, b + 8);
  params_.GetAdsorbent(kOtherRow).zeroEnergyDistance = LegacyFloat(record, b + 12);
  geometry_ = 0;
  chengYang_ = false;
  selection_ = eEntered;
  entered_ = LegacyFloat(record, b + 16) * 1e-43;
  items_[0] = LegacyByte(record, b + 20) != 0;
  items_[1] = LegacyByte(record, b + 27) != 0;
  items_[2] = LegacyByte(record, b + 47) != 0;
  items_[3] = LegacyByte(record, 43) != 0;
  for (int column = 0; column < HKColumnArray::kCount; ++column) {
    const int code = LegacyByte(record, b + 21 + column);
    columns_.SetKind(column, code == 1 ? eHKAbsolutePressure : code == 2 ? eHKRelativePressure : code);
  }
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const size_t offset = b + 27 + 20 * plot;
    if (offset + 20 <= record.size()) plots_[plot].ImportOldOptions(LegacyPlotOptions(record.subspan(offset, 20)));
  }
}
