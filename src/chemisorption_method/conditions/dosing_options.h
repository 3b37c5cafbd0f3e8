#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/sample_values.h"

class LowPressure;

/// How closely the target pressures are met, and how much gas one dose may bring.
class CDosingOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CDosingOptions(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  bool UsesMaxVolumeIncrement() const { return useMaxVolumeIncrement; }
  DMaxVolumeInc GetMaxVolumeIncrement() const { return maxVolumeIncrement; }
  bool UsesDoseIncrement() const { return useDoseIncrement; }
  DDoseIncrement GetDoseIncrement() const { return doseIncrement; }
  /// Takes the dose increment, its switch and its delay from an older method.
  void SetFromLowPressure(const LowPressure& lowPressure);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  DAbsPressTolerance absoluteTolerance;
  DRelPressTolerance relativeTolerance;
  bool useMaxVolumeIncrement = false;
  DMaxVolumeInc maxVolumeIncrement;
  bool useDoseIncrement = false;
  DDoseIncrement doseIncrement;
  DDoseDelay doseDelay;
  DEquilibrationDelay minEquilibrationDelay;
  DEquilibrationDelay maxEquilibrationDelay;
};
