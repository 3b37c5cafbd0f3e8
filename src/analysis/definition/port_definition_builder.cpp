#include "analysis/definition/port_definition_builder.h"

#include <algorithm>
#include <unordered_set>

#include "adsorptives/adsorptive_files.h"
#include "analysis/definition/gas_property_block.h"
#include "analysis/samples/analysis_step_data.h"
#include "analysis/samples/gas_inlets.h"
#include "analysis/samples/message_lines.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_method/tasks/leak_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "foundation/format.h"
#include "texts/analysis_setup.h"
#include "texts/chem_tasks.h"

namespace {

float Single(const TFormattedNumeric<double>& number) { return static_cast<float>(number.GetValue()); }

float VacuumSetPoint(const CEvacuationOptions& options) {
  return static_cast<float>(options.vacuumLevel.GetValue() * CEvacuationOptions::kSetPointPerLevel);
}

SEvacuationStep EvacuationStep(const CEvacuationOptions& options, const TFormattedNumeric<double>& time) {
  return {.enabled = true,
          .minutes = static_cast<std::int32_t>(CEvacuationOptions(options, time, nullptr).GetWholeMinutes()),
          .rate = Single(options.rate),
          .pressure = Single(options.pressure),
          .vacuumLevel = VacuumSetPoint(options)};
}

STaskRecord TaskRecord(const CTaskBase& task, const CInstConfig5917& config) {
  STaskRecord record{.temperature = static_cast<float>(task.GetTemperatureKelvin()),
                     .heatingRate = Single(task.heatingRate)};
  const std::uint32_t inlet = FindGasInlet(config, task.gas.key);
  if (const auto* evacuation = dynamic_cast<const EvacuationTask*>(&task)) {
    const CEvacuationOptions& options = evacuation->evacuation;
    record.SetDetails(SEvacuationTaskDetails{static_cast<std::uint16_t>(options.GetWholeMinutes()),
                                             Single(options.rate), Single(options.pressure), VacuumSetPoint(options)});
  } else if (const auto* flow = dynamic_cast<const FlowTask*>(&task)) {
    record.SetDetails(
        SFlowTaskDetails{inlet, static_cast<std::int32_t>(flow->duration.GetValue()), Single(flow->flowRate)});
  } else if (const auto* leak = dynamic_cast<const LeakTask*>(&task)) {
    record.SetDetails(SLeakTaskDetails{static_cast<float>(leak->GetInstrumentLeakRate())});
  } else if (const auto* soak = dynamic_cast<const SoakTask*>(&task)) {
    record.SetDetails(
        SSoakTaskDetails{inlet, static_cast<std::int32_t>(soak->duration.GetValue()), Single(soak->minimumPressure)});
  }
  return record;
}

void CollectFlowGasNotes(CStr& messages, const TaskList& tasks) {
  std::unordered_set<CStr> seen;
  for (const auto& task : tasks) {
    if (task->GetTaskType() == ETaskType::Flow && seen.insert(task->gas.name).second && task->gas.kalrez)
      AppendLine(messages, LoadFormat(text::FlowGasAttacksSeals) % task->gas.name);
  }
}

/// The method's own tasks between two evacuations, as far as they fit, and then the analysis.
void WriteTasks(const CAnalysisConditions& conditions, SPortDefinition& port, const CInstConfig5917& config,
                CStr& messages) {
  const CPreparationOptions& preparation = conditions.preparation;
  const CTemperatureOptions& temperature = conditions.temperature;
  const auto add = [&](const CTaskBase& task) {
    if (port.taskCount < kMaxTaskRecords - 1) port.tasks[port.taskCount++] = TaskRecord(task, config);
  };

  EvacuationTask first(preparation.evacuation, nullptr);
  first.temperature.Value() = 0;
  add(first);
  if (preparation.useTasks) {
    CollectFlowGasNotes(messages, preparation.tasks);
    for (const auto& task : preparation.tasks) add(*task);
  }
  EvacuationTask last(CEvacuationOptions(preparation.evacuation, conditions.finalEvacuationTime, nullptr), nullptr);
  last.temperature.Value() = port.furnaceControlled ? temperature.GetAnalysisTemperatureValue() : 0;
  last.heatingRate = temperature.heatingRate;
  add(last);

  STaskRecord& analysis = port.tasks[port.taskCount++];
  analysis.temperature = static_cast<float>(temperature.GetAnalysisTemperatureKelvin());
  analysis.heatingRate = Single(temperature.heatingRate);
  analysis.SetDetails(
      SAnalysisTaskDetails{FindGasInlet(config, conditions.adsorptive.Formula), conditions.repeatAnalysis});
}

void WriteDosing(const CAnalysisConditions& conditions, const SDosingPlan& plan, SPortDefinition& port) {
  port.targetCount = std::min<std::size_t>(plan.points.size(), kMaxTargetPressures);
  for (std::uint32_t index = 0; index < port.targetCount; ++index)
    port.targets[index].pressure = Single(plan.points[index].absolutePressure);

  const CDosingOptions& dosing = conditions.dosing;
  port.dosing = {.relativeTolerance = Single(dosing.relativeTolerance),
                 .absoluteTolerance = Single(dosing.absoluteTolerance),
                 .useMaxVolumeIncrement = dosing.useMaxVolumeIncrement,
                 .maxVolumeIncrement = Single(dosing.maxVolumeIncrement),
                 .useDoseIncrement = dosing.useDoseIncrement,
                 .doseIncrement = Single(dosing.doseIncrement)};

  static_assert(CEquilibrationOptions::kMaxEntries <= kMaxEquilibrationEntries);
  for (const SEquilibrationBand& band : conditions.equilibration.GetEntries())
    port.equilibration[port.equilibrationCount++] = {band.interval, static_cast<float>(band.pressure)};
}

/// Without a file for the gas the block stays empty, which is no failure.
bool WriteFreeSpaceGas(SGasPropertyBlock& block, double temperature, double lastPressure, CStr& messages) {
  const CStr formula = text::HeliumKey;
  const CFileSpec file = FindAdsorptiveFile(formula);
  if (file.IsEmpty()) return true;
  const auto gas = CGasAdsAdsorptiveData::Open(GetAdsorptiveFileManager(), file, false);
  if (!gas) AppendLine(messages, LoadFormat(text::GasTableMissing) % formula);
  return gas && BuildGasPropertyBlock(block, gas->Name, gas->Properties.Record, temperature, lastPressure, messages);
}

}  // namespace

