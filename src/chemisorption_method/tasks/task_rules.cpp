#include "chemisorption_method/tasks/task_rules.h"

#include "foundation/format.h"
#include "texts/chem_tasks.h"

namespace {

bool IsAt(const TaskList& tasks, int row, ETaskType type) {
  const CTaskBase* task = tasks.GetAt(row);
  return task && task->GetTaskType() == type;
}

}  // namespace

bool NeedsEvacuationForGasChange(const TaskList& tasks, int row) {
  const CTaskBase* task = tasks.GetAt(row);
  return task && task->MixesGasWith(tasks.GetAt(row - 1));
}

std::optional<int> FindMissingLeakEvacuation(const TaskList& tasks, int row) {
  if (!IsAt(tasks, row, ETaskType::Leak)) return {};
  if (!IsAt(tasks, row - 1, ETaskType::Evacuation)) return row;
  if (IsAt(tasks, row + 1, ETaskType::Leak)) return row + 1;
  return {};
}

CStr GetReasonToKeepTask(const TaskList& tasks, int row) {
  const CTaskBase* previous = tasks.GetAt(row - 1);
  const CTaskBase* next = tasks.GetAt(row + 1);
  if (!next || !IsAt(tasks, row, ETaskType::Evacuation) || IsAt(tasks, row - 1, ETaskType::Evacuation)) return {};
  if (next->GetTaskType() == ETaskType::Leak) return LoadFormat(text::EvacuationNeededBeforeTask) % next->GetTaskName();
  if (previous && next->GetTaskType() != ETaskType::Evacuation && previous->gas.name != next->gas.name)
    return text::EvacuationNeededBetweenGases;
  return {};
}
