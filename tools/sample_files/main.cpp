// make_sample_files HOME writes the default sample and the examples into a home folder that holds the adsorptives
// already.

#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_reports/report_catalogue.h"
#include "example_catalyst.h"
#include "example_gas_samples.h"
#include "foundation/storage/file_manager.h"

namespace {

constexpr wchar_t kProduct[] = L"5917";
constexpr wchar_t kDefaultSample[] = L"tarvex.SMP";
constexpr wchar_t kHydrogenFile[] = L"params/Hydrogen.ADP";
constexpr wchar_t kHeliumFile[] = L"params/Helium.ADP";

constexpr double kAnalysisTemperature = 35;
constexpr double kReductionTemperature = 100;
constexpr double kTaskMinutes = 10;
constexpr double kTargetPressures[] = {100, 140, 180, 220, 260, 300, 340, 380, 420, 460};

/// In °C. The heat of adsorption needs several.
constexpr int kExampleTemperatures[] = {35, 55, 75};

constexpr ReportId kReports[] = {report_id::ChemIsotherm, report_id::ChemDifference};

GasDescription Describe(const CGasAdsAdsorptiveData& gas) {
  return {gas.Name, gas.Formula, gas.MassFlowConstant.GetValue(), gas.MaxManifoldPressure.GetValue(),
          gas.GetKalrezFlag()};
}

/// Dries the sample, reduces it briefly, and takes the hydrogen off again.
void AddPreparation(CAnalysisConditions& conditions) {
  TaskList& tasks = conditions.preparation.tasks;
  const auto evacuate = [&] {
    auto* task = tasks.AddNew<EvacuationTask>();
    task->gas = Describe(conditions.preparation.backfillGas);
    task->temperature.SetValue(kReductionTemperature);
    task->evacuation.time = kTaskMinutes;
  };
  evacuate();
  auto* reduction = tasks.AddNew<FlowTask>();
  reduction->gas = Describe(conditions.adsorptive);
  reduction->temperature.SetValue(kReductionTemperature);
  reduction->duration.SetValue(kTaskMinutes);
  evacuate();
}

/// Hydrogen at 35 °C with a repeat analysis.
bool SetUpMethod(COrdaneSample& sample, const CStr& home) {
  CAnalysisConditions& conditions = sample.GetAnalysisConditions();
  if (!conditions.adsorptive.AssignFromFile(home + kHydrogenFile) ||
      !conditions.preparation.backfillGas.AssignFromFile(home + kHeliumFile) ||
      !conditions.termination.backfillGas.AssignFromFile(home + kHeliumFile)) {
    return false;
  }
  conditions.description = L"Hydrogen at 35 °C";
  conditions.repeatAnalysis = true;
  conditions.temperature.SetAnalysisTemperature(DTaskTemperature(kAnalysisTemperature));
  for (const double pressure : kTargetPressures) conditions.pressureTable.Add({pressure, 0, 0, 0});
  conditions.pressureTable.ConvertColumn0ToThousandths();
  AddPreparation(conditions);

  for (const ReportId report : kReports) sample.GetReportOptions().AddSelected(report);
  return true;
}

bool WriteDefaultSample(CFileManager& manager, const CStr& home) {
  COrdaneDefaultSample sample(&manager, home + kDefaultSample, EAccessMode::Edit);
  return SetUpMethod(sample, home) && sample.Save();
}

bool WriteExamples(CFileManager& manager, const CStr& home) {
  return std::ranges::all_of(kExampleTemperatures, [&](int celsius) {
    const CFileSpec path = home + L"samples/Example Pt " + CStr::FromInt(celsius) + L"C.SMP";
    path.Delete();
    COrdaneSample sample(&manager, path, EAccessMode::Edit);
    if (!SetUpMethod(sample, home)) return false;
    MakeExampleCatalyst(sample, celsius);
    return sample.Save();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: make_sample_files HOME\n";
    return 2;
  }
  const CStr home = CStr::FromUtf8(std::filesystem::absolute(argv[1]).string()) + L"/";
  BuildProductFeatureTable(kProduct);
  CFileManager manager(kProduct, /*noCache=*/true);

  // The report types start from their own defaults, not from those of an earlier build's file.
  const CFileSpec defaultSample = home + kDefaultSample;
  defaultSample.Delete();
  CReportListBase catalogue;
  SetChemisorptionCatalogue(&catalogue);

  if (FillOrdaneReportCatalogue(catalogue, manager, defaultSample) && WriteDefaultSample(manager, home) &&
      WriteExamples(manager, home) && WriteGasExamples(manager, home)) {
    return 0;
  }
  std::cerr << argv[1] << ": cannot write the sample files\n";
  return 1;
}
