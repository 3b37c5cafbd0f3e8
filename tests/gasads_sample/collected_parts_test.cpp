#include <gtest/gtest.h>

#include "foundation/profile.h"
#include "gasads_sample/collected/coll_freespace.h"
#include "gasads_sample/collected/coll_press_table.h"
#include "gasads_sample/collected/fs_factor_settings.h"
#include "gasads_sample/collected/po_table.h"
#include "gasads_sample/collected/quasi_bivex_table.h"
#include "report_model/items/report_table_data.h"
#include "support/environment.h"
#include "support/report_text.h"

namespace {

using test::Hex;

PoTable Readings(std::initializer_list<std::pair<std::uint16_t, double>> readings) {
  PoTable table;
  int i = 0;
  for (const auto& [group, value] : readings) table.SetEntry(i++, value, group);
  return table;
}

TEST(PoTable, InterpolatesBetweenGroupsAndHoldsTheEnds) {
  const PoTable table = Readings({{2, 100}, {5, 130}, {9, 190}});
  EXPECT_EQ(table.GetValueForGroup(1), 100);
  EXPECT_EQ(table.GetValueForGroup(2), 100);
  EXPECT_EQ(table.GetValueForGroup(5), 130);
  EXPECT_EQ(table.GetValueForGroup(7), 160);
  EXPECT_EQ(table.GetValueForGroup(12), 190);
  EXPECT_EQ(PoTable().GetValueForGroup(3), 0);
  EXPECT_EQ(table.GetLastGroup(), 9);
}

TEST(PoTable, AveragesTheReadingsThatAreNotZero) {
  EXPECT_EQ(Readings({{0, 0}, {1, 740}, {2, 760}}).GetMeanNonZero(), 750);
  EXPECT_EQ(Readings({{0, 0}, {1, 0}}).GetMeanNonZero(), 0);
  EXPECT_EQ(PoTable().GetMeanNonZero(), 0);
  EXPECT_NEAR(Readings({{0, 0}, {1, 740}, {2, 760}}).GetMean(), 500, 1e-12);
}

TEST(PoTable, GrowsToTakeAnEntryAndEmptiesOnDefaults) {
  PoTable table;
  table.SetEntry(2, 755, 4);
  ASSERT_EQ(table.GetCount(), 3);
  EXPECT_EQ(table[0].value, 0);
  EXPECT_EQ(table[2].value, 755);
  EXPECT_EQ(table[2].group, 4);
  table.SetDefaults();
  EXPECT_TRUE(table.IsEmpty());
}

TEST(PoTable, StoresItsReadingsAfterThePrototype) {
  // Version 1, two readings, a reserved word, the prototype (0, group 0), then 760 at group 1 and 740.5 at group 7.
  const Bytes stored =
      Hex("01 0200 0000 0000000000000000 0000"
          " 0000000000C08740 0100 0000000000248740 0700");
  PoTable table;
  ASSERT_TRUE(test::ReadAll(table, stored));
  ASSERT_EQ(table.GetCount(), 2);
  EXPECT_EQ(table[0].value, 760);
  EXPECT_EQ(table[1].value, 740.5);
  EXPECT_EQ(table[1].group, 7);
  EXPECT_EQ(test::BytesOf(table), stored);
  EXPECT_EQ(table.GetSize(), 15U + 10 * 2);
}

TEST(CQuasiBivexTable, AnswersAGroupWithTheFirstPointNotBelowIt) {
  CQuasiBivexTable table;
  table.Add({1.5, 100, 2});
  table.Add({2.5, 200, 5});
  table.Add({3.5, 300, 9});
  EXPECT_EQ(table.GetAmountForGroup(0), 1.5);
  EXPECT_EQ(table.GetAmountForGroup(3), 2.5);
  EXPECT_EQ(table.GetAmountForGroup(5), 2.5);
  EXPECT_EQ(table.GetPressureForGroup(10), 300);
  EXPECT_EQ(CQuasiBivexTable().GetAmountForGroup(1), 0);
}

TEST(CQuasiBivexTable, ReadsItsCountOfPointsAndResetsThemOnDefaults) {
  CQuasiBivexTable table;
  for (int i = 0; i < 5; ++i) table.Add({9, 9, 9});
  // Version 1, three points, reserved, the prototype (0, 760, 0), then (1, 100, 1), (2, 200, 2), (3, 300, 3).
  const Bytes stored =
      Hex("01 0300 0000 0000000000000000 0000000000C08740 0000"
          " 000000000000F03F 0000000000005940 0100"
          " 0000000000000040 0000000000006940 0200"
          " 0000000000000840 0000000000C07240 0300");
  ASSERT_TRUE(test::ReadAll(table, stored));
  ASSERT_EQ(table.GetCount(), 3);
  EXPECT_EQ(table[2].amount, 3);
  EXPECT_EQ(table[2].pressure, 300);
  EXPECT_EQ(table[1].group, 2);
  EXPECT_EQ(test::BytesOf(table), stored);
  EXPECT_EQ(table.GetSize(), 1U + 18 + 4 + 18 * 3);

  table.Add({4, 400, 4});
  table.SetDefaults();
  ASSERT_EQ(table.GetCount(), 4);
  EXPECT_EQ(table[3].amount, 0);
  EXPECT_EQ(table[3].pressure, 760);
}

TEST(CGasCollFreespace, ReportsItsQuasiEquilibriumPointsAndThenItsOwnTube) {
  CGasCollFreespace space(nullptr);
  space.mode = EGasFreeSpaceMode::QuasiEquilibrium;
  space.quasiTable.Add({1.25, 102.5, 2});
  space.quasiTable.Add({2.5, 410, 7});
  space.tubeData.warmVolume.Value() = 12.5;
  space.tubeData.coldVolume.Value() = 4.75;
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Free space");
  const CReportDataItemBase* last = space.AppendExportText(page, model, nullptr, true);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last, page->GetItems().back().get());
  const auto& points = dynamic_cast<const CReportTableData&>(*page->GetItems().front());
  EXPECT_EQ(points.GetColumn(2)->title, L"Pressure (mmHg)");
  EXPECT_EQ(test::TextOf(*page),
            "Quasi-Equilibrium Points\n"
            "0 2 102.500000 1.250\n"
            "1 7 410.000000 2.500\n"
            "Sample Tube\n"
            "Free space: Computed from the volumes\n"
            "Warm volume: 12.5000 cm³\n"
            "Cold volume: 4.7500 cm³\n"
            "Filler rod, warm side: 0.0000 cm³\n"
            "Filler rod, cold side: 0.0000 cm³\n");

