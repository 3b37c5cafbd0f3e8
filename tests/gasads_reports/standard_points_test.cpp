#include "gasads_reports/standard_points.h"

#include <gmock/gmock.h>

#include "report_base_fixtures.h"

using testing::ElementsAre;
using testing::Pointwise;

namespace {

std::vector<double> PressuresOf(const CPressureTable& table) {
  std::vector<double> pressures;
  for (const CPressureData& row : table) pressures.push_back(row[CPressureData::RelativePressure]);
  return pressures;
}

TEST(StandardPoints, GoIntoTheRisingStartOfTheTableOnce) {
  test::GasCatalogue catalogue;
  const std::vector<double> five{0.06, 0.08, 0.12, 0.16, 0.2};
  CPressureTable table = test::IsothermTable(catalogue, {});
  AddStandardPoints(table, EStandardPoints::FivePoints);
  EXPECT_THAT(PressuresOf(table), Pointwise(testing::DoubleEq(), five));

  table = test::IsothermTable(catalogue, {{1e-9, 0}});  // The placeholder of a new table is replaced.
  AddStandardPoints(table, EStandardPoints::FivePoints);
  EXPECT_THAT(PressuresOf(table), Pointwise(testing::DoubleEq(), five));

  table = test::IsothermTable(catalogue, {{0.06, 0}, {0.08, 0}, {0.3, 0}, {0.1, 0}});
  EXPECT_EQ(GetAscendingEnd(table), 2);
  AddStandardPoints(table, EStandardPoints::ThreePoints);  // 0.08 is there already; the falling rows stay behind.
  EXPECT_THAT(PressuresOf(table), Pointwise(testing::DoubleEq(), {0.06, 0.08, 0.14, 0.2, 0.3, 0.1}));
  AddStandardPoints(table, EStandardPoints::None);
  EXPECT_EQ(table.GetCount(), 6);

  int end = GetAscendingEnd(table);
  table.InsertAscending(0.07, end);
  EXPECT_DOUBLE_EQ(PressuresOf(table)[1], 0.07);
  EXPECT_THAT(StandardPressures(EStandardPoints::LowFivePoints), ElementsAre(0.01, 0.03, 0.06, 0.08, 0.1));
}

}  // namespace
