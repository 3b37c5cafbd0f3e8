// A figure that the points do not define is judged by no limit, in a statistics item and in a formula over it alike:
// a correlation of two points is 1 whatever they are, a relative deviation over a mean not above 0 is given as 0, and
// a line through points of one x has no slope at all.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/summary_sub_rpt.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

const CStr kStore = L"Store";
const CStr kSteps = L"Steps";
constexpr std::uint16_t kPressure = 0;  // mmHg, "%9.4f".
constexpr std::uint16_t kHeater = 5;    // °C, "%5.2f".

enum EStat2D : std::size_t {
  Slope = 0,
  InterceptXOnY = 2,
  Correlation = 3,
  LargestDeviation = 11,
  BandSlope = 12,
  BandSpan = 13
};

/// Three entries a minute apart: a pressure held at 5 mmHg, and a heater at -5, -3 and -1 °C, whose mean is -3 °C.
/// Beside them four steps of a pressure of 0, 1, 1 and 2 mmHg with the heater at 0, 4, 6 and 10 °C: the middle 80 % of
/// the heater's range, 1 to 9 °C, holds the two entries at 1 mmHg.
class UndefinedFigures : public test::ReportTest {
 protected:
  UndefinedFigures() {
    AddBlock(kStore, {kPressure, kHeater});
    AddBlock(kSteps, {kPressure, kHeater});  // Before any entry: the list keeps its recordings in the order of names.
    Record(kStore, {{0, {5, -5}}, {60'000, {5, -3}}, {120'000, {5, -1}}});
    Record(kSteps, {{0, {0, 0}}, {60'000, {1, 4}}, {120'000, {1, 6}}, {180'000, {2, 10}}});
  }

  CReportTypeData& Page() { return *model.AddReportTypeData(L"page"); }

  template <class Item>
  std::string Row(Item& item, std::size_t statistic, const CStr& recording = kStore) {
    item.stats.SetShown(statistic, true);
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    item.FillList(list, blocks.Find(recording), &Data().GetTable(blocks.IndexOf(recording)));
    const std::vector<std::string> rows = test::ListRows(list.GetItem());
    return rows.empty() ? std::string() : rows.back();
  }

  /// The result row of a formula "V" over one variable that `set` makes, with a lower limit when `limited`.
  std::string ResultRow(const std::function<void(CScrRptSummaryVar&)>& set, bool limited, double lower) {
    CScrRptSummary summary(test::kDegas);
    auto& variable = test::AddVariable(summary, L"V", kStore);
    variable.digits = 6;
    set(variable);
    CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
    sub.name = L"Result";
    sub.formula = L"V";
    sub.digits = 6;
    sub.limitOn[0][0] = limited;
    sub.limit[0][0] = lower;
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    sub.FillList(list, &blocks, &Data());
    const std::vector<std::string> rows = test::ListRows(list.GetItem());
    return rows.size() > 1 ? rows[1] : std::string();
  }
};

/// y over the minutes since the start, with the x range, when given, cut to the first two entries.
void Elapsed(CScr2DComboBoxData& choice, std::uint16_t y, bool firstTwo = false) {
  choice.xMode = CScr2DComboBoxData::Elapsed;
  choice.yColumn = y;
  choice.xRange = firstTwo;
  choice.xMinimum = 0;
  choice.xMaximum = 1.5;
}

TEST_F(UndefinedFigures, AStatisticThatThePointsDoNotDefineIsJudgedByNoLimit) {
  {
    // The spread over a mean of -3 °C is given as 0; a limit of at most 0.1 would pass it.
    CScrRpt1DStat item(test::kDegas);
    item.choice.column = kHeater;
    item.stats.Pair(0).upperOn[CScrRpt1DStat::RelStdDev] = true;
    item.stats.Pair(0).upper[CScrRpt1DStat::RelStdDev] = 0.1;
    EXPECT_EQ(Row(item, CScrRpt1DStat::RelStdDev),
              "Relative standard deviation:|Not judged: the mean is not above 0, so the relative deviation is given as "
              "0: 0.000000 (0.0000%) ; limit at most 0.100000 (10.0000%) ");
    item.choice.column = kPressure;  // A mean of 5 mmHg and no spread: 0, and judged.
    EXPECT_EQ(
        Row(item, CScrRpt1DStat::RelStdDev),
        "Relative standard deviation:|Within the limits: 0.000000 (0.0000%) ; limit at most 0.100000 (10.0000%) ");
  }
  struct Case {
    const char* name;
    std::uint16_t y;
    bool xIsPressure;
    std::size_t statistic;
    const char* row;
    const CStr& recording = kStore;
    bool firstTwo = false;
  };
  const Case cases[] = {
      // r of a flat y is 0 / 0, which a limit of at most 0.5 would pass as 0.
      {"flat y, r", kPressure, false, Correlation,
       "Correlation coefficient:|No correlation: every point has the same y"},
      {"flat y, x on y", kPressure, false, InterceptXOnY,
       "Intercept of x on y:|Not judged: every point has the same y, so x has no line over y, and the intercept is "
       "given as 0: 0.0000 min; limit at most 0.5000 min"},
      {"flat y, band", kPressure, false, BandSpan,
       "Span of the middle 80 %:|Not judged: the line through the middle of the range of y is flat, and the span is "
       "given as 0: 0.0000 "
       "min; limit at most 0.5000 min"},
      // Every x is 5 mmHg: the line stands upright, and its slope of 0 is no slope.
      {"one x, slope", kHeater, true, Slope, "Slope:|No line: every point has the same x"},
      {"one x, r", kHeater, true, Correlation, "Correlation coefficient:|No line: every point has the same x"},
      // The band's two entries stand at 1 mmHg, though the others do not: its line has no slope either.
      {"one x in the band", kHeater, true, BandSlope,
       "Slope within the middle 80 %:|No line: every point between 1 and 9 has the same x", kSteps},
      // Two points lie on their line, so they deviate from it by 0 whatever they are.
      {"two points, deviation", kPressure, false, LargestDeviation,
       "Largest relative deviation from the line:|Not judged: two points always lie on a line: 0.000000 ; limit at "
       "most 0.500000 ",
       kStore, true},
      // The line gives -5, -3 and -1 °C: a deviation relative to a y not above 0 is given as 0.
      {"fitted y not above 0, deviation", kHeater, false, LargestDeviation,
       "Largest relative deviation from the line:|Not judged: the line gives a y not above 0 at a point, where the "
       "relative deviation is given as 0: 0.000000 ; limit at most 0.500000 "},
      // 0, 4, 6, 10 over 0 to 3 min: y = 3.2·x + 0.2, from which the first point deviates by 0.2 / 0.2.
      {"defined deviation", kHeater, false, LargestDeviation,
       "Largest relative deviation from the line:|Outside the limits: 1.000000 ; limit at most 0.500000 ", kSteps},
      {"defined", kHeater, false, Correlation,
       "Correlation coefficient:|Outside the limits: 1.000000 ; limit at most "
       "0.500000 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CScrRpt2DStat item(test::kDegas);
    Elapsed(item.choice, c.y, c.firstTwo);
    if (c.xIsPressure) {
      item.choice.xMode = CScr2DComboBoxData::Column;
      item.choice.xColumn = kPressure;
    }
    item.stats.Pair(0).upperOn[c.statistic] = true;
    item.stats.Pair(0).upper[c.statistic] = 0.5;
    EXPECT_EQ(Row(item, c.statistic, c.recording), c.row);
  }
}

TEST_F(UndefinedFigures, AFormulaOverAFigureThatIsNotDefinedIsNotJudgedAndSaysWhy) {
  const auto correlation = [](bool firstTwo) {
    return [firstTwo](CScrRptSummaryVar& v) {
      v.mode = CScrRptSummaryVar::TwoDimensional;
      v.stat2D = Correlation;
      Elapsed(v.choice2D, kHeater, firstTwo);
    };
  };
  const auto relative = [](CScrRptSummaryVar& v) {
    v.stat1D = CScrRpt1DStat::RelStdDev;
    v.choice1D.column = kHeater;
  };
  // -5, -3, -1 lie on a line: r = 1, which a limit of at least 0.9995 judges; over two of them it is 1 all the same.
  EXPECT_EQ(ResultRow(correlation(false), true, 0.9995),
            "Result:|Passed,\nResult = 1.000000; limit at least 0.999500 ");
  EXPECT_EQ(ResultRow(correlation(true), true, 0.9995),
            "Result:|Not judged: two points always lie on a line,\nResult = 1.000000; limit at least 0.999500 ");
  EXPECT_EQ(ResultRow(relative, true, -1),
            "Result:|Not judged: the mean is not above 0, so the relative deviation is given as 0,\nResult = "
            "0.000000; limit at least -1.000000 ");
  const auto deviation = [](CScrRptSummaryVar& v) {
    v.mode = CScrRptSummaryVar::TwoDimensional;
    v.stat2D = LargestDeviation;
    Elapsed(v.choice2D, kHeater);
  };
  EXPECT_EQ(ResultRow(deviation, true, -1),
            "Result:|Not judged: the line gives a y not above 0 at a point, where the relative deviation is given as "
            "0,\nResult = 0.000000; limit at least -1.000000 ");
  // Without limits there is no verdict to withhold: the figure stands as the item shows it.
  EXPECT_EQ(ResultRow(correlation(true), false, 0), "Result:|Result = 1.000000");
  EXPECT_EQ(ResultRow(relative, false, 0), "Result:|Result = 0.000000");
}

}  // namespace
