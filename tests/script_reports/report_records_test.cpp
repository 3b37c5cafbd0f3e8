#include <gmock/gmock.h>

#include "report_fixture.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "texts/script_tests.h"

namespace {

using test::BytesOf;
using test::Hex;
using test::PutNarrow;
using test::PutText;
using test::ReadAll;

constexpr int kAnalyzer = 0;

/// Restores the analyzer's condition count, which a do-if step sets for the whole program.
class RecordTest : public test::ReportTest {
 protected:
  ~RecordTest() override { ShowIfConditionCounts()[0] = 0; }
};

/// The show-if record of an item that is always shown, for a kind with `conditions` conditions.
void PutShowIf(ByteWriter& out, int conditions) {
  out.U8(1);
  out.U16(1);
  for (int i = 0; i < conditions; ++i) out.U16(2);
}

/// Writes the record, reads it into a fresh item of the same kind and checks that this writes the same bytes.
template <class T, class... Args>
void ExpectRoundTrip(const T& record, Args... args) {
  const Bytes bytes = BytesOf(record);
  T copy(args...);
  ASSERT_TRUE(ReadAll(copy, bytes));
  EXPECT_EQ(BytesOf(copy), bytes);
  EXPECT_EQ(record.GetSize(), bytes.size());
}

TEST_F(RecordTest, ShowIfDataStoresTheFlagAndAStateForEachCondition) {
  EXPECT_EQ(BytesOf(CScrRpt1DStat(test::kDegas).GetShowIfData()), Hex("01 0100"));
  ShowIfConditionCounts()[0] = 3;
  CScrRptTable table(kAnalyzer);
  EXPECT_EQ(BytesOf(table.GetShowIfData()), Hex("01 0100 0200 0200 0200"));
  EXPECT_TRUE(table.Matches(nullptr));
}

TEST_F(RecordTest, ShowsAnItemWhenTheRunsConditionsAgree) {
  ShowIfConditionCounts()[0] = 3;
  CScrRptTable item(kAnalyzer);
  CScrShowIfData& data = item.GetShowIfData();
  data.SetAlways(false);
  EXPECT_TRUE(item.IsShown(&Data()));  // Every condition ignored.
  data.SetState(0, EConditionState::MustHold);
  data.SetState(1, EConditionState::MustFail);
  const std::pair<std::map<std::uint32_t, std::uint16_t>, bool> cases[] = {
      {{{0, 5}, {1, 0}}, true}, {{{0, 5}, {1, 1}}, false}, {{{1, 0}}, false}};
  for (const auto& [conditions, shown] : cases) {
    test::RecordingDocument document(&folders.manager, test::HomeFile(L"other.DAV"));
    document.data->MergeConditionResults(conditions);
    EXPECT_EQ(item.IsShown(document.data.get()), shown) << conditions.size();
  }
}

TEST_F(RecordTest, NewReportsAndItemsStoreTheirDefaults) {
  ByteWriter log;
  log.U8(2);
  PutText(log, u"Sample Log");
  log.U16(1);
  EXPECT_EQ(BytesOf(CScrRptLog(test::kDegas)), log.Take());

  ByteWriter summary;
  summary.U8(1);
  PutText(summary, u"Summary");
  summary.U8(1);
  summary.U32(0);
  summary.U32(0);
  EXPECT_EQ(BytesOf(CScrRptSummary(test::kDegas)), summary.Take());

  ByteWriter variable;
  variable.U8(1);
  for (const auto* text : {u"Continuous", u"Variable", u""}) PutText(variable, text);
  variable.Raw(Hex("0900 0000 01 0000 3c00 0000"));
  variable.Raw(Hex("01 0100 0000 0000 0000 0000000000000000 000000000000f03f 0000 0000"));
  variable.Raw(Hex("00000000 00000000 0000 0000"));
  CScrRptSummary holder(test::kDegas);
  EXPECT_EQ(BytesOf(CScrRptSummaryVar(test::kDegas, &holder, nullptr)), variable.Take());

  ByteWriter table;
  table.U8(5);
  PutShowIf(table, 0);
  table.Raw(Hex("0100 0000 0000000000000000 0000 000000000088c340 0100 d007 d007"));
  table.Raw(Hex("0300 0200 0200 0200 0200 0200 0200 0200"));
  table.Raw(Hex("ffff 0000 0100 0200 0300 0400 0500 0600"));
  PutText(table, u"Table");
  table.U16(1);
  EXPECT_EQ(BytesOf(CScrRptTable(test::kDegas)), table.Take());

  ByteWriter histogram;
  histogram.U8(4);
  PutShowIf(histogram, 0);
  histogram.Raw(Hex("0000 0100 0100 0100 0100 0100"));
  PutText(histogram, u"Histogram");
  histogram.Raw(Hex("0100 0000 0000 0000 0000 0000"));
  histogram.Raw(Hex("0100 0000000000000000 000000000000f03f 8000"));
  const Bytes histogramBytes = histogram.Take();
  EXPECT_EQ(BytesOf(CScrRptHistogram(test::kDegas)), histogramBytes);

  ByteWriter report;  // A data report frames each item by its kind.
  report.U8(2);
  PutText(report, u"Report");
  PutText(report, u"Continuous");
  report.Raw(Hex("0100 0100 0400"));
  report.Raw(histogramBytes);
  CScrRptData data(test::kDegas);
  data.InsertItem(std::make_unique<CScrRptHistogram>(test::kDegas), 0);
  const Bytes reportBytes = report.Take();
  EXPECT_EQ(BytesOf(data), reportBytes);
  CScrRptData read(test::kDegas);
  ASSERT_TRUE(ReadAll(read, reportBytes));
  ASSERT_EQ(read.GetItemCount(), 1U);
  EXPECT_EQ(read.GetItem(0).GetKind(), EScrItemKind::Histogram);

  ByteWriter graph;
  graph.U8(6);
  PutShowIf(graph, 0);
  graph.Raw(Hex("0100 0000 0000000000000000 0000 000000000088c340 0100 d007 d007 0000 0100"));
  graph.Raw(Hex("ffff 0000 0100 0100 0100 0100 0100"));
  for (int flags = 0; flags < 2; ++flags) graph.Raw(Hex("0100 0100 0100 0100 0100 0100 0100"));
  for (int s = 0; s < 7; ++s) graph.F64(0);
  for (int s = 0; s < 7; ++s) graph.F64(1);
  graph.Raw(Hex("0100 0100"));
  PutText(graph, u"Graph");
  graph.Raw(Hex("0100 0100 0000 0000 0000 0000 0000"));
  EXPECT_EQ(BytesOf(CScrRptGraph(test::kDegas)), graph.Take());

  ByteWriter sub;
  sub.U8(2);
  for (const auto* text : {u"Title", u"Sub Report", u"", u""}) PutText(sub, text);
  sub.U16(9);
  sub.Zeros(8 + 32);
  for (int i = 0; i < 4; ++i) PutText(sub, u"");
  sub.U32(0);
  PutShowIf(sub, 0);
  CScrRptSummary owner(test::kDegas);
  EXPECT_EQ(BytesOf(CScrSummarySubRpt(test::kDegas, &owner, nullptr)), sub.Take());
}

/// The record of a statistics item, version 8 (one-dimensional) or 10, as the program writes it by default.
Bytes DefaultStatistics(int count, std::u16string_view title, std::string_view choice) {
  ByteWriter out;
  out.U8(count == 7 ? 8 : 10);
  PutShowIf(out, 0);
  out.Raw(Hex(choice));
  out.Zeros(2 * count);
  PutText(out, title);
  out.Zeros(2 * (2 * count * 2 + 2 * count * 8));
  for (int i = 0; i < 2 * count + 4 * count; ++i) PutText(out, u"");
  return out.Take();
}

TEST_F(RecordTest, StatisticsStoreTheirDefaults) {
  EXPECT_EQ(BytesOf(CScrRpt1DStat(test::kDegas)), DefaultStatistics(7, u"1-D Statistics", "01 0000 3c00 0000"));
  EXPECT_EQ(
      BytesOf(CScrRpt2DStat(test::kDegas)),
      DefaultStatistics(15, u"2-D Statistics", "01 0100 0000 0000 0000 0000000000000000 000000000000f03f 0000 0000"));
}

TEST_F(RecordTest, EveryRecordReadsBackWhatItWrote) {
  CScrRpt1DStat one(test::kDegas);
  one.title = L"Pressure";
  one.choice.column = 5;
  one.stats.SetShown(6, true);
  one.stats.Digits(2) = L"3";
  one.stats.Pair(1).upperOn[4] = true;
  one.stats.Pair(1).upper[4] = 2.5;
  one.stats.Pair(0).belowLower[3] = L"Low";
  ExpectRoundTrip(one, test::kDegas);

  CScrRpt2DStat two(test::kDegas);
  two.choice.xMode = CScr2DComboBoxData::Column;
  two.choice.xRange = true;
  two.choice.xMaximum = 7.5;
  two.stats.Label(14) = L"Gap";
  two.stats.Pair(0).lowerOn[0] = true;
  ExpectRoundTrip(two, test::kDegas);

  CScrRptGraph graph(test::kDegas);
  graph.enabled[4] = true;
  graph.minimum[4] = -2;
  graph.xKind = CScrRptGraph::XColumn;
  ExpectRoundTrip(graph, test::kDegas);

  CScrRptData data(test::kDegas);
  data.title = L"Run";
  data.InsertItem(std::make_unique<CScrRptHistogram>(test::kDegas), 0);
  data.InsertItem(std::make_unique<CScrRpt2DStat>(test::kDegas), 1);
  data.InsertItem(std::make_unique<CScrRptTable>(test::kDegas), 0);
  ExpectRoundTrip(data, test::kDegas);
  EXPECT_EQ(data.GetSize(), 1 + CStr(L"Run").GetStreamSize() + CStr(L"Continuous").GetStreamSize() + 4 +
                                ScrRptItemStoredSize(data.GetItem(0)) + ScrRptItemStoredSize(data.GetItem(1)) +
                                ScrRptItemStoredSize(data.GetItem(2)));
  EXPECT_EQ(ScrRptItemStoredSize(data.GetItem(0)), data.GetItem(0).GetSize() + 2);

  CScrRptSummary summary(test::kDegas);
  summary.Variables().push_back(std::make_unique<CScrRptSummaryVar>(test::kDegas, &summary, nullptr));
  summary.Variables().back()->mode = CScrRptSummaryVar::TwoDimensional;
  summary.Variables().back()->choice2D.yColumn = 3;
  summary.SubReports().push_back(std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr));
  summary.SubReports().back()->limit[1][0] = 4;
  summary.SubReports().back()->message[0][1] = L"Below";
  ExpectRoundTrip(summary, test::kDegas);
  const auto clone = summary.Clone();
  EXPECT_EQ(BytesOf(*clone), BytesOf(summary));
}