  // Without points only the tube follows.
  space.quasiTable.RemoveAll();
  space.tubeData.freeSpaceType = CSampleTubeData::EFreeSpaceType::Stored;
  CReportTypeData* second = model.AddReportTypeData(L"Tube only");
  space.AppendExportText(second, model, nullptr, true);
  EXPECT_EQ(test::TextOf(*second),
            "Sample Tube\n"
            "Free space: Stored for the tube\n"
            "Warm free space: 1.0000 cm³\n"
            "Cold free space: 1.0000 cm³\n"
            "Non-ideality factor: 0.0000620\n");
}

TEST(CGasCollPressTable, APointFromTheAnalyzerEndsTheTableAndBoundsTheTurn) {
  CGasCollPressTable table;
  for (int i = 0; i < 5; ++i) table.SetPoint(i, 10.0 * (i + 1), i, 0, true);
  ASSERT_EQ(table.GetTurnCount(), 5);
  // A point measured again cuts the later ones off, and the turn with them.
  table.SetPoint(2, 35, 7, 4, false);
  ASSERT_EQ(table.GetPointCount(), 3);
  EXPECT_EQ(table.GetTurnCount(), 3);
  EXPECT_EQ(table.GetPoints()[2][CPressureData::AbsolutePressure], 35);
  EXPECT_EQ(table.GetPoints()[2][CPressureData::QuantityDosed], 7);
  EXPECT_EQ(table.GetPoints()[2].option, 4);

  CGasCollPressTable rising;
  rising.SetPoint(0, 10, 1, 0, true);
  rising.SetPoint(1, 20, 2, 0, true);
  rising.SetPoint(4, 50, 5, 0, true);
  EXPECT_EQ(rising.GetPointCount(), 5);
  EXPECT_EQ(rising.GetTurnCount(), 5);
}

