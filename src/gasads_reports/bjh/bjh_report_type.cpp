#include "gasads_reports/bjh/bjh_report_type.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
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

namespace {

constexpr int kGraphHeight = 650;
constexpr int kLongestPath = 54;
/// Where an old short record keeps the BJH options.
constexpr size_t kLegacyBlock = 132;

// The summary report's flags of the two branches.
constexpr int kSummaryAdsorption = 3;
constexpr int kSummaryDesorption = 4;

CUnitsList PoreUnits() { return SmallLength_T::Instance().Combine(BJHPoreDim_T::Instance()); }
CUnitsList PerPoreUnits() { return SmallLength_Inv_T::Instance().Combine(BJHPoreDim_Inv_T::Instance()); }
double ToDisplay(double value, const CUnitsList& units) { return GetBaseUnits().ToDisplay(value, units); }
CStr Label(const CUnitsType& kind, bool label = true) { return GetBaseUnits().GetUnitsLabel(kind, label); }
CStr Dimension() { return Label(BJHPoreDim_T::Instance()); }

/// The pore dimension as a word inside a phrase.
CStr DimensionWord() {
  CStr word = Dimension();
  return word.MakeLower();
}

CStr SampleField(const GAD& dataSet) {
  const CGasAdsSample* sample = dataSet.GetSample();
  return sample ? sample->GetSampleInfo().GetFieldValue(1) : CStr();
}

CStr SampleBaseName(const GAD& dataSet) { return dataSet.GetFileSpec().GetBaseName(); }

/// The interval values of the reported intervals, one for each.
template <class Member>
std::vector<double> Of(const SPoreSizeDistribution& distribution, Member member, double factor = 1) {
  std::vector<double> values;
  for (const SPoreInterval& interval : distribution.Reported()) values.push_back(interval.*member * factor);
  return values;
}

std::vector<double> Scaled(std::vector<double> values, double factor) {
  for (double& value : values) value *= factor;
  return values;
}

}  // namespace

CStr GetColumnKindName(int kind) {
  const bool inPhrase = kind == eMeanDiameter || kind == eDiameterInterval;
  return LoadFormat(static_cast<TextId>(static_cast<int>(text::ColumnKindNone) + kind)) %
         (inPhrase ? DimensionWord() : Dimension());
}

void BJHColumnArray::SetDefaults() {
  kinds_ = {eDiameterInterval,       eMeanDiameter,    eIncrementalVolume,
            eCumulativeVolumeColumn, eIncrementalArea, eCumulativeAreaColumn};
}

CBJHBaseReportType::CBJHBaseReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                       const SReportIdentity& identity)
    : CReportType(manager, path, mode, identity) {}

CBJHBaseReportType::CBJHBaseReportType(CCoordSubset* parent, const SReportIdentity& identity)
    : CReportType(parent, identity) {}

// Options.

void CBJHBaseReportType::SetDefaults() {
  CReportType::SetDefaults();
  thickness_.SetDefaults();
  items_ = {true, true, true, false, false, false, false, false};
  derivative_ = false;
  cumulativeDirection_ = 0;
  columnMode_ = eIntervals;
  correction_ = eFilmRing;
  minPoreSize_ = 17;
  maxPoreSize_ = 3000;
  fraction_ = 0;
  fixedSizes_.SetDefaults();
  columns_.SetDefaults();
  adsorptives_.SetDefaults();
  adsorptives_.Set(L"N2", 9.53, 0);
  adsorptives_.Set(L"Ar", 10.44, 0);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    plots_[plot].SetDefaults();
    plots_[plot].quantity = static_cast<std::uint16_t>(plot + 2);
  }
  GetPressureRange().Set(0.1, 0.995, true);
}

