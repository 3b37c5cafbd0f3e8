#include <gmock/gmock.h>

#include <QLocale>
#include <cmath>
#include <numeric>

#include "report_fixture.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "script_reports/column_catalogue.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "units/base_units.h"

namespace {

using test::ListRows;
using test::Row;
using testing::ElementsAre;
using testing::HasSubstr;

const CStr kStore = L"Store";

/// Values 2, 4, 4, 4, 5, 5, 7, 9 of item 0, ten seconds apart; item 5 is twice item 0.
std::vector<Row> EightValues() {
  std::vector<Row> rows;
  const float values[] = {2, 4, 4, 4, 5, 5, 7, 9};
  for (std::uint32_t i = 0; i < 8; ++i) rows.push_back({10'000 * i, {values[i], 2 * values[i]}});
  return rows;
}

/// A variable of the summary, named `name`, that takes its statistic from `recording`.
CScrRptSummaryVar& AddVariable(CScrRptSummary& summary, const CStr& name, const CStr& recording = kStore) {
  return test::AddVariable(summary, name, recording);
}

class ReportOutput : public test::ReportTest {
 protected:
  CReportTypeData& Page() { return *model.AddReportTypeData(L"page"); }

  /// The rows of a 1-D statistics item with every statistic shown, on the recording "Store".
  std::vector<std::string> OneDimensional(CScrRpt1DStat& item) {
    for (std::size_t i = 0; i < CScrRpt1DStat::kCount; ++i) item.stats.SetShown(i, true);
    const CScrRecordBlock* block = blocks.Find(kStore);
    return ListRows(item.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L"R"));
  }
};

TEST_F(ReportOutput, GivesTheSevenStatisticsOfOneColumn) {
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRpt1DStat item(test::kDegas);
  item.choice.windowMinutes = 1;
  // Mean, deviation and relative deviation as NumPy gives them for these values: 5, 2 and 0.4.
  EXPECT_THAT(
      OneDimensional(item),
      ElementsAre(" |Pressure", "Mean:|   5.0000 mmHg", "Standard deviation:|   2.0000 mmHg",
                  "Relative standard deviation:|0.400000 (40.0000%) ", "Minimum:|   2.0000 mmHg",
                  "Maximum:|   9.0000 mmHg", "Elapsed time:|1 min", "Largest range within 1 min:|   3.0000 mmHg"));
}

TEST_F(ReportOutput, CountsElapsedMinutesFromTwentyNineSecondsOn) {
  AddBlock(kStore, {0});
  CScrRpt1DStat item(test::kDegas);
  item.stats.Digits(CScrRpt1DStat::Elapsed) = L"0";
  const std::pair<std::uint32_t, const char*> cases[] = {{29'999, "0"}, {31'000, "1"}, {90'000, "1"}, {91'000, "2"}};
  for (const auto& [span, minutes] : cases) {
    CScrCollTableData& table = Data().GetTable(0);
    table.SetDefaults();
    CRunningStatistics stats;
    Record(kStore, {{5'000, {1}}, {5'000 + span, {2}}});
    double value = 0;
    ASSERT_TRUE(CScrRpt1DStat::GetStatistic(CScrRpt1DStat::Elapsed, stats, Data().GetTable(0), 0, value));
    EXPECT_EQ(FormatFixed(value, 0).ToUtf8(), minutes) << span;
  }
}

TEST_F(ReportOutput, FindsTheLargestRangeWithinWindows) {
  AddBlock(kStore, {0});
  Record(kStore, {{0, {1}}, {30'000, {5}}, {60'000, {2}}, {90'000, {9}}});
  CRunningStatistics stats;
  EXPECT_EQ(CScrRpt1DStat::AccumulateColumn(stats, 0, Data().GetTable(0), 1), 7);  // {1, 5} and {2, 9}.
}

TEST_F(ReportOutput, JudgesAStatisticByTheFirstPairThatFails) {
  AddBlock(kStore, {0});
  Record(kStore, EightValues());
  CScrRpt1DStat item(test::kDegas);
  item.stats.SetShown(CScrRpt1DStat::Maximum, true);
  item.stats.Digits(CScrRpt1DStat::Maximum) = L"1";
  for (int pair = 0; pair < 2; ++pair) {
    item.stats.Pair(pair).upperOn[CScrRpt1DStat::Maximum] = true;
    item.stats.Pair(pair).upper[CScrRpt1DStat::Maximum] = 8;
  }
  item.stats.Pair(1).aboveUpper[CScrRpt1DStat::Maximum] = L"Second";
  const CScrRecordBlock* block = blocks.Find(kStore);
  const auto rows =
      ListRows(item.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(rows, ElementsAre(" |Pressure",
                                "Maximum:|Outside the limits: 9.0 mmHg; limit at most 8.0 mmHg; "
                                "second limit at most 8.0 mmHg"));

  item.stats.Pair(0).upper[CScrRpt1DStat::Maximum] = 9;  // Equality passes.
  const auto second =
      ListRows(item.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(second.at(1), HasSubstr("Second: 9.0 mmHg"));
}

TEST_F(ReportOutput, RelatesTwoColumnsByALineAndItsBand) {
  AddBlock(kStore, {0, 5});
  Record(kStore, {{0, {0, 1}}, {60'000, {1, 3}}, {120'000, {2, 5}}});
  CScrRpt2DStat item(test::kDegas);
  item.choice.xMode = CScr2DComboBoxData::Column;
  item.choice.xColumn = 0;
  item.choice.yColumn = 5;
  for (std::size_t i = 0; i < CScrRpt2DStat::kCount; ++i) item.stats.SetShown(i, true);
  for (std::size_t i = 0; i < CScrRpt2DStat::kCount; ++i) item.stats.Digits(i) = L"4";
  const CScrRecordBlock* block = blocks.Find(kStore);
  const auto rows =
      ListRows(item.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L""));
  // The line, its x on y and its covariance as NumPy fits them: 2, 1, -0.5 and 4/3.
  EXPECT_THAT(rows, ElementsAre("Heater 4 temperature against|Pressure", "Slope:|2.0000 °C / mmHg",
                                "Intercept:|1.0000 °C", "Intercept of x on y:|-0.5000 mmHg",
                                "Correlation coefficient:|1.0000 ", "Standard deviation of x:|0.8165 mmHg",
                                "Standard deviation of y:|1.6330 °C", "Covariance:|1.3333 mmHg °C",
                                "Minimum of x:|0.0000 mmHg", "Maximum of x:|2.0000 mmHg", "Minimum of y:|1.0000 °C",
                                "Maximum of y:|5.0000 °C", "Largest relative deviation from the line:|0.0000 ",
                                "Slope within the middle 80 %:|Too few points between 1.4 and 4.6",
                                "Span of the middle 80 %:|Too few points between 1.4 and 4.6",
                                "Largest difference of x and y:|3.0000 mmHg - °C"));
}

TEST_F(ReportOutput, TakesTheTimeAsXInMinutes) {
  AddBlock(kStore, {0});
  Record(kStore, {{60'000, {1}}, {120'000, {3}}, {180'000, {5}}});
  CScrRpt2DStat item(test::kDegas);
  item.choice.yColumn = 0;  // x is the time since the first entry: 0, 1 and 2 minutes.
  item.choice.xRange = true;
  item.choice.xMinimum = 1;
  item.choice.xMaximum = 2;
  item.stats.SetShown(0, true);
  item.stats.SetShown(7, true);
  const auto rows = ListRows(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(rows, ElementsAre("Pressure against|Time since start", " |Time since start from 1 to 2 min",
                                "Slope:|2 mmHg / min", "Minimum of x:|1.0000 min"));
}

TEST_F(ReportOutput, ShowsTooFewPointsForALineOfOne) {
  AddBlock(kStore, {0, 5});
  Record(kStore, {{0, {1, 2}}});
  CScrRpt2DStat item(test::kDegas);
  item.choice.xMode = CScr2DComboBoxData::Column;
  item.choice.yColumn = 5;
  item.stats.SetShown(0, true);
  item.stats.SetShown(9, true);
  const auto rows = ListRows(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(rows,
              ElementsAre("Heater 4 temperature against|Pressure", "Slope:|Too few points", "Minimum of y:| 2.00 °C"));
}

TEST_F(ReportOutput, CountsIntoLinearAndLogarithmicBins) {
  AddBlock(kStore, {0});
  // 1 and 5 in the first bin of the logarithmic range, 50 in the second.
  Record(kStore, {{0, {0.0F}}, {1, {0.5F}}, {2, {1.0F}}, {3, {5.0F}}, {4, {50.0F}}, {5, {-1.0F}}});
  CScrRptHistogram item(test::kDegas);
  auto* graph = dynamic_cast<CReportGraphData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  ASSERT_NE(graph, nullptr);
  const auto& counts = graph->GetCurve(0)->GetYDataSet()->GetDoubles();
  ASSERT_EQ(counts.size(), 128U);
  EXPECT_EQ(counts[0], 1);                                           // 0.0
  EXPECT_EQ(counts[64], 1);                                          // 0.5
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0.0), 2);  // 1.0 and above fall into none.

  item.linear = false;
  item.minimum = 1;
  item.maximum = 1e10;
  item.bins = 10;
  graph = dynamic_cast<CReportGraphData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  const auto& centres = graph->GetCurve(0)->GetXDataSet()->GetDoubles();
  ASSERT_EQ(centres.size(), 10U);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(centres[k] / std::pow(10.0, k + 0.5), 1, 1e-12) << k;
  EXPECT_THAT(graph->GetCurve(0)->GetYDataSet()->GetDoubles(), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0, 0, 0));

  item.minimum = -5;  // A bound at or below 0 becomes 1e-30; 0.5 then counts, in the lowest bin of 10.
  item.maximum = 1;
  graph = dynamic_cast<CReportGraphData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_EQ(graph->GetCurve(0)->GetYDataSet()->GetDoubles().back(), 1);

  item.minimum = item.maximum = 1;
  graph = dynamic_cast<CReportGraphData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_TRUE(graph->GetCurve(0)->GetXDataSet()->GetDoubles().empty());
}

TEST_F(ReportOutput, TableShowsEveryTenthOfTheLastRows) {
  AddBlock(kStore, {0});
  std::vector<Row> rows;
  for (std::uint32_t i = 0; i < 50'000; ++i) rows.push_back({i * 100, {static_cast<float>(i)}});
  Record(kStore, rows);
  CScrRptTable item(test::kDegas);
  item.window.step = 10;
  auto* table = dynamic_cast<CReportTableData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetRowCount(), 2000);
  const auto columns = table->GetVisibleColumns();
  ASSERT_EQ(columns.size(), 2U);  // The time since the first entry, and item 0; the other slots are not recorded.
  EXPECT_EQ(columns[1]->GetCellText(0).ToUtf8(), "30000.0000");
  EXPECT_EQ(columns[1]->GetCellText(1).ToUtf8(), "30010.0000");
  EXPECT_EQ(columns[1]->GetCellText(1999).ToUtf8(), "49990.0000");
  EXPECT_EQ(columns[0]->GetCellText(0).ToUtf8(), "0:50:00.00");
}

TEST_F(ReportOutput, TableRowsFollowTheWindowAndGraphDropsAPartialStep) {
  EXPECT_EQ(FormatScrClockTime(3'723'456).ToUtf8(), "1:02:03.45");
  EXPECT_EQ(FormatScrClockTime(90'000'000).ToUtf8(), "25:00:00.00");

  AddBlock(kStore, {0});
  std::vector<Row> rows;
  for (std::uint32_t i = 0; i < 20; ++i) rows.push_back({1'000'000 + i * 60'000, {static_cast<float>(i)}});
  Record(kStore, rows);
  CScrCollTableData& data = Data().GetTable(0);
  SScrRowWindow window;
  window.startOn = true;
  window.startMinutes = 5;  // From the first entry on: the entry at 300,000 ms after it.
  EXPECT_EQ(window.Select(data).first, 5U);
  window.fromFirstEntry = false;  // A time stamp: every entry is later.
  EXPECT_EQ(window.Select(data).first, 0U);
  window.fromFirstEntry = true;
  // Edges that no time stamp reaches, as a damaged file may hold them, lie before or after every entry.
  for (const auto& [minutes, first] : {std::pair{-20.0, 0U}, {-1e300, 0U}, {std::nan(""), 0U}, {1e300, 20U}}) {
    window.startMinutes = minutes;
    EXPECT_EQ(window.Select(data).first, first) << minutes;
  }
  window.startMinutes = 5;
  window.endOn = true;
  window.endMinutes = 3;  // Before the start: nothing.
  EXPECT_EQ(window.Select(data).end, window.Select(data).first);
  window.endMinutes = 15;
  window.step = 3;
  window.limit = SScrRowWindow::FirstRows;
  window.firstCount = 2;
  const auto range = window.Select(data);
  EXPECT_EQ(range.first, 5U);
  EXPECT_EQ(range.end, 11U);

  CScrRptTable table(test::kDegas);
  table.window = window;
  table.window.firstCount = 2000;  // Rows 5 to 14: 5, 8, 11, 14 in the table.
  CScrRptGraph graph(test::kDegas);
  graph.window = table.window;
  graph.columns[1] = 0;
  auto* shown = dynamic_cast<CReportTableData*>(
      table.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &data, nullptr, false, L""));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetRowCount(), 4);
  auto* plot = dynamic_cast<CReportGraphData*>(
      graph.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &data, nullptr, false, L""));
  ASSERT_NE(plot, nullptr);
  EXPECT_THAT(plot->GetCurve(0)->GetYDataSet()->GetDoubles(), ElementsAre(5, 8, 11));
  EXPECT_THAT(plot->GetCurve(0)->GetXDataSet()->GetDoubles(), ElementsAre(5, 8, 11));
}

TEST_F(ReportOutput, SummaryEvaluatesItsFormulasAgainstLimits) {
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRptSummary summary(test::kDegas);
  for (const auto& [name, statistic] : {std::pair{L"A", CScrRpt1DStat::Mean}, {L"B", CScrRpt1DStat::Maximum}}) {
    CScrRptSummaryVar& variable = AddVariable(summary, name);
    variable.label = name;
    variable.digits = 2;
    variable.listed = true;
    variable.stat1D = static_cast<std::uint16_t>(statistic);
  }
  auto sub = std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr);
  sub->formula = L"2*A+log(B)";
  sub->digits = 4;
  sub->limitOn[0][0] = sub->limitOn[1][0] = true;
  sub->limit[0][0] = 12;
  sub->limit[1][0] = 12.5;
  sub->name = L"Result:";
  summary.SubReports().push_back(std::move(sub));
  // 2 × 5 + ln 9 = 12.1972, as NumPy has it.
  summary.AddToReport(&Page(), model, nullptr, &blocks, &Data(), nullptr, false);
  const auto& items = model.GetPages().back()->GetItems();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(dynamic_cast<CReportTextData&>(*items[0]).GetText().ToUtf8(), "Summary");
  EXPECT_THAT(ListRows(items[1].get()),
              ElementsAre("Formula|2*A+log(B)", "Result:|Passed,\nResult = 12.1972; limits 12.000000 to 12.500000 ",
                          "Variable|A = 5.00 mmHg", "Variable|B = 9.00 mmHg", "  |  "));
}

TEST_F(ReportOutput, ListedVariablesTakeTheUnitsOfTheirStatistics) {
  GetScrStepLibrary(test::kDegas)
      .SetUnitChoices({{{test::TextNo(text::UnitMmHg), test::TextNo(text::UnitKPa)}, {1, 0.133322}}});
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRptSummary summary(test::kDegas);
  const auto add = [&](const wchar_t* name) -> CScrRptSummaryVar& {
    CScrRptSummaryVar& variable = AddVariable(summary, name);
    variable.label = name;
    variable.digits = 2;
    variable.listed = true;
    return variable;
  };
  add(L"R").stat1D = CScrRpt1DStat::RelStdDev;
  CScrRptSummaryVar& pressure = add(L"P");  // The mean, 5 mmHg, in kPa.
  pressure.choice1D.unitChoice = 1;
  CScrRptSummaryVar& intercept = add(L"I");  // Of y = 2x: 0 °C.
  intercept.mode = CScrRptSummaryVar::TwoDimensional;
  intercept.stat2D = 1;
  intercept.choice2D.xMode = CScr2DComboBoxData::Column;
  intercept.choice2D.xColumn = 0;
  intercept.choice2D.yColumn = 5;
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.formula = L"R+P+I";
  CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
  sub.FillList(list, &blocks, &Data());
  EXPECT_THAT(ListRows(list.GetItem()),
              testing::IsSupersetOf({"Variable|R = 0.40 ", "Variable|P = 0.67 kPa", "Variable|I = 0.00 °C"}));
}

TEST_F(ReportOutput, SubReportFailsWithoutData) {
  AddBlock(kStore, {0});
  AddBlock(L"Empty", {0});
  Record(kStore, EightValues());
  CScrRptSummary summary(test::kDegas);
  for (const CStr& recording : {CStr(L"X"), CStr(L"Y"), CStr(L"Empty")}) AddVariable(summary, recording, recording);
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.formula = L"X+Y";
  sub.limitOn[0][0] = true;
  CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
  sub.FillList(list, &blocks, &Data());
  EXPECT_THAT(ListRows(list.GetItem()), ElementsAre("Sub Report:|Error: There is no such recording: X\n"));
  sub.formula = L"Empty";  // Passing its limits on no data would be a plain wrong result.
  sub.FillList(list, &blocks, &Data());
  EXPECT_THAT(ListRows(list.GetItem()), ElementsAre("Sub Report:|Error: The recording holds no data: Empty\n"));
}

/// A test that records nothing, one Wait step, whose summary takes a slope over a recording that no step makes: the
/// heading and the result with its error, judged against no limit, where there was nothing at all.
TEST_F(ReportOutput, SummaryOfARunWithoutRecordingsGivesEachResultItsError) {
  CScrRptSummary summary(test::kDegas);
  CScrRptSummaryVar& slope = AddVariable(summary, L"S", L"Continuous");
  slope.mode = CScrRptSummaryVar::TwoDimensional;
  auto sub = std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr);
  sub->title = L"Slope";
  sub->name = L"Slope check";
  sub->formula = L"S*60";
  sub->unit = L"mmHg/h";
  sub->limitOn[1][0] = true;
  sub->limit[1][0] = 5;
  summary.SubReports().push_back(std::move(sub));
  ASSERT_EQ(blocks.GetCount(), 0U);
  ASSERT_TRUE(summary.HasContent(&Data()));
  const std::string error = "Error: There is no such recording: Continuous\n";
  for (const bool exchange : {false, true}) {
    SCOPED_TRACE(exchange);
    summary.AddToReport(&Page(), model, nullptr, &blocks, &Data(), nullptr, exchange);
    const auto& items = model.GetPages().back()->GetItems();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(dynamic_cast<CReportTextData&>(*items[0]).GetText().ToUtf8(), "Summary");
    EXPECT_THAT(ListRows(items[1].get()),
                ElementsAre(exchange ? "Slope|Slope check|Slope check:|" + error + "|" : "Slope check:|" + error));
  }
}

TEST_F(ReportOutput, SubReportWithoutANumberPassesNoLimit) {
  AddBlock(kStore, {0});
  Record(kStore, EightValues());
  CScrRptSummary summary(test::kDegas);
  for (const auto& [name, statistic] : {std::pair{L"A", CScrRpt1DStat::Mean}, {L"B", CScrRpt1DStat::Maximum}})
    AddVariable(summary, name).stat1D = static_cast<std::uint16_t>(statistic);
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.limitOn[0][0] = sub.limitOn[1][0] = true;
  sub.limit[0][0] = -1e6;
  sub.limit[1][0] = 1e6;
  // The mean is 5 and the maximum 9: a quotient by 0, the root of -5, and e to the 5000th.
  for (const char* formula : {"A/(B-9)", "(0-A)^0.5", "exp(1000*A)"}) {
    SCOPED_TRACE(formula);
    sub.formula = CStr::FromUtf8(formula);
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    sub.FillList(list, &blocks, &Data());
    EXPECT_THAT(ListRows(list.GetItem()), ElementsAre("Sub Report:|The formula cannot be evaluated."));
  }
  sub.formula = L"A/(B-8)";  // 5 / 1, which still passes.
  CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
  sub.FillList(list, &blocks, &Data());
  EXPECT_THAT(ListRows(list.GetItem()), testing::Contains(HasSubstr("Passed,\nResult = 5.000000000")));
}

TEST_F(ReportOutput, SubReportOfALineWithoutPointsHasNoValueAndNoVerdict) {
  AddBlock(kStore, {0, 5});
  Record(kStore, {{0, {2, 4}}});  // One entry: no line, and no band.
  CScrRptSummary summary(test::kDegas);
  for (const auto& [name, statistic] : {std::pair{L"S", 0}, {L"W", 12}}) {  // The slope and the band's slope.
    CScrRptSummaryVar& variable = AddVariable(summary, name);
    variable.label = name;
    variable.listed = true;
    variable.mode = CScrRptSummaryVar::TwoDimensional;
    variable.stat2D = static_cast<std::uint16_t>(statistic);
    variable.choice2D.xMode = CScr2DComboBoxData::Column;
    variable.choice2D.xColumn = 0;
    variable.choice2D.yColumn = 5;
  }
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.limitOn[0][0] = true;
  sub.limit[0][0] = -1;
  // The reason, as the statistics item gives it, stands in the verdict's place.
  for (const auto& [formula, reason] :
       {std::pair{"S", "Too few points"}, {"2*W", "Too few points between 4 and 4"}, {"S+1", "Too few points"}}) {
    SCOPED_TRACE(formula);
    sub.formula = CStr::FromUtf8(formula);
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    sub.FillList(list, &blocks, &Data());
    const std::vector<std::string> rows = ListRows(list.GetItem());
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[1], std::string("Sub Report:|") + reason + ",\nResult = No value; limit at least -1.000000 ");
    EXPECT_THAT(rows, testing::Contains(testing::StartsWith("Variable|")));
    for (const std::string& row : rows) {
      if (row.starts_with("Variable|")) {
        EXPECT_THAT(row, testing::EndsWith(" = No value"));
      }
    }
  }
}

TEST_F(ReportOutput, LimitOrderOfASubReport) {
  CScrRptSummary summary(test::kDegas);
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.limitOn[0][0] = sub.limitOn[1][0] = true;
  sub.limit[0][0] = 1;
  sub.limit[1][0] = 2;
  EXPECT_EQ(sub.GetStatusText(2.5).ToUtf8(), "Outside the limits");
  EXPECT_EQ(sub.GetStatusText(2).ToUtf8(), "Passed");
  sub.limitOn[1][0] = false;
  sub.limitOn[1][1] = true;
  sub.message[0][0] = L"Low";
  sub.message[1][1] = L"High";
  EXPECT_EQ(sub.GetStatusText(0.5).ToUtf8(), "Low");  // The last violation tested wins: the first pair's lower.
  EXPECT_EQ(sub.GetStatusText(3).ToUtf8(), "High");
}

}  // namespace

namespace {

/// Every kind of report and item over three entries of items 0 and 5 in "Store", as a run hands them over.
class WholeReport : public ReportOutput {
 protected:
  WholeReport() {
    AddBlock(kStore, {0, 5});
    Record(kStore, {{0, {1, 10}}, {30'000, {2, 30}}, {60'000, {3, 50}}});
    data.recording = kStore;
    data.InsertItem(std::make_unique<CScrRptTable>(test::kDegas), 0);
    data.InsertItem(std::make_unique<CScrRptGraph>(test::kDegas), 1);
    data.InsertItem(std::make_unique<CScrRptHistogram>(test::kDegas), 2);
    auto one = std::make_unique<CScrRpt1DStat>(test::kDegas);
    one->stats.SetShown(CScrRpt1DStat::Mean, true);
    one->stats.SetShown(CScrRpt1DStat::StdDev, true);
    one->stats.Pair(0).lowerOn[CScrRpt1DStat::Mean] = true;
    one->stats.Pair(0).upperOn[CScrRpt1DStat::Mean] = true;
    one->stats.Pair(0).lower[CScrRpt1DStat::Mean] = 1.5;
    one->stats.Pair(0).upper[CScrRpt1DStat::Mean] = 2.5;
    data.InsertItem(std::move(one), 3);
    auto two = std::make_unique<CScrRpt2DStat>(test::kDegas);
    two->choice.xMode = CScr2DComboBoxData::Column;
    two->choice.xColumn = 0;
    two->choice.yColumn = 5;
    two->stats.SetShown(0, true);
    two->stats.SetShown(3, true);
    data.InsertItem(std::move(two), 4);

    AddVariable(summary, L"A");
    auto sub = std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr);
    sub->formula = L"2*A";
    sub->digits = 3;
    summary.SubReports().push_back(std::move(sub));
  }

  /// The report of every report, as the document builds it.
  CReportTypeData& Build(bool exchange) {
    CReportTypeData& page = Page();
    CReportDataItemBase* last = nullptr;
    for (CScrRpt* report : std::initializer_list<CScrRpt*>{&log, &data, &summary})
      if (report->IsIncluded() && report->HasContent(&Data()))
        last = report->AddToReport(&page, model, last, &blocks, &Data(), nullptr, exchange);
    return page;
  }

  static std::vector<std::string> Kinds(const CReportTypeData& page) {
    std::vector<std::string> kinds;
    for (const auto& item : page.GetItems()) {
      if (auto* text = dynamic_cast<const CReportTextData*>(item.get()))
        kinds.push_back("text " + text->GetText().ToUtf8());
      if (auto* table = dynamic_cast<const CReportTableData*>(item.get()))
        kinds.push_back("table " + table->GetTitle().ToUtf8());
      if (dynamic_cast<const CReportGraphData*>(item.get())) kinds.push_back("graph");
    }
    return kinds;
  }

  CScrRptLog log{test::kDegas};
  CScrRptData data{test::kDegas};
  CScrRptSummary summary{test::kDegas};
};

TEST_F(WholeReport, HoldsEveryItemAndStatisticsThatAgreeWithTheRows) {
  const CReportTypeData& page = Build(false);
  EXPECT_THAT(Kinds(page), ElementsAre("text Report", "table Table", "graph", "graph", "table 1-D Statistics",
                                       "table 2-D Statistics", "text Summary", "table Title"));
  // Of 1, 2 and 3: mean 2 and deviation 0.816497 (NumPy); of 10, 30 and 50 against them: slope 20 and r = 1.
  EXPECT_THAT(ListRows(page.GetItems()[4].get()),
              ElementsAre(" |Pressure", "Mean:|Within the limits: 2.0000 mmHg; limits 1.5000 to 2.5000 mmHg",
                          "Standard deviation:|   0.8165 mmHg"));
  EXPECT_THAT(ListRows(page.GetItems()[5].get()),
              ElementsAre("Heater 4 temperature against|Pressure", "Slope:|20 °C / mmHg",
                          "Correlation coefficient:|1.000000 "));
  EXPECT_THAT(ListRows(page.GetItems()[7].get()), ElementsAre("Formula|2*A", "Sub Report:|Result = 4.000", "  |  "));
  const auto& table = dynamic_cast<const CReportTableData&>(*page.GetItems()[1]);
  EXPECT_EQ(table.GetRowCount(), 3);
  const auto& graph = dynamic_cast<const CReportGraphData&>(*page.GetItems()[2]);
  EXPECT_THAT(graph.GetCurve(0)->GetYDataSet()->GetDoubles(), ElementsAre(1, 2, 3));
  EXPECT_THAT(graph.GetCurve(0)->GetXDataSet()->GetDoubles(), ElementsAre(0, 0.5, 1));
}

TEST_F(WholeReport, ForTheExchangeFileHoldsOnlyTheRowsOfStatisticsAndSummary) {
  const CReportTypeData& page = Build(true);
  EXPECT_THAT(Kinds(page), ElementsAre("text Report", "table 1-D Statistics", "table 2-D Statistics", "text Summary",
                                       "table Sub Report"));
  EXPECT_THAT(ListRows(page.GetItems()[1].get()),
              ElementsAre("Report|1-D Statistics|Mean|   2.0000|mmHg",
                          "Report|1-D Statistics|Standard deviation|   0.8165|mmHg"));
  EXPECT_THAT(ListRows(page.GetItems()[4].get()), ElementsAre("Title|Sub Report|2*A|4.000|"));
}

TEST_F(WholeReport, ReportsMissingAndEmptyRecordings) {
  data.recording = L"Gone";
  data.AddToReport(&Page(), model, nullptr, &blocks, &Data(), nullptr, false);
  EXPECT_THAT(Kinds(*model.GetPages().back()), ElementsAre("text Error: There is no such recording: Gone"));
  AddBlock(L"Z empty", {0});
  data.recording = L"Z empty";
  EXPECT_TRUE(data.HasContent(&Data()));
  data.AddToReport(&Page(), model, nullptr, &blocks, &Data(), nullptr, false);
  EXPECT_THAT(Kinds(*model.GetPages().back()), ElementsAre("text Error: The recording holds no data: Z empty"));
}

TEST_F(WholeReport, ListsItsOptionsReportByReport) {
  summary.SubReports()[0]->limitOn[1][0] = true;  // Only an upper limit: the listing writes the limit as it is.
  summary.SubReports()[0]->limit[1][0] = 5;
  CReportTypeData& page = Page();
  CReportDataItemBase* last = nullptr;
  for (CScrRpt* report : std::initializer_list<CScrRpt*>{&log, &data, &summary})
    last = report->AddOptionsListing(&page, model, last);
  EXPECT_EQ(page.GetItems().size(), 1U + 6U + 2U);
  EXPECT_THAT(ListRows(page.GetItems()[0].get()), ElementsAre("Name|Sample Log", "Included in the report|Yes"));
  EXPECT_THAT(ListRows(page.GetItems()[1].get()),
              ElementsAre("Name|Report", "Recording|Store", "Included in the report|Yes"));
  const auto one = ListRows(page.GetItems()[5].get());
  EXPECT_THAT(one, testing::Contains("Mean|Yes"));
  EXPECT_THAT(one, testing::Contains("|Limits: 1.5000 to 2.5000 mmHg"));
  EXPECT_THAT(one, testing::Contains("Largest range within 60 min|No"));
  const auto sub = ListRows(page.GetItems()[8].get());
  EXPECT_THAT(
      sub, testing::IsSupersetOf({"Title|Title", "Always shown|", "Formula|2*A", "|Limits: at most 5 ", "|",
                                  "Decimals|3", "Recording|Store", "Variable|A", "Column|Pressure", "Statistic|Mean"}));
}

}  // namespace

namespace {

TEST_F(ReportOutput, ColumnsThatTheRowsDoNotHoldAreNotRecorded) {
  EXPECT_TRUE(ScrColumnName(test::kDegas, 99).IsEmpty());  // Beyond the kind's items: no text, and no crash.
  EXPECT_TRUE(ScrColumnUnit(test::kDegas, 99).IsEmpty());
  AddBlock(kStore, {0, 5, 6});
  Record(kStore, {{0, {1, 2}}});  // Two values to a row where the block names three columns.
  CScrRpt1DStat item(test::kDegas);
  item.choice.column = 6;
  item.stats.SetShown(0, true);
  const auto rows = ListRows(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(rows, ElementsAre(" |The column is not recorded", " |Heater 5 temperature"));
}

}  // namespace

namespace {

TEST_F(ReportOutput, GraphGivesEachCurveItsAxisAndColour) {
  AddBlock(kStore, {0, 1, 2, 3, 4, 5});
  Record(kStore, {{0, {1, 2, 3, 4, 5, 6}}});
  CScrRptGraph item(test::kDegas);
  item.enabled[3] = item.enabled[5] = true;
  auto* graph = dynamic_cast<CReportGraphData*>(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetCurves().size(), 3U);
  EXPECT_EQ(graph->GetCurve(1)->GetMarker(), ECurveMarker::UpTriangle);
  EXPECT_EQ(graph->GetCurve(2)->GetMarker(), ECurveMarker::Square);
  EXPECT_EQ(graph->GetCurve(1)->GetColor(), CurveColorForIndex(2));
  EXPECT_EQ(graph->GetCurve(1)->GetYAxisId(), 4U);
  ASSERT_NE(graph->FindAxis(4), nullptr);
  EXPECT_EQ(graph->FindAxis(4)->GetLabelColor(), CurveColorForIndex(2));  // Three curves: the axes take their colours.
  EXPECT_EQ(graph->FindAxis(3), nullptr);                                 // Slot 2 plots nothing.
  EXPECT_THAT(graph->GetCurve(2)->GetYDataSet()->GetDoubles(), ElementsAre(2));  // Slot 5 records item 1.
}

}  // namespace

namespace {

TEST_F(ReportOutput, ShowsStatisticsInTheChosenUnitButRatiosAndMinutesInTheirOwn) {
  // Item 0 may be shown in mmHg (factor 1) or in kPa (factor 0.133322 kPa to the mmHg).
  GetScrStepLibrary(test::kDegas)
      .SetUnitChoices({{{test::TextNo(text::UnitMmHg), test::TextNo(text::UnitKPa)}, {1, 0.133322}}});
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRpt1DStat item(test::kDegas);
  item.choice.unitChoice = 1;
  for (const std::size_t i : {CScrRpt1DStat::Mean, CScrRpt1DStat::RelStdDev, CScrRpt1DStat::Elapsed}) {
    item.stats.SetShown(i, true);
    item.stats.Digits(i) = L"4";
  }
  const auto rows = ListRows(
      item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  EXPECT_THAT(rows, ElementsAre(" |Pressure", "Mean:|0.6666 kPa", "Relative standard deviation:|0.4000 ",
                                "Elapsed time:|1.0000 min"));

  CScrRpt2DStat two(test::kDegas);
  two.choice.xMode = CScr2DComboBoxData::Column;
  two.choice.xColumn = 0;
  two.choice.xUnitChoice = 1;
  two.choice.yColumn = 5;
  for (const std::size_t i : {0, 6, 11, 13}) {
    two.stats.SetShown(i, true);
    two.stats.Digits(i) = L"2";
  }
  two.stats.Digits(6) = L"4";
  const auto twoRows =
      ListRows(two.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L""));
  // y = 2x: a slope of 2 °C/mmHg is 15.00 °C/kPa. The band of y from 5.4 to 16.6 spans (16.6 - 5.4) / 2 = 5.6 mmHg
  // of x, 0.75 kPa; the deviation is a ratio. The covariance, 2 var(x) = 8 mmHg °C as NumPy's cov(x, y, bias=True)
  // gives it, is 8 × 0.133322 = 1.0666 kPa °C: x·y units take both factors.
  EXPECT_THAT(twoRows,
              ElementsAre("Heater 4 temperature against|Pressure", "Slope:|15.00 °C / kPa", "Covariance:|1.0666 kPa °C",
                          "Largest relative deviation from the line:|0.00 ", "Span of the middle 80 %:|0.75 kPa"));
}

}  // namespace

namespace {

TEST_F(ReportOutput, WritesEveryFigureWithTheUsersDecimalPoint) {
  QLocale::setDefault(QLocale(QLocale::German));
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRpt1DStat one(test::kDegas);
  one.stats.SetShown(CScrRpt1DStat::Mean, true);
  one.stats.SetShown(CScrRpt1DStat::RelStdDev, true);
  EXPECT_THAT(
      ListRows(one.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L"")),
      ElementsAre(" |Pressure", "Mean:|   5,0000 mmHg", "Relative standard deviation:|0,400000 (40,0000%) "));
  CScrRpt2DStat two(test::kDegas);  // Item 5 against the minutes since the first entry; r = 0.927426 (NumPy).
  two.choice.yColumn = 5;
  two.stats.SetShown(3, true);
  two.stats.SetShown(8, true);
  EXPECT_THAT(
      ListRows(two.AddToReport(&Page(), model, nullptr, blocks.Find(kStore), &Data().GetTable(0), nullptr, false, L"")),
      ElementsAre("Heater 4 temperature against|Time since start", "Correlation coefficient:|0,927426 ",
                  "Maximum of x:|1,1667 min"));
}

}  // namespace

namespace {

TEST_F(ReportOutput, RecordedPressuresAndTemperaturesFollowTheUsersUnits) {
  // The degas unit records mmHg and °C; the user has chosen kPa and kelvins.
  std::vector<SScrRecordItem> items = test::ReportItems();
  items[0].unitKind = GasPressure_T::kId;
  for (std::size_t n = 2; n <= 6; ++n) items[n].unitKind = AbsTempInternalC_T::kId;
  GetScrStepLibrary(test::kDegas).SetRecordItems(items);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  AddBlock(kStore, {0, 5});
  Record(kStore, {{0, {760, 100}}, {60'000, {380, 200}}});
  const CScrRecordBlock* block = blocks.Find(kStore);

  CScrRptTable table(test::kDegas);
  auto* rows = dynamic_cast<CReportTableData*>(
      table.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L""));
  ASSERT_NE(rows, nullptr);
  const auto columns = rows->GetVisibleColumns();
  ASSERT_EQ(columns.size(), 3U);
  EXPECT_THAT(columns[1]->title.ToUtf8(), HasSubstr("(kPa)"));
  EXPECT_THAT(columns[2]->title.ToUtf8(), HasSubstr("(K)"));
  // 760 mmHg is 101.325 kPa; 100 °C is 373.15 K.
  EXPECT_EQ(columns[1]->GetCellText(0).ToUtf8(), " 101.3250");
  EXPECT_EQ(columns[2]->GetCellText(0).ToUtf8(), "373.15");

  // Every statistic is one of the kelvins: the relative deviation is 50 K / 423.15 K.
  CScrRpt1DStat one(test::kDegas);
  one.choice.column = 5;
  one.choice.windowMinutes = 5;
  EXPECT_THAT(OneDimensional(one),
              ElementsAre(" |Heater 4 temperature", "Mean:|423.15 K", "Standard deviation:|50.00 K",
                          "Relative standard deviation:|0.118161 (11.8161%) ", "Minimum:|373.15 K", "Maximum:|473.15 K",
                          "Elapsed time:|1 min", "Largest range within 5 min:|100.00 K"));

  // y = 473.15 K - 100 K / 380 mmHg · (x - 380 mmHg): the intercept at x = 0 is 573.15 K, the slope
  // -100 K / 50.6625 kPa = -1.97385 K/kPa; the difference of x and y is one of the values in both users' units,
  // |50.6625 kPa - 473.15 K|.
  CScrRpt2DStat two(test::kDegas);
  two.choice.xMode = CScr2DComboBoxData::Column;
  two.choice.xColumn = 0;
  two.choice.yColumn = 5;
  for (const std::size_t i : {0, 1, 7, 14}) two.stats.SetShown(i, true);
  EXPECT_THAT(ListRows(two.AddToReport(&Page(), model, nullptr, block, &Data().GetTable(0), nullptr, false, L"")),
              ElementsAre("Heater 4 temperature against|Pressure", "Slope:|-1.97385 K / kPa", "Intercept:|573.15 K",
                          "Minimum of x:|  50.6625 kPa", "Largest difference of x and y:|422.49 kPa - K"));
}

}  // namespace

namespace {

TEST_F(ReportOutput, OptionsListingOfAFormulaAgreesWithItsEditorAndItsResult) {
  // log(P) of a mean pressure: without a run's data P would stand for 0, which says nothing of the formula.
  AddBlock(kStore, {0, 5});
  Record(kStore, EightValues());
  CScrRptSummary summary(test::kDegas);
  AddVariable(summary, L"P").label = L"P";
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.formula = L"log(P)";
  CSymExpressionContextScrFormula context(test::kDegas, summary.Variables(), nullptr, nullptr);
  CStr errors;
  sub.CheckSubRptFormula(context, errors);
  EXPECT_EQ(errors, L"");
  const auto listing = ListRows(sub.AddOptionsListing(&Page(), model, nullptr));
  EXPECT_THAT(listing, testing::IsSupersetOf({"Formula|log(P)", "Recording|Store", "Variable|P", "Statistic|Mean"}));
  EXPECT_THAT(listing, testing::Not(testing::Contains(HasSubstr("cannot be evaluated"))));
  CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
  sub.FillList(list, &blocks, &Data());
  EXPECT_THAT(ListRows(list.GetItem()), testing::Contains("Sub Report:|Result = 1.609437912"));  // ln 5 (NumPy).
}

}  // namespace
