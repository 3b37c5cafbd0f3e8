#include "example_gas_samples.h"

#include <iomanip>
#include <sstream>
#include <vector>

#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_reports/user_defined/gas_user_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/isotherm_fits.h"
#include "numerics/model_isotherms.h"
#include "platform/file_system.h"
#include "python_reports/script_file.h"
#include "report_model/report_ids.h"
#include "samples/sample_status.h"

namespace {

constexpr wchar_t kNitrogenFile[] = L"params/Nitrogen.ADP";
constexpr wchar_t kDefaultSample[] = L"tarvex.SMP";
constexpr double kPo = 760;                 // mmHg, entered.
constexpr double kWarmFreeSpace = 15.5;     // cm3 STP, entered.
constexpr double kColdFreeSpace = 48.2;     // cm3 STP, entered.
constexpr double kBathTemperature = 77.35;  // K.

/// Rising to 0.995, then falling to 0.15 through the hysteresis loop.
const std::vector<double> kMesoporeAdsorption{0.01, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.14, 0.16, 0.18, 0.20,
                                              0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75,
                                              0.80, 0.85, 0.88, 0.90, 0.93, 0.95, 0.97, 0.99, 0.995};
const std::vector<double> kMesoporeDesorption{0.99, 0.97, 0.95, 0.93, 0.90, 0.88, 0.85, 0.80, 0.75, 0.70,
                                              0.65, 0.60, 0.55, 0.50, 0.45, 0.40, 0.35, 0.30, 0.20, 0.15};
const std::vector<double> kMicroporeAdsorption{1e-6, 3e-6, 1e-5, 3e-5, 1e-4, 3e-4, 1e-3, 3e-3, 0.01, 0.02, 0.05, 0.10,
                                               0.15, 0.20, 0.25, 0.30, 0.40, 0.50, 0.60, 0.70, 0.80, 0.90, 0.95};

/// The alpha-S reference of the examples: the BET isotherm of a nitrogen monolayer of 1 cm³/g STP with C = 100,
/// normalised to 1 at relative pressure 0.4. Its area is that of the monolayer, and its quantity at 0.4 the BET
/// isotherm's there, 40 / (0.6 × 40.6) cm³/g STP.
constexpr wchar_t kBetScript[] = L"python/bet_fit.py";
constexpr wchar_t kReferenceFile[] = L"Synthetic BET C=100 nitrogen reference.ALS";
constexpr double kReferenceC = 100;
constexpr double kNitrogenCrossSection = 0.162;  // nm².
const std::vector<double> kReferencePressures{0.0001, 0.0002, 0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.03, 0.05,
                                              0.07,   0.10,   0.15,   0.20,  0.25,  0.30,  0.35, 0.40, 0.45, 0.50,
                                              0.55,   0.60,   0.65,   0.70,  0.75,  0.80,  0.85, 0.90, 0.95};
/// Wide enough that both examples have points to fit.
constexpr double kExampleLower = 0.5;
constexpr double kExampleUpper = 1.2;

struct SReferenceCurve {
  PointTable points;
  double area = 0;
  double quantity = 0;
};

SReferenceCurve MakeReferenceCurve() {
  SReferenceCurve curve;
  const double atPointFour = BetQuantity(0.4, kReferenceC);
  for (const double x : kReferencePressures) curve.points.Add(CKQPoint(x, BetQuantity(x, kReferenceC) / atPointFour));
  curve.area = MonolayerArea(1, kNitrogenCrossSection);
  curve.quantity = atPointFour;
  // As the file holds them, so that the samples and the file agree.
  const SReferenceCurveText text =
      ParseReferenceCurveText(MakeReferenceCurveText(curve.area, curve.points, curve.quantity));
  return {text.points, text.area, text.referenceQuantity};
}

bool WriteReferenceCurveFile(const CStr& home, const SReferenceCurve& curve) {
  const std::string text = MakeReferenceCurveText(curve.area, curve.points, curve.quantity);
  return WriteFileAtomically((home + kReferenceFile).Str(),
                             ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct SExample {
  const wchar_t* file;
  const wchar_t* name;
  const wchar_t* comment;
  /// The shipped pore-size kernel that suits the example's pores, and its geometry.
  const wchar_t* poreKernel;
  std::int16_t poreGeometry;
};

const SExample kMesopores{
    L"samples/Example Mesoporous N2.SMP", L"Example mesoporous silica (synthetic)",
    L"Calculated, not measured. Cylindrical pores whose volume dV/d ln D is normal in ln D (median 60 Å, σ 0.15, "
    L"0.80 cm³/g in all), and 50 m²/g outside them. A pore fills once its diameter is at most 2 (r + t), with the "
    L"Harkins-Jura thickness t and the Kelvin radius r = -4.765/ln x on adsorption and -9.53/ln x on desorption; "
    L"until then it holds a film t. The model knows no tensile-strength closure, no pore networks and no wall "
    L"roughness.",
    L"N2 Kelvin cylinder", 1};
const SExample kMicropores{
    L"samples/Example Microporous N2.SMP", L"Example microporous carbon (synthetic)",
    L"Calculated, not measured. Dubinin-Radushkevich filling of micropores (W0 0.40 cm³/g, E = 0.33 × 20 kJ/mol) "
    L"and a BET film of 30 m²/g with C = 50 outside them, from x = 1e-6 to 0.95. The BET film is unbounded near "
    L"x = 1 and Dubinin-Radushkevich departs from real carbons at the lowest pressures.",
    L"N2 HK slit", 0};

/// Every report type of the catalogue but the manufacturing isotherm; the user's own report runs the shipped BET
/// script in its first row, so that every kind of report can be tried at once.
bool SelectReports(CGasAdsSample& sample, const CStr& home) {
  CReportOptionsBase* options = sample.GetReportOptions();
  if (!options) return false;
  const CReportListBase& reports = options->GetReportList();
  for (int index = 0; index < reports.GetCount(); ++index) {
    const ReportId id = reports.GetAt(index)->GetOptionCode();
    if (id != report_id::ManufacturingIsotherm) options->AddSelected(id);
  }
  auto* user = dynamic_cast<CGasUserDefReportType*>(reports.FindById(report_id::GasUserDefined));
  const SScriptFile script = ReadScriptFile(CFileSpec(home + kBetScript));
  if (!user || !script.IsAccepted()) return false;
  user->GetState()->configs[0]->ChooseScript(user->GetState()->scripts->Add(script.name, script.text));
  return true;
}

/// Gives the kernel reports shipped kernels of nitrogen at the bath temperature, so that they report at once: the pore
/// kernel that suits the example, the energy kernel, and for the dual report the step kernels of nitrogen and of argon
/// (without a second sample it fits the example alone).
bool ChooseKernels(const CReportOptionsBase& options, const SExample& example) {
  const CReportListBase& reports = options.GetReportList();
  auto* pores = dynamic_cast<CDFTReportType*>(reports.FindById(report_id::DftPoreSize));
  auto* energy = dynamic_cast<CDFTReportType*>(reports.FindById(report_id::DftSurfaceEnergy));
  auto* dual = dynamic_cast<CDFTReportType*>(reports.FindById(report_id::DftDualModel));
  if (!pores || !energy || !dual) return false;
  const auto kernel = [](std::int16_t category, std::int16_t geometry, double temperature, const wchar_t* gas,
                         const wchar_t* name) {
    return CDFTModelID(category, 0, geometry, temperature, gas, name, L"", L"");
  };
  pores->GetModelID() =
      kernel(CDFTModelID::ePoreSize, example.poreGeometry, kBathTemperature, L"N2", example.poreKernel);
  energy->GetModelID() = kernel(CDFTModelID::eSurfaceEnergy, 0, kBathTemperature, L"N2", L"N2 Langmuir energy");
  dual->GetModelID() = kernel(CDFTModelID::ePoreSize, 0, kBathTemperature, L"N2", L"N2 HK slit");
  dual->GetSecondModelID() = kernel(CDFTModelID::ePoreSize, 0, 87.3, L"Ar", L"Ar HK slit");
  return true;
}

/// Gives the sample's alpha-S report the shipped curve, and its f-ratio report the other example as its reference.
bool ChooseStandards(CFileManager& manager, const CStr& home, const SExample& example, const SExample& other,
                     const SReferenceCurve& curve) {
  CGasAdsSample sample(&manager, home + example.file, EAccessMode::Edit);
  CReportOptionsBase* options = sample.GetReportOptions();
  if (!options) return false;
  auto* alphaS = dynamic_cast<CAlphaSReportType*>(options->GetReportList().FindById(report_id::AlphaS));
  auto* fRatio = dynamic_cast<CFPlotReportType*>(options->GetReportList().FindById(report_id::FRatio));
  if (!alphaS || !fRatio || !ChooseKernels(*options, example)) return false;
  alphaS->referenceCurve = curve.points;
  alphaS->referenceArea.Value() = curve.area;
  alphaS->referenceQuantity.Value() = curve.quantity;
  alphaS->referenceName = kReferenceFile;
  alphaS->SetFitRange(kExampleLower, kExampleUpper);
  if (!fRatio->TakeReferenceSample(manager, home + other.file)) return false;
  // Named as it lies beside the sample, not where the build wrote it.
  fRatio->SetReferenceFile(CFileSpec(CFileSpec(home + other.file).GetFileName()));
  fRatio->referenceDescription = fRatio->GetReferenceFile().GetPath();
  return sample.SaveTo({});
}

/// An isotherm text of relative pressures and quantities per gram.
std::string IsothermText(const std::vector<std::pair<double, double>>& points) {
  std::ostringstream out;
  out << "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n" << std::setprecision(10);
  for (const auto& [x, q] : points) out << x << ", " << q << '\n';
  return out.str();
}

bool WriteExample(CFileManager& manager, const CStr& home, const SExample& example,
                  const std::vector<std::pair<double, double>>& points) {
  const CFileSpec path = home + example.file;
  path.Delete();
  {
    CGasAdsSample sample(&manager, path, EAccessMode::Edit);
    if (!sample.GetAdsorptive().AssignFromFile(home + kNitrogenFile)) return false;
    sample.GetSampleInformation().SetFieldValue(1, example.name);
    sample.GetSampleInformation().Comment = example.comment;
    sample.GetSampleInformation().Mass.SampleMass.Value() = 1.0;
    sample.GetAnalysisCond().poAndT.enteredPo.Value() = kPo;
    sample.GetAnalysisCond().poAndT.bathTemperature.Value() = kBathTemperature;
    // The free spaces of a tube with a filler rod: the gas of the part in liquid nitrogen is some four times denser
    // than at room temperature, so the cold free space is about three times the warm one.
    sample.GetAnalysisCond().freeSpace.enteredWarm.Value() = kWarmFreeSpace;
    sample.GetAnalysisCond().freeSpace.enteredCold.Value() = kColdFreeSpace;
    // Calculated points count as entered data, which can be reported. The status is set while the sample has no
    // points yet, because entering it empties the measured data.
    sample.GetSampleInformation().StatusWord = CollectedDataType::Entered;
    sample.SetTypeWord(sample_status::Entered);
    if (!sample.SaveTo({})) return false;
  }
  // The measured data takes the conditions when it is opened with them.
  CGasAdsSample sample(&manager, path, EAccessMode::Edit);
  std::istringstream in(IsothermText(points));
  if (!SelectReports(sample, home)) return false;
  return sample.GetGasCollectedData().ImportIsothermText(in, example.file) == static_cast<int>(points.size()) &&
         sample.SaveTo({});
}

}  // namespace

bool WriteGasExamples(CFileManager& manager, const CStr& home) {
  RegisterGasAdsSubsetCreators();
  RegisterGasAdsReports();
  // The report types take their own defaults; the samples' options copy them from this catalogue.
  CReportListBase catalogue;
  if (!FillGasAdsReportCatalogue(catalogue, manager, home + kDefaultSample, GasAdsCatalogueRows())) return false;
  auto& createOptions = GetGasAdsSampleReportHooks().createReportOptions;
  createOptions = [&catalogue](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  std::vector<std::pair<double, double>> mesopores;
  for (const double x : kMesoporeAdsorption) mesopores.emplace_back(x, MesoporeQuantity(x, true));
  for (const double x : kMesoporeDesorption) mesopores.emplace_back(x, MesoporeQuantity(x, false));
  std::vector<std::pair<double, double>> micropores;
  for (const double x : kMicroporeAdsorption) micropores.emplace_back(x, MicroporeQuantity(x));
  const SReferenceCurve curve = MakeReferenceCurve();
  const bool written = WriteExample(manager, home, kMesopores, mesopores) &&
                       WriteExample(manager, home, kMicropores, micropores) && WriteReferenceCurveFile(home, curve) &&
                       ChooseStandards(manager, home, kMesopores, kMicropores, curve) &&
                       ChooseStandards(manager, home, kMicropores, kMesopores, curve);
  createOptions = nullptr;
  return written;
}
