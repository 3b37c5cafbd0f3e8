#pragma once

#include "chemisorption_method/tasks/evacuation_options.h"
#include "chemisorption_method/tasks/task_base.h"

/// Evacuates the sample at the task's temperature.
class EvacuationTask final : public CTaskBase {
 public:
  explicit EvacuationTask(CCoordSubset* owner);
  /// Has the gas and the heating that any task starts with.
  EvacuationTask(const CEvacuationOptions& options, CCoordSubset* owner);
  EvacuationTask(const EvacuationTask& other, CCoordSubset* owner);

  ETaskType GetTaskType() const override { return ETaskType::Evacuation; }
  CStr GetTaskName() const override;
  CStr GetTaskAbbrev() const override;
  std::unique_ptr<CTaskBase> Clone(CCoordSubset* owner) const override;
  CStr GetListLine() const override;
  CStr GetDescription() const override;
  bool Edit(const STaskEditContext& context) override;
  void AddTableRow(CReportStdTable& table) const override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CEvacuationOptions evacuation;

 protected:
  void AddReportRows(CReportOptionsTable& table) const override;
};
