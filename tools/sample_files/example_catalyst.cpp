#include "example_catalyst.h"

#include <cmath>
#include <random>

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/entered_data.h"
#include "chemisorption_reports/types/langmuir_report.h"
#include "numerics/isotherm_fits.h"
#include "samples/sample_log.h"

namespace {

constexpr double kMass = 0.9874;
constexpr double kFreeSpace = 14.2;
constexpr double kPressures[] = {5, 15, 35, 60, 100, 140, 180, 220, 260, 300, 340, 380, 420, 460};
/// From here on the isotherms are nearly straight.
constexpr double kPlateauStart = 130;

/// One kind of site, on which hydrogen dissociates.
struct Sites {
  static constexpr double kReferenceKelvin = 308.15;

  double QuantityAt(double pressure, double kelvin) const {
    const double constant = affinity * std::exp(heat / kGasConstantKJ * (1 / kelvin - 1 / kReferenceKelvin));
    const double root = std::sqrt(constant * pressure);
    return capacity * root / (1 + root);
  }

  double capacity;  ///< In cm3/g STP.
  double affinity;  ///< In 1/mmHg, at the reference temperature.
  double heat;      ///< In kJ/mol.
};

/// The evacuation before the repeat analysis empties only the weak sites.
constexpr Sites kStrong{0.25, 400, 75};
constexpr Sites kWeak{0.20, 0.01, 35};

void AddPoints(CollectedData& collected, int celsius) {
  constexpr double kQuantityScatter = 0.0004;
  constexpr double kRelativePressureScatter = 0.004;
  // The engine's numbers are the same everywhere; those of the library's distributions are not.
  std::mt19937 engine(celsius);
  const auto scatter = [&](double limit) { return limit * (2.0 * engine() / std::mt19937::max() - 1); };

  const double kelvin = celsius + kStandardTemperature;
  for (const bool repeat : {false, true}) {
    for (const double target : kPressures) {
      const double pressure = target * (1 + scatter(kRelativePressureScatter));
      const double quantity = kWeak.QuantityAt(pressure, kelvin) + (repeat ? 0 : kStrong.QuantityAt(pressure, kelvin));
      (repeat ? collected.GetSecondSeries() : collected.GetFirstSeries())
          .AppendPoint({pressure, 0, quantity + scatter(kQuantityScatter), 0}, 0, 0);
    }
  }
}

void Describe(COrdaneSampleInfo& information, int celsius) {
  information.SetLabel(L"Synthetic example: 1 % Pt on alumina, " + CStr::FromInt(celsius) + L" °C");
  information.Comment = L"Synthetic data, calculated from a model with two kinds of site. Nothing was measured.";
  information.Mass.SetSampleMass(kMass);
  MetalTable& metals = information.GetMetalTable();
  metals.SetDefaults();
  Metal platinum = metals[metals.FindByName(L"platinum")];
  platinum.percentOfSample.SetValue(1);
  metals.RemoveAll();
  metals.Add(platinum);
}

void ChooseReports(COrdaneReportOptions& options) {
  const CReportListBase& reports = options.GetReportList();
  for (int i = 0; i < reports.GetCount(); ++i) {
    if (reports.GetAt(i)->GetCategory() != EOption::ServiceMode) options.AddSelected(reports.GetAt(i)->GetOptionCode());
  }
  for (const ReportId id : {report_id::ChemDifference, report_id::ChemSinfelt}) {
    static_cast<COrdaneReportType*>(reports.FindById(id))
        ->GetPressureRange()
        .Set(kPlateauStart, COrdanePressureRange::kDefaultUpperEnd, false);
  }
  static_cast<CLigarLangmuirReportType*>(reports.FindById(report_id::ChemLangmuir))->SetDissociative(true);
  options.SetFillerRod(false);
}

}  // namespace

void MakeExampleCatalyst(COrdaneSample& sample, int celsius) {
  CAnalysisConditions& conditions = sample.GetAnalysisConditions();
  conditions.description = L"Hydrogen at " + CStr::FromInt(celsius) + L" °C";
  conditions.temperature.SetAnalysisTemperature(DTaskTemperature(celsius));
  conditions.freeSpace.type = EFreespaceType::Entered;
  conditions.freeSpace.SetFirstFreeSpace(DManualFreespace(kFreeSpace));
  conditions.pressureTable.RemoveAll();
  for (const double pressure : kPressures) conditions.pressureTable.Add({pressure, 0, 0, 0});
  conditions.pressureTable.ConvertColumn0ToThousandths();

  Describe(sample.GetSampleInformation(), celsius);
  ChooseReports(sample.GetReportOptions());
  AddPoints(sample.GetCollectedData(), celsius);
  MarkAsEntered(sample);
  sample.GetSampleLog()->AddEntry(L"Synthetic isotherms calculated for this example.");
}
