#include "gasads_sample/sample/sample_tube.h"

#include <gmock/gmock.h>

#include "adsorptives/gas_fixture.h"

namespace {

using test::BytesOf;
using test::ReadAll;

/// A tube subset's record (version 1) around tube data of a version.
Bytes TubeRecord(int dataVersion, std::uint16_t mode) {
  ByteWriter out;
  out.U8(1), out.U8(dataVersion);
  out.U16(1), out.Write(10.0, 5.0, 0.5, 0.25, 12.5, 24.75, 0.000045);
  if (dataVersion >= 2) out.U16(mode);
  return out.Take();
}

class SampleTube : public test::GasFixture {
 protected:
  CSampleTube Open() { return {&folders.manager, Param(L"Tube.STB"), EAccessMode::Edit}; }
};

TEST_F(SampleTube, ReadsAndWritesItsRecord) {
  CSampleTube tube = Open();
  EXPECT_EQ(tube.GetData().GetMode(), 2);
  const Bytes record = TubeRecord(2, 1);
  ASSERT_TRUE(ReadAll(tube, record));
  const CSampleTubeData& data = tube.GetData();
  EXPECT_EQ(data.GetFreeSpaceType(), CSampleTubeData::EFreeSpaceType::Stored);
  EXPECT_EQ(data.GetWarmVolume(), 9.5);
  EXPECT_EQ(data.GetColdVolume(), 4.75);
  EXPECT_EQ(data.GetWarmFreeSpace(), 12.5);
  EXPECT_EQ(data.GetColdFreeSpace(), 24.75);
  EXPECT_EQ(data.GetNonIdeality(), 0.000045);
  EXPECT_EQ(data.GetMode(), 1);
  EXPECT_EQ(BytesOf(tube), record);
}

TEST_F(SampleTube, SettlesItsModeByVersionAndProduct) {
  struct Case {
    std::initializer_list<EFeature> features;
    int dataVersion;
    std::uint16_t stored;
    std::uint16_t mode;
  };
  using enum EFeature;
  for (const auto& [features, version, stored, mode] :
       {Case{{}, 2, 0, 1}, Case{{}, 2, 2, 2}, Case{{CompactConditionsForm}, 2, 0, 2}, Case{{HighPressure}, 2, 0, 2},
        Case{{}, 1, 0, 2}, Case{{PortVolume}, 1, 0, 2}, Case{{SealedTubes}, 1, 0, 1},
        Case{{SealedTubes, HighPressure}, 1, 0, 2}}) {
    UseFeatures(features);
    CSampleTube tube = Open();
    ASSERT_TRUE(ReadAll(tube, TubeRecord(version, stored)));
    EXPECT_EQ(tube.GetData().GetMode(), mode) << "version " << version << ", stored " << stored;
  }
}

}  // namespace
