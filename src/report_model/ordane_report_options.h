#pragma once

#include "report_model/report_options_base.h"

/// The stored report options of a chemisorption sample, or of a report-options file (*.RPO).
class COrdaneROSubset : public CReportOptionsBase {
 public:
  /// Both take a child copy of each of the catalogue's report types, and load what the file holds.
  COrdaneROSubset(const CReportListBase& catalogue, CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  COrdaneROSubset(const CReportListBase& catalogue, CCoordSubset* sample);

  /// Whether the pressures are corrected for a filler rod in the sample tube.
  bool GetFillerRod() const { return fillerRod_; }
  void SetFillerRod(bool on) { fillerRod_ = on; }
  DInsideDiameterOfFillerRod& GetFillerRodDiameter() { return fillerRodDiameter_; }
  const DInsideDiameterOfFillerRod& GetFillerRodDiameter() const { return fillerRodDiameter_; }
  /// The metal table that old files keep here, made by `ReportHooks::createOldMetalTable`; else null.
  CDataContainer* GetOldMetalTable() const { return oldMetalTable_.get(); }

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  void ConvertSelection(std::vector<ReportId>& selected) const override;

 private:
  friend class COrdaneROEditor;

  bool fillerRod_ = true;
  DInsideDiameterOfFillerRod fillerRodDiameter_;
  std::unique_ptr<CDataContainer> oldMetalTable_;
};

/// Chemisorption report options with their editor and their rows in an options listing.
class COrdaneReportOptions final : public COrdaneROSubset {
 public:
  using COrdaneROSubset::COrdaneROSubset;

  bool Edit(CContainer* window) override;

 protected:
  void AddOwnOptions(CReportOptionsTable& table) const override;
};
