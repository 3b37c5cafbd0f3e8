#include "gasads_sample/sample/sample_tube.h"

#include "foundation/storage/product_features.h"

namespace {

enum Version { WithMode = 2 };

}  // namespace

// The tube data.

void CSampleTubeData::SetDefaults() {
  freeSpaceType = EFreeSpaceType::FromVolumes;
  for (DSampleTubeVolume* volume : {&warmVolume, &coldVolume}) volume->SetDefault();
  warmRodVolume.Value() = coldRodVolume.Value() = 0;
  warmFreeSpace.SetDefault();
  coldFreeSpace.SetDefault();
  nonIdeality.SetDefault();
  mode_ = kDefaultMode;
}

bool CSampleTubeData::ReadData(ByteReader& in) {
  in.Read(freeSpaceType, warmVolume, coldVolume, warmRodVolume, coldRodVolume, warmFreeSpace, coldFreeSpace,
          nonIdeality);
  mode_ = kDefaultMode;
  if (StoredVersion() >= WithMode) in.Read(mode_);
  return in.Good();
}

bool CSampleTubeData::WriteData(ByteWriter& out) const {
  return out.Write(freeSpaceType, warmVolume, coldVolume, warmRodVolume, coldRodVolume, warmFreeSpace, coldFreeSpace,
                   nonIdeality, mode_);
}

void CSampleTubeData::SettleMode(const CProductFeatureSet& features, bool stored) {
  const auto has = [&features](EFeature feature) { return features.IsFeatureEnabled(feature); };
  if (stored) {
    if (mode_ == 0 && !has(EFeature::CompactConditionsForm) && !has(EFeature::HighPressure)) mode_ = 1;
  } else if (has(EFeature::PortVolume)) {
    mode_ = 0;
  } else if (has(EFeature::SealedTubes) && !has(EFeature::HighPressure)) {
    mode_ = 1;
  }
  if (mode_ == 0) mode_ = kDefaultMode;
}

// The tube subset.

CSampleTube::CSampleTube(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CCoordSubset(manager, path, mode) {
  SetDefaults();
  Load();
}

CSampleTube::CSampleTube(CCoordSubset* sample) : CCoordSubset(sample) {
  SetDefaults();
  Load();
}

bool CSampleTube::ReadData(ByteReader& in) {
  if (!in.Read(data_)) return false;
  data_.SettleMode(GetChildMap(), data_.StoredVersion() >= WithMode);
  return true;
}
