#include <gmock/gmock.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <cstdlib>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_options_table.h"
#include "report_views/output/report_printing.h"
#include "support/driver.h"
#include "support/report_text.h"
#include "texts/gas_isotherm.h"
#include "texts/summary_report.h"
#include "ui_framework/frames/container.h"

using namespace test;
using S = CSummaryReportType;

namespace {

TEST(SummaryOptions, SelectAndReadTheirSwitches) {
  CSummaryReportType summary(static_cast<CCoordSubset*>(nullptr));
  summary.SelectAll(false);
  EXPECT_TRUE(summary.IsOn(S::Selected));
  summary.SelectOptionsOfReport(report_id::DftDualModel);  // Option 32 has no report of its own.
  EXPECT_FALSE(summary.IsOn(S::DftDualModel));
  summary.SelectOptionsOfReport(report_id::TPlot);
  for (int option = 1; option <= S::kLastOption; ++option) {
    const bool tplot = option == S::TPlotMicroporeArea || option == S::TPlotExternalArea ||
                       option == S::TPlotMicroporeVolume || option == S::Selected;
    EXPECT_EQ(summary.IsOn(option), tplot) << option;
  }
  // An unknown kind reads the adsorption volume's pressure and writes nothing.
  summary.AdsorptionPressure() = 0.9;
  const auto unknown = static_cast<CSinglePointSummary::ESummaryFilter>(5);
  EXPECT_DOUBLE_EQ(summary.GetSinglePointPressure(unknown), 0.9);
  summary.SetSinglePointPressure(unknown, 0.5);
  EXPECT_DOUBLE_EQ(summary.AdsorptionPressure(), 0.9);
  EXPECT_EQ(S::MakeNanoparticleSize(435.2577, 0).GetValue(), 0);
  EXPECT_NEAR(S::MakeNanoparticleSize(435.2577, 2.2).GetValue(), 62.6588, 1e-4);
}

TEST(SummaryOptions, MayCheckOneItemOfEachEnd) {
  struct Case {
    std::vector<bool> ticked;
    int position;
    bool may;
  };
  for (const Case& c : {Case{{false, true, false, false, false, false}, 0, false},
                        Case{{false, true, false, false, false, false}, 3, true},
                        Case{{false, true, false, false, false, false}, 1, true},
                        Case{{false, false, false, false, true, false}, 5, false},
                        Case{{false, true, false, true, false, false}, 0, false},
                        Case{{false, true, false, true, false, false}, 1, true},
                        Case{{false, true, false, true, false, false}, 3, true},
                        Case{{false, false, false, false, false, false}, 2, true}}) {
    EXPECT_EQ(S::MayCheckItem(c.position, c.ticked, 2, 2), c.may) << c.position;
  }
}

/// The summary's own part of a record, after the part that every report type stores.
Bytes OwnPart(const CSummaryReportType& summary) {
  ByteWriter out;
  EXPECT_TRUE(summary.Write(out));
  CSummaryReportType plain(static_cast<CCoordSubset*>(nullptr));
  ByteWriter base;
  EXPECT_TRUE(static_cast<const CReportTypeBase&>(plain).CReportTypeBase::WriteData(base));
  const Bytes all = out.Take();
  return Bytes(all.begin() + 1 + static_cast<std::ptrdiff_t>(base.Size()), all.end());
}

TEST(SummaryRecord, WritesTheCurrentLayoutAsLaidDown) {
  CSummaryReportType summary(static_cast<CCoordSubset*>(nullptr));
  summary.SelectAll(false);
  summary.SetOn(S::BetArea, true);
  summary.SetOn(S::DftDualModel, true);
  summary.AreaPressure() = 0.25;
  summary.GetCriterion(2).enabled = true;
  ByteWriter expected;
  expected.Write(std::uint16_t{1}, std::uint16_t{0}, 0.25);  // Fields 1 to 3.
  expected.Write(std::uint16_t{1}, std::uint16_t{0}, std::uint16_t{0}, std::uint16_t{0}, std::uint16_t{0},
                 std::uint16_t{0});                                                  // 4 to 9.
  expected.Write(std::uint16_t{0}, 0.95, std::uint16_t{0}, 0.95);                    // 12 to 15.
  for (int i = 0; i < 3 + 3 + 3 + 2 + 1 + 9; ++i) expected.Write(std::uint16_t{0});  // 16 to 41 but the D-H ones.
  for (int i = 0; i < 4; ++i) {
    expected.Write(std::uint8_t{2}, static_cast<std::uint16_t>(i == 2 ? 1 : 0), std::uint16_t{0}, std::uint16_t{0},
                   std::uint16_t{0}, 0.3, 0.3, 0.0, 0.0, CStr(), CStr());
  }
  for (int i = 0; i < 6; ++i) expected.Write(std::uint16_t{0});  // The D-H switches.
  expected.Write(std::uint16_t{1});                              // The dual model.
  EXPECT_EQ(OwnPart(summary), expected.Data());

  CSummaryReportType back(static_cast<CCoordSubset*>(nullptr));
  ByteWriter whole;
  ASSERT_TRUE(summary.Write(whole));
  ByteReader in(whole.Data());
  ASSERT_TRUE(back.Read(in));
  EXPECT_EQ(OwnPart(back), expected.Data());
}

/// A record of an older version: the base's part, then the summary's own part as given.
Bytes OlderRecord(std::uint8_t version, const Bytes& own) {
  CSummaryReportType plain(static_cast<CCoordSubset*>(nullptr));
  ByteWriter base;
  EXPECT_TRUE(static_cast<const CReportTypeBase&>(plain).CReportTypeBase::WriteData(base));
  Bytes record{version};
  record.insert(record.end(), base.Data().begin(), base.Data().end());
  record.insert(record.end(), own.begin(), own.end());
  return record;
}

TEST(SummaryRecord, ReadsOlderVersionsWithWhatTheyLack) {
  CSummaryReportType summary(static_cast<CCoordSubset*>(nullptr));
  summary.SetOn(S::SinglePointArea, false);
  // Version 6 lacks the area's pressure, the D-H switches and the dual model.
  Bytes own = OwnPart(summary);
  own.erase(own.begin() + 4, own.begin() + 12);
  own.resize(own.size() - 14);
  {
    CSummaryReportType older(static_cast<CCoordSubset*>(nullptr));
    const Bytes v6 = OlderRecord(6, own);
    ByteReader in(v6);
    ASSERT_TRUE(older.Read(in));
    for (int option : {S::DhAdsorptionArea, S::DhDesorptionArea, S::DhAdsorptionVolume, S::DhDesorptionVolume,
                       S::DhAdsorptionWidth, S::DhDesorptionWidth, S::DftDualModel})
      EXPECT_FALSE(older.IsOn(option)) << option;
    EXPECT_TRUE(older.IsOn(S::Nanoparticle));
    EXPECT_DOUBLE_EQ(older.AreaPressure(), 0.3);  // The row was off: a fixed 0.3.
  }
  // Version 1 holds only the first switch; the others come from the old selection.
  CSummaryLegacyFlags::Clear();
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, 0, true);
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, 0, true);
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, 8, true);  // MP without its selection.
  const Bytes v1 = OlderRecord(1, {1, 0});
  CSummaryReportType oldest(static_cast<CCoordSubset*>(nullptr));
  ByteReader in(v1);
  ASSERT_TRUE(oldest.Read(in));
  EXPECT_TRUE(oldest.IsOn(S::BetArea));
  EXPECT_FALSE(oldest.IsOn(S::LangmuirArea));
  EXPECT_FALSE(oldest.IsOn(S::MpArea));
  EXPECT_TRUE(oldest.IsOn(S::SinglePointArea));  // No old flag: its default.
  CSummaryLegacyFlags::Clear();
}

