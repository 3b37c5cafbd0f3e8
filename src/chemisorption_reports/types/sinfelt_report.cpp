#include "chemisorption_reports/types/sinfelt_report.h"

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_reports/report_subset_types.h"
#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemSinfelt, text::SinfeltReportTitle,
                                    text::SinfeltReportName, true};
constexpr double kDefaultReferencePressure = 100;
constexpr std::pair<EIsotherm, TextId> kLines[] = {{EIsotherm::First, text::SinfeltFirstLabel},
                                                   {EIsotherm::Repeat, text::SinfeltRepeatLabel}};

CStr TextOf(const DPressureReading& pressure) {
  return PressureText(pressure.GetValue()) + L" " + pressure.GetUnitsLabel();
}

}  // namespace

COrdaneSinfeltReportType::COrdaneSinfeltReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CUptakeReportType(manager, path, mode, kIdentity) {
  Start();
}

COrdaneSinfeltReportType::COrdaneSinfeltReportType(CCoordSubset* parent) : CUptakeReportType(parent, kIdentity) {
  Start();
}

std::unique_ptr<CReportTypeBase> COrdaneSinfeltReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COrdaneSinfeltReportType>(parent);
}

SubsetType COrdaneSinfeltReportType::GetTypeId() const { return subset_type::ChemSinfeltReport; }

CStr COrdaneSinfeltReportType::GetTypeKey() const { return text::SinfeltReportKey; }

CStr COrdaneSinfeltReportType::GetDisplayName() const { return text::SinfeltReports; }

std::vector<SPlotLayout> COrdaneSinfeltReportType::DescribePlots() const {
  return {{LoadFormat(text::NamedPlotTitle) % GetDefaultName(), PressureAxis(), QuantityAxis(),
           referencePressure.GetDisplayValue()}};
}

SSampleResults COrdaneSinfeltReportType::Evaluate(const CAD& data) const {
  if (!data.HasRepeatAnalysis()) return SSampleResults::Failure(text::SinfeltNeedsRepeat);
  const double reference = referencePressure.GetDisplayValue();
  SSampleResults results{.sections = {BeginResults()}, .plots = {PlotSeriesList()}};
  SResultSection& section = results.sections.front();
  section.Add(text::ReferencePressureLabel, TextOf(referencePressure));

  std::vector<SIsothermFit> fits;
  for (const auto& [kind, label] : kLines) {
    const SampleIsotherm isotherm = GetIsotherm(data, kind);
    const SIsothermFit& fit = fits.emplace_back(FitLine(isotherm, reference));
    if (!fit.IsFitted())
      return SSampleResults::Failure(LoadFormat(text::IsothermFitFailed) % isotherm.GetName() %
                                     DescribeFailure(fit.status));
    section.Add(label, QuantityText(fit.line.intercept, ErrorOf(fit, fit.line.interceptError)));
    AppendColumns(results.table, isotherm);
    results.plots.front().push_back(MakeLineSeries(isotherm, fit, reference));
  }

  const SIsothermFit& first = fits.front();
  const SIsothermFit& repeat = fits.back();
  const double uptake = first.line.intercept - repeat.line.intercept;
  const double error = std::hypot(first.line.interceptError, repeat.line.interceptError);
  section.Add(text::SinfeltUptakeLabel,
              QuantityText(uptake, ErrorOf(first, error) ? ErrorOf(repeat, error) : std::nullopt));
  AddMetalResults(section, data, uptake);
  return results;
}

void COrdaneSinfeltReportType::ListOwnOptions(CReportOptionsTable& list) const {
  CUptakeReportType::ListOwnOptions(list);
  list.AddLabelIdRow(text::ReferencePressureLabel, TextOf(referencePressure));
}

void COrdaneSinfeltReportType::SetDefaults() {
  CUptakeReportType::SetDefaults();
  referencePressure.SetValue(kDefaultReferencePressure);
}

bool COrdaneSinfeltReportType::ReadData(ByteReader& in) {
  return CUptakeReportType::ReadData(in) && in.Read(referencePressure);
}

bool COrdaneSinfeltReportType::WriteData(ByteWriter& out) const {
  return CUptakeReportType::WriteData(out) && out.Write(referencePressure);
}
