#pragma once

#include "chemisorption_method/tasks/task_base.h"

/// Flows a gas over the sample at the task's temperature.
class FlowTask final : public CTaskBase {
 public:
  explicit FlowTask(CCoordSubset* owner) : CTaskBase(owner) {}
  FlowTask(const FlowTask& other, CCoordSubset* owner)
      : CTaskBase(other, owner), flowRate(other.flowRate), duration(other.duration), flowOption(other.flowOption) {}

  ETaskType GetTaskType() const override { return ETaskType::Flow; }
  CStr GetTaskName() const override;
  CStr GetTaskAbbrev() const override;
  std::unique_ptr<CTaskBase> Clone(CCoordSubset* owner) const override;
  CStr GetListLine() const override;
  CStr GetDescription() const override;
  bool Edit(const STaskEditContext& context) override;
  bool CheckGas(const CStr& name) const override;
  void AddTableRow(CReportStdTable& table) const override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  DFlowRate flowRate;
  DTaskDuration duration;
  /// Kept for the products that offer it; this analyzer does not use it.
  bool flowOption = false;

 protected:
  void AddReportRows(CReportOptionsTable& table) const override;
};
