// The calculation of the BJH and Dollimore-Heal distributions, their totals, and the columns and curves made of them.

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

// Calculation.

bool CBJHBaseReportType::UsesPoint(int index, int pointCount, int adsorptionCount, int desorptionCount) const {
  return IsAdsorption() ? index < adsorptionCount : index >= pointCount - desorptionCount;
}

const SPoreSizeDistribution* CBJHBaseReportType::GetDistribution(int dataSet) const {
  if (dataSet < 0 || dataSet >= kDataSetCount) return nullptr;
  return distributions_[dataSet].get();
}

bool CBJHBaseReportType::CalculateData(const GADList& dataSets, int count) {
  count = StartDataSets(count);
  if (count == 0) return false;
  for (auto& distribution : distributions_) distribution.reset();
  for (int index = 0; index < count; ++index) {
    const GAD* dataSet = dataSets.GetAt(index);
    headings_.Head(*this, dataSets, index);
    if (!dataSet || !PrepareDataSet(*dataSet, index)) {
      if (!FailDataSet(index, TextId::None)) return false;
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
  // Widening the pressure range cannot help a sample that was never desorbed, so say what is missing.
  if (!IsAdsorption() && !dataSet.HasDesorptionPoints()) {
    AddError(LoadFormat(text::BjhNoDesorptionBranch) % GetMethodText());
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
  headings_.NoteSuccess(*this);
  distributions_[index] = std::move(distribution);
  return true;
}

double CBJHBaseReportType::PoreDiameterAt(double relativePressure, const CStr& adsorptive) const {
  const double factor = adsorptives_.Find(adsorptive).GetValue(0);
  return 2 * (thickness_.Thickness(relativePressure) - factor / std::log(relativePressure));
}

DPoreVolume CBJHBaseReportType::GetTotalPoreVolume() const {
  return ValueOf<DPoreVolume>(GetDistribution(0), &SPoreSizeDistribution::TotalVolume);
}

DSurfaceArea CBJHBaseReportType::GetTotalPoreArea() const {
  return ValueOf<DSurfaceArea>(GetDistribution(0), &SPoreSizeDistribution::TotalArea);
}

std::optional<DPoreSize> CBJHBaseReportType::GetAveragePoreDiameter() const {
  const SPoreSizeDistribution* distribution = GetDistribution(0);
  const std::optional<double> diameter = distribution ? distribution->AverageDiameter() : std::nullopt;
  if (!diameter) return std::nullopt;
  return DPoreSize(*diameter);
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
    // A row lies between two sizes. Summed from the largest pores, its cumulative value is the one at its smaller
    // size, which takes in the row itself, as a row of computed intervals does; the first size opens no row.
    const auto perRow = [this](std::vector<double> cumulative) {
      if (!GetCumulativeFromSmallest() && !cumulative.empty()) cumulative.erase(cumulative.begin());
      return cumulative;
    };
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
          values = perRow(table.cumulativeVolume);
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
          values = perRow(table.cumulativeArea);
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
    if (cumulative) {
      // Each sum stands at the boundary below which, or above which, its pores lie.
      for (const SPoreInterval& interval : distribution->Reported())
        x.push_back(distribution->CumulativeDiameter(interval));
    } else {
      x = Of(*distribution, &SPoreInterval::meanDiameter);
    }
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
