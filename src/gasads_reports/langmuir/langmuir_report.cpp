#include "gasads_reports/langmuir/langmuir_report.h"

#include <algorithm>
#include <cstring>

#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "numerics/isotherm_fits.h"
#include "numerics/point_series_filter.h"
#include "numerics/range_ends.h"
#include "report_model/script_data_series.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/langmuir_report.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Langmuir, text::LangmuirReportTitle,
                                    text::LangmuirReportName, true};
constexpr SMethodReportRow kRow{
    {kIdentity, subset_type::GasLangmuirReport, L"LangmuirReportType", L"Langmuir Reports", text::LangmuirPlotTitle, 6,
     CLangmuirReportType::kEditorForm, CLangmuirReportType::kInteractiveForm},
    text::LangmuirReportPageTitle,
    true};
constexpr int kLongestPath = 54;
/// The relative pressures 0.05 to 0.30 at 760 mmHg.
constexpr double kDefaultTable[] = {38, 76, 114, 152, 190, 228};
constexpr double kStandardAtmosphere = 760;

/// A little-endian value of an old record, 0 beyond its end.
template <class T>
T At(ByteSpan record, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= record.size()) std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

}  // namespace

const SMethodReportRow& CLangmuirReportType::Row() { return kRow; }

SMethodPages CLangmuirReportType::ChosenPages() const {
  return {reportSelected, langmuirPlotSelected, langmuirPlot.overlay, isothermPlotSelected, isothermPlot.overlay};
}

// Calculation.

double CLangmuirReportType::ModelQuantity(double pressure, double monolayer, double constant) {
  const double divisor = constant * pressure + 1;
  return divisor == 0 ? 0 : monolayer * constant * pressure / divisor;
}

void CLangmuirReportType::SetFitRange(double lower, double upper) {
  lowerLimit.Value() = lower;
  upperLimit.Value() = upper;
}

void CLangmuirReportType::ClearResults() {
  results_.fit.Clear();
  results_.surfaceArea = results_.surfaceAreaError = results_.constant = results_.monolayerCapacity = 0;
  results_.modelQuantities.clear();
}

bool CLangmuirReportType::Interpolate(const GAD& dataSet) {
  if (interpolationTable.GetCount() < 3) {
    Note(L"Fewer than three points provided to Interpolation Table");
    return true;
  }
  const CPressureTable& collected = dataSet.GetPressureTable();
  const int tableCount = interpolationTable.GetCount();
  const double second = interpolationTable.GetAt(1)[CPressureData::AbsolutePressure];
  const double secondToLast = interpolationTable.GetAt(tableCount - 2)[CPressureData::AbsolutePressure];
  bool reachesTop = false;
  for (int i = 1; i < collected.GetCount(); ++i) {
    reachesTop = reachesTop || collected.GetAt(i)[CPressureData::AbsolutePressure] > secondToLast;
  }
  if (collected.GetCount() == 0 || !(second > collected.GetAt(0)[CPressureData::AbsolutePressure]) || !reachesTop) {
    AddErrorById(text::LangmuirTableNotCovered);
    return false;
  }
  const PointTable measured = results_.reportPoints;
  CPointSeriesFilter filter;
  filter.Prepare(measured, measured.GetCount());
  results_.reportPoints.RemoveAll();
  for (int i = 0; i < tableCount; ++i) {
    const double p = interpolationTable.GetAt(i)[CPressureData::AbsolutePressure];
    results_.reportPoints.Add(CKQPoint(p, filter.ValueAt(p)));
  }
  return true;
}

void CLangmuirReportType::Note(const CStr& error) {
  if (IsCollectingErrors()) AddError(error);
}

