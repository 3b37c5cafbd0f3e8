#include <gmock/gmock.h>

#include "adsorptives/insertion_range.h"
#include "adsorptives/pressure_table_base.h"
#include "report_model/export_opts.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "support/environment.h"
#include "support/values.h"

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

CPressureTableBase TableOf(const std::vector<double>& targets, const CReportListBase* reports = nullptr) {
  CPressureTableBase table(reports);
  for (const double target : targets) table.Add(CPressureData(0, target, 0, 0));
  return table;
}

std::vector<double> TargetsOf(const CPressureTableBase& table) {
  std::vector<double> targets;
  for (const CPressureData& row : table) targets.push_back(row[CPressureData::RelativePressure]);
  return targets;
}

// The columns 1, 2 and 4, and the option 7.
const std::string kColumns = "000000000000F03F 0000000000000040 0000000000001040 0700";
const std::string kNan = "000000000000F87F";
const std::string kDosing = "000000000000E03F 0000000000000840 0A00";

TEST(PressureRow, ReadsEveryFormAndWritesTheNewest) {
  const std::string newest = "E0" + kNan + "0400" + kColumns + "0200 0500 0900 01" + kDosing;
  const std::tuple<std::string, bool, double> forms[] = {
      {kColumns + "02 FF 0500 0900", false, 0},
      {"E0 0100" + kColumns + "FF 0200 0500 0900 01", true, 0},
      {"E0" + kNan + "0200" + kColumns + "FF 0200 0500 0900 01", true, 0},
      {"E0" + kNan + "0300" + kColumns + "FF 0200 0500 0900 01" + kDosing, true, 0.5},
      {newest, true, 0.5},
  };
  CPressureData row;
  for (const auto& [bytes, marked, increment] : forms) {
    row.SetDefaults();
    ASSERT_TRUE(ReadAll(row, Hex(bytes))) << bytes;
    EXPECT_THAT((std::vector{row[0], row[1], row[2], double(row.option)}), ElementsAre(1, 2, 4, 7));
    EXPECT_THAT(Values(row.GetReportCodes()), ElementsAre(5, 9));
    EXPECT_EQ(row.IsMarked(), marked);
    EXPECT_EQ(row.pressureIncrement.GetValue(), increment);
  }
  EXPECT_EQ(BytesOf(row), Hex(newest));

  ASSERT_TRUE(ReadAll(row, Hex("E00100000000F03F 0000000000000040 0000000000001040 0700 00 00")));
  EXPECT_NEAR(row[0], 1, 1e-9) << "an untagged row that only looks tagged";
  EXPECT_FALSE(ReadAll(row, Hex(kColumns + "20 00" + std::string(32 * 4, '1')))) << "32 codes";
}

TEST(PressureTable, StoresAssignmentsByReportCodeNotByPosition) {
  SimpleReportType langmuir(nullptr, report_id::ChemLangmuir, text::Yes),
      temkin(nullptr, report_id::ChemTemkin, text::No);
  CReportListBase both, reversed;
  both.Add(&langmuir), both.Add(&temkin);
  reversed.Add(&temkin), reversed.Add(&langmuir);

  CPressureTableBase table = TableOf({0.1, 0.2}, &both);
  EXPECT_EQ(table.GetSize(), 1u + 2 + 2 + 58 + 2 * 58 + 2);
  table[1].SetFlag(0, true);
  const Bytes stored = BytesOf(CPressureTableBase(table));

  CPressureTableBase read(&reversed);
  ASSERT_TRUE(ReadAll(read, stored));
  read.SetFlagBitNumber(1);
  EXPECT_FALSE(read.GetAssignmentData(0).IsAssigned());
  EXPECT_TRUE(read.GetAssignmentData(1).IsAssigned());
  EXPECT_EQ(read.GetAssignmentData(1).GetSelectedValue(), 0.2);

  CPressureTableBase withoutReports;
  ASSERT_TRUE(ReadAll(withoutReports, stored));
  EXPECT_EQ(BytesOf(withoutReports), stored) << "codes of unknown reports stay";
}