TEST_F(RecordTest, ReadsADataReportWithItsItemsAndDropsThemAfterAnUnknownKind) {
  ByteWriter out;
  out.U8(1);
  PutNarrow(out, "Old run", 64);
  PutNarrow(out, "Store", 64);
  out.U16(1);
  out.U16(2);
  out.U16(static_cast<std::uint16_t>(EScrItemKind::Histogram));
  out.Raw(BytesOf(CScrRptHistogram(test::kDegas)));
  out.U16(9);  // No such kind.
  CScrRptData report(test::kDegas);
  ByteReader in(out.Data());
  EXPECT_TRUE(report.Read(in));
  EXPECT_EQ(report.title, L"Old run");
  EXPECT_EQ(report.recording, L"Store");
  EXPECT_EQ(report.GetItemCount(), 0U);
}

TEST_F(RecordTest, ReadsTheOldestLogAndSubReport) {
  ByteWriter log;
  log.U8(1);
  PutNarrow(log, "Events", 64);
  log.U16(0);
  CScrRptLog read(test::kDegas);
  ASSERT_TRUE(ReadAll(read, log.Take()));
  EXPECT_EQ(read.GetName(), L"Events");
  EXPECT_FALSE(read.IsIncluded());

  ShowIfConditionCounts()[0] = 2;
  CScrRptSummary owner(kAnalyzer);
  for (const auto& [condition, always, first, second] :
       {std::tuple{0U, true, EConditionState::Ignored, EConditionState::Ignored},
        {2U, false, EConditionState::Ignored, EConditionState::MustHold},
        {3U, false, EConditionState::Ignored, EConditionState::Ignored}}) {
    ByteWriter sub;
    sub.U8(1);
    for (const auto* text : {u"T", u"N", u"A+1", u"mmHg"}) PutText(sub, text);
    sub.U16(3);
    sub.Raw(Hex("0100 0000 0000 0100"));
    sub.F64(1);
    sub.F64(0);
    sub.F64(0);
    sub.F64(2);
    for (int i = 0; i < 4; ++i) PutText(sub, u"");
    sub.U32(4);
    sub.U32(condition);
    CScrSummarySubRpt item(kAnalyzer, &owner, nullptr);
    ASSERT_TRUE(ReadAll(item, sub.Take()));
    EXPECT_EQ(item.formula, L"A+1");
    EXPECT_TRUE(item.limitOn[0][0]);
    EXPECT_TRUE(item.limitOn[1][1]);
    EXPECT_EQ(item.limit[1][1], 2);
    EXPECT_EQ(item.copies, 4U);
    EXPECT_EQ(item.GetShowIfData().IsAlways(), always) << condition;
    EXPECT_EQ(item.GetShowIfData().GetState(0), first);
    EXPECT_EQ(item.GetShowIfData().GetState(1), second);  // Number 3 is beyond the two conditions.
  }
}