bool CBJHBaseReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  const bool dh = !IsBJH();
  in.Read(thickness_.selection, thickness_.halsey, thickness_.harkinsJura);
  if (dh || version >= 4) {
    in.Read(thickness_.carbonBlack, thickness_.broekhoffDeBoer, thickness_.userDefined);
  } else {
    thickness_.carbonBlack.SetDefaults();
    thickness_.broekhoffDeBoer.SetDefaults();
    thickness_.userDefined.SetDefaults();
  }
  if (dh || version >= 5) {
    in.Read(thickness_.krukJaroniecSayari);
  } else {
    thickness_.krukJaroniecSayari.SetDefaults();
  }
  in.Read(minPoreSize_, maxPoreSize_);
  if (!dh || version >= 7) in.Read(fraction_);
  for (bool& item : items_) in.Read(AsFlag16(item));
  in.Read(columnMode_);
  if (dh || version >= 2) in.Read(AsFlag16(derivative_));
  correction_ = eFilmRing;
  if ((dh && version >= 7) || (!dh && version >= 5)) in.Read(correction_);
  cumulativeDirection_ = 0;
  if ((dh && version >= 2) || (!dh && version >= 6)) in.Read(cumulativeDirection_);
  in.Read(fixedSizes_, adsorptives_, columns_);
  for (int plot = 0; plot < kPlotCount; ++plot) {
    in.Read(plots_[plot]);
    if (plots_[plot].quantity < 2 || plots_[plot].quantity > 8)
      plots_[plot].quantity = static_cast<std::uint16_t>(plot + 2);
  }
  if (dh || version >= 3) {
    in.Read(GetPressureRange());
  } else {
    GetPressureRange().Set(0.1, 0.995, true);
  }
  if ((dh && version <= 2) || (!dh && version >= 3 && version <= 6)) {
    std::array<std::uint16_t, 8> kinds{};
    in.Read(kinds);
    for (int plot = 0; plot < kPlotCount; ++plot) {
      if (kinds[plot] >= 1 && kinds[plot] <= 6) plots_[plot].quantity = static_cast<std::uint16_t>(kinds[plot] + 1);
    }
  }
  if (!in.Good()) return false;
  if (IsBJH()) {
    CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A,
                             GetOptionCode() == report_id::BjhAdsorption ? kSummaryAdsorption : kSummaryDesorption,
                             items_[7]);
  }
  return true;
}

bool CBJHBaseReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  out.Write(thickness_.selection, thickness_.halsey, thickness_.harkinsJura, thickness_.carbonBlack,
            thickness_.broekhoffDeBoer, thickness_.userDefined, thickness_.krukJaroniecSayari, minPoreSize_,
            maxPoreSize_, fraction_);
  for (const bool item : items_) out.Write(AsFlag16(item));
  out.Write(columnMode_, AsFlag16(derivative_), correction_, cumulativeDirection_, fixedSizes_, adsorptives_, columns_);
  for (const CBJHPlotData& plot : plots_) out.Write(plot);
  return out.Write(GetPressureRange());
}

void CBJHBaseReportType::SetReportFlag(int index, bool on) {
  if (index >= 0 && index < kItemCount) items_[index] = on;
}

void CBJHBaseReportType::SetPoreSizeRange(double minimum, double maximum) {
  minPoreSize_ = minimum;
  maxPoreSize_ = maximum;
}

SPoreSizeOptions CBJHBaseReportType::GetCalculationOptions(const CStr& adsorptive, double densityFactor) const {
  SPoreSizeOptions options;
  if (!IsBJH()) {
    options.method = EPoreSizeMethod::DollimoreHeal;
  } else if (correction_ == eKelvin) {
    options.method = EPoreSizeMethod::BjhKelvin;
  } else if (correction_ == eKrukJaroniecSayari) {
    options.method = EPoreSizeMethod::BjhKelvinCorrected;
  } else {
    options.method = EPoreSizeMethod::BjhFilmCorrected;
  }
  options.propertyFactor = adsorptives_.Find(adsorptive).GetValue(0);
  options.radiusFraction = GetFraction();
  options.densityFactor = densityFactor;
  options.minPoreSize = minPoreSize_;
  options.maxPoreSize = maxPoreSize_;
  options.cumulativeFromSmallest = GetCumulativeFromSmallest();
  options.smoothedDerivatives = derivative_;
  return options;
}

// Calculation.

bool CBJHBaseReportType::UsesPoint(int index, int pointCount, int adsorptionCount, int desorptionCount) const {
  return IsAdsorption() ? index < adsorptionCount : index >= pointCount - desorptionCount;
}

void CBJHBaseReportType::ResetErrors() {
  CReportType::ResetErrors();
  lastSampleNote_.Empty();
  lastSuccessNote_.Empty();
  announcedOverlays_.clear();
}

