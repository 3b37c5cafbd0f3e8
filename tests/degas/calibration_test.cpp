#include <gtest/gtest.h>

#include <sstream>

#include "degas/calibration/cal_data_529.h"
#include "degas/unit/inst_config_529.h"
#include "foundation/profile.h"
#include "link/link_fixtures.h"
#include "support/data_folders.h"
#include "support/environment.h"

namespace {

using test::Hex;

/// The nominal record, written by hand: no times, zero counts and the 1000 mmHg scale, the gauge's nominal points,
/// and the servo valve's drive values and counts at its ends.
const Bytes kNominal = Hex("00000000 00000000 8fc2754c 4379a436") +
                       Hex("00000000 00000000 d7a3704d 1f85eb4a 6f12833a 00003e44") +
                       Hex("00000000 00000000 00807544 00f07f45 8fc2754c 0000804d");

struct DegasCalibration : testing::Test {
  std::shared_ptr<CInstConfig529> Config(const CStr& serial) {
    EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage 1", L"Serial", serial));
    return CreateConfig529(1);
  }

  static std::wstring Listing(const CCalData529& data) {
    std::wostringstream out;
    data.WriteListing(out);
    return out.str();
  }

  test::DataFolders files;
  std::shared_ptr<CInstConfig529> config = Config(L"DEMO1");
};

TEST_F(DegasCalibration, ANewUnitHasTheNominalCalibrationAndListsNone) {
  CCalData529 data(config->GetCalibrationFile(), config);
  EXPECT_EQ(wire::Encode(data.GetRecord()), kNominal);
  EXPECT_FALSE(data.IsCalibrated());
  EXPECT_EQ(Listing(data),
            L"Vacuum Gauge:\n    None\n\nPressure Offset:\n    None\n\nPressure Scale:\n    None\n\n"
            L"Servo Valve:\n    None\n\n");
  EXPECT_EQ(test::BytesOf(data), Hex("01") + kNominal);
}

TEST_F(DegasCalibration, MergesTheUnitsNewerCalibrationsAndKeepsThemInItsFile) {
  test::Clock().SetNow(1'700'000'000);
  {
    CCalData529 data(config->GetCalibrationFile(), config);
    SDSGUnitConfig block{.calibration = data.GetRecord(), .readReason = 0};
    block.calibration.group1 = {.time1 = -1, .time2 = 1'600'000'000, .value1 = 64424508.0F, .value2 = 0.0049F};
    block.calibration.group2.time1 = 1'600'000'001;
    block.calibration.group3.time1 = block.calibration.group3.time2 = 1'600'000'002;
    const SCalMergeFlags flags = data.MergeUnitRecord(block);
    EXPECT_TRUE(flags.unitNewer);
    EXPECT_TRUE(flags.unitTimeUnset);
    EXPECT_FALSE(flags.storedNewer);
    EXPECT_TRUE(data.IsCalibrated());
    EXPECT_EQ(data.GetRecord().group1.time1, 1'700'000'000);
  }
  CCalData529 again(config->GetCalibrationFile(), config);
  EXPECT_TRUE(again.IsCalibrated());
  EXPECT_EQ(again.GetRecord().group1.value2, 0.0049F);

  // Read for a restore, the unit's record replaces the copy whole.
  SDSGUnitConfig nominal{.calibration = NominalDegasCalibration(), .readReason = 2};
  nominal.calibration.group2.time2 = 5;
  EXPECT_FALSE(again.MergeUnitRecord(nominal).unitNewer);
  EXPECT_FALSE(again.IsCalibrated());
  EXPECT_EQ(again.GetRecord().group2.time2, 5);
}

TEST_F(DegasCalibration, ListsItsBlocksAgainstTheNominalValues) {
  CCalData529 data(config->GetCalibrationFile(), config);
  SDSGUnitConfig block{.calibration = data.GetRecord(), .readReason = 0};
  block.calibration.group1.time1 = block.calibration.group1.time2 = 1'000'000'000;
  block.calibration.group2.time1 = 1'000'000'000;
  block.calibration.group3.time1 = 1'000'000'000;
  block.calibration.group2.value1b = 2;
  data.MergeUnitRecord(block);
  std::wstring listing = Listing(data);
  // Nominal counts: a pressure offset of 0, the scale at 100 %, the servo's ends at 0 and 1000 mmHg.
  EXPECT_NE(listing.find(L"Nominal=0.00\n"), std::wstring::npos) << listing;
  EXPECT_NE(listing.find(L"    Percent of Nominal = 100.00\n"), std::wstring::npos) << listing;
  EXPECT_NE(listing.find(L"    Low Point:      Nominal = 0.0      Actual = 0.0      High Point:     Nominal = 1000.0"
                         L"      Actual = 1000.0  \n"),
            std::wstring::npos)
      << listing;
  // The gauge's nominal count at 0.001 lies beyond the scale: the exponent is held to 4, which reads 1.
  EXPECT_NE(listing.find(L"    Nominal    = 1, Actual = 2\n\n\n"), std::wstring::npos) << listing;

  block.calibration.group2.time1 = 1'000'000'001;
  block.calibration.group2.value1a = 7717519.5F;
  data.MergeUnitRecord(block);
  EXPECT_NE(Listing(data).find(L"    Nominal    = 760, Actual = 2\n"), std::wstring::npos) << Listing(data);
}

TEST_F(DegasCalibration, AShortRecordLeavesTheDefaults) {
  CCalData529 data(config->GetCalibrationFile(), config);
  EXPECT_FALSE(test::ReadAll(data, Hex("01") + Bytes(63)));
  EXPECT_EQ(wire::Encode(data.GetRecord()), kNominal);
}

}  // namespace