/// The fields of the table and graph records that come before their columns.
void PutWindow(ByteWriter& out) {
  out.U16(3);
  out.U16(1);
  out.F64(5);
  out.U16(0);
  out.F64(100);
  out.Raw(Hex("0000 0a00 1400"));
}

TEST_F(RecordTest, ReadsEveryVersionOfATable) {
  ShowIfConditionCounts()[0] = 2;
  for (std::uint8_t version = 1; version <= 5; ++version) {
    ByteWriter out;
    out.U8(version);
    if (version == 5) out.Raw(Hex("01 0000 0200 0000"));
    if (version == 4) out.U32(2);
    PutWindow(out);
    out.Raw(Hex("0100 0000 0200 0300 0000 0000 0000 0000"));
    out.Raw(Hex("ffff ffff 0400 ffff 0000 0000 0000 0000"));
    if (version >= 3) {
      PutText(out, u"Old");
    } else {
      PutNarrow(out, "Old", 64);
    }
    if (version >= 2) out.U16(1);
    CScrRptTable table(kAnalyzer);
    ASSERT_TRUE(ReadAll(table, out.Take())) << int{version};
    EXPECT_EQ(table.name, L"Old");
    EXPECT_EQ(table.window.step, 3);
    EXPECT_TRUE(table.window.startOn);
    EXPECT_EQ(table.window.startMinutes, 5);
    EXPECT_EQ(table.window.limit, SScrRowWindow::FirstRows);
    EXPECT_EQ(table.window.lastCount, 20);
    EXPECT_EQ(table.kinds[3], CScrRptTable::SinceStart);
    EXPECT_EQ(table.columns[2], 4);
    EXPECT_EQ(table.window.fromFirstEntry, version >= 2) << int{version};
    EXPECT_EQ(table.GetShowIfData().IsAlways(), version < 4) << int{version};
    if (version >= 4) {
      EXPECT_EQ(table.GetShowIfData().GetState(1), EConditionState::MustHold);
    }
  }
}