bool CLangmuirReportType::CalculateDataSet(const GAD& dataSet) {
  SResults& r = results_;
  r.reportPoints.RemoveAll();
  r.transformed.RemoveAll();
  r.isothermPoints.RemoveAll();
  ClearResults();
  dataSet.GetReportPoints(r.reportPoints, CPressureData::AbsolutePressure, *this);
  dataSet.GetPressureTable().MakePointTable(r.isothermPoints, CPressureData::AbsolutePressure,
                                            dataSet.GetValue(GAD::SampleMass));
  // Interactive, the measured points are fitted, whatever the table.
  if (useInterpolationTable && !GetOptionFlag() && !Interpolate(dataSet)) return false;
  if (r.reportPoints.GetCount() < 2) AddErrorById(text::FitNeedsTwoPoints);
  for (const CKQPoint& point : r.reportPoints) r.transformed.Add(CKQPoint(point.x, Transform(point.x, point.y)));

  // An overlay is fitted within its own sample's range.
  const auto* own = dynamic_cast<const CLangmuirReportType*>(dataSet.GetReportType(report_id::Langmuir));
  if (!own) own = this;
  const double lower = own->lowerLimit.GetValue();
  const double upper = own->upperLimit.GetValue();
  PointTable selected;
  for (const CKQPoint& point : r.reportPoints) {
    if (IsWithinRangeEnds(point.x, lower, upper)) selected.Add(point);
  }
  r.crossSection = dataSet.GetValue(GAD::CrossSection);
  if (selected.GetCount() < 2) {
    // Every result is 0, and the fit is not valid, so that the data set fails.
    if (r.reportPoints.GetCount() >= 2) AddErrorById(text::FitNeedsTwoPoints);
    return true;
  }

  const SLangmuirFit fit = FitLangmuir(selected);
  if (!fit.IsFitted()) {
    AddErrorById(text::FitHasNoLine);
    return true;
  }
  r.fit = fit.line;
  r.monolayerCapacity = fit.monolayerCapacity;
  r.constant = fit.constant;
  r.surfaceArea = MonolayerArea(fit.monolayerCapacity, r.crossSection);
  r.surfaceAreaError = r.surfaceArea * r.fit.slopeError / r.fit.slope;
  for (const CKQPoint& point : r.isothermPoints) {
    r.modelQuantities.push_back(ModelQuantity(point.x, r.monolayerCapacity, r.constant));
  }
  return true;
}

bool CLangmuirReportType::DataSetSucceeded(bool answer) const {
  return answer && results_.reportPoints.GetCount() >= 2 && results_.fit.valid;
}

bool CLangmuirReportType::CalculateData(const GADList& dataSets, int count) {
  calculated_ = false;
  count = StartDataSets(count);
  if (count == 0) return false;
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (index == 0) {
      Note(CStr(text::ReportedSampleHeading));
    } else {
      AddErrorById(text::DataSetSeparator);
      Note(CStr(text::OverlaySampleHeading) + dataSet.GetFileSpec().GetCompactPath(kLongestPath));
    }
    if (DataSetSucceeded(CalculateDataSet(dataSet))) {
      Note(CStr(text::DataSetWithoutProblems));
      continue;
    }
    errorPage_ = true;
    if (index == 0) return false;
    failed_[index] = true;
  }
  // The summary, the validation and the other reports read the sample's own results.
  if (count > 1) {
    const bool collecting = IsCollectingErrors();
    SetCollectErrors(false);  // Its errors are listed already.
    CalculateDataSet(*dataSets.GetAt(0));
    SetCollectErrors(collecting);
  }
  calculated_ = true;
  return true;
}

void CLangmuirReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  if (dataSet != 0 || !calculated_ || !results_.fit.valid) return;
  series.values.insert(series.values.end(), {results_.surfaceArea, results_.constant, results_.monolayerCapacity});
}

// The record.

void CLangmuirReportType::SetDefaults() {
  CReportType::SetDefaults();
  reportSelected = langmuirPlotSelected = true;
  isothermPlotSelected = false;
  langmuirPlot.SetDefaults();
  isothermPlot.SetDefaults();
  interpolationTable.SetDefaults();
  interpolationTable.SetPressureMode(1);
  for (const double p : kDefaultTable) interpolationTable.AppendPoint(CPressureData(p, 0, 0, 0));
  // Off, as in a new type: options reset to their defaults must not go on interpolating at the default table.
  useInterpolationTable = false;
  GetPressureRange() = CPressureRange(0, kStandardAtmosphere, false);
  SetFitRange(0, kStandardAtmosphere);
}

