#pragma once

#include "adsorptives/compressibility_data_container.h"
#include "foundation/storage/coord_subset.h"

/// Reads a property record as old files hold it: the axes and curves in a subset of their own, and the table's rows in
/// the nine subsets that follow it. It lives for one `ReadFromFile`; nothing writes this form any more.
class CCompressibilityData final : public CCoordSubset {
 public:
  /// `container`, which receives the record, must outlive this object.
  CCompressibilityData(CCoordSubset* parent, CCompressibilityDataContainer& container, SubsetType baseType);

  SubsetType GetTypeId() const override { return baseType_; }
  /// After a failure the container holds its defaults.
  bool ReadFromFile(CSubsetFile* file) override;
  bool WriteToFile(CSubsetFile*) override { return false; }

  uint8_t GetVersion() const override { return 6; }
  void SetDefaults() override { container_.SetDefaults(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter&) const override { return false; }

 private:
  class CCompressibilitySegment;

  CCompressibilityDataContainer& container_;
  SubsetType baseType_;
};
