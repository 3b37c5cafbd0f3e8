#pragma once

#include <memory>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_file.h"
#include "script_tests/collected_data.h"

namespace test {

/// The least document that holds a script test's recorded data. Its file keeps the block types below the segments, as
/// the script-test document's does. Include it only where the script tests are linked.
class RecordingDocument final : public CCoordSubset {
 public:
  RecordingDocument(CFileManager* manager, const CFileSpec& path, EAccessMode mode = EAccessMode::Edit)
      : CCoordSubset(manager, path, mode) {
    if (CSubsetFile* file = GetSubsetFile()) file->SetSegmentBoundary(3100);
    data = std::make_unique<CScrCollectedData>(this);
    AddParts({data.get()});
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::ScriptTest; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

  std::unique_ptr<CScrCollectedData> data;
};

}  // namespace test
