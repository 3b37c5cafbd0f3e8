#include "chemisorption_reports/types/isotherm_report.h"

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_reports/report_subset_types.h"
#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemIsotherm, text::IsothermReportTitle,
                                    text::IsothermReportName, false};
constexpr double kLowestLogPressure = 0.1;

CKQPoint OnLogarithmicAxis(const CKQPoint& point) { return {point.x > 0 ? point.x : NAN, point.y}; }

}  // namespace

CLigarIsothermReport::CLigarIsothermReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CPlottedReportType(manager, path, mode, kIdentity) {
  Start();
}

CLigarIsothermReport::CLigarIsothermReport(CCoordSubset* parent) : CPlottedReportType(parent, kIdentity) { Start(); }

std::unique_ptr<CReportTypeBase> CLigarIsothermReport::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarIsothermReport>(parent);
}

SubsetType CLigarIsothermReport::GetTypeId() const { return subset_type::ChemIsothermReport; }

CStr CLigarIsothermReport::GetTypeKey() const { return text::IsothermReportKey; }

CStr CLigarIsothermReport::GetDisplayName() const { return text::IsothermReports; }

CStr CLigarIsothermReport::GetTableTitle() const { return text::IsothermTableTitle; }

std::vector<SPlotLayout> CLigarIsothermReport::DescribePlots() const {
  SPlotAxis logarithmic = PressureAxis();
  logarithmic.lower = kLowestLogPressure;
  logarithmic.logarithmic = true;
  return {{text::IsothermLinearPlotTitle, PressureAxis(), QuantityAxis()},
          {text::IsothermLogPlotTitle, logarithmic, QuantityAxis()}};
}

SSampleResults CLigarIsothermReport::Evaluate(const CAD& data) const {
  if (data.GetTable(CAD::ETable::First).IsEmpty()) return SSampleResults::Failure(text::NoPointsToReport);
  const bool named = data.HasRepeatAnalysis();
  std::vector<SReportColumn> table;
  PlotSeriesList linear;
  PlotSeriesList logarithmic;
  for (EIsotherm kind : kAllIsotherms) {
    const SampleIsotherm isotherm(data, kind);
    if (!IsShown(kind) || isotherm.GetPoints().IsEmpty()) continue;
    if (auto elapsed = isotherm.MakeElapsedColumn(named)) table.push_back(std::move(*elapsed));
    table.push_back(isotherm.MakePressureColumn(named));
    table.push_back(isotherm.MakeQuantityColumn(named));
    linear.push_back(isotherm.MakeSeries());
    logarithmic.push_back(isotherm.MakeSeries(OnLogarithmicAxis));
  }
  if (linear.empty()) return SSampleResults::Failure(text::NoIsothermShown);
  return {.table = std::move(table), .plots = {std::move(linear), std::move(logarithmic)}};
}

void CLigarIsothermReport::ListOwnOptions(CReportOptionsTable& list) const {
  for (EIsotherm kind : kAllIsotherms)
    list.AddYesNoText(LoadFormat(text::IsothermShownLabel) % GetIsothermName(kind), IsShown(kind));
}

void CLigarIsothermReport::SetDefaults() {
  CPlottedReportType::SetDefaults();
  shown.fill(true);
}

bool CLigarIsothermReport::ReadData(ByteReader& in) {
  if (!CPlottedReportType::ReadData(in)) return false;
  for (bool& flag : shown) in.Read(AsFlag16(flag));
  return in.Good();
}

bool CLigarIsothermReport::WriteData(ByteWriter& out) const {
  CPlottedReportType::WriteData(out);
  for (const bool& flag : shown) out.Write(AsFlag16(flag));
  return out.Good();
}
