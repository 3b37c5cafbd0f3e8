#include "calibration/volume_calibration.h"

#include <gtest/gtest.h>

#include "link/records/record_block.h"

TEST(VolumeCalibration, TakesNoMoreRowsThanCanBeAskedFor) {
  CRecordBlock block(0, 2, 0);
  for (int row = 1; row <= 40; ++row) block.Add(0, std::array{static_cast<float>(row), 0.5F});
  SVolumeCalibrationData data;
  data.TakeMeasurements(block);
  data.TakeMeasurements(CRecordBlock(0, 2, 0));
  EXPECT_EQ(data.GetMeasurementCount(), 9);
  EXPECT_EQ(data.GetMean(), 5);

  data.averagingCount.Value() = 0;
  EXPECT_EQ(data.GetMean(), 9) << "a count of 0 must not make the volume 0";
  data.averagingCount.Value() = 200;
  EXPECT_EQ(data.GetMean(), 5);
}
