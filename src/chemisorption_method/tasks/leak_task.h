#pragma once

#include "chemisorption_method/tasks/task_base.h"

/// Checks the sample tube for leaks, normally after an evacuation.
class LeakTask final : public CTaskBase {
 public:
  explicit LeakTask(CCoordSubset* owner) : CTaskBase(owner) {}
  LeakTask(const LeakTask& other, CCoordSubset* owner) : CTaskBase(other, owner), limit(other.limit) {}

  /// The limit in the unit that the analyzer expects.
  double GetInstrumentLeakRate() const;

  ETaskType GetTaskType() const override { return ETaskType::Leak; }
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

  /// The fastest rise of pressure that passes the test.
  DLeakOutgasRate limit;

 protected:
  void AddReportRows(CReportOptionsTable& table) const override;
};
