#include "gasads_reports/freundlich/freundlich_report.h"

#include <cmath>
#include <limits>

#include "gasads_reports/gad_list.h"
#include "numerics/isotherm_fits.h"
#include "report_model/script_data_series.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Freundlich, text::FreundlichReportTitle,
                                    text::FreundlichReportName, true};
constexpr SLinearIsothermShape kShape{{{kIdentity, subset_type::GasFreundlichReport, L"FreundlichReportType",
                                        L"Freundlich Reports", TextId::None, 3, CFreundlichReportType::kEditorForm, 0},
                                       text::FreundlichReportName,
                                       true},
                                      3,
                                      1000,
                                      1000};
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

bool Within(double value, double lower, double upper) { return lower <= value && value <= upper; }

}  // namespace

const SLinearIsothermShape& CFreundlichReportType::Row() { return kShape; }

SMethodPages CFreundlichReportType::ChosenPages() const {
  return {reportSelected, freundlichPlotSelected, freundlichPlot.overlay, isothermPlotSelected, isothermPlot.overlay};
}

// Calculation.

bool CFreundlichReportType::CalculateDataSet(const GAD& dataSet) {
  SResults& r = results_;
  r = SResults();
  ReadPointsInUserUnits(dataSet, r.points);
  const double monolayer = useMonolayerCapacity ? monolayerCapacity.GetDisplayValue() : 1;
  const SFreundlichFit fit = FitFreundlich(r.points, monolayer);
  for (const CKQPoint& point : r.points) {
    const bool usable = point.x > 0 && point.y > 0;
    r.logPoints.Add(usable ? SFreundlichFit::Transform(point) : CKQPoint(kNoNumber, kNoNumber));
  }
  if (!fit.IsFitted()) {
    if (fit.status == EFitStatus::TooFewPoints) {
      AddErrorById(text::FreundlichNeedsTwoPoints);
    } else {
      AddErrorById(text::FitHasNoLine);
    }
    return fit.status != EFitStatus::TooFewPoints;
  }
  r.fit = fit.line;
  r.exponent = fit.exponent;
  r.exponentError = fit.exponentError;
  r.constant = fit.constant;
  r.constantError = fit.constantError;
  // A pressure of 0 has no logarithm, so the model has no point there.
  for (const CKQPoint& point : r.points) {
    if (point.x > 0) r.fitted.Add(CKQPoint(point.x, fit.QuantityAt(point.x)));
  }
  return true;
}

void CFreundlichReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  if (dataSet != 0 || !calculated_ || !results_.fit.valid) return;
  series.values.insert(series.values.end(), {results_.exponent, results_.constant});
}

// The record.

void CFreundlichReportType::SetOptionDefaults() {
  useMonolayerCapacity = false;
  monolayerCapacity = DMonolayerCapacity();
  reportSelected = freundlichPlotSelected = true;
  isothermPlotSelected = false;
  furtherFlags = {true, false, false};
  freundlichPlot.SetDefaults();
  freundlichPlot.lower = {kLowestLogPressure, kLowestLogQuantity};
  freundlichPlot.upper = {kHighestLogPressure, kHighestLogQuantity};
  isothermPlot.SetDefaults();
}

bool CFreundlichReportType::ReadOptions(ByteReader& in) {
  std::uint8_t version = 1;
  in.Read(version, AsFlag16(useMonolayerCapacity), monolayerCapacity, AsFlag16(reportSelected),
          AsFlag16(freundlichPlotSelected));
  const bool readCapacity = in.Good();
  if (readCapacity) in.Read(freundlichPlot);
  const CKQPoint& lower = freundlichPlot.lower;
  const CKQPoint& upper = freundlichPlot.upper;
  if (!monolayerCapacity.IsInRange() || !Within(lower.x, kLowestLogPressure, kHighestLogPressure) ||
      !Within(upper.x, kLowestLogPressure, kHighestLogPressure) ||
      !Within(lower.y, kLowestLogQuantity, kHighestLogQuantity) ||
      !Within(upper.y, kLowestLogQuantity, kHighestLogQuantity)) {
    SetOptionDefaults();
  }
  isothermPlotSelected = false;
  if (version >= 2) {
    in.Read(AsFlag16(isothermPlotSelected));
    if (readCapacity) in.Read(isothermPlot);
  }
  ReadFurtherFlags(in, version);
  return in.Good();
}

bool CFreundlichReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  const std::uint8_t version = 3;
  return out.Write(version, AsFlag16(useMonolayerCapacity), monolayerCapacity, AsFlag16(reportSelected),
                   AsFlag16(freundlichPlotSelected), freundlichPlot, AsFlag16(isothermPlotSelected), isothermPlot,
                   AsFlag16(furtherFlags[0]), AsFlag16(furtherFlags[1]), AsFlag16(furtherFlags[2]), GetPressureRange());
}