void CBJHBaseReportType::AddNote(const CStr& text, CStr& last) {
  if (text == last) return;
  AddError(text);
  last = text;
}

const SPoreSizeDistribution* CBJHBaseReportType::GetDistribution(int dataSet) const {
  if (dataSet < 0 || dataSet >= kDataSetCount) return nullptr;
  return distributions_[dataSet].get();
}

bool CBJHBaseReportType::CalculateData(const GADList& dataSets, int count) {
  count = StartDataSets(*this, count, failed_, errorPage_);
  if (count == 0) return false;
  for (auto& distribution : distributions_) distribution.reset();
  for (int index = 0; index < count; ++index) {
    const GAD* dataSet = dataSets.GetAt(index);
    if (index == 0) {
      AddNote(CStr(text::ReportedSampleHeading), lastSampleNote_);
    } else {
      const CStr name =
          CStr(text::OverlaySampleHeading) + (dataSet ? dataSet->GetFileSpec().GetCompactPath(kLongestPath) : CStr());
      if (std::find(announcedOverlays_.begin(), announcedOverlays_.end(), name) == announcedOverlays_.end()) {
        AddError(CStr(text::DataSetSeparator));
        AddError(name);
        if (announcedOverlays_.size() < kDataSetCount - 1) announcedOverlays_.push_back(name);
      }
    }
    if (!dataSet || !PrepareDataSet(*dataSet, index)) {
      failed_[index] = true;
      errorPage_ = true;
      if (index == 0) return false;
    }
  }
  return true;
}

bool CBJHBaseReportType::PrepareDataSet(const GAD& dataSet, int index) {
  // Each sample is calculated with its own copy of the report's options; a sample without one has none.
  const auto* own = dynamic_cast<const CBJHBaseReportType*>(dataSet.GetReportType(GetOptionCode()));
  if (!own) {
    AddError(LoadFormat(text::NoOptionsForDataSet) % GetMethodText());
    return false;
  }
  PointTable table;
  dataSet.GetPoints(table, 1, GetOptionCode(), own->GetPressureRange(),
                    IsAdsorption() ? GAD::Adsorption : GAD::Desorption, false);
  const std::vector<CKQPoint> points(table.begin(), table.end());
  if (!own->GetThickness().Selected()) {
    AddError(LoadFormat(text::NoThicknessCurve) % GetMethodText());
    return false;
  }
  const CThicknessSet& thickness = own->GetThickness();
  const SPoreSizeOptions options =
      own->GetCalculationOptions(dataSet.GetAnalysisGas(), dataSet.GetValue(GAD::DensityFactor));
  auto distribution = std::make_unique<SPoreSizeDistribution>(PoreSizeDistributionOfBranch(
      points, IsAdsorption(), [&thickness](double p) { return thickness.Thickness(p); }, options));

  for (EPoreSizeFault fault : distribution->faults) {
    switch (fault) {
      case EPoreSizeFault::KelvinPressure:
        AddError(text::KelvinPressureFault);
        break;
      case EPoreSizeFault::InversePressureDiameter:
        AddError(text::InversePressureDiameterFault);
        break;
      case EPoreSizeFault::InversePressureExponent:
        AddError(text::InversePressureExponentFault);
        break;
      case EPoreSizeFault::MeanDiameter:
        AddError(text::MeanDiameterFault);
        break;
    }
  }
  switch (distribution->failure) {
    case EPoreSizeFailure::None:
      break;
    case EPoreSizeFailure::TooFewPoints:
      AddError(LoadFormat(text::BjhTooFewPoints) % GetMethodText() % GetBranchText());
      return false;
    case EPoreSizeFailure::NoMonotonicPoints:
      AddError(LoadFormat(text::BjhNoMonotonicPoints) % GetMethodText() % GetBranchText() % GetMethodText());
      return false;
    default: {
      switch (distribution->failure) {
        case EPoreSizeFailure::PropertyFactor:
          AddError(LoadFormat(text::BjhPropertyFactor) % dataSet.GetAnalysisGas());
          break;
        case EPoreSizeFailure::DensityFactor:
          AddError(text::BjhDensityFactor);
          break;
        case EPoreSizeFailure::NoInterval:
          AddError(LoadFormat(text::BjhNoInterval) % GetMethodText());
          break;
        default:
          AddError(LoadFormat(text::BjhNoIntervalInRange) % GetMethodText());
          break;
      }
      AddError(LoadFormat(index == 0 ? text::BjhSampleFailed : text::BjhOverlayFailed) % GetMethodText());
      return false;
    }
  }
  AddNote(CStr(text::DataSetWithoutProblems), lastSuccessNote_);
  distributions_[index] = std::move(distribution);
  return true;
}

