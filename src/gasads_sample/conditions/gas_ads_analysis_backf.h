#pragma once

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"

/// The gas that fills the sample tube when the analysis is over. The gas itself is a subset of its own beside the
/// owner's record; older records name it only, "N2" or "He".
class CGasAdsAnalysisBackf final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsAnalysisBackf(CCoordSubset* owner);

  std::uint8_t GetVersion() const override { return 1; }
  /// Leaves the backfill gas alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  CStr gasName;
  bool backfillAtStart = false;  ///< Before the sample is evacuated for the analysis.
  bool backfillAtEnd = true;
  CTermBackfillAdsorptiveData backfillGas;
};
