#include "chemisorption_reports/types/langmuir_report.h"

#include <cmath>

#include "chemisorption_reports/report_subset_types.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemLangmuir, text::LangmuirReportTitle,
                                    text::LangmuirReportName, true};
constexpr double kHighestTransform = 1000;

}  // namespace

CLigarLangmuirReportType::CLigarLangmuirReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CUptakeReportType(manager, path, mode, kIdentity) {
  Start();
}

CLigarLangmuirReportType::CLigarLangmuirReportType(CCoordSubset* parent) : CUptakeReportType(parent, kIdentity) {
  Start();
}

std::unique_ptr<CReportTypeBase> CLigarLangmuirReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarLangmuirReportType>(parent);
}

SubsetType CLigarLangmuirReportType::GetTypeId() const { return subset_type::ChemLangmuirReport; }

CStr CLigarLangmuirReportType::GetTypeKey() const { return L"LangmuirReportType"; }

CStr CLigarLangmuirReportType::GetDisplayName() const { return L"Langmuir Reports"; }

TextId CLigarLangmuirReportType::GetExtraTextId() const { return text::LangmuirPlotTitle; }

std::vector<SPlotLayout> CLigarLangmuirReportType::DescribePlots() const { return LayoutsFor(dissociative); }

std::vector<SPlotLayout> CLigarLangmuirReportType::LayoutsFor(bool root) const {
  if (!root)
    return DescribeModelPlots(PressureAxis(), {L"P/Q", &DLangmuirTransform::Formatter(), 0, kHighestTransform});
  // A √P axis ends where the P axis does: at the square root of its upper end.
  const SPlotAxis x{L"√P", &DSqrtPressureAbs::Formatter(),    0, std::sqrt(PressureAxis().upper),
                    false, &DSqrtPressureReading::Formatter()};
  return DescribeModelPlots(x, {L"√P/Q", &DDissociativeLangmuirTransform::Formatter()});
}

SSampleResults CLigarLangmuirReportType::Evaluate(const CAD& data) const {
  const SampleIsotherm isotherm = GetIsotherm(data, EIsotherm::First);
  const SLangmuirFit fit = FitLangmuir(isotherm.GetUsedPoints(), dissociative);
  if (!fit.IsFitted()) return SSampleResults::Failure(DescribeFailure(fit.status));

  const SPlotLayout plot = DescribePlots().front();
  const SLinearFit& line = fit.line;
  // A line that falls, through points that curve upward, gives a capacity below 0: no uptake the metal could have had.
  // The figures stay, as the fit gave them, but say what they are.
  const bool physical = !(fit.monolayerCapacity < 0);
  SResultSection section = BeginResults();
  section.Add(text::ModelLabel, dissociative ? text::LangmuirDissociativeModel : text::LangmuirPlainModel);
  section.Add(text::MonolayerCapacityLabel,
              QuantityText(fit.monolayerCapacity, ErrorOf(fit, fit.monolayerCapacityError)));
  if (!physical) section.Add({}, text::LangmuirNotPhysical);
  section.Add(text::LangmuirConstantLabel, ResultText(fit.constant, {}, L"1/" + plot.x.valueType->GetUnitsLabel()));
  AddMetalResults(section, data, fit.monolayerCapacity, physical ? text::NoUptake : text::MetalResultsNeedLangmuir);
  section.Add(text::SlopeLabel,
              ResultText(line.slope, ErrorOf(fit, line.slopeError), DInverseVolume().GetUnitsLabel()));
  section.Add(text::InterceptLabel,
              ResultText(line.intercept, ErrorOf(fit, line.interceptError), plot.y.valueType->GetUnitsLabel()));
  return FinishModel(std::move(section), isotherm,
                     {fit, [this](const CKQPoint& point) { return SLangmuirFit::Transform(point, dissociative); },
                      std::bind_front(&SLangmuirFit::QuantityAt, &fit)});
}

void CLigarLangmuirReportType::ListOwnOptions(CReportOptionsTable& list) const {
  CUptakeReportType::ListOwnOptions(list);
  list.AddYesNo(text::DissociativeLabel, dissociative);
}

void CLigarLangmuirReportType::SetDefaults() {
  dissociative = false;  // First, because the axes depend on it.
  CUptakeReportType::SetDefaults();
}

void CLigarLangmuirReportType::SetDissociative(bool root) {
  const std::vector<SPlotLayout> before = DescribePlots();
  dissociative = root;
  TakeNewLayoutDefaults(before, DescribePlots());
}

bool CLigarLangmuirReportType::ReadData(ByteReader& in) {
  if (!CUptakeReportType::ReadData(in) || !in.Read(AsFlag16(dissociative))) return false;
  // Options saved before the √P axis proposed a range of its own still hold the P axis's 0 to 760 mmHg there.
  if (dissociative) TakeNewLayoutDefaults(LayoutsFor(false), DescribePlots());
  return true;
}

bool CLigarLangmuirReportType::WriteData(ByteWriter& out) const {
  return CUptakeReportType::WriteData(out) && out.Write(AsFlag16(dissociative));
}