TEST(SummaryLegacy, TakesTheOldRecordsSelections) {
  CSummaryReport summary(static_cast<CCoordSubset*>(nullptr));
  Bytes record(19604, 0);
  record[8296] = 1;  // BET.
  record[8349] = 1;  // BJH, of the desorption branch.
  record[8372] = 2;
  record[8334] = 2;  // The desorption volume.
  CReportListBase reports;
  summary.ImportLegacyOptions(reports, record);
  EXPECT_TRUE(summary.IsOn(S::BetArea));
  EXPECT_FALSE(summary.IsOn(S::SinglePointArea));
  EXPECT_FALSE(summary.IsOn(S::BjhAdsorptionArea));
  EXPECT_TRUE(summary.IsOn(S::BjhDesorptionWidth));
  EXPECT_FALSE(summary.IsOn(S::SinglePointAdsorptionVolume));
  EXPECT_TRUE(summary.IsOn(S::SinglePointDesorptionVolume));
  EXPECT_FALSE(summary.IsOn(S::Freundlich));
  EXPECT_FALSE(summary.IsOn(S::MpRadius));
  // The old program had no Dollimore-Heal report: its rows are not listed beside the chosen BJH ones.
  for (S::EOption option : {S::DhAdsorptionArea, S::DhDesorptionArea, S::DhAdsorptionVolume, S::DhDesorptionVolume,
                            S::DhAdsorptionWidth, S::DhDesorptionWidth}) {
    EXPECT_FALSE(summary.IsOn(option)) << static_cast<int>(option);
  }
  EXPECT_TRUE(summary.IsOn(S::DftDualModel));  // Not the old program's.
}

}  // namespace
