#include "gasads_reports/freundlich/freundlich_report.h"

#include <cmath>
#include <limits>

#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "numerics/isotherm_fits.h"
#include "report_model/script_data_series.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Freundlich, text::FreundlichReportTitle,
                                    text::FreundlichReportName, true};
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

bool Within(double value, double lower, double upper) { return lower <= value && value <= upper; }

}  // namespace

CFreundlichReportType::CFreundlichReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kIdentity) {
  Construct();
}

CFreundlichReportType::CFreundlichReportType(CCoordSubset* parent) : CReportType(parent, kIdentity) { Construct(); }

void CFreundlichReportType::Construct() {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CFreundlichReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CFreundlichReportType>(parent);
}

bool CFreundlichReportType::WantsOverlays() const {
  return (freundlichPlotSelected && freundlichPlot.overlay) || (isothermPlotSelected && isothermPlot.overlay);
}

// Calculation.

bool CFreundlichReportType::CalculateDataSet(const GAD& dataSet) {
  SResults& r = results_;
  r = SResults();
  PointTable internal;
  dataSet.GetPoints(internal, CPressureData::AbsolutePressure, report_id::Freundlich,
                    dataSet.GetReportType(report_id::Freundlich)
                        ? dataSet.GetReportType(report_id::Freundlich)->GetPressureRange()
                        : GetPressureRange(),
                    GAD::Adsorption, false);
  // K is defined in the user's units, so the line is laid through theirs.
  for (const CKQPoint& point : internal) {
    r.points.Add(CKQPoint(DPressureAbs(point.x).GetDisplayValue(), DVolumeAds(point.y).GetDisplayValue()));
  }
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

void CFreundlichReportType::RecalculateFirst(const GADList& dataSets) {
  RecalculateFirstQuietly(*this, dataSets, [this](const GAD& dataSet) { return CalculateDataSet(dataSet); });
}

bool CFreundlichReportType::CalculateData(const GADList& dataSets, int count) {
  calculated_ = false;
  calculated_ = CalculateEachDataSet(*this, dataSets, count, failed_, errorPage_, [this](const GAD& dataSet) {
    return CalculateDataSet(dataSet) && results_.points.GetCount() >= 2 && results_.fit.valid;
  });
  return calculated_;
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

void CFreundlichReportType::SetDefaults() {
  CReportType::SetDefaults();
  SetOptionDefaults();
  GetPressureRange() = CPressureRange(0, 1000, false);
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
  if (version >= 3) {
    in.Read(AsFlag16(furtherFlags[0]), AsFlag16(furtherFlags[1]), AsFlag16(furtherFlags[2]));
  } else {
    furtherFlags = {true, false, false};
  }
  return in.Good();
}

bool CFreundlichReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in) || !ReadOptions(in)) return false;
  if (StoredVersion() >= 3) {
    in.Read(GetPressureRange());
  } else {
    double from = 0;
    double to = 0;
    in.Read(from, to);
    GetPressureRange() = CPressureRange(from, to, false);
  }
  return in.Good();
}

bool CFreundlichReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  const std::uint8_t version = 3;
  return out.Write(version, AsFlag16(useMonolayerCapacity), monolayerCapacity, AsFlag16(reportSelected),
                   AsFlag16(freundlichPlotSelected), freundlichPlot, AsFlag16(isothermPlotSelected), isothermPlot,
                   AsFlag16(furtherFlags[0]), AsFlag16(furtherFlags[1]), AsFlag16(furtherFlags[2]), GetPressureRange());
}

void CFreundlichReportType::ImportLegacy() {
  SetDefaults();
  isothermPlotSelected = false;
  isothermPlot.autoX = isothermPlot.autoY = true;
  isothermPlot.lower = {0, 0};
  isothermPlot.upper = {1000, 1000};
  isothermPlot.overlay = false;
}

void CFreundlichReportType::ImportLegacyOptions(CReportListBase&, ByteSpan) { ImportLegacy(); }
void CFreundlichReportType::ImportLegacyOptions(CReportListBase&, ByteSpan, int, const CStr&) { ImportLegacy(); }
void CFreundlichReportType::ImportLegacyOptions(CReportListBase&, ByteSpan, const CStr&) { ImportLegacy(); }