TEST_F(RecordTest, ReadsEveryVersionOfAGraph) {
  for (std::uint8_t version = 1; version <= 6; ++version) {
    const std::size_t slots = version == 1 ? 3 : 7;
    ByteWriter out;
    out.U8(version);
    if (version == 6) PutShowIf(out, 0);
    if (version == 5) out.U32(0);
    PutWindow(out);
    out.Raw(Hex("0100 0000"));  // Markers, no lines.
    for (std::size_t s = 0; s < slots; ++s) out.U16(static_cast<std::uint16_t>(s + 10));
    for (std::size_t s = 0; s < slots; ++s) out.U16(s == 1 ? 0 : 1);
    for (std::size_t s = 0; s < slots; ++s) out.U16(s == 2 ? 0 : 1);
    for (std::size_t s = 0; s < slots; ++s) out.F64(-static_cast<double>(s));
    for (std::size_t s = 0; s < slots; ++s) out.F64(static_cast<double>(s));
    if (version >= 3) {
      out.Raw(Hex("0200 0100"));
      if (version >= 4) {
        PutText(out, u"Old");
      } else {
        PutNarrow(out, "Old", 64);
      }
    } else {
      out.U16(0);  // The old flag: x is a recorded column.
      if (version == 1) out.U16(1);
      PutNarrow(out, "Old", 64);
    }
    if (version >= 2) out.Raw(Hex("0100 0100 0100 0000 0100 0000 0000"));
    CScrRptGraph graph(test::kDegas);
    ASSERT_TRUE(ReadAll(graph, out.Take())) << int{version};
    EXPECT_EQ(graph.name, L"Old");
    EXPECT_TRUE(graph.markers);
    EXPECT_FALSE(graph.lines);
    EXPECT_EQ(graph.xKind, CScrRptGraph::XColumn);
    EXPECT_EQ(graph.window.fromFirstEntry, version >= 3) << int{version};
    EXPECT_EQ(graph.columns[2], 12);
    EXPECT_FALSE(graph.linear[1]);
    EXPECT_FALSE(graph.automatic[2]);
    EXPECT_EQ(graph.minimum[2], -2);
    EXPECT_TRUE(graph.enabled[2]);
    EXPECT_EQ(graph.enabled[4], version >= 2) << int{version};
    EXPECT_EQ(graph.columns[5], version == 1 ? 1 : 15);
    EXPECT_EQ(graph.maximum[5], version == 1 ? 0 : 5);
  }
}