bool CLangmuirReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  std::uint16_t reserved = 0;
  if (version >= 4) {
    in.Read(AsFlag16(langmuirPlot.autoX), AsFlag16(langmuirPlot.autoY), AsFlag16(langmuirPlot.overlay),
            AsFlag16(isothermPlot.overlay), AsFlag16(isothermPlot.autoX), AsFlag16(isothermPlot.autoY),
            AsFlag16(reportSelected), AsFlag16(langmuirPlotSelected), AsFlag16(isothermPlotSelected), reserved);
  } else {
    in.Read(AsFlag16(langmuirPlot.autoX), AsFlag16(langmuirPlot.autoY), AsFlag16(langmuirPlot.overlay),
            AsFlag16(reportSelected), AsFlag16(langmuirPlotSelected), reserved);
    isothermPlotSelected = false;
  }
  // Each range is a point of its minimum and maximum.
  CKQPoint x;
  CKQPoint y;
  in.Read(x, y);
  langmuirPlot.lower = {x.x, y.x};
  langmuirPlot.upper = {x.y, y.y};
  if (version >= 4) {
    in.Read(x, y);
    isothermPlot.lower = {x.x, y.x};
    isothermPlot.upper = {x.y, y.y};
  } else {
    // Records of this age kept no plot options that still mean anything.
    langmuirPlot.SetDefaults();
    isothermPlot.SetDefaults();
  }
  if (version >= 2 && in.Good()) {
    in.Read(interpolationTable);
    // Older tables held relative pressures, at an atmosphere.
    if (interpolationTable.GetCount() > 0 && interpolationTable.GetAt(0)[CPressureData::AbsolutePressure] == 0) {
      for (CPressureData& entry : interpolationTable)
        entry[CPressureData::AbsolutePressure] = entry[CPressureData::RelativePressure] * kStandardAtmosphere;
    }
    interpolationTable.SetPressureModeIfEmpty(1);
  }
  if (version >= 5) {
    in.Read(GetPressureRange());
    GetPressureRange().SetFlag(false);
  } else {
    GetPressureRange() = CPressureRange(10, 500, false);
  }
  if (version <= 4) {
    SetFitRange(0, 1000);
  } else if (version == 5) {
    CPressureRange limits;
    in.Read(limits);
    SetFitRange(limits.GetFrom(), limits.GetTo());
  } else {
    in.Read(lowerLimit, upperLimit);
  }
  if (version >= 5) in.Read(AsFlag16(useInterpolationTable));
  return in.Good();
}

bool CLangmuirReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  const std::uint16_t reserved = 0;
  const auto ranges = [](const CPlotData& plot) {
    return std::pair{CKQPoint(plot.lower.x, plot.upper.x), CKQPoint(plot.lower.y, plot.upper.y)};
  };
  const auto [langmuirX, langmuirY] = ranges(langmuirPlot);
  const auto [isothermX, isothermY] = ranges(isothermPlot);
  return out.Write(AsFlag16(langmuirPlot.autoX), AsFlag16(langmuirPlot.autoY), AsFlag16(langmuirPlot.overlay),
                   AsFlag16(isothermPlot.overlay), AsFlag16(isothermPlot.autoX), AsFlag16(isothermPlot.autoY),
                   AsFlag16(reportSelected), AsFlag16(langmuirPlotSelected), AsFlag16(isothermPlotSelected), reserved,
                   langmuirX, langmuirY, isothermX, isothermY, interpolationTable, GetPressureRange(), lowerLimit,
                   upperLimit, AsFlag16(useInterpolationTable));
}

// Older records.

void CLangmuirReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  reportSelected = true;
  langmuirPlotSelected = At<std::uint8_t>(record, 8468) != 0;
  langmuirPlot.autoX = langmuirPlot.autoY = true;
  ImportShortRecord({}, -1, -1, -1);
}

void CLangmuirReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr&) {
  ImportShortRecord(record, 88, 90, 92);
}

void CLangmuirReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  ImportShortRecord(record, 70, 71, 72);
}

void CLangmuirReportType::ImportShortRecord(ByteSpan record, int reportAt, int plotAt, int rangesAt) {
  if (reportAt >= 0) {
    reportSelected = At<std::uint8_t>(record, reportAt) != 0;
    langmuirPlotSelected = At<std::uint8_t>(record, plotAt) != 0;
    // Two zeros leave an axis to scale itself.
    const auto range = [&](int offset, bool& automatic, double& minimum, double& maximum) {
      const float from = At<float>(record, offset);
      const float to = At<float>(record, offset + 4);
      automatic = from == 0 && to == 0;
      if (automatic) return;
      minimum = from;
      maximum = to;
    };
    range(rangesAt, langmuirPlot.autoX, langmuirPlot.lower.x, langmuirPlot.upper.x);
    range(rangesAt + 8, langmuirPlot.autoY, langmuirPlot.lower.y, langmuirPlot.upper.y);
  }
  langmuirPlot.overlay = false;
  isothermPlotSelected = false;
  isothermPlot.autoX = isothermPlot.autoY = true;
  isothermPlot.overlay = false;
  isothermPlot.lower = {0, 0};
  isothermPlot.upper = {1000, 1000};
  SetFitRange(0, 1000);
}
