#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

/// Whether the analyzer doses fixed amounts in place of aiming at the target pressures.
class CGasAdsDoseOpt final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsDoseOpt(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool fixedDosing = false;
  /// Per gram of sample.
  DDoseIncrement doseAmount;
};