TEST_F(RecordTest, ReadsEveryVersionOfAHistogram) {
  for (std::uint8_t version = 1; version <= 4; ++version) {
    ByteWriter out;
    out.U8(version);
    if (version == 4) PutShowIf(out, 0);
    if (version == 3) out.U32(1);
    out.Raw(Hex("0300 0400 0100 0100 0100 0100"));
    if (version >= 2) {
      PutText(out, u"Old");
    } else {
      PutNarrow(out, "Old", 64);
    }
    out.Raw(Hex("0100 0100 0000 0000 0000 0000 0000"));
    out.F64(10);
    out.F64(1);
    out.U16(20);
    CScrRptHistogram histogram(test::kDegas);
    ASSERT_TRUE(ReadAll(histogram, out.Take())) << int{version};
    EXPECT_EQ(histogram.name, L"Old");
    EXPECT_EQ(histogram.columns[1], 4);
    EXPECT_TRUE(histogram.enabled[1]);
    EXPECT_FALSE(histogram.linear);
    EXPECT_EQ(histogram.minimum, 10);
    EXPECT_EQ(histogram.bins, 20);
    // Condition 1 of a kind without conditions: shown never by it, and nothing to require.
    EXPECT_EQ(histogram.GetShowIfData().IsAlways(), version != 3);
  }
}

/// One limit pair of `count` statistics: statistic 1's lower limit is on at `lower`.
void PutPair(ByteWriter& out, int count, double lower) {
  for (int i = 0; i < count; ++i) out.U16(i == 1 ? 1 : 0);
  out.Zeros(2 * count);
  for (int i = 0; i < count; ++i) out.F64(i == 1 ? lower : 0);
  out.Zeros(8 * count);
}

void PutMessages(ByteWriter& out, int count) {
  for (int i = 0; i < 4 * count; ++i) PutText(out, i == 1 ? u"Low" : u"");
}

