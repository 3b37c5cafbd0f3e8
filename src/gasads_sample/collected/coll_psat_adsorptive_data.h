#pragma once

#include "adsorptives/adsorptive_data.h"

/// The gas in the separate Po tube of a sample's measured data. In the sample's file it is a subset of its own type;
/// written to or read from an adsorptive file ("*.ADP") it is that file's ordinary adsorptive, so that any adsorptive
/// file can serve as the saturation-pressure gas and the gas can be kept as one.
class CCollPsatAdsorptiveData final : public CGasAdsAdsorptiveData {
 public:
  explicit CCollPsatAdsorptiveData(CCoordSubset* parent);

  /// The adsorptive's type while an adsorptive file is read or written; the subset's own type otherwise.
  SubsetType GetTypeId() const override;
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

 private:
  /// Marks the record as an adsorptive file's while `work` runs on a file of that kind.
  template <class Work>
  bool AsFileKind(const CSubsetFile* file, Work work);

  bool adsorptiveFile_ = false;
};
