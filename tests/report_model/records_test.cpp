#include <gtest/gtest.h>

#include "foundation/option_flags.h"
#include "report_model/graph_axis_options.h"
#include "report_model/plot_data.h"
#include "report_model/pressure_range.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "support/environment.h"

using namespace test;

TEST(ReportDest, ReadsEveryVersion) {
  const Bytes path = BytesOf(CFileSpec(L"/r/a.rep"));
  const auto record = [&](std::string_view before, std::string_view after) {
    ByteWriter out;
    for (const Bytes& bytes : {Hex(before), path, Hex(after)}) out.Raw(bytes);
    return out.Take();
  };
  const Bytes current = record("06 0100 0200 0300", "0100 0200 0700");
  const std::pair<Bytes, Bytes> storedAndRewritten[] = {
      {record("01 FF 0200", ""), record("06 0000 0200 0100", "0000 0000 0000")},
      {record("03 0100 0100 0300", "E0010000000000"), record("06 0100 0100 0300", "0000 0000 0000")},
      {record("05 0000 0200 0300", "0100 0300"), record("06 0000 0200 0300", "0100 0300 0000")},
      {current, current},
  };
  CReportDest dest;
  for (const auto& [stored, rewritten] : storedAndRewritten) {
    ASSERT_TRUE(ReadAll(dest, stored));
    EXPECT_EQ(BytesOf(dest), rewritten);
  }
  EXPECT_EQ(dest.GetCopies(), 3);
  EXPECT_EQ(dest.GetExportType(), EExportFileType::Pdf);

  EXPECT_FALSE(ReadAll(dest, record("07 0100 0200 0300", "0100 0200 0700")));
  EXPECT_EQ(dest.GetFileSpec().GetPath(), L"*.RPT");
}

TEST(ReportDest, AuditModeHoldsFilesToTheReportFolder) {
  SetOption(EOption::LogonAndAudit);
  GetReportHooks().getReportDirectory = [] { return L"/reports/"; };
  CReportDest dest(EReportDestinationEnum::File, L"/elsewhere/");
  EXPECT_EQ(dest.GetFileSpec().GetPath(), L"/reports/*.rep");
  GetReportHooks().mayWriteReportFiles = [] { return false; };
  EXPECT_EQ(CReportDest(dest).GetDestination(), EReportDestinationEnum::Screen);
}

TEST(PressureRange, TellsTheKindOfAnOldRecordFromItsUpperEnd) {
  // Version 1: from 0.05, to, and two words that say nothing. It is rewritten as version 2 with the derived flag.
  const std::pair<const char*, const char*> storedAndRewritten[] = {
      {"01 9A9999999999A93F 0000000000C08740 0100 0200", "02 9A9999999999A93F 0000000000C08740 0000"},  // 760
      {"01 9A9999999999A93F D7A3703D0AD7EF3F 0000 0000", "02 9A9999999999A93F D7A3703D0AD7EF3F 0100"},  // 0.995
      {"01 9A9999999999A93F 000000000000F83F 0000 0000", "02 9A9999999999A93F 000000000000F83F 0100"},  // 1.5
      {"02 9A9999999999A93F 0000000000C08740 0100", "02 9A9999999999A93F 0000000000C08740 0100"},
  };
  for (const auto& [stored, rewritten] : storedAndRewritten) {
    CPressureRange range;
    ASSERT_TRUE(ReadAll(range, Hex(stored))) << stored;
    EXPECT_DOUBLE_EQ(range.GetFrom(), 0.05);
    EXPECT_EQ(BytesOf(range), Hex(rewritten)) << stored;
    EXPECT_EQ(range.GetSize(), 19u) << stored;
  }
  const CPressureRange falling(2, 1, false);
  EXPECT_EQ(BytesOf(falling), Hex("02 0000000000000040 000000000000F03F 0000"));
  EXPECT_TRUE(falling.Contains(1) && falling.Contains(1.5));
  EXPECT_FALSE(falling.Contains(2.1));
}

TEST(PressureRange, DefaultsContainsInEitherOrderAndAssignment) {
  const CPressureRange fresh;
  EXPECT_EQ(BytesOf(fresh), Hex("02 0000000000000000 000000000000F03F 0100"));
  EXPECT_FALSE(fresh.IsAbsolute());

  const CPressureRange reversed(0.2, 0.05, true);
  for (const auto& [p, inside] : {std::pair{0.1, true}, {0.05, true}, {0.2, true}, {0.04, false}, {0.21, false}})
    EXPECT_EQ(reversed.Contains(p), inside) << p;

  // A copy keeps the version that was read; assignment takes only the interval and the flag.
  CPressureRange old;
  ASSERT_TRUE(ReadAll(old, Hex("01 0000000000000000 0000000000C08740 0000 0000")));
  EXPECT_EQ(CPressureRange(old).StoredVersion(), 1);
  CPressureRange target;
  target = old;
  EXPECT_EQ(target.StoredVersion(), 0);
  EXPECT_TRUE(target.IsAbsolute());
  EXPECT_DOUBLE_EQ(target.GetTo(), 760);
}

TEST(PlotOptions, StoredForms) {
  EXPECT_EQ(BytesOf(CPlotData()), Hex("01 0100 0100 0100 0100 0000  0200 0000000000000000 0000000000000000"
                                      "0200 000000000000F03F 0000000000408F40"));
  CGraphAxisOptions axis;
  axis.scale = ELogLinearAxis::Logarithmic;
  ASSERT_TRUE(ReadAll(axis, Hex("01 0000 000000000000F03F 0000000000000040")));
  EXPECT_EQ(BytesOf(axis), Hex("02 0000 000000000000F03F 0000000000000040 0000"));
}
