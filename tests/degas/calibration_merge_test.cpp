#include "degas/channels/calibration_merge.h"

#include <gmock/gmock.h>

namespace {

constexpr std::int32_t kNow = 1'700'000'000;

SDSGCalibration Stored() {
  SDSGCalibration stored;
  stored.group1 = {.time1 = 100, .time2 = 100, .value1 = 1, .value2 = 2};
  stored.group2 = {.time1 = 100, .time2 = 100, .value1a = 3, .value2a = 4, .value1b = 5, .value2b = 6};
  stored.group3 = {.time1 = 100, .time2 = 100, .value1a = 7, .value2a = 8, .value1b = 9, .value2b = 10};
  return stored;
}

TEST(DegasCalibrationMerge, TheLaterCalibrationWins) {
  SDSGCalibration stored = Stored();
  SDSGUnitConfig received{.calibration = Stored()};
  received.calibration.group1.time1 = 50;  // older: the copy keeps its own
  received.calibration.group1.value1 = -1;
  received.calibration.group3.time2 = 200;  // newer: the copy takes it
  received.calibration.group3.value2a = 80;
  received.calibration.group3.value2b = 100;
  received.calibration.group2.value1a = 30;  // the same time: the unit's values count, silently
  const SCalMergeFlags flags = MergeCalibration(stored, received, kNow);
  EXPECT_TRUE(flags.storedNewer);
  EXPECT_TRUE(flags.unitNewer);
  EXPECT_FALSE(flags.unitTimeUnset);
  EXPECT_TRUE(flags.ShouldSendBack());
  EXPECT_EQ(stored.group1.value1, 1.0F);
  EXPECT_EQ(stored.group1.time1, 100);
  EXPECT_EQ(stored.group3.time2, 200);
  EXPECT_EQ(stored.group3.value2a, 80.0F);
  EXPECT_EQ(stored.group3.value2b, 100.0F);
  EXPECT_EQ(stored.group2.value1a, 30.0F);
}

TEST(DegasCalibrationMerge, ACalibrationWithoutItsTimeIsOfNow) {
  SDSGCalibration stored = Stored();
  SDSGUnitConfig received{.calibration = Stored()};
  received.calibration.group1.time1 = -1;
  received.calibration.group1.value1 = 11;
  const SCalMergeFlags flags = MergeCalibration(stored, received, kNow);
  EXPECT_TRUE(flags.unitTimeUnset);
  EXPECT_TRUE(flags.unitNewer);
  EXPECT_FALSE(flags.storedNewer);
  EXPECT_TRUE(flags.ShouldSendBack());
  EXPECT_EQ(stored.group1.time1, kNow);
  EXPECT_EQ(stored.group1.value1, 11.0F);
}

TEST(DegasCalibrationMerge, TheSecondHalfOfGroupTwoStaysUnlessTheBlockReplacesAll) {
  SDSGCalibration stored = Stored();
  SDSGUnitConfig received{.calibration = Stored()};
  received.calibration.group2.time2 = 900;
  received.calibration.group2.value2a = 40;
  received.calibration.group2.value2b = 60;
  EXPECT_FALSE(MergeCalibration(stored, received, kNow).ShouldSendBack());
  EXPECT_EQ(stored.group2.time2, 100);
  EXPECT_EQ(stored.group2.value2a, 4.0F);

  received.readReason = degas_read_reason::Replace;
  received.calibration.group1.time1 = 1;
  const SCalMergeFlags flags = MergeCalibration(stored, received, kNow);
  EXPECT_FALSE(flags.storedNewer || flags.unitNewer || flags.unitTimeUnset);
  EXPECT_EQ(stored.group2.value2b, 60.0F);
  EXPECT_EQ(stored.group1.time1, 1);
}

}  // namespace
