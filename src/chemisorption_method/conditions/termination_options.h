#pragma once

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/tasks/link_subset_options.h"

/// What happens to the sample when its analysis ends.
class CTerminationOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CTerminationOptions(CCoordSubset* owner);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool backfill = true;
  /// A subset of its own beside the owner's, and no part of this record.
  CTermBackfillAdsorptiveData backfillGas;
  /// Whether a sample that the furnace has heated is cooled afterwards.
  bool coolSample = false;
};