double CBJHBaseReportType::PoreDiameterAt(double relativePressure, const CStr& adsorptive) const {
  const double factor = adsorptives_.Find(adsorptive).GetValue(0);
  return 2 * (thickness_.Thickness(relativePressure) - factor / std::log(relativePressure));
}

DPoreVolume CBJHBaseReportType::GetTotalPoreVolume() const {
  const SPoreSizeDistribution* distribution = GetDistribution(0);
  return DPoreVolume(distribution ? distribution->TotalVolume() : 0);
}

DSurfaceArea CBJHBaseReportType::GetTotalPoreArea() const {
  const SPoreSizeDistribution* distribution = GetDistribution(0);
  return DSurfaceArea(distribution ? distribution->TotalArea() : 0);
}

DPoreSize CBJHBaseReportType::GetAveragePoreDiameter() const {
  const SPoreSizeDistribution* distribution = GetDistribution(0);
  return DPoreSize(distribution ? distribution->AverageDiameter() : 0);
}

void CBJHBaseReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  const SPoreSizeDistribution* distribution = GetDistribution(dataSet);
  if (!distribution) return;
  for (const SPoreInterval& interval : distribution->Reported()) {
    series.x.push_back(interval.lowerDiameter);
    series.y.push_back(interval.volume);
  }
}

// Columns and curves.

std::vector<std::vector<double>> CBJHBaseReportType::FillColumns() {
  const SPoreSizeDistribution* distribution = GetDistribution(0);
  if (!distribution || distribution->Reported().size() < 2) {
    AddError(LoadFormat(text::BjhFewIntervals) % GetMethodText());
    return {};
  }
  const CUnitsList pore = PoreUnits();
  const double perPore = ToDisplay(1, PerPoreUnits());
  std::vector<std::vector<double>> columns(BJHColumnArray::kCount);
  if (columnMode_ == eFixedSizes) {
    std::vector<double> sizes;
    for (const CFixedPoreData& size : fixedSizes_) sizes.push_back(size.GetValue());
    const SFixedSizePoreTable table = PoreSizesAtFixedSizes(*distribution, sizes);
    for (int column = 0; column < BJHColumnArray::kCount; ++column) {
      std::vector<double>& values = columns[column];
      switch (columns_.GetKind(column)) {
        case eMeanDiameter:
          values = Scaled(table.midpoints, ToDisplay(1, pore));
          break;
        case eIncrementalVolume:
          values = table.volume;
          break;
        case eCumulativeVolumeColumn:
          values = table.cumulativeVolume;
          break;
        case eVolumePerDiameterColumn:
          values = Scaled(table.volumePerDiameter, perPore);
          break;
        case eVolumePerLogDiameterColumn:
          values = table.volumePerLogDiameter;
          break;
        case eIncrementalArea:
          values = table.area;
          break;
        case eCumulativeAreaColumn:
          values = table.cumulativeArea;
          break;
        case eAreaPerDiameterColumn:
          values = Scaled(table.areaPerDiameter, perPore);
          break;
        case eAreaPerLogDiameterColumn:
          values = table.areaPerLogDiameter;
          break;
        case eRelativePressureColumn:
          values = table.pressure;
          break;
        case eDiameterInterval:
          values = Scaled(table.sizes, ToDisplay(1, pore));
          break;
        default:
          break;
      }
    }
    return columns;
  }
  for (int column = 0; column < BJHColumnArray::kCount; ++column) {
    std::vector<double>& values = columns[column];
    switch (columns_.GetKind(column)) {
      case eMeanDiameter:
        values = Of(*distribution, &SPoreInterval::meanDiameter, ToDisplay(1, pore));
        break;
      case eIncrementalVolume:
        values = Of(*distribution, &SPoreInterval::volume);
        break;
      case eCumulativeVolumeColumn:
        values = Of(*distribution, &SPoreInterval::cumulativeVolume);
        break;
      case eVolumePerDiameterColumn:
        values = Of(*distribution, &SPoreInterval::volumePerDiameter, perPore);
        break;
      case eVolumePerLogDiameterColumn:
        values = Of(*distribution, &SPoreInterval::volumePerLogDiameter);
        break;
      case eIncrementalArea:
        values = Of(*distribution, &SPoreInterval::area);
        break;
      case eCumulativeAreaColumn:
        values = Of(*distribution, &SPoreInterval::cumulativeArea);
        break;
      case eAreaPerDiameterColumn:
        values = Of(*distribution, &SPoreInterval::areaPerDiameter, perPore);
        break;
      case eAreaPerLogDiameterColumn:
        values = Of(*distribution, &SPoreInterval::areaPerLogDiameter);
        break;
      case eRelativePressureColumn:
        // Each interval at the pressure where the step that opened it began.
        values = Of(*distribution, &SPoreInterval::upperPressure);
        break;
      case eDiameterInterval:
        values = Of(*distribution, &SPoreInterval::upperDiameter, ToDisplay(1, pore));
        values.push_back(ToDisplay(distribution->Reported().back().lowerDiameter, pore));
        break;
      default:
        break;
    }
  }
  return columns;
}