TEST_F(RecordTest, ReadsEveryVersionOfOneDimensionalStatistics) {
  for (std::uint8_t version = 1; version <= 8; ++version) {
    ByteWriter out;
    out.U8(version);
    if (version == 8) PutShowIf(out, 0);
    if (version == 7) out.U32(0);
    if (version >= 6) {
      out.Raw(Hex("01 0400 1e00 0000"));
    } else {
      out.U16(4);
    }
    for (int i = 0; i < (version == 1 ? 5 : 7); ++i) out.I16(i == 4 || i == 6 ? 1 : 0);
    if (version <= 4) {
      PutNarrow(out, "Old", 64);
    } else {
      PutText(out, u"Old");
    }
    if (version >= 2 && version <= 5) out.U16(30);
    if (version >= 3) PutPair(out, 7, 1.5);
    if (version == 4 || version == 5) out.U16(0);
    if (version >= 4) PutPair(out, 7, 2.5);
    if (version == 4) {
      for (int i = 0; i < 7; ++i) PutNarrow(out, i == 0 ? "3" : "", 2);
      for (int i = 0; i < 7; ++i) PutNarrow(out, i == 0 ? "Mean value" : "", 16);
    } else if (version >= 5) {
      for (int i = 0; i < 7; ++i) {
        PutText(out, i == 0 ? u"3" : u"");
        PutText(out, i == 0 ? u"Mean value" : u"");
      }
    }
    if (version >= 4) PutMessages(out, 7);
    CScrRpt1DStat item(test::kDegas);
    ASSERT_TRUE(ReadAll(item, out.Take())) << int{version};
    EXPECT_EQ(item.title, L"Old");
    EXPECT_EQ(item.choice.column, 4);
    EXPECT_EQ(item.choice.windowMinutes, version == 1 ? 60 : 30) << int{version};
    EXPECT_TRUE(item.stats.IsShown(4));
    EXPECT_EQ(item.stats.IsShown(6), version > 1);
    EXPECT_EQ(item.stats.Pair(0).lowerOn[1], version >= 3);
    EXPECT_EQ(item.stats.Pair(1).lower[1], version >= 4 ? 2.5 : 0);
    EXPECT_EQ(item.stats.Digits(0), version >= 4 ? L"3" : L"");
    EXPECT_EQ(item.stats.Label(0), version >= 4 ? L"Mean value" : L"");
    EXPECT_EQ(item.stats.Pair(0).belowLower[1], version >= 4 ? L"Low" : L"");
    EXPECT_TRUE(item.GetShowIfData().IsAlways());
  }
}

TEST_F(RecordTest, ReadsEveryVersionOfTwoDimensionalStatistics) {
  for (std::uint8_t version = 1; version <= 10; ++version) {
    ByteWriter out;
    out.U8(version);
    if (version == 10) PutShowIf(out, 0);
    if (version == 9) out.U32(0);
    const Bytes fields = Hex("0300 0400 0100 0000000000000040 0000000000001040");
    if (version >= 8) {
      out.U8(1);
      out.Raw(Hex("0200"));
      out.Raw(fields);
      out.Raw(Hex("0100 0000"));
    } else {
      out.U16(version >= 6 ? 2 : 0);  // Mode 2, or the old flag for "x is no time".
      out.Raw(fields);
    }
    const int shown = version == 1 ? 11 : version == 2 ? 14 : 15;
    for (int i = 0; i < shown; ++i) out.I16(i == 10 || i == 13 ? 1 : 0);
    if (version >= 7) {
      PutText(out, u"Old");
    } else {
      PutNarrow(out, "Old", 64);
    }
    if (version >= 4) PutPair(out, 15, 1.5);
    if (version >= 5 && version <= 7) out.Raw(Hex("0100 0000"));
    if (version >= 5) PutPair(out, 15, 2.5);
    if (version == 5 || version == 6) {
      for (int i = 0; i < 15; ++i) PutNarrow(out, i == 0 ? "3" : "", 2);
      for (int i = 0; i < 15; ++i) PutNarrow(out, i == 0 ? "Slope" : "", 16);
    } else if (version >= 7) {
      for (int i = 0; i < 15; ++i) {
        PutText(out, i == 0 ? u"3" : u"");
        PutText(out, i == 0 ? u"Slope" : u"");
      }
    }
    if (version >= 5) PutMessages(out, 15);
    CScrRpt2DStat item(test::kDegas);
    ASSERT_TRUE(ReadAll(item, out.Take())) << int{version};
    EXPECT_EQ(item.title, L"Old");
    EXPECT_EQ(item.choice.xMode, CScr2DComboBoxData::Column);
    EXPECT_EQ(item.choice.xColumn, 3);
    EXPECT_EQ(item.choice.yColumn, 4);
    EXPECT_TRUE(item.choice.xRange);
    EXPECT_EQ(item.choice.xMaximum, 4);
    EXPECT_EQ(item.choice.xUnitChoice, version >= 5 ? 1 : 0) << int{version};
    EXPECT_TRUE(item.stats.IsShown(10));
    EXPECT_EQ(item.stats.IsShown(13), version > 1) << int{version};
    EXPECT_EQ(item.stats.Pair(0).lower[1], version >= 4 ? 1.5 : 0);
    EXPECT_EQ(item.stats.Pair(1).lower[1], version >= 5 ? 2.5 : 0);
    EXPECT_EQ(item.stats.Label(0), version >= 5 ? L"Slope" : L"");
    EXPECT_EQ(item.stats.Pair(0).belowLower[1], version >= 5 ? L"Low" : L"");
  }
  ByteWriter time;  // The oldest form with its time flag set: x is the time.
  time.U8(1);
  time.U16(1);
  time.Raw(Hex("0300 0400 0100 0000000000000040 0000000000001040"));
  time.Zeros(22);
  PutNarrow(time, "T", 64);
  CScrRpt2DStat item(test::kDegas);
  ASSERT_TRUE(ReadAll(item, time.Take()));
  EXPECT_EQ(item.choice.xMode, CScr2DComboBoxData::Time);
}

