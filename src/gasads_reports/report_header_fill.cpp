#include "gasads_reports/report_header_fill.h"

#include "foundation/format.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/report_options.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/point_series_filter.h"
#include "samples/sample_information_base.h"
#include "texts/gas_reports.h"
#include "units/base_units.h"

namespace {

/// Reads the pressures up to a tenth of Po from a smoothed curve of pressure over the quantity per gram. False, and
/// the points as they were, when the start of the isotherm does not allow it.
bool SmoothLowPressures(const CGasAdsCollectedData& data, CPressureTable& points) {
  const CSampleInformationBase* information = data.GetSampleInfoPart();
  const double mass = information ? information->Mass.GetSampleMass() : 1;
  PointTable curve;
  points.MakePointTable(curve, CPressureData::AbsolutePressure, mass > 0 ? mass : 1);
  if (!CPointSeriesFilter().SmoothLowPressure(data.GetPo(), curve)) return false;
  for (int i = 0; i < points.GetCount() && i < curve.GetCount(); ++i)
    points[i][CPressureData::AbsolutePressure] = curve[i].x;
  return true;
}

}  // namespace

SReportCorrections GetReportCorrections(const GAD& set) {
  const CReportOptionsBase* options = set.GetSample() ? set.GetSample()->GetReportOptions() : nullptr;
  if (!options) options = set.GetReportOptions();
  const auto* gas = dynamic_cast<const CReportOptionsSubset*>(options);
  if (!gas) return {};
  return {gas->IsThermalTranspirationOn(), gas->GetTubeDiameter(), gas->IsLowPressureSmoothingOn()};
}

EReportHeaderError FillReportHeader(const CGasAdsCollectedData& data, GAD& set) {
  EReportHeaderError error = EReportHeaderError::None;
  auto report = [&error](EReportHeaderError found) {
    if (error == EReportHeaderError::None) error = found;
  };

  const CGasCollPressTable& collected = data.GetPressureTable();
  const int turn = data.GetPartCount();
  set.SetPointCounts(turn, collected.GetPointCount() - turn + (data.GetPoAndT().measuredPoFlag ? 0 : 1));
  const double temperature = data.GetPoAndTValue();
  set.SetValue(GAD::AnalysisTemperature, temperature);
  CPressureTable& points = set.SetPressureTable(collected.GetPoints());
  if (!(temperature > 0)) report(EReportHeaderError::NoTemperature);

  if (const CGasAdsAdsorptiveData* adsorptive = data.GetAdsorptivePart()) {
    // An adsorptive without a formula leaves the data set its nitrogen.
    if (!adsorptive->Formula.IsEmpty()) set.SetAnalysisGas(adsorptive->Formula);
    set.SetValue(GAD::DensityFactor,
                 adsorptive->GetDensityConversionFactor(temperature, data.GetCompressibilityData()));
    set.SetValue(GAD::CrossSection, adsorptive->CrossSectionalArea);
    set.SetValue(GAD::HardSphereDiameter, adsorptive->MolecularDiameter);
  }
  if (const CSampleInformationBase* information = data.GetSampleInfoPart()) {
    set.SetValue(GAD::SampleMass, information->Mass.GetSampleMass());
  }

  // The quantities stay those of the whole sample: the data set divides by the mass as it hands points out.
  if (!data.ConvertPressures(points) || !data.ReducePoints(-1, points)) report(EReportHeaderError::NotReduced);
  const SReportCorrections corrections = GetReportCorrections(set);
  if (corrections.thermalTranspiration) data.CorrectForThermalTranspiration(points, corrections.tubeDiameter);
  const bool smoothed = corrections.lowPressureSmoothing && SmoothLowPressures(data, points);
  if (corrections.lowPressureSmoothing && !smoothed) report(EReportHeaderError::SmoothingFailed);
  set.SetLowPressuresSmoothed(smoothed);

  for (CPressureData& point : points) {
    const double po = data.GetPoAndT().GetPoForGroup(point.option);
    if (po > 0) {
      point[CPressureData::RelativePressure] = point[CPressureData::AbsolutePressure] / po;
    } else {
      report(EReportHeaderError::NoPo);
    }
  }
  return error;
}

CStr GetReportHeaderErrorText(const CGasAdsCollectedData& data, EReportHeaderError error) {
  switch (error) {
    case EReportHeaderError::None:
      return {};
    case EReportHeaderError::NoTemperature: {
      DPoPress po;
      po.Value() = data.GetPo();
      return LoadFormat(text::NoAnalysisTemperature) % (po.GetEditText() + L" " + po.GetUnitsLabel());
    }
    case EReportHeaderError::SmoothingFailed:
      return LoadFormat(text::SmoothingFailed) % GetBaseUnits().GetUnitsLabel(GasRelativePressure_T::Instance(), true);
    case EReportHeaderError::NoPo:
      return text::PointPoUnknown;
    case EReportHeaderError::NotReduced:
      return text::PointsNotReduced;
  }
  return {};
}
