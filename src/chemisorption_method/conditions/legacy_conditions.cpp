#include "adsorptives/adsorptive_files.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/tasks/ordane_analysis_task.h"

// Analysis conditions of versions 1 to 4, which hold one list of tasks with the analysis as the last of them.

namespace {

constexpr double kMinutesPerHour = 60;

}  // namespace

bool CAnalysisConditions::ReadLegacyData(ByteReader& in) {
  in.Read(AsFlag16(termination.coolSample), AsFlag16(termination.backfill));
  if (StoredVersion() >= 4) {
    in.Read(AsFlag16(preparation.backfill));
    temperature.controlType = in.Flag16() ? ETemperatureControlType::External : ETemperatureControlType::Furnace;
  }
  taskTemperature.Value() = StoredVersion() >= 2 ? in.F64() : in.I16();
  DManualFreespace manualFreeSpace;
  GasDescription backfillGas;
  in.Read(manualFreeSpace, backfillGas, gas);

  TaskList prototypes;
  CPreparationOptions::GetPrototypes().CopyTo(prototypes);
  prototypes.AddNew<COrdaneAnalysisTask>();
  TaskList tasks(&prototypes, this);
  ReadNestedRecord(in, tasks);
  if (!in.Good()) return false;

  legacyManualFreeSpace_ = manualFreeSpace;
  preparation.SetBackfillGasFromKey(backfillGas.key);
  ConvertLegacyTasks(tasks);
  preparation.TakeTasksFromOldList(tasks);
  return true;
}

void CAnalysisConditions::ConvertLegacyTasks(const TaskList& tasks) {
  const auto* analysis = static_cast<const COrdaneAnalysisTask*>(tasks.FindPrototype(ETaskType::Analysis));
  if (!analysis) {
    pressureTable.ResetToDefaultPoint();
    return;
  }
  TakeLegacyAdsorptive(analysis->gas);
  pressureTable.Assign(analysis->pressureTable);
  pressureTable.ConvertColumn0ToThousandths();
  repeatAnalysis = analysis->repeatAnalysis;
  repeatEvacuationTime.Value() = analysis->evacuation.GetWholeMinutes() / kMinutesPerHour;
  freeSpace = analysis->freeSpace;
  temperature.SetAnalysisTemperature(analysis->temperature);
  temperature.heatingRate = analysis->heatingRate;
  dosing.SetFromLowPressure(analysis->lowPressure);
  dosing.absoluteTolerance = analysis->absoluteTolerance;
  dosing.relativeTolerance = analysis->relativeTolerance;
  dosing.useMaxVolumeIncrement = analysis->useMaxVolumeIncrement;
  dosing.maxVolumeIncrement = analysis->maxVolumeIncrement;
  const auto entries = analysis->equilibration.GetEntries();
  equilibration.SetEntries({entries.begin(), entries.end()});
}

void CAnalysisConditions::TakeLegacyAdsorptive(const GasDescription& legacyGas) {
  const CFileSpec path = FindAdsorptiveFile(legacyGas.key);
  if (!path.IsEmpty() && adsorptive.AssignFromFile(path)) return;
  adsorptive.AssignValues({});
  adsorptive.Name = legacyGas.name;
  adsorptive.Formula = legacyGas.key;
}
