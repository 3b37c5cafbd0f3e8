#pragma once

#include "foundation/records/data_container.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "units/value_types/adsorption_values.h"

/// The sample tube of an analysis: its volumes on the ambient ("warm") and on the bath ("cold") side, or the free
/// spaces and the non-ideality that have been measured for it.
class CSampleTubeData final : public CDataContainer {
 public:
  using CDataContainer::AddToReport;
  /// Whether the free space is computed from the volumes or taken as stored.
  enum class EFreeSpaceType : std::uint16_t { FromVolumes = 0, Stored = 1 };
  static constexpr std::uint16_t kDefaultMode = 2;

  CSampleTubeData() { SetDefaults(); }

  EFreeSpaceType GetFreeSpaceType() const { return freeSpaceType; }
  /// The tube's volumes, with the filler rod's taken off.
  double GetWarmVolume() const { return warmVolume.GetValue() - warmRodVolume.GetValue(); }
  double GetColdVolume() const { return coldVolume.GetValue() - coldRodVolume.GetValue(); }
  double GetWarmFreeSpace() const { return warmFreeSpace.GetValue(); }
  double GetColdFreeSpace() const { return coldFreeSpace.GetValue(); }
  double GetNonIdeality() const { return nonIdeality.GetValue(); }
  /// 0, 1 or 2; how the analyzer seals the tube.
  std::uint16_t GetMode() const { return mode_; }
  void SetMode(std::uint16_t mode) { mode_ = mode; }

  /// The lines of a text export: a label, a tab and the value with its unit.
  CStr GetExportText() const;
  /// The tube's section of a report after `previous`: the stored free spaces or the volumes. Returns its table.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   bool headings) const;

  std::uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  EFreeSpaceType freeSpaceType = EFreeSpaceType::FromVolumes;
  DSampleTubeVolume warmVolume;
  DSampleTubeVolume coldVolume;
  DSampleTubeVolume warmRodVolume{0};
  DSampleTubeVolume coldRodVolume{0};
  DFreespaceVolume warmFreeSpace;
  DFreespaceVolume coldFreeSpace;
  DNonIdeality nonIdeality;

 private:
  friend class CSampleTube;
  /// Older records say nothing of the mode, which then follows the product.
  void SettleMode(const CProductFeatureSet& features, bool stored);

  std::uint16_t mode_ = kDefaultMode;
};

/// The sample tube of a gas-adsorption sample, or the one subset of a tube file ("*.STB").
class CSampleTube final : public CCoordSubset {
 public:
  CSampleTube(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CSampleTube(CCoordSubset* sample);

  CSampleTubeData& GetData() { return data_; }
  const CSampleTubeData& GetData() const { return data_; }

  bool Edit(CContainer* window) override;

  SubsetType GetTypeId() const override { return subset_type::SampleTube; }
  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override { data_.SetDefaults(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(data_); }
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  CSampleTubeData data_;
};