std::vector<CKQPoint> CBJHBaseReportType::CurveValues(int curveType, int dataSet) const {
  const SPoreSizeDistribution* distribution = GetDistribution(dataSet);
  if (HasFailed(0) || HasFailed(dataSet) || !distribution || distribution->Reported().empty()) return {};
  const CUnitsList pore = PoreUnits();
  const double perPore = ToDisplay(1, PerPoreUnits());
  std::vector<double> x;
  std::vector<double> y;
  if (columnMode_ == eFixedSizes) {
    std::vector<double> sizes;
    for (const CFixedPoreData& size : fixedSizes_) sizes.push_back(size.GetValue());
    const SFixedSizePoreTable table = PoreSizesAtFixedSizes(*distribution, sizes);
    const bool cumulative = curveType == 0 || curveType == 3;
    x = cumulative ? table.sizes : table.midpoints;
    const std::array<const std::vector<double>*, 6> ys{&table.cumulativeVolume,     &table.volumePerDiameter,
                                                       &table.volumePerLogDiameter, &table.cumulativeArea,
                                                       &table.areaPerDiameter,      &table.areaPerLogDiameter};
    y = *ys[std::clamp(curveType, 0, 5)];
  } else {
    const bool cumulative = curveType == 0 || curveType == 3;
    x = cumulative ? Of(*distribution, &SPoreInterval::lowerDiameter) : Of(*distribution, &SPoreInterval::meanDiameter);
    switch (curveType) {
      case 0:
        y = Of(*distribution, &SPoreInterval::cumulativeVolume);
        break;
      case 1:
        y = Of(*distribution, &SPoreInterval::volumePerDiameter);
        break;
      case 2:
        y = Of(*distribution, &SPoreInterval::volumePerLogDiameter);
        break;
      case 3:
        y = Of(*distribution, &SPoreInterval::cumulativeArea);
        break;
      case 4:
        y = Of(*distribution, &SPoreInterval::areaPerDiameter);
        break;
      default:
        y = Of(*distribution, &SPoreInterval::areaPerLogDiameter);
        break;
    }
  }
  const double yFactor = curveType == 1 || curveType == 4 ? perPore : 1;
  std::vector<CKQPoint> points;
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) points.emplace_back(ToDisplay(x[i], pore), y[i] * yFactor);
  return points;
}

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

int CBJHBaseReportType::CountEarlierEntries(int output) const {
  const int kind = GetEntryKind(GetReportEntry(output));
  int count = 0;
  for (int earlier = 0; earlier < output; ++earlier) count += GetEntryKind(GetReportEntry(earlier)) == kind;
  return count;
}