bool CPortDefinitionBuilder::Build() {
  if (!sample_) return false;
  port_.sampleMass = Single(sample_->GetSampleInformation().Mass.SampleMass);
  return BuildPortDefinition(sample_->GetAnalysisConditions(), port_, config_, messages_);
}

bool BuildPortDefinition(const CAnalysisConditions& conditions, SPortDefinition& port, const CInstConfig5917& config,
                         CStr& messages) {
  const CEvacuationOptions& evacuation = conditions.preparation.evacuation;
  port = {.inUse = true,
          .backfillGasInlet = FindGasInlet(config, conditions.preparation.backfillGas.Formula),
          .sampleMass = port.sampleMass,
          .furnaceControlled = conditions.temperature.controlType == ETemperatureControlType::Furnace,
          .backfillAtStart = conditions.preparation.backfill,
          .terminationOption = conditions.termination.coolSample,
          .backfillAtEnd = conditions.termination.backfill,
          .preAnalysisEvacuation = conditions.repeatAnalysis
                                       ? EvacuationStep(evacuation, conditions.repeatEvacuationTime)
                                       : SEvacuationStep(),
          .measureFreeSpace = conditions.freeSpace.type == EFreespaceType::Measured,
          .freeSpaceGasInlet = FindGasInlet(config, text::HeliumKey),
          .freeSpace = Single(conditions.freeSpace.GetFirstFreeSpace()),
          .freeSpaceEvacuation = EvacuationStep(evacuation, conditions.freeSpace.evacuationTime),
          .dosing = {},
          .evacuateBeforeAnalysis = conditions.repeatAnalysis,
          .analysisGas = {},
          .freeSpaceGas = {}};
  WriteTasks(conditions, port, config, messages);
  const SDosingPlan plan = conditions.pressureTable.ExpandDosingPoints();
  WriteDosing(conditions, plan, port);
  if (plan.refusedRow) AppendLine(messages, LoadFormat(text::PressureIncrementRefused) % (*plan.refusedRow + 1));

  const double temperature = conditions.temperature.GetAnalysisTemperatureValue();
  const double lastPressure = plan.points.empty() ? 0 : plan.points.back().absolutePressure.GetValue();
  const bool hasFreeSpaceGas =
      !port.measureFreeSpace || WriteFreeSpaceGas(port.freeSpaceGas, temperature, lastPressure, messages);
  const bool hasAnalysisGas =
      BuildGasPropertyBlock(port.analysisGas, conditions.adsorptive.Name, conditions.adsorptive.Properties.Record,
                            temperature, lastPressure, messages);
  return !plan.refusedRow && hasFreeSpaceGas && hasAnalysisGas;
}

void ApplyStepFlags(SPortDefinition& definition, const CAnalysisStepData& step, int port) {
  definition.backfillAtStart &= step.IsFirstUse(port);
  definition.terminationOption &= step.IsLastUseWithOption(port);
  definition.backfillAtEnd &= step.IsLastUse(port);
}

SPortMask MakeOperationMask(const PerPort<bool>& ports) {
  SPortMask mask;
  std::ranges::copy(ports, mask.selected.begin());
  return mask;
}
