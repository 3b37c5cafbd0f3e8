#pragma once

#include "chemisorption_method/collected/ordane_pressure_table.h"
#include "chemisorption_method/conditions/equilibration_options.h"
#include "chemisorption_method/conditions/free_space_options.h"
#include "chemisorption_method/tasks/evacuation_options.h"
#include "chemisorption_method/tasks/low_pressure.h"
#include "chemisorption_method/tasks/task_base.h"

/// The whole analysis of an older method, where it was the last task of the list. It is only ever read, and
/// `CAnalysisConditions` converts it at once.
class COrdaneAnalysisTask final : public CTaskBase {
 public:
  explicit COrdaneAnalysisTask(CCoordSubset* owner);
  /// Leaves out the free-space options and the switch of the maximum volume increment.
  COrdaneAnalysisTask(const COrdaneAnalysisTask& other, CCoordSubset* owner);

  ETaskType GetTaskType() const override { return ETaskType::Analysis; }
  CStr GetTaskName() const override;
  CStr GetTaskAbbrev() const override;
  std::unique_ptr<CTaskBase> Clone(CCoordSubset* owner) const override;
  CStr GetListLine() const override { return {}; }
  CStr GetDescription() const override;
  bool Edit(const STaskEditContext&) override { return true; }
  void AddTableRow(CReportStdTable& table) const override;
  CReportDataItemBase* AddOptionsReport(int, CReportTypeData*, CReportModel&, const CExportOpts&,
                                        CReportDataItemBase* previous) const override {
    return previous;
  }

  uint8_t GetVersion() const override { return 4; }
  /// Leaves the free-space options alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

  CFreeSpaceOptions freeSpace{nullptr};
  LowPressure lowPressure;
  COrdanePressureTable pressureTable;
  DRelPressTolerance relativeTolerance;
  DAbsPressTolerance absoluteTolerance;
  bool useMaxVolumeIncrement = false;
  DMaxVolumeInc maxVolumeIncrement;
  CEquilibrationOptions equilibration{nullptr};
  bool repeatAnalysis = false;
  /// The evacuation before the repeat analysis.
  CEvacuationOptions evacuation;

 protected:
  void AddReportRows(CReportOptionsTable&) const override {}
};