CStr CBJHBaseReportType::GetOutputTitle(int output) const {
  const CStr title = MakeTitle(GetEntryKind(GetReportEntry(output)));
  return NumberedTitle(title, CountEarlierEntries(output));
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

CReportDataItemBase* CBJHBaseReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                     const GADList& dataSets, CReportDataItemBase* previous) {
  if (!page) return previous;
  previous = AddValidationWarning(dataSets, page, previous);
  const int entry = GetReportEntry(output);
  if (entry == kErrorEntry && output == 0) return DoError(page, model, previous);
  if (dataSets.GetCount() == 0) {
    ReportNoDataError();
    return previous;
  }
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
    CRSGraphCurveData* curve = graph.GetCurve(index);
    if (!curve) return;
    CDataSetColumn* x = curve->GetXDataSet();
    CDataSetColumn* y = curve->GetYDataSet();
    if (!x || !y) return;
    x->Clear();
    y->Clear();
    for (const CKQPoint& point : points) {
      x->AddDouble(point.x);
      y->AddDouble(point.y);
    }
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

// Options listing and validation.

bool CBJHBaseReportType::WantsOverlays() const {
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (GetReportFlag(plot + 1) && plots_[plot].overlaySelection == eOverlaySamples) return true;
  }
  return false;
}

void CBJHBaseReportType::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryAdsorption, selected);
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryDesorption, selected);
}

CReportDataItemBase* CBJHBaseReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                        CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  CStr name = Label(BJHPoreDim_T::Instance(), false);
  name.MakeLower();  // Inside a phrase.
  const CStr length = Label(SmallLength_T::Instance());
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  if (const Equation* equation = thickness_.Selected()) equation->AddCoefficientRows(list);
  AddLabelledValue(list, LoadFormat(text::MinimumPoreLabel) % name, GetMinPoreSize());
  AddLabelledValue(list, LoadFormat(text::MaximumPoreLabel) % name, GetMaxPoreSize());
  if (IsBJH()) list.AddRow(CStr(text::FractionOptionLabel), Format(L"%8.2f", DecimalPoint()) % fraction_);
  list.AddYesNo(text::SmoothedDerivativesLabel, derivative_);
  list.AddRow(CStr(text::CumulativeFromLabel),
              GetCumulativeFromSmallest() ? CStr(text::FromSmallestPores) : CStr(text::FromLargestPores));
  list.AddBlankRow();
  list.AddRow(L" ", CStr(text::PropertyFactorsHeading));
  list.AddRow(CStr(text::AdsorptiveColumnLabel), LoadFormat(text::PropertyFactorColumn) % length);
  for (unsigned short i = 0; i < adsorptives_.GetCount(); ++i) {
    const AdsData& entry = adsorptives_.GetAt(i);
    if (entry.IsFree()) continue;
    list.AddRow(entry.GetName(),
                Format(L"%9.5f", DecimalPoint()) % ToDisplay(entry.GetValue(0), SmallLength_T::Instance()));
  }
  list.AddBlankRow();
  const TextId tableName = IsBJH() ? text::BjhTabularReportName : text::DhTabularReportName;
  list.AddYesNo(tableName, GetReportFlag(0));
  for (int plot = 0; plot < kPlotCount; ++plot)
    list.AddYesNoText(GetOverlayName(plots_[plot].quantity), GetReportFlag(plot + 1));
  previous = list.GetItem();

  if (GetReportFlag(0)) {
    CReportOptionsTable table(show, page, previous, CStr(tableName), kReportLeft, kReportRight, model);
    table.AddRow(CStr(text::ReportAtLabel), columnMode_ == eFixedSizes ? CStr(LoadFormat(text::ReportAtFixed) % name)
                                                                       : CStr(text::ReportAtIntervals));
    table.AddRow(CStr(text::ColumnsHeading), L" ");
    for (int column = 0; column < BJHColumnArray::kCount; ++column) {
      table.AddRow(LoadFormat(text::ColumnNumberLabel) % (column + 1), GetColumnKindName(columns_.GetKind(column)));
    }
    if (columnMode_ == eFixedSizes) fixedSizes_.PrintToValueList(table);
    previous = table.GetItem();
  }
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (!GetReportFlag(plot + 1)) continue;
    const CBJHPlotData& options = plots_[plot];
    CUnitsList xUnits = PoreUnits();
    previous = options.AddAxisRangeTable(page, model, previous, xUnits, options.GetUnits(),
                                         GetOverlayName(options.quantity), false, false, show);
    CReportOptionsTable overlay(show, page, previous, GetOverlayName(options.quantity) + CStr(text::OverlaySuffix),
                                kReportLeft, kReportRight, model);
    overlay.AddRow(CStr(text::OverlayLabel), GetOverlayName(options.overlaySelection));
    previous = overlay.GetItem();
  }
  return previous;
}

