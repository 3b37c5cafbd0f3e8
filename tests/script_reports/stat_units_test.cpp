// The statistics of a recording in the units that the user has chosen: each is a statistic of the values as shown, so
// that a temperature's intercept, ratio and difference are those of the kelvin scale, not of the recorded degrees.
// Formulas are the exception: they take the unit of the unit choice, which for these items is the recorded one.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/summary_sub_rpt.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const CStr kStore = L"Store";
constexpr std::uint16_t kPressure = 0;  // Recorded in mmHg.
constexpr std::uint16_t kHeater = 5;    // Recorded in °C.

/// What an exchange row holds of a statistic: its value cell, read as a number when it is one, and its unit cell.
struct SCell {
  std::string value;
  std::string unit;
};

/// The degas unit records mmHg and °C; the user has chosen kPa and kelvins. Four entries a minute apart:
/// 200, 400, 500, 700 mmHg and 20, 80, 150, 160 °C.
class StatisticsInUsersUnits : public test::ReportTest {
 protected:
  StatisticsInUsersUnits() {
    GetScrStepLibrary(test::kDegas).SetRecordItems(test::ItemsInUsersUnits());
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
    GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
    AddBlock(kStore, {kPressure, kHeater});
    Record(kStore, {{0, {200, 20}}, {60'000, {400, 80}}, {120'000, {500, 150}}, {180'000, {700, 160}}});
  }

  CReportTypeData& Page() { return *model.AddReportTypeData(L"page"); }

  /// The cells of every statistic, as the exchange file has them, with nine decimals.
  template <class Item>
  std::vector<SCell> Cells(Item& item) {
    for (std::size_t i = 0; i < Item::kCount; ++i) {
      item.stats.SetShown(i, true);
      item.stats.Digits(i) = L"9";
    }
    std::vector<SCell> cells;
    for (const std::string& row : test::ListRows(item.AddToReport(&Page(), model, nullptr, blocks.Find(kStore),
                                                                  &Data().GetTable(0), nullptr, true, L"R"))) {
      const auto unit = row.rfind('|');
      const auto value = row.rfind('|', unit - 1);
      cells.push_back({row.substr(value + 1, unit - value - 1), row.substr(unit + 1)});
    }
    return cells;
  }

  /// A result of the summary whose one variable is the statistic that `set` chooses.
  std::vector<std::string> SummaryRows(const std::function<void(CScrRptSummaryVar&)>& set, const CStr& formula) {
    CScrRptSummary summary(test::kDegas);
    auto& variable = test::AddVariable(summary, L"V", kStore);
    variable.digits = 6;
    variable.listed = true;
    set(variable);
    CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
    sub.name = L"Result:";
    sub.formula = formula;
    sub.digits = 6;
    sub.limitOn[1][0] = true;  // At most 0.2: the ratio of the recorded °C, 0.553503, fails it.
    sub.limit[1][0] = 0.2;
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    sub.FillList(list, &blocks, &Data());
    return test::ListRows(list.GetItem());
  }
};

/// A statistic's expected value and unit; a text in place of the value where there is none.
struct SExpected {
  double value;
  const char* unit;
};

void ExpectCells(const std::vector<SCell>& cells, const std::vector<SExpected>& expected) {
  ASSERT_EQ(cells.size(), expected.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (expected[i].value != expected[i].value) {  // NaN: no value, and the unit cell tells why.
      EXPECT_EQ(cells[i].value, "") << i;
      EXPECT_EQ(cells[i].unit, expected[i].unit) << i;
      continue;
    }
    const double value = std::stod(cells[i].value);
    EXPECT_NEAR(value, expected[i].value, 1e-7 * std::max(1.0, std::abs(expected[i].value))) << i;
    EXPECT_EQ(cells[i].unit, expected[i].unit) << i;
  }
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The expected figures are NumPy's (mean, std, polyfit, corrcoef, cov with bias=True) of the converted values:
// 0.1333224 kPa to the mmHg and 273.15 K at 0 °C.

TEST_F(StatisticsInUsersUnits, OneDimensionalStatisticsAreThoseOfTheValuesAsShown) {
  struct Case {
    std::uint16_t column;
    std::vector<SExpected> expected;
  };
  const Case cases[] = {
      {kHeater,
       {{375.65, "K"},
        {56.73402858955109, "K"},
        {0.1510289593758847, ""},  // Of the kelvins: in °C it would be 0.553503.
        {293.15, "K"},
        {433.15, "K"},
        {3, "min"},
        {60, "K"}}},
      {kPressure,
       {{59.99508, "kPa"},
        {24.03503746839601, "kPa"},
        {0.40061680838488767, ""},
        {26.66448, "kPa"},
        {93.32568, "kPa"},
        {3, "min"},
        {26.66448, "kPa"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    CScrRpt1DStat item(test::kDegas);
    item.choice.column = c.column;
    item.choice.windowMinutes = 2;
    ExpectCells(Cells(item), c.expected);
  }
}

TEST_F(StatisticsInUsersUnits, TwoDimensionalStatisticsAreThoseOfTheValuesAsShown) {
  struct Case {
    std::uint16_t x;
    std::uint16_t y;
    std::vector<SExpected> expected;
  };
  const Case cases[] = {
      {kHeater,
       kPressure,
       {{0.39867280776699027, "kPa / K"},
        {-89.76636023766987, "kPa"},  // y at 0 K; at 0 °C it would be 19.13.
        {242.38076923076898, "K"},
        {0.9410559273506504, ""},
        {56.73402858955109, "K"},
        {24.03503746839601, "kPa"},
        {1283.2281, "K kPa"},
        {293.15, "K"},
        {433.15, "K"},
        {26.66448, "kPa"},
        {93.32568, "kPa"},
        {0.15546080682190888, ""},
        {0.19046057142857115, "kPa / K"},
        {280.00000000000045, "K"},
        {356.4888, "K - kPa"}}},  // |x - y| of kelvins and kilopascals.
      {kPressure,
       kHeater,
       {{2.2213359957054952, "K / kPa"},
        {242.38076923076912, "K"},
        {-89.7663602376696, "kPa"},  // x at 0 K.
        {0.9410559273506502, ""},
        {24.03503746839601, "kPa"},
        {56.73402858955109, "K"},
        {1283.2281, "kPa K"},
        {26.66448, "kPa"},
        {93.32568, "kPa"},
        {293.15, "K"},
        {433.15, "K"},
        {0.08372816911120083, ""},
        // Only 353.15 K lies between the band's bounds, which are kelvins too.
        {kNone, "Too few points between 307.15 and 419.15"},
        {kNone, "Too few points between 307.15 and 419.15"},
        {356.4888, "kPa - K"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    CScrRpt2DStat item(test::kDegas);
    item.choice.xMode = CScr2DComboBoxData::Column;
    item.choice.xColumn = c.x;
    item.choice.yColumn = c.y;
    ExpectCells(Cells(item), c.expected);
  }
}

// Formulas and their limits take the values in the units of their unit choices, here the recorded mmHg and °C, not
// those shown: the ratio of the °C is 0.553503 (56.734 / 102.5, by hand), beyond the limit that the kelvins' 0.151029
// would pass, and the intercept of the pressure over the heater is 143.495146 mmHg (least squares done by hand in exact
// fractions).
TEST_F(StatisticsInUsersUnits, SummaryVariablesAndTheirLimitsTakeTheValuesInTheUnitsOfTheirChoice) {
  EXPECT_THAT(
      SummaryRows([](CScrRptSummaryVar& v) { v.stat1D = CScrRpt1DStat::RelStdDev, v.choice1D.column = kHeater; }, L"V"),
      IsSupersetOf(
          {"Result:|Outside the limits,\nResult = 0.553503; limit at most 0.200000 ", "Variable|V = 0.553503 "}));
  EXPECT_THAT(
      SummaryRows(
          [](CScrRptSummaryVar& v) {
            v.mode = CScrRptSummaryVar::TwoDimensional;
            v.stat2D = 1;  // The intercept, at 0 °C.
            v.choice2D.xMode = CScr2DComboBoxData::Column;
            v.choice2D.xColumn = kHeater;
            v.choice2D.yColumn = kPressure;
          },
          L"V/1000"),
      IsSupersetOf({"Result:|Passed,\nResult = 0.143495; limit at most 0.200000 ", "Variable|V = 143.495146 mmHg"}));
}

// Limits and formulas take a statistic in the unit of its unit choice: for a degas item, which has no table of other
// units, the unit it records, mmHg or °C. A limit is kept as a bare number, so the verdict and the result must be the
// same whatever Options > Units shows; only the figures without limits follow it.

struct SUnits {
  EUnit pressure;
  EUnit temperature;
  const char* name;
};
const SUnits kUnits[] = {{EUnit::MmHg, EUnit::Celsius, "mmHg and °C"}, {EUnit::KPa, EUnit::Kelvin, "kPa and K"}};

/// Three entries a minute apart: 5, 6, 7 mmHg and 2, 4, 6.33 °C. By hand: a mean of 6 mmHg and of 4.11 °C (277.26 K),
/// a pressure line of slope 1 mmHg/min through 5 mmHg at the start.
class JudgedUnits : public test::ReportTest {
 protected:
  JudgedUnits() {
    GetScrStepLibrary(test::kDegas).SetRecordItems(test::ItemsInUsersUnits());
    AddBlock(kStore, {kPressure, kHeater});
    Record(kStore, {{0, {5, 2}}, {60'000, {6, 4}}, {120'000, {7, 6.33F}}});
  }

  static void Use(const SUnits& units) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), units.pressure);
    GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), units.temperature);
  }

  CReportTypeData& Page() { return *model.AddReportTypeData(L"page"); }

  template <class Item>
  std::vector<std::string> Rows(Item& item) {
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    item.FillList(list, blocks.Find(kStore), &Data().GetTable(0));
    return test::ListRows(list.GetItem());
  }

  template <class Item>
  std::vector<std::string> Listing(Item& item) {
    return test::ListRows(item.AddOptionsListing(&Page(), model, nullptr));
  }
};

TEST_F(JudgedUnits, AOneDimensionalVerdictIsThatOfTheRecordedUnitUnderEveryDisplayUnit) {
  CScrRpt1DStat item(test::kDegas);
  item.choice.column = kHeater;
  item.stats.SetShown(CScrRpt1DStat::Mean, true);
  item.stats.SetShown(CScrRpt1DStat::Maximum, true);
  item.stats.Pair(0).upperOn[CScrRpt1DStat::Mean] = true;  // Set under °C: 10 °C, which 277.26 K would exceed.
  item.stats.Pair(0).upper[CScrRpt1DStat::Mean] = 10;
  for (const SUnits& units : kUnits) {
    SCOPED_TRACE(units.name);
    Use(units);
    const std::string maximum = units.temperature == EUnit::Kelvin ? "Maximum:|279.48 K" : "Maximum:| 6.33 °C";
    EXPECT_THAT(Rows(item), ElementsAre(" |Heater 4 temperature",
                                        "Mean:|Within the limits: 4.11 °C; limit at most 10.00 °C", maximum));
    EXPECT_THAT(Listing(item), Contains("|Limits: at most 10.00 °C"));
  }
}

TEST_F(JudgedUnits, ATwoDimensionalVerdictIsThatOfTheRecordedUnitUnderEveryDisplayUnit) {
  CScrRpt2DStat item(test::kDegas);
  item.choice.xMode = CScr2DComboBoxData::Elapsed;
  item.choice.yColumn = kPressure;
  item.stats.SetShown(1, true);  // The intercept: 5 mmHg, 0.6666 kPa.
  item.stats.Pair(0).lowerOn[1] = true;
  item.stats.Pair(0).lower[1] = 4.5;
  item.stats.SetShown(0, true);  // The slope, without limits, as shown.
  for (const SUnits& units : kUnits) {
    SCOPED_TRACE(units.name);
    Use(units);
    const std::string slope = units.pressure == EUnit::KPa ? "Slope:|0.133322 kPa / min" : "Slope:|1 mmHg / min";
    EXPECT_THAT(Rows(item), IsSupersetOf(std::vector<std::string>{
                                slope, "Intercept:|Within the limits: 5.0000 mmHg; limit at least 4.5000 mmHg"}));
    EXPECT_THAT(Listing(item), Contains("|Limits: at least 4.5000 mmHg"));
  }
}

/// r of the heater against elapsed minutes, (0, 2), (1, 4), (2, 6.33): 0.999033 by NumPy's corrcoef, below a limit of
/// at least 0.9995. Over the first two rows alone r is 1 whatever they hold, so the limit is not judged there.
TEST_F(JudgedUnits, ACorrelationLimitIsNotJudgedOverTwoRows) {
  CScrRpt2DStat item(test::kDegas);
  item.choice.xMode = CScr2DComboBoxData::Elapsed;
  item.choice.yColumn = kHeater;
  constexpr std::size_t kCorrelation = 3;
  item.stats.SetShown(kCorrelation, true);
  item.stats.Pair(0).lowerOn[kCorrelation] = true;
  item.stats.Pair(0).lower[kCorrelation] = 0.9995;
  EXPECT_THAT(Rows(item), Contains("Correlation coefficient:|Outside the limits: 0.999033 ; limit at least 0.999500 "));
  item.choice.xRange = true;
  item.choice.xMinimum = 0;
  item.choice.xMaximum = 1.5;
  // r has no unit, and the rows that it is taken over are the same in every one.
  for (const SUnits& units : kUnits) {
    SCOPED_TRACE(units.name);
    Use(units);
    EXPECT_THAT(Rows(item), Contains("Correlation coefficient:|Not judged: two points always lie on a line: 1.000000 ; "
                                     "limit at least 0.999500 "));
  }
}

/// log(P) of the mean pressure, in "ln mmHg" and at most 1: ln 6 = 1.791759 exceeds it under mmHg and kPa alike,
/// where the log of 0.799934 kPa, -0.223226, would have passed.
TEST_F(JudgedUnits, AFormulaTakesItsVariablesInTheUnitsOfTheirChoice) {
  CScrRptSummary summary(test::kDegas);
  auto& p = test::AddVariable(summary, L"P", kStore);
  p.digits = 6;
  p.listed = true;
  p.choice1D.column = kPressure;
  CScrSummarySubRpt sub(test::kDegas, &summary, nullptr);
  sub.name = L"Log";
  sub.formula = L"log(P)";
  sub.unit = L"ln mmHg";
  sub.digits = 6;
  sub.limitOn[1][0] = true;
  sub.limit[1][0] = 1;
  sub.message[1][0] = L"Pressure too high";
  for (const SUnits& units : kUnits) {
    SCOPED_TRACE(units.name);
    Use(units);
    CReportOptionsTable list(&Page(), nullptr, L"", 75, 775, model);
    sub.FillList(list, &blocks, &Data());
    EXPECT_THAT(test::ListRows(list.GetItem()),
                ElementsAre("Formula|log(P)",
                            "Log:|Pressure too high,\nResult = 1.791759 ln mmHg; limit at most 1.000000 ln mmHg",
                            "Variable|P = 6.000000 mmHg", "  |  "));
    EXPECT_THAT(Listing(sub), IsSupersetOf({"Column|Pressure", "Unit|mmHg"}));
  }
}

}  // namespace