TEST(PressureTable, ReadsTheOlderLayout) {
  const std::string row = kColumns + "00 00";
  const Bytes stored = Hex("0200 0000" + row + "FF" + row + "00" + row + "01 0000");
  ByteReader in(stored);
  CPressureTableBase table;
  ASSERT_TRUE(table.ReadOlderLayout(in));
  EXPECT_THAT(TargetsOf(table), ElementsAre(2, 2));
  EXPECT_TRUE(table[1].IsMarked());
  EXPECT_EQ(table.SetPressureModeIfEmpty(1), 0);
}

TEST(PressureTable, InsertsIntoItsBranches) {
  CPressureTableBase table;
  int turn = -1;
  for (const double target : {0.3, 0.1, 0.5, 0.2, 0.3 + 1e-10}) table.InsertAscending(target, turn);
  EXPECT_EQ(turn, 3);
  for (const double target : {0.1, 0.4, 0.6, 0.4}) table.InsertDescending(target, turn);
  EXPECT_THAT(TargetsOf(table), ElementsAre(0.1, 0.2, 0.3, 0.5, 0.6, 0.4, 0.1));
  EXPECT_EQ(turn, 4);
  EXPECT_EQ(table.FindSweepEnd(), 6);

  table = TableOf({0.5, 0.2});
  turn = 0;
  EXPECT_EQ(table.InsertAscending(0.7, turn), 1);
  EXPECT_THAT(TargetsOf(table), ElementsAre(0.5, 0.7, 0.2));

  EXPECT_EQ(TableOf({0.1, 0.2, 0.19999, 0.3}).FindSweepEnd(), 3);
  EXPECT_EQ(TableOf({0.1, 0.3, 0.2, 0.4, 0.1}).FindSweepEnd(), 2);
}

TEST(PressureTable, ExpandsIncrementsAndRefusesEndlessOnes) {
  CPressureTableBase table = TableOf({0.1, 0.3, 0.05});
  table[1].pressureIncrement.SetValue(0.1);
  table[2].pressureIncrement.SetValue(0.15);
  const SDosingPlan plan = table.ExpandDosingPoints();
  std::vector<double> pressures;
  for (const SDosingPoint& point : plan.points) pressures.push_back(point.absolutePressure.GetValue());
  EXPECT_THAT(pressures, Pointwise(DoubleNear(1e-9), {100, 200, 300, 150, 50}));
  EXPECT_EQ(plan.ascendingCount, 3);
  EXPECT_FALSE(plan.refusedRow);

  for (const double step : {-0.1, 1e-300, std::nan("")}) {
    table[1].pressureIncrement.Value() = step;
    EXPECT_EQ(table.ExpandDosingPoints().refusedRow, 1);
  }
}

TEST(PressureTable, ReportsTargetsAndCollectedPoints) {
  CPressureTableBase table;
  table.Add(CPressureData(76, 0.1, 3, 4, 12));
  table[0].pressureIncrement.SetValue(0.025);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  CExportOpts options;
  EXPECT_THAT(RowsOf(*table.BuildTargetTable(page, model, nullptr, true, true, &options)),
              ElementsAre(L"100.000|25.000| |5"));
  EXPECT_EQ(table.BuildCollectedTable(page, model, nullptr, false, &options), nullptr);
  options.quantities = options.codes = true;
  EXPECT_THAT(RowsOf(*table.BuildCollectedTable(page, model, nullptr, false, &options)),
              ElementsAre(L"76.000000|4.0000|3.0000|   12"));
}

TEST(InsertionRange, SpacesItsPoints) {
  using enum CGasAdsInsPRange::EProgression;
  CGasAdsInsPRange range;
  range.start = 0.1;
  range.count = 3;
  for (const auto& [progression, middle] :
       {std::pair{Linear, 0.5}, {Logarithmic, 0.3}, {LogarithmicToSaturation, 0.7}}) {
    range.progression = progression;
    EXPECT_THAT((std::vector{range.GetValue(0), range.GetValue(1), range.GetValue(2)}),
                Pointwise(DoubleNear(1e-15), {0.1, middle, 0.9}));
  }
  EXPECT_EQ(BytesOf(range), Hex("01 9A9999999999B93F CDCCCCCCCCCCEC3F 0300 0200"));
}

}  // namespace
