#include "chemisorption_reports/types/freundlich_report.h"

#include "chemisorption_reports/report_subset_types.h"
#include "foundation/format.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemFreundlich,
                                    text::FreundlichReportTitle, text::FreundlichReportName, true};
constexpr double kDecades = 3;

}  // namespace

CLigarFreundlichReportType::CLigarFreundlichReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CFitReportType(manager, path, mode, kIdentity) {
  Start();
}

CLigarFreundlichReportType::CLigarFreundlichReportType(CCoordSubset* parent) : CFitReportType(parent, kIdentity) {
  Start();
}

std::unique_ptr<CReportTypeBase> CLigarFreundlichReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarFreundlichReportType>(parent);
}

SubsetType CLigarFreundlichReportType::GetTypeId() const { return subset_type::ChemFreundlichReport; }

CStr CLigarFreundlichReportType::GetTypeKey() const { return L"FreundlichReportType"; }

CStr CLigarFreundlichReportType::GetDisplayName() const { return L"Freundlich Reports"; }

std::vector<SPlotLayout> CLigarFreundlichReportType::DescribePlots() const {
  return DescribeModelPlots(
      {L"log(P / " + DPressureAbs().GetUnitsLabel() + L")", &DLogPressureAbs::Formatter(), 0, kDecades},
      {L"log(Q / " + DVolumeAds().GetUnitsLabel() + L")", &DLogVolumeAds::Formatter(), -1, 1});
}

SSampleResults CLigarFreundlichReportType::Evaluate(const CAD& data) const {
  SampleIsotherm isotherm = GetIsotherm(data, EIsotherm::First);
  isotherm.LeaveOut([](const CKQPoint& point) { return point.x <= 0 || point.y <= 0; });
  const SFreundlichFit fit = FitFreundlich(isotherm.GetUsedPoints());
  if (fit.status == EFitStatus::TooFewPoints) return SSampleResults::Failure(text::FreundlichNeedsTwoPoints);
  if (!fit.IsFitted()) return SSampleResults::Failure(DescribeFailure(fit.status));

  const CStr unit =
      LoadFormat(text::FreundlichConstantUnit) % DVolumeAds().GetUnitsLabel() % DPressureAbs().GetUnitsLabel();
  SResultSection section = BeginResults();
  section.Add(text::ModelLabel, text::FreundlichModel);
  section.Add(text::FreundlichExponentLabel, ResultText(fit.exponent, ErrorOf(fit, fit.exponentError)));
  section.Add(text::FreundlichConstantLabel, ResultText(fit.constant, ErrorOf(fit, fit.constantError), unit));
  return FinishModel(std::move(section), isotherm,
                     {fit, SFreundlichFit::Transform, std::bind_front(&SFreundlichFit::QuantityAt, &fit)});
}
