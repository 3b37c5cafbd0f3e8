#include "gasads_reports/temkin/temkin_report.h"

#include <cmath>

#include "chemisorption_reports/types/fit_report_type.h"
#include "gasads_reports/gad_list.h"
#include "numerics/isotherm_fits.h"
#include "report_model/script_data_series.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Temkin, text::TemkinReportTitle,
                                    text::TemkinReportName, true};
constexpr SLinearIsothermShape kShape{{{kIdentity, subset_type::GasTemkinReport, L"TemkinReportType", L"Temkin Reports",
                                        TextId::None, 2, CTemkinReportType::kEditorForm, 0},
                                       text::TemkinReportName,
                                       true},
                                      2,
                                      999,
                                      9999};
bool Within(double value, double lower, double upper) { return lower <= value && value <= upper; }

}  // namespace

const SLinearIsothermShape& CTemkinReportType::Row() { return kShape; }

SMethodPages CTemkinReportType::ChosenPages() const {
  return {reportSelected, temkinPlotSelected, temkinPlot.overlay, isothermPlotSelected, isothermPlot.overlay};
}

// Calculation.

bool CTemkinReportType::CalculateDataSet(const GAD& dataSet) {
  SResults& r = results_;
  r = SResults();
  ReadPointsInUserUnits(dataSet, r.points);
  const double monolayer = useMonolayerCapacity ? monolayerCapacity.GetDisplayValue() : 1;
  const double heat = useHeatOfAdsorption ? heatOfAdsorption.GetDisplayValue() : 1;
  const STemkinFit fit = FitTemkin(r.points, dataSet.GetValue(GAD::AnalysisTemperature), monolayer, heat);
  r.transformed = fit.transformed;
  if (!fit.IsFitted()) {
    // A pressure of 0 has no logarithm, as a negative one has none; too few points are told apart from either.
    AddError(CFitReportType::DescribeFailure(fit.status));
    return fit.status == EFitStatus::NoLine;
  }
  r.fit = fit.line;
  r.coefficient = fit.coefficient;
  r.coefficientError = fit.coefficientError;
  r.bindingConstant = fit.bindingConstant;
  r.bindingConstantError = fit.bindingConstantError;
  for (const CKQPoint& point : r.points) r.fitted.Add(CKQPoint(point.x, fit.QuantityAt(point.x)));
  return true;
}

void CTemkinReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  if (dataSet != 0 || !calculated_ || !results_.fit.valid) return;
  series.values.insert(series.values.end(), {results_.coefficient, results_.bindingConstant});
}

// The record.

void CTemkinReportType::SetOptionDefaults() {
  useMonolayerCapacity = useHeatOfAdsorption = false;
  monolayerCapacity.Value() = 1;
  heatOfAdsorption.Value() = 1;
  reportSelected = temkinPlotSelected = true;
  isothermPlotSelected = false;
  furtherFlags = {true, false, false};
  temkinPlot.SetDefaults();
  isothermPlot.SetDefaults();
}

bool CTemkinReportType::ReadOptions(ByteReader& in) {
  std::uint8_t version = 1;
  in.Read(version, AsFlag16(useMonolayerCapacity), monolayerCapacity, AsFlag16(useHeatOfAdsorption), heatOfAdsorption,
          AsFlag16(reportSelected), AsFlag16(temkinPlotSelected));
  if (in.Good()) in.Read(temkinPlot);
  // The y limits are those that the editor allows, from -M to M.
  const double lowestLn = DLnPressureAbs().GetMin();
  const double highestLn = DLnPressureAbs().GetMax();
  const double largestQuantity = DVolumeAds().GetMax();
  const CKQPoint& lower = temkinPlot.lower;
  const CKQPoint& upper = temkinPlot.upper;
  if (!monolayerCapacity.IsInRange() || !heatOfAdsorption.IsInRange() || !Within(lower.x, lowestLn, highestLn) ||
      !Within(upper.x, lowestLn, highestLn) || !Within(lower.y, -largestQuantity, largestQuantity) ||
      !Within(upper.y, -largestQuantity, largestQuantity)) {
    SetOptionDefaults();
  }
  isothermPlotSelected = false;
  if (version >= 2) in.Read(AsFlag16(isothermPlotSelected), isothermPlot);
  ReadFurtherFlags(in, version);
  return in.Good();
}

bool CTemkinReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  const std::uint8_t version = 3;
  return out.Write(version, AsFlag16(useMonolayerCapacity), monolayerCapacity, AsFlag16(useHeatOfAdsorption),
                   heatOfAdsorption, AsFlag16(reportSelected), AsFlag16(temkinPlotSelected), temkinPlot,
                   AsFlag16(isothermPlotSelected), isothermPlot, AsFlag16(furtherFlags[0]), AsFlag16(furtherFlags[1]),
                   AsFlag16(furtherFlags[2]), GetPressureRange());
}
