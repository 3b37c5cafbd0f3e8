#include <gmock/gmock.h>

#include "report_base_fixtures.h"
#include "support/environment.h"

using namespace test;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

class DataSet : public testing::Test {
 protected:
  /// A data set of `points` with the counts of its two branches.
  GAD& Make(const std::vector<std::pair<double, double>>& points, int adsorption, int desorption) {
    collected = IsothermTable(options.GetReportList(), points);
    auto* set = list.Adopt(std::make_unique<GAD>(nullptr, &options, &collected));
    set->SetPressureTable(collected);
    set->SetPointCounts(adsorption, desorption);
    return *set;
  }

  static std::vector<double> XsOf(const PointTable& points) {
    std::vector<double> xs;
    for (const CKQPoint& point : points) xs.push_back(point.x);
    return xs;
  }

  static std::vector<std::pair<double, double>> Ramp(int count) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) points.emplace_back(0.1 * (i + 1), 10.0 * (i + 1));
    return points;
  }

  GasCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  CPressureTable collected{&options.GetReportList()};
  GADList list;
};

TEST_F(DataSet, BranchesFollowTheTurnCountAndStayInsideTheTable) {
  struct Case {
    int points, adsorption, desorption;
    int desorptionStart, desorptionEnd, adsorptionEnd;
  };
  for (const Case& c : {Case{9, 5, 4, 5, 9, 5},   // The turning point is measured once.
                        Case{9, 5, 5, 4, 9, 5},   // ... or belongs to both branches.
                        Case{0, 0, 0, 0, 0, 0},   // An empty sample.
                        Case{3, 0, 3, 0, 3, 0},   // No turn.
                        Case{4, 9, 2, 4, 4, 4}})  // A stored count above the table's.
  {
    SCOPED_TRACE(testing::Message() << c.points << " points, " << c.adsorption << "+" << c.desorption);
    GAD& set = Make(Ramp(c.points), c.adsorption, c.desorption);
    EXPECT_EQ(set.GetBranchStart(true), 0);
    EXPECT_EQ(set.GetBranchEnd(true), c.adsorptionEnd);
    EXPECT_EQ(set.GetBranchStart(false), c.desorptionStart);
    EXPECT_EQ(set.GetBranchEnd(false), c.desorptionEnd);
  }
}

TEST_F(DataSet, BothBranchesGiveEachEntryOnce) {
  GAD& set = Make(Ramp(9), 5, 5);
  PointTable points;
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Bet, CPressureRange(0, 1, true), GAD::BothBranches,
                true);
  EXPECT_THAT(XsOf(points), Pointwise(testing::DoubleEq(), {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}));
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Bet, CPressureRange(0, 1, true), GAD::Desorption,
                true);
  EXPECT_EQ(points.GetCount(), 5);
  EXPECT_DOUBLE_EQ(points.GetAt(0).x, 0.5);
}

TEST_F(DataSet, PointsAreTakenPerGramInTheRangeWithoutExcludedOrNegativeOnes) {
  GAD& set = Make({{0.05, -1}, {0.1, 0}, {0.2, 20}, {0.3, 30}, {0.4, 40}}, 5, 0);
  set.SetValue(GAD::SampleMass, 0.5);
  set.SetExclusions(true, report_id::Bet, {false, false, false, true, false});

  PointTable points;
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Bet, CPressureRange(0.1, 0.4, true),
                GAD::Adsorption, true);
  ASSERT_EQ(points.GetCount(), 3);  // A quantity of exactly 0 is kept.
  EXPECT_EQ(points.GetAt(0), CKQPoint(0.1, 0));
  EXPECT_EQ(points.GetAt(2), CKQPoint(0.4, 80));
  // An absolute range reads the absolute pressures; the summary has its own bit and excludes nothing.
  set.GetPoints(points, CPressureData::AbsolutePressure, report_id::Summary, CPressureRange(0, 100, false),
                GAD::Adsorption, false);
  EXPECT_THAT(XsOf(points), ElementsAre(38, 76));
  // Without a mass the quantities are the sample's; a reversed range keeps nothing.
  set.SetValue(GAD::SampleMass, 0);
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Summary, CPressureRange(0.35, 0.5, true),
                GAD::Adsorption, true);
  EXPECT_EQ(points.GetAt(0), CKQPoint(0.4, 40));
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Summary, CPressureRange(0.5, 0.1, true),
                GAD::Adsorption, true);
  EXPECT_EQ(points.GetCount(), 0);
}

