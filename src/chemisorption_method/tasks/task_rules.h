#pragma once

#include <optional>

#include "chemisorption_method/tasks/task_list.h"

// Where a preparation needs evacuations: between two different gases, and before every leak test.

/// The most tasks that an operator can add to a list.
inline constexpr int kMaxPreparationTasks = 20;

/// Whether the task at `row` would let its gas into another that the task before it left in the tube.
bool NeedsEvacuationForGasChange(const TaskList& tasks, int row);
/// For a leak test at `row`, the row at which an evacuation is missing: before it, or between it and a further leak
/// test. Nothing when none is, and for other tasks.
std::optional<int> FindMissingLeakEvacuation(const TaskList& tasks, int row);
/// Why the task at `row` must stay; empty when it may be deleted.
CStr GetReasonToKeepTask(const TaskList& tasks, int row);