bool CBJHBaseReportType::CheckHighPressure(const GADList& dataSets) const {
  const GAD* sample = dataSets.GetAt(0);
  if (!sample) return false;
  PointTable points;
  sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), IsAdsorption() ? GAD::Adsorption : GAD::Desorption,
                    false);
  if (points.IsEmpty()) return false;
  // The highest pressure reached, whichever end of the branch it lies at.
  double highest = 0;
  for (const CKQPoint& point : points) highest = std::max(highest, point.x);
  return highest < 0.95;
}

bool CBJHBaseReportType::CheckMonolayerRange(const GADList& dataSets) const {
  const GAD* sample = dataSets.GetAt(0);
  if (!sample || !IsAdsorption()) return false;
  PointTable points;
  sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), GAD::Adsorption, false);
  return std::any_of(points.begin(), points.end(),
                     [](const CKQPoint& point) { return point.x >= 0.40 && point.x <= 0.45; });
}

bool CBJHBaseReportType::FailsValidation(const GADList& dataSets) {
  return CheckHighPressure(dataSets) || CheckMonolayerRange(dataSets) || minPoreSize_ < 17 ||
         thickness_.selection == Equation::eCarbonBlack;
}

std::vector<SValidationRow> CBJHBaseReportType::ValidationRows(const GADList& dataSets) const {
  std::vector<SValidationRow> rows;
  const GAD* sample = dataSets.GetAt(0);
  PointTable points;
  if (sample)
    sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(),
                      IsAdsorption() ? GAD::Adsorption : GAD::Desorption, false);
  if (!points.IsEmpty()) {
    rows.push_back({CStr(text::HighPressureCheck), CheckHighPressure(dataSets),
                    LoadFormat(text::HighPressureVerdict) % GetMethodText(), CStr(text::HighPressureComment)});
    if (IsAdsorption())
      rows.push_back({CStr(text::MonolayerRangeCheck), CheckMonolayerRange(dataSets), CStr(text::MonolayerRangeVerdict),
                      CStr(text::MonolayerRangeComment)});
  }
  const EUnit unit = GetBaseUnits().GetActiveUnitId(BJHPoreDim_T::Instance());
  const TextId dimension = unit == EUnit::PoreWidth    ? text::UnitWidthName
                           : unit == EUnit::PoreRadius ? text::UnitRadiusName
                                                       : text::UnitDiameterName;
  rows.push_back({LoadFormat(text::MinimumPoreLabel) % CStr(dimension), minPoreSize_ < 17,
                  CStr(text::MinimumPoreVerdict), CStr(text::MinimumPoreComment)});
  rows.push_back({CStr(text::CarbonBlackCheck), thickness_.selection == Equation::eCarbonBlack,
                  CStr(text::CarbonBlackVerdict), CStr(text::CarbonBlackComment)});
  return rows;
}

CReportDataItemBase* CBJHBaseReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                              const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  return AddValidationRows(page, model, GetDisplayName(), ValidationRows(dataSets), previous);
}

// Take-overs of the older program's records.

void CBJHBaseReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  if (!IsBJH()) return;
  const size_t b = kLegacyBlock;
  const bool harkins = LegacyByte(record, b) == 1;
  thickness_.selection = harkins ? Equation::eHarkinsJura : Equation::eHalsey;
  if (harkins) {
    thickness_.harkinsJura.Coefficient(0) = LegacyFloat(record, b + 1);
    thickness_.harkinsJura.Coefficient(1) = LegacyFloat(record, b + 5);
    thickness_.harkinsJura.Coefficient(2) = LegacyFloat(record, b + 9);
  } else {
    thickness_.halsey.Coefficient(0) = LegacyFloat(record, b + 5);
    thickness_.halsey.Coefficient(1) = LegacyFloat(record, b + 1);
    thickness_.halsey.Coefficient(2) = LegacyFloat(record, b + 9);
  }
  minPoreSize_ = LegacyFloat(record, b + 14);
  maxPoreSize_ = LegacyFloat(record, b + 18);
  fraction_ = LegacyFloat(record, b + 22);
  if (LegacyByte(record, b + 26) != 0) items_[0] = true;
  if (LegacyByte(record, b + 27) == 1) importMessage_ += CStr(text::LegacyBjhNote);
  const int first = LegacyByte(record, b + 30);
  columns_.SetKind(0, first == 10 ? eDiameterInterval : first);
  for (int column = 1; column < BJHColumnArray::kCount; ++column)
    columns_.SetKind(column, LegacyByte(record, b + 30 + column));
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const size_t offset = b + 36 + 20 * plot;
    if (offset + 20 > record.size()) break;
    if (record[offset] != 0) items_[plot + 1] = true;
    plots_[plot].ImportLegacy(record.subspan(offset, 20));
  }
  if (LegacyByte(record, 33) != 0) items_[7] = true;
  columnMode_ = eIntervals;
}

void CBJHBaseReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  if (!IsBJH()) return;
  minPoreSize_ = LegacyFloat(record, 8350);
  maxPoreSize_ = LegacyFloat(record, 8354);
  const bool harkins = LegacyByte(record, 8358) == 0;
  thickness_.selection = harkins ? Equation::eHarkinsJura : Equation::eHalsey;
  if (harkins) {
    thickness_.harkinsJura.Coefficient(0) = LegacyFloat(record, 8360);
    thickness_.harkinsJura.Coefficient(1) = LegacyFloat(record, 8364);
    thickness_.harkinsJura.Coefficient(2) = LegacyFloat(record, 8368);
  } else {
    thickness_.halsey.Coefficient(0) = -LegacyFloat(record, 8364);
    thickness_.halsey.Coefficient(1) = LegacyFloat(record, 8360);
    thickness_.halsey.Coefficient(2) = LegacyFloat(record, 8368);
  }
  items_[0] = true;
  items_[7] = true;
  static constexpr std::array<size_t, 6> kAdsorption{8472, 8478, 8482, 8474, 8476, 8480};
  static constexpr std::array<size_t, 6> kDesorption{8486, 8490, 8494, 8484, 8488, 8492};
  const auto& offsets = IsAdsorption() ? kAdsorption : kDesorption;
  for (int plot = 0; plot < kPlotCount; ++plot) items_[plot + 1] = LegacyShort(record, offsets[plot]) != 0;
  columnMode_ = eIntervals;
}

// The four types.

namespace {

template <class Type>
std::unique_ptr<CReportTypeBase> Make(CCoordSubset* parent) {
  return std::make_unique<Type>(parent);
}

}  // namespace

#define BJH_TYPE(Class, Id, Title, Name, Extra, Method, Branch)                                                        \
  SReportIdentity Class::Identity() { return {EOption::GasAdsReports, report_id::Id, text::Title, text::Name, true}; } \
  Class::Class(CFileManager* manager, const CFileSpec& path, EAccessMode mode)                                         \
      : CBJHBaseReportType(manager, path, mode, Identity()) {                                                          \
    SetDefaults();                                                                                                     \
    Load();                                                                                                            \
  }                                                                                                                    \
  Class::Class(CCoordSubset* parent) : CBJHBaseReportType(parent, Identity()) {                                        \
    SetDefaults();                                                                                                     \
    Load();                                                                                                            \
  }                                                                                                                    \
  std::unique_ptr<CReportTypeBase> Class::CreateInstance(CCoordSubset* parent) const { return Make<Class>(parent); }   \
  TextId Class::GetExtraTextId() const { return text::Extra; }                                                         \
  TextId Class::GetMethodTextId() const { return text::Method; }                                                       \
  TextId Class::GetBranchTextId() const { return text::Branch; }

BJH_TYPE(CBJHAdReportType, BjhAdsorption, BjhAdsorptionTitle, BjhAdsorptionName, BjhAdsorptionExtra, BjhMethod,
         BjhAdsorptionBranch)
BJH_TYPE(CBJHDesReportType, BjhDesorption, BjhDesorptionTitle, BjhDesorptionName, BjhDesorptionExtra, BjhMethod,
         BjhDesorptionBranch)
BJH_TYPE(CDHAdReportType, DhAdsorption, DhAdsorptionTitle, DhAdsorptionName, DhAdsorptionExtra, DhMethod,
         DhAdsorptionBranch)
BJH_TYPE(CDHDesReportType, DhDesorption, DhDesorptionTitle, DhDesorptionName, DhDesorptionExtra, DhMethod,
         DhDesorptionBranch)