TEST_F(DataSet, ExclusionBitsBelongToReportsThatUsePointsAndReachTheSample) {
  GAD& set = Make(Ramp(4), 2, 2);
  EXPECT_EQ(set.GetExclusionBit(report_id::Summary), 0);
  EXPECT_EQ(set.GetExclusionBit(report_id::Bet), 1);
  EXPECT_EQ(set.GetExclusionBit(report_id::Isotherm), -1);
  EXPECT_EQ(set.GetExclusionBit(report_id::Langmuir), -1);

  set.SetExclusions(false, report_id::Bet, {true, false});
  EXPECT_THAT(set.GetExclusions(false, report_id::Bet), ElementsAre(true, false));
  EXPECT_TRUE(collected.GetAt(2).TestFlag(1));
  EXPECT_FALSE(collected.GetAt(2).TestFlag(0));

  set.SetExclusions(true, report_id::Langmuir, {true, true});  // Has no bit: changes nothing.
  EXPECT_THAT(set.GetExclusions(true, report_id::Langmuir), ElementsAre(false, false));
  PointTable points;
  set.GetPoints(points, CPressureData::RelativePressure, report_id::Langmuir, CPressureRange(0, 1, true),
                GAD::BothBranches, true);
  EXPECT_EQ(points.GetCount(), 4);

  collected.GetAt(2).SetFlag(1, false);
  set.CopyExclusionsToSample(report_id::Bet);
  EXPECT_TRUE(collected.GetAt(2).TestFlag(1));
}

TEST_F(DataSet, FindQuantityTakesTheNearestPointOrInterpolates) {
  GAD& set = Make({{0.1, 10}, {0.2, 20}, {0.3, 30}, {0.5, 50}}, 4, 0);
  set.SetValue(GAD::SampleMass, 2);
  const CPressureRange all(0, 1, true);

  double p = 0.25;
  double q = -1;
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, all, GAD::Adsorption, false));
  EXPECT_DOUBLE_EQ(p, 0.2);  // A tie keeps the earlier point.
  EXPECT_DOUBLE_EQ(q, 10);
  p = 0.3;
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, all, GAD::Adsorption, true));
  EXPECT_DOUBLE_EQ(q, 15);
  p = 0.4;  // Akima's cubic through the four points of a straight line is that line.
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, all, GAD::Adsorption, true));
  EXPECT_NEAR(q, 20, 1e-12);
  p = 0.6;
  q = 7;
  EXPECT_FALSE(set.FindQuantity(p, q, report_id::Bet, all, GAD::Adsorption, true));
  EXPECT_DOUBLE_EQ(q, 7);
  // A point 10 or more away is no neighbour; the quantity passed in is still taken per gram.
  p = 20;
  q = 8;
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, all, GAD::Adsorption, false));
  EXPECT_DOUBLE_EQ(p, 20);
  EXPECT_DOUBLE_EQ(q, 4);
}

TEST_F(DataSet, FindQuantityFallsBackToTheReportsOwnRange) {
  GAD& set = Make({{0.1, 10}, {0.2, 20}, {0.3, 30}}, 3, 0);
  set.GetReportType(report_id::Bet)->GetPressureRange().Set(0.25, 0.35, true);
  double p = 0.1;
  double q = 0;
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, CPressureRange(0.5, 0.5, true), GAD::Adsorption, false));
  EXPECT_DOUBLE_EQ(p, 0.3);
  EXPECT_DOUBLE_EQ(q, 30);
  // Interpolating from a single point that is no exact match leaves the quantity.
  q = 3;
  EXPECT_TRUE(set.FindQuantity(p = 0.28, q, report_id::Bet, CPressureRange(0.5, 0.5, true), GAD::Adsorption, true));
  EXPECT_DOUBLE_EQ(q, 3);
}

TEST_F(DataSet, ReportPointsUseTheTypesRangeAndBranch) {
  GAD& set = Make(Ramp(6), 4, 3);
  set.GetReportType(report_id::Bet)->GetPressureRange().Set(0.15, 0.45, true);
  PointTable points;
  set.GetReportPoints(points, CPressureData::RelativePressure, *set.GetReportType(report_id::Bet));
  EXPECT_THAT(XsOf(points), Pointwise(testing::DoubleEq(), {0.2, 0.3, 0.4}));
  StandInGasReport missing(nullptr, report_id::BjhDesorption, true);
  set.GetReportPoints(points, CPressureData::RelativePressure, missing);
  EXPECT_EQ(points.GetCount(), 0);
}

TEST(DataSetList, OwnsItsDataSetsAndStartsEmpty) {
  GADList list;
  EXPECT_TRUE(list.IsOwning());
  EXPECT_EQ(list.GetAt(0), nullptr);
  GAD* set = list.Adopt(std::make_unique<GAD>(nullptr, nullptr, nullptr));
  EXPECT_EQ(set->GetAnalysisGas(), L"N2");
  EXPECT_EQ(set->GetFileSpec().GetPath(), L"");
}

}  // namespace
