#include "chemisorption_reports/types/difference_report.h"

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_reports/report_subset_types.h"
#include "foundation/format.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemDifference,
                                    text::DifferenceReportTitle, text::DifferenceReportName, true};

/// With the digits that let the slope be followed over a thousand mmHg. Significant digits would show the rounding
/// noise of a level line.
CStr SlopeText(double slope, std::optional<double> error) {
  constexpr double kSpan = 1000;
  const int decimals = DVolumeAds::Formatter().GetEditFormat().precision +
                       static_cast<int>(std::lround(std::log10(DPressureAbs(kSpan).GetDisplayValue())));
  return ResultText(slope, error, decimals,
                    LoadFormat(text::UnitPerUnit) % DVolumeAds().GetUnitsLabel() % DPressureAbs().GetUnitsLabel());
}

}  // namespace

COrdaneDifferenceReportType::COrdaneDifferenceReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CUptakeReportType(manager, path, mode, kIdentity) {
  Start();
}

COrdaneDifferenceReportType::COrdaneDifferenceReportType(CCoordSubset* parent) : CUptakeReportType(parent, kIdentity) {
  Start();
}

std::unique_ptr<CReportTypeBase> COrdaneDifferenceReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COrdaneDifferenceReportType>(parent);
}

SubsetType COrdaneDifferenceReportType::GetTypeId() const { return subset_type::ChemDifferenceReport; }

CStr COrdaneDifferenceReportType::GetTypeKey() const { return text::DifferenceReportKey; }

CStr COrdaneDifferenceReportType::GetDisplayName() const { return text::DifferenceReports; }

std::vector<SPlotLayout> COrdaneDifferenceReportType::DescribePlots() const {
  return {{LoadFormat(text::NamedPlotTitle) % GetDefaultName(), PressureAxis(), QuantityAxis()}};
}

SResultSection COrdaneDifferenceReportType::DescribeUptake(const CStr& title, const CStr& label,
                                                           const SIsothermFit& fit, const CAD& data) const {
  SResultSection section{title};
  if (!fit.IsFitted()) {
    section.Add(label, data.HasRepeatAnalysis() ? DescribeFailure(fit.status) : text::NoRepeatAnalysis);
    return section;
  }
  section.Add(label, QuantityText(fit.line.intercept, ErrorOf(fit, fit.line.interceptError)));
  section.Add(text::SlopeLabel, SlopeText(fit.line.slope, ErrorOf(fit, fit.line.slopeError)));
  section.Add(text::PointsUsedLabel, CStr::FromInt(fit.transformed.GetCount()));
  AddMetalResults(section, data, fit.line.intercept);
  return section;
}

SSampleResults COrdaneDifferenceReportType::Evaluate(const CAD& data) const {
  const SampleIsotherm first = GetIsotherm(data, EIsotherm::First);
  const SampleIsotherm difference = GetIsotherm(data, EIsotherm::Difference);
  const SIsothermFit total = FitLine(first, 0);
  const SIsothermFit strong = FitLine(difference, 0);
  if (!total.IsFitted()) return SSampleResults::Failure(DescribeFailure(total.status));

  SSampleResults results{
      .sections = {BeginResults(), DescribeUptake(text::TotalUptakeTitle, text::TotalUptakeLabel, total, data),
                   DescribeUptake(text::StrongUptakeTitle, text::StrongUptakeLabel, strong, data)},
      .plots = {{MakeLineSeries(first, total, 0)}}};
  AppendColumns(results.table, first);
  if (!difference.GetPoints().IsEmpty()) {
    AppendColumns(results.table, difference);
    results.plots.front().push_back(MakeLineSeries(difference, strong, 0));
  }
  return results;
}
