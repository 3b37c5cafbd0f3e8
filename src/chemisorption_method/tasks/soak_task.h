#pragma once

#include "chemisorption_method/tasks/task_base.h"

/// Holds the sample in a gas at the task's temperature.
class SoakTask final : public CTaskBase {
 public:
  explicit SoakTask(CCoordSubset* owner) : CTaskBase(owner) {}
  SoakTask(const SoakTask& other, CCoordSubset* owner)
      : CTaskBase(other, owner), duration(other.duration), minimumPressure(other.minimumPressure) {}

  ETaskType GetTaskType() const override { return ETaskType::Soak; }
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

  DTaskDuration duration;
  DPressureMin minimumPressure;

 protected:
  void AddReportRows(CReportOptionsTable& table) const override;
};
