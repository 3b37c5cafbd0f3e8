#include "chemisorption_method/conditions/preparation_options.h"

#include "adsorptives/adsorptive_files.h"
#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_method/tasks/leak_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "texts/chem_tasks.h"

CPreparationOptions::CPreparationOptions(CCoordSubset* owner)
    : CLinkSubsetOptions(owner),
      backfillGas(owner, text::HydrogenKey),
      evacuation(owner, EEvacuationTimeUnit::Hours),
      tasks(&GetPrototypes(), owner) {}

const TaskList& CPreparationOptions::GetPrototypes() {
  static const TaskList prototypes = [] {
    TaskList list;
    list.AddNew<EvacuationTask>();
    list.AddNew<FlowTask>();
    list.AddNew<LeakTask>();
    list.AddNew<SoakTask>();
    return list;
  }();
  return prototypes;
}

CStr CPreparationOptions::GetTaskShortName(ETaskType type) {
  const CTaskBase* prototype = GetPrototypes().FindPrototype(type);
  return prototype ? prototype->GetTaskAbbrev() : CStr();
}

void CPreparationOptions::SetBackfillGasFromKey(const CStr& key) {
  const CFileSpec path = FindAdsorptiveFile(key);
  if (path.IsEmpty() || !backfillGas.AssignFromFile(path)) backfillGas.AssignValues({});
}

void CPreparationOptions::TakeTasksFromOldList(const TaskList& oldTasks) {
  tasks.Clear();
  for (const auto& task : oldTasks) {
    if (task->GetTaskType() == ETaskType::Analysis) break;
    tasks.Add(task->Clone(GetOwner()));
  }
  if (const auto* first = static_cast<const EvacuationTask*>(tasks.FindPrototype(ETaskType::Evacuation))) {
    evacuation = first->evacuation;
  } else {
    evacuation.SetDefaults();
  }
}

void CPreparationOptions::SetDefaults() {
  backfill = true;
  evacuation.SetTimeUnit(EEvacuationTimeUnit::Hours);
  evacuation.SetDefaults();
  useTasks = true;
  tasks.Clear();
}

bool CPreparationOptions::ReadData(ByteReader& in) {
  in.Read(AsFlag16(backfill));
  ReadNestedRecord(in, evacuation);
  in.Read(AsFlag16(useTasks));
  ReadNestedRecord(in, tasks);
  return in.Good();
}

bool CPreparationOptions::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(backfill), evacuation, AsFlag16(useTasks), tasks);
}