TEST_F(RecordTest, CopiesAreNumberedAndKeepCounting) {
  EXPECT_EQ(CopyName(L"A", 0), L"A-Copy");
  EXPECT_EQ(CopyName(L"A", 3), L"A-Copy3");
  EXPECT_EQ(CopyName(L"A", -1), L"A-Copy");
  CScrRptSummary summary(test::kDegas);
  CScrRptSummaryVar variable(test::kDegas, &summary, nullptr);
  variable.name = L"Flow";
  EXPECT_EQ(variable.CopySummaryVar()->name, L"Flow-Copy1");
  CScrRptSummaryVar read(test::kDegas, &summary, nullptr);
  ASSERT_TRUE(ReadAll(read, BytesOf(variable)));  // The counter survives saving.
  const auto second = read.CopySummaryVar();
  EXPECT_EQ(second->name, L"Flow-Copy2");
  EXPECT_EQ(second->copies, 0U);
  EXPECT_EQ(read.copies, 2U);
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  EXPECT_EQ(sub.CopySubRpt()->title, L"Title-Copy1");
}

}  // namespace

namespace {

TEST_F(RecordTest, ListsTheConditionsThatMustHoldAndFail) {
  ShowIfConditionCounts()[0] = 3;
  GetScrStepLibrary(kAnalyzer).SetConditionNames(
      {{0, text::RepeatStopName}, {1, text::RecordStopName}, {2, text::DoIfStopName}});
  CScrRptTable item(kAnalyzer);
  item.GetShowIfData().SetAlways(false);
  item.GetShowIfData().SetState(0, EConditionState::MustHold);
  item.GetShowIfData().SetState(1, EConditionState::MustHold);
  item.GetShowIfData().SetState(2, EConditionState::MustFail);
  CStr hold;
  CStr fail;
  item.GetConditionLists(hold, fail);
  EXPECT_EQ(hold, L"End of repeat,End of recording");
  EXPECT_EQ(fail, L"End of condition");
  CReportModel listing;
  const auto rows = test::ListRows(item.AddOptionsListing(listing.AddReportTypeData(L"p"), listing, nullptr));
  EXPECT_THAT(rows, testing::IsSupersetOf({"Shown when these hold|End of repeat,End of recording",
                                           "Shown when these fail|End of condition"}));
  GetScrStepLibrary(kAnalyzer).SetConditionNames({});
}

}  // namespace

namespace {

TEST_F(RecordTest, ReportListsMakeTheReportsOfEachKind) {
  for (const auto kind : {EScrRptKind::Log, EScrRptKind::Data, EScrRptKind::Summary}) {
    const auto report = NewScrRptOfKind(kind, test::kDegas);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetKind(), kind);
    EXPECT_EQ(report->HasEditor(), kind != EScrRptKind::Log);
    EXPECT_EQ(BytesOf(*report->Clone()), BytesOf(*report));
  }
  EXPECT_EQ(NewScrRptOfKind(static_cast<EScrRptKind>(3), test::kDegas), nullptr);
}

}  // namespace
