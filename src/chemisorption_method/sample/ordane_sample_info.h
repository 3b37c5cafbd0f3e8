#pragma once

#include "chemisorption_method/metals/metal_table.h"
#include "samples/sample_information_base.h"

class Editor;

/// The information of a chemisorption sample, which adds its active metals.
class COrdaneSampleInfo final : public CSampleInformationBase {
 public:
  explicit COrdaneSampleInfo(CCoordSubset* sample);

  MetalTable& GetMetalTable() { return metals_; }
  const MetalTable& GetMetalTable() const { return metals_; }

  /// Shows the metals in a child of the editor's window, of which there is only ever one.
  bool OpenMetalTableEditor(Editor* editor);

  SubsetType GetTypeId() const override;
  TextId GetStatusTextId() const override;
  static constexpr std::uint8_t GetExtensionVersion() { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  void ReadOldMass(ByteReader& in);

  MetalTable metals_;
};
