#pragma once

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/tasks/evacuation_options.h"
#include "chemisorption_method/tasks/task_list.h"

/// What is done to the sample before its analysis.
class CPreparationOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CPreparationOptions(CCoordSubset* owner);

  /// One task of each kind that a preparation can hold, in the order in which they are offered.
  static const TaskList& GetPrototypes();
  /// Empty for a type that is no preparation task.
  static CStr GetTaskShortName(ETaskType type);

  /// Takes the values of the adsorptive file with that key; without one, the defaults.
  void SetBackfillGasFromKey(const CStr& key);
  /// Takes the tasks that stand before the analysis in an older method, and the options of their first evacuation.
  void TakeTasksFromOldList(const TaskList& oldTasks);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool backfill = true;
  /// A subset of its own beside the owner's, and no part of this record.
  CPrepBackfillAdsorptiveData backfillGas;
  /// For the evacuations that every analysis has: before and after the tasks, and for the free space.
  CEvacuationOptions evacuation;
  bool useTasks = true;
  TaskList tasks;
};
