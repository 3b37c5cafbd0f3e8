#include "chemisorption_reports/types/temkin_report.h"

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_reports/report_subset_types.h"
#include "foundation/format.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemTemkin, text::TemkinReportTitle,
                                    text::TemkinReportName, true};

}  // namespace

CLigarTemkinReportType::CLigarTemkinReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CFitReportType(manager, path, mode, kIdentity) {
  Start();
}

CLigarTemkinReportType::CLigarTemkinReportType(CCoordSubset* parent) : CFitReportType(parent, kIdentity) { Start(); }

std::unique_ptr<CReportTypeBase> CLigarTemkinReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarTemkinReportType>(parent);
}

SubsetType CLigarTemkinReportType::GetTypeId() const { return subset_type::ChemTemkinReport; }

CStr CLigarTemkinReportType::GetTypeKey() const { return L"CTemkinReportType"; }

CStr CLigarTemkinReportType::GetDisplayName() const { return L"Temkin Reports"; }

std::vector<SPlotLayout> CLigarTemkinReportType::DescribePlots() const {
  const TFormatter<double>& logarithm = DLnPressureAbs::Formatter();
  return DescribeModelPlots({L"ln(P / " + DPressureAbs().GetUnitsLabel() + L")", &logarithm, 0, logarithm.GetMax()},
                            QuantityAxis());
}

SSampleResults CLigarTemkinReportType::Evaluate(const CAD& data) const {
  const SampleIsotherm isotherm = GetIsotherm(data, EIsotherm::First);
  const STemkinFit fit = FitTemkin(isotherm.GetUsedPoints(), data.GetTemperature());
  if (!fit.IsFitted()) return SSampleResults::Failure(DescribeFailure(fit.status));

  const CStr quantityUnit = DVolumeAds().GetUnitsLabel();
  const CStr coefficientUnit = LoadFormat(text::UnitPerUnit) % DMolarEnergy().GetUnitsLabel() % quantityUnit;
  SResultSection section = BeginResults();
  section.Add(text::ModelLabel, text::TemkinModel);
  section.Add(text::TemkinSlopeLabel, ResultText(fit.line.slope, ErrorOf(fit, fit.line.slopeError), quantityUnit));
  section.Add(text::TemkinCoefficientLabel,
              ResultText(fit.coefficient, ErrorOf(fit, fit.coefficientError), coefficientUnit));
  section.Add(text::TemkinBindingLabel, ResultText(fit.bindingConstant, ErrorOf(fit, fit.bindingConstantError),
                                                   L"1/" + DPressureAbs().GetUnitsLabel()));
  return FinishModel(std::move(section), isotherm,
                     {fit, STemkinFit::Transform, std::bind_front(&STemkinFit::QuantityAt, &fit)});
}