TEST(CGasCollPressTable, MergesTheMeasurementsOfACopyThatIsNotShorter) {
  CGasCollPressTable own;
  own.SetPoint(0, 10, 1, 0, true);
  own.SetPoint(1, 20, 2, 0, true);
  own.GetPoints()[0][CPressureData::RelativePressure] = 0.5;
  own.GetPoints()[0].SetFlag(3, true);
  CGasCollPressTable shorter;
  shorter.SetPoint(0, 11, 1.5, 1, true);
  shorter.SetMode4Flag(true);
  // A shorter copy gives only its turn and its mode-4 flag.
  EXPECT_FALSE(own.MergeFrom(shorter));
  EXPECT_EQ(own.GetTurnCount(), 1);
  EXPECT_TRUE(own.GetMode4Flag());
  EXPECT_EQ(own.GetPointCount(), 2);
  EXPECT_EQ(own.GetPoints()[0][CPressureData::AbsolutePressure], 10);

  CGasCollPressTable longer;
  for (int i = 0; i < 3; ++i) longer.SetPoint(i, 100.0 * (i + 1), 10.0 * (i + 1), i + 1, true);
  ASSERT_TRUE(own.MergeFrom(longer));
  ASSERT_EQ(own.GetPointCount(), 3);
  EXPECT_EQ(own.GetTurnCount(), 3);
  EXPECT_FALSE(own.GetMode4Flag());
  const CPressureData& first = own.GetPoints()[0];
  EXPECT_EQ(first[CPressureData::AbsolutePressure], 100);
  EXPECT_EQ(first[CPressureData::QuantityDosed], 10);
  EXPECT_EQ(first.option, 1);
  EXPECT_EQ(first[CPressureData::RelativePressure], 0.5);  // What the analysis does not measure stays,
  EXPECT_TRUE(first.TestFlag(3));                          // and so does the user's exclusion.
  EXPECT_EQ(own.GetPoints()[2][CPressureData::AbsolutePressure], 300);
}

TEST(CGasCollPressTable, CopiesTheUsersExclusionsButNotTheAnalysisBit) {
  CGasCollPressTable own;
  CGasCollPressTable other;
  for (CGasCollPressTable* table : {&own, &other}) {
    table->SetPoint(0, 10, 1, 0, true);
    table->SetPoint(1, 20, 2, 0, true);
  }
  own.GetPoints()[1].SetFlag(30, true);
  own.GetPoints()[1].SetFlag(0, true);
  other.GetPoints()[0].SetFlag(29, true);
  EXPECT_EQ(own.CopyExclusions(other), 2);
  EXPECT_TRUE(own.GetPoints()[0].TestFlag(29));
  EXPECT_FALSE(own.GetPoints()[1].TestFlag(0));
  EXPECT_TRUE(own.GetPoints()[1].TestFlag(30));
}

class FSFactorSettings : public testing::Test {
 protected:
  FSFactorSettings() { ForgetFSFactorSettings(); }
  ~FSFactorSettings() override { ForgetFSFactorSettings(); }

  static void Set(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
    ASSERT_TRUE(WriteProfileString(GetSettingsFile(), section, key, value));
  }
};

TEST_F(FSFactorSettings, DefaultToTheSettingsFileOrTheirBuiltInValues) {
  EXPECT_EQ(GetDefaultFSFactor(), 0.003);
  EXPECT_EQ(GetDefaultNonIdeality(), 0.0);
  EXPECT_EQ(ApplyFSFactorOverride(0.5), 0.5);

  ForgetFSFactorSettings();
  Set(L"Private", L"FSFactor", L"0.004 per cent");
  Set(L"private", L"NonidealityCorrection", L"0.25");
  EXPECT_EQ(GetDefaultFSFactor(), 0.004);
  EXPECT_EQ(GetDefaultNonIdeality(), 0.25);
  // Read once: a change of the file during the run is not seen.
  Set(L"Private", L"FSFactor", L"0.009");
  EXPECT_EQ(GetDefaultFSFactor(), 0.004);
}

TEST_F(FSFactorSettings, TextWithoutANumberGivesZero) {
  Set(L"Private", L"FSFactor", L"abc");
  EXPECT_EQ(GetDefaultFSFactor(), 0);
}

TEST_F(FSFactorSettings, DisableZeroesBothAndOverrideReplacesTheStoredValues) {
  Set(L"Testing", L"DisableFSFactor", L"1");
  Set(L"Testing", L"OverrideFSFactor", L"1");
  Set(L"Private", L"FSFactor", L"0.004");
  EXPECT_TRUE(IsFSFactorDisabled());
  EXPECT_EQ(GetDefaultFSFactor(), 0);
  EXPECT_EQ(GetDefaultNonIdeality(), 0);
  EXPECT_EQ(ApplyFSFactorOverride(0.003), 0);
  EXPECT_EQ(ApplyNonIdealityOverride(0.1), 0);
}

TEST_F(FSFactorSettings, OverrideAloneTakesTheDefaults) {
  Set(L"Testing", L"OverrideFSFactor", L"1");
  EXPECT_EQ(ApplyFSFactorOverride(0.5), 0.003);
  EXPECT_EQ(ApplyNonIdealityOverride(0.5), 0.0);
}

}  // namespace
