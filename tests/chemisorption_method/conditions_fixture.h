#pragma once

#include <gmock/gmock.h>

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_method/tasks/leak_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/shipped_gases.h"

namespace test {

/// This product, with the shipped gases in its parameter folder.
class ConditionsFixture : public testing::Test {
 protected:
  ConditionsFixture() {
    BuildProductFeatureTable(L"5917");
    AddShippedGases(folders.params);
  }

  std::unique_ptr<CAnalysisConditions> Open(const CStr& fileName) {
    return std::make_unique<CAnalysisConditions>(&folders.manager, folders.params.path.WithFileName(fileName),
                                                 EAccessMode::Edit);
  }

  /// Such as "Flow:H2 Evac Soak:O2".
  static CStr Outline(const TaskList& tasks) {
    CStr outline;
    for (const auto& task : tasks)
      outline.AppendWithSeparator(task->GetTaskAbbrev() + (task->AdmitsGas() ? L":" + task->gas.key : CStr()), L" ");
    return outline;
  }

  CapturedMessages messages;
  DataFolders folders;
};

}  // namespace test
