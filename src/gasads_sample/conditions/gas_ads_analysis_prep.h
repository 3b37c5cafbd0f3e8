#pragma once

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "samples/degas/degas_table.h"

/// What happens to the sample on the analysis port before the isotherm: heating steps, evacuation and a leak test.
/// The backfill gas is a subset of its own beside the owner's record.
class CGasAdsAnalysisPrep final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsAnalysisPrep(CCoordSubset* owner);

  std::uint8_t GetVersion() const override { return 1; }
  /// Leaves the backfill gas alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool fastEvacuation = false;
  DEvacRateMin evacuationRate;
  bool leakTest = false;
  std::uint16_t evacuationMinutes = 0;
  /// Below it the valve opens fully.
  DUnrestrictedFrom unrestrictedFrom;
  DOutgasDuration leakTestDuration;
  CDegasTable degasSteps;
  CPrepBackfillAdsorptiveData backfillGas;
};
