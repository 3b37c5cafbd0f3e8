#include "chemisorption_reports/types/manu_isotherm.h"

#include "chemisorption_reports/report_subset_types.h"
#include "chemisorption_reports/sample_isotherm.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ServiceMode, report_id::ManufacturingIsotherm, text::ManuIsothermTitle,
                                    text::ManuIsothermName, false};

}  // namespace

CLigarManuIsotherm::CLigarManuIsotherm(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CPlottedReportType(manager, path, mode, kIdentity) {
  Start();
}

CLigarManuIsotherm::CLigarManuIsotherm(CCoordSubset* parent) : CPlottedReportType(parent, kIdentity) { Start(); }

std::unique_ptr<CReportTypeBase> CLigarManuIsotherm::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarManuIsotherm>(parent);
}

SubsetType CLigarManuIsotherm::GetTypeId() const { return subset_type::ChemManuIsotherm; }

CStr CLigarManuIsotherm::GetTypeKey() const { return L"ManuIsotherm"; }

CStr CLigarManuIsotherm::GetDisplayName() const { return L"Manufacturing Isotherm"; }

std::vector<SPlotLayout> CLigarManuIsotherm::DescribePlots() const {
  return {{text::ManuIsothermTitle, PressureAxis(), QuantityAxis()}};
}

SSampleResults CLigarManuIsotherm::Evaluate(const CAD& data) const {
  PlotSeriesList series;
  for (EIsotherm kind : {EIsotherm::First, EIsotherm::Repeat}) {
    const SampleIsotherm isotherm(data, kind);
    if (!isotherm.GetPoints().IsEmpty()) series.push_back(isotherm.MakeSeries());
  }
  if (series.empty()) return SSampleResults::Failure(text::NoPointsToReport);
  return {.plots = {std::move(series)}};
}
