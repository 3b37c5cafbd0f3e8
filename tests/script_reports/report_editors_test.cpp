#include <gmock/gmock.h>

#include <QPlainTextEdit>

#include "report_fixture.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_reports/ui/show_if_button.h"
#include "script_tests/do_if_start.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "texts/report_model.h"
#include "texts/script_reports.h"
#include "texts/script_tests.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

namespace {

using test::BytesOf;
using testing::ElementsAre;

class Editors : public test::ReportTest {
 protected:
  Editors() { AddBlock(L"Store", {0, 5}); }

  const CScrRecordBlock* Store() const { return blocks.Find(L"Store"); }

  Driver ui;
};

TEST_F(Editors, DataReportAddsEditsMovesAndDeletesItems) {
  CScrRptData report(test::kDegas);
  report.InsertItem(std::make_unique<CScrRptTable>(test::kDegas), 0);
  ui.OnDialog(1055, [&] {
    Driver::Screenshot("script-data-report");
    EXPECT_EQ(ui.Items(1560), (QStringList{"Table", ""}));
    EXPECT_EQ(ui.Items(1550), (QStringList{"Continuous", "Store"}));  // The recording named is not the script's.
    ui.Choose(1550, "Store");
    ui.Choose(1560, 1);  // The empty row: a new item goes to the end.
    EXPECT_FALSE(ui.IsEnabled(1556));
    ui.OnDialog(1559, [&] {
      Driver::Screenshot("script-histogram");
      EXPECT_EQ(ui.Items(1760), (QStringList{"Pressure", "Heater 4 temperature"}));
      ui.Choose(1760, "Heater 4 temperature");
      ui.Press(form::OkButton);
    });
    ui.Press(1558);
    ui.OnDialog(1057, [&] { ui.Press(form::CancelButton); });
    ui.Press(1553);  // A cancelled item is not added.
    EXPECT_EQ(ui.Items(1560), (QStringList{"Table", "Histogram", ""}));
    ui.Choose(1560, 0);
    ui.Press(1527);
    EXPECT_EQ(ui.Items(1560), (QStringList{"Histogram", "Table", ""}));
    ui.Press(1557);
    EXPECT_EQ(ui.Items(1560), (QStringList{"Histogram", ""}));
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(report.Edit(nullptr, &blocks));
  EXPECT_EQ(report.recording, L"Store");
  ASSERT_EQ(report.GetItemCount(), 1U);
  const auto& histogram = dynamic_cast<const CScrRptHistogram&>(report.GetItem(0));
  EXPECT_EQ(histogram.columns[0], 5);

  const Bytes before = BytesOf(report);
  ui.OnDialog(1055, [&] {
    ui.Enter(1551, "Renamed");
    ui.Choose(1560, 0);
    ui.Press(1557);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(report.Edit(nullptr, &blocks));
  EXPECT_EQ(BytesOf(report), before);
  EXPECT_FALSE(report.HasSnapshot());
}

TEST_F(Editors, OpeningEditorsChangesNoRecording) {
  AddBlock(L"Alpha", {0});
  CScrRptData report(test::kDegas);
  report.recording = L"Store";
  ui.OnDialog(1055, [&] {
    EXPECT_EQ(ui.Text(1550), "Store");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(report.Edit(nullptr, &blocks));
  EXPECT_EQ(report.recording, L"Store");
  CScrRptSummary summary(test::kDegas);
  CScrRptSummaryVar variable(test::kDegas, &summary, nullptr);
  variable.recording = L"Store";
  variable.choice1D.column = 5;
  ui.OnDialog(2290, [&] {
    EXPECT_EQ(ui.Text(1550), "Store");
    EXPECT_EQ(ui.Text(1570), "Heater 4 temperature");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(variable.EditSummaryVar(nullptr, &blocks));
  EXPECT_EQ(variable.recording, L"Store");
  EXPECT_EQ(variable.choice1D.column, 5);
}

TEST_F(Editors, TableChoosesWhatEachColumnShows) {
  CScrRptTable table(test::kDegas);
  ui.OnDialog(1056, [&] {
    Driver::Screenshot("script-table");
    EXPECT_FALSE(ui.IsEnabled(CScrShowIfButton::kId));  // The degas units have no conditions.
    EXPECT_EQ(ui.Items(1801), (QStringList{"None", "Time", "Time since start", "Pressure", "Heater 4 temperature"}));
    EXPECT_EQ(ui.Text(1801), "Pressure");
    EXPECT_EQ(ui.Text(1800), "Time since start");
    EXPECT_FALSE(ui.IsEnabled(2003));
    ui.SetChecked(2001, true);
    EXPECT_TRUE(ui.IsEnabled(2003));
    ui.Choose(1800, "Time");
    ui.Choose(1802, "Heater 4 temperature");
    ui.Choose(1803, "None");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(table.Edit(nullptr, Store()));
  EXPECT_EQ(table.kinds[0], CScrRptTable::TimeStamp);
  EXPECT_EQ(table.kinds[2], CScrRptTable::Value);
  EXPECT_EQ(table.columns[2], 5);
  EXPECT_EQ(table.kinds[3], CScrRptTable::None);
  EXPECT_TRUE(table.window.startOn);
  EXPECT_FALSE(table.HasSnapshot());
}

TEST_F(Editors, GraphTakesItsAxesFromTheRecording) {
  CScrRptGraph graph(test::kDegas);
  ui.OnDialog(1057, [&] {
    Driver::Screenshot("script-graph");
    EXPECT_EQ(ui.Text(1760), "Time since start");
    EXPECT_EQ(ui.Text(1762), "None");
    ui.Choose(1760, "Pressure");
    ui.Choose(1761, "Heater 4 temperature");
    ui.Choose(1763, "Pressure");
    ui.SetChecked(1721, false);
    ui.Press(1771 + 3 * 3 - 1);  // Slot 3 logarithmic.
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(graph.Edit(nullptr, Store()));
  EXPECT_EQ(graph.xKind, CScrRptGraph::XColumn);
  EXPECT_EQ(graph.columns[0], 0);
  EXPECT_EQ(graph.columns[1], 5);
  EXPECT_TRUE(graph.enabled[3]);
  EXPECT_EQ(graph.columns[3], 0);
  EXPECT_FALSE(graph.enabled[2]);
  EXPECT_FALSE(graph.automatic[1]);
  EXPECT_FALSE(graph.linear[3]);
}

/// The limits of a degas column are in the unit it records, whatever Options > Units shows, and the dialog says so.
TEST_F(Editors, LimitsDialogNamesTheUnitThatItTakes) {
  GetScrStepLibrary(test::kDegas).SetRecordItems(test::ItemsInUsersUnits());
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  CScrRpt1DStat one(test::kDegas);
  std::vector<std::string> seen;
  const auto see = [&] {
    seen.push_back(ui.Text(1649).toStdString());
    ui.Press(form::CancelButton);
  };
  ui.OnDialog(1064, [&] {
    ui.Choose(1570, "Heater 4 temperature");  // Chosen in the editor, not yet in the item.
    ui.OnDialog(2131, see);
    ui.Press(1880);  // The mean.
    ui.OnDialog(2131, see);
    ui.Press(1882);  // The relative deviation.
    ui.OnDialog(2131, see);
    ui.Press(1885);  // The elapsed minutes.
    ui.Press(form::CancelButton);
  });
  one.Edit(nullptr, Store());
  CScrRpt2DStat two(test::kDegas);
  two.choice.xMode = CScr2DComboBoxData::Column;
  two.choice.xColumn = 0;
  two.choice.yColumn = 5;
  ui.OnDialog(1065, [&] {
    ui.OnDialog(2131, [&] {
      Driver::Screenshot("script-statistic-limits-unit");
      see();
    });
    ui.Press(1880);  // The slope.
    ui.Press(form::CancelButton);
  });
  two.Edit(nullptr, Store());
  EXPECT_THAT(seen,
              ElementsAre("In °C, whatever Options > Units shows", "Without a unit",
                          "In min, whatever Options > Units shows", "In °C / mmHg, whatever Options > Units shows"));
}

TEST_F(Editors, OneDimensionalCancelRestoresALimitChangedInItsDialog) {
  CScrRpt1DStat item(test::kDegas);
  item.choice.column = 3;  // Not recorded in "Store": the first recorded column is chosen.
  ui.OnDialog(1064, [&] {
    Driver::Screenshot("script-1d-statistics");
    EXPECT_EQ(ui.Text(1550), "Store");
    EXPECT_EQ(ui.Text(1570), "Pressure");
    EXPECT_FALSE(ui.IsEnabled(1577));
    ui.SetChecked(1826, true);
    EXPECT_TRUE(ui.IsEnabled(1577));
    ui.SetChecked(1820, true);
    ui.Enter(1840, "3");
    ui.OnDialog(2131, [&] {
      Driver::Screenshot("script-statistic-limits");
      ui.SetChecked(1640, true);
      ui.Enter(1641, "12.5");
      ui.Enter(1642, "Too high");
      ui.Press(form::OkButton);
    });
    ui.Press(1880);
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(item.Edit(nullptr, Store()));
  EXPECT_EQ(item.choice.column, 0);
  EXPECT_TRUE(item.stats.IsShown(0));
  EXPECT_EQ(item.stats.Digits(0), L"3");
  EXPECT_TRUE(item.stats.Pair(0).upperOn[0]);
  EXPECT_EQ(item.stats.Pair(0).upper[0], 12.5);
  EXPECT_EQ(item.stats.Pair(0).aboveUpper[0], L"Too high");

  ui.OnDialog(1064, [&] {  // Cancel in the limits dialog keeps the limits, and OK then changes nothing.
    ui.OnDialog(2131, [&] {
      ui.Enter(1641, "30");
      ui.SetChecked(1643, true);
      ui.Enter(1644, "1");
      ui.SetChecked(1640, false);
      ui.Press(form::CancelButton);
    });
    ui.Press(1880);
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(item.Edit(nullptr, Store()));
  EXPECT_TRUE(item.stats.Pair(0).upperOn[0]);
  EXPECT_EQ(item.stats.Pair(0).upper[0], 12.5);
  EXPECT_FALSE(item.stats.Pair(1).lowerOn[0]);
  EXPECT_EQ(item.stats.Pair(1).lower[0], 0);

  ui.OnDialog(1064, [&] {
    ui.OnDialog(2131, [&] {
      ui.Enter(1641, "20");
      ui.Enter(1642, "Other");
      ui.Press(form::OkButton);
    });
    ui.Press(1880);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(item.Edit(nullptr, Store()));
  EXPECT_EQ(item.stats.Pair(0).upper[0], 12.5);
  EXPECT_EQ(item.stats.Pair(0).aboveUpper[0], L"Too high");
  EXPECT_FALSE(item.HasSnapshot());
}

TEST_F(Editors, TwoDimensionalOffersTimesAndColumnsForX) {
  CScrRpt2DStat item(test::kDegas);
  item.choice.xMode = CScr2DComboBoxData::Column;
  item.choice.xColumn = 4;  // Not offered: the editor opens with the time since the first entry.
  ui.OnDialog(1065, [&] {
    Driver::Screenshot("script-2d-statistics");
    EXPECT_EQ(ui.Text(1571), "Time since start");
    EXPECT_EQ(ui.Items(1579), QStringList{"min"});
    ui.Choose(1571, "Heater 4 temperature");
    EXPECT_EQ(ui.Items(1579), QStringList{"°C"});
    ui.Choose(1580, "Pressure");
    EXPECT_FALSE(ui.IsEnabled(1574));
    ui.SetChecked(1572, true);
    ui.Enter(1574, "1");
    ui.Enter(1575, "2");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(item.Edit(nullptr, Store()));
  EXPECT_EQ(item.choice.xMode, CScr2DComboBoxData::Column);
  EXPECT_EQ(item.choice.xColumn, 5);
  EXPECT_EQ(item.choice.yColumn, 0);
  EXPECT_TRUE(item.choice.xRange);
  EXPECT_EQ(item.choice.xMaximum, 2);
}

TEST_F(Editors, CancelLeavesAnItemAsItWas) {
  CScrRptTable table(test::kDegas);
  CScrRptGraph graph(test::kDegas);
  CScrRptHistogram histogram(test::kDegas);
  CScrRpt2DStat two(test::kDegas);
  const std::tuple<CScrRptItem*, int, int> cases[] = {
      {&table, 1056, 1801}, {&graph, 1057, 1761}, {&histogram, 1559, 1760}, {&two, 1065, 1580}};
  for (const auto& [item, form, column] : cases) {
    const Bytes before = BytesOf(*item);
    ui.OnDialog(form, [&] {
      ui.Enter(1551, "Changed");
      ui.Choose(column, "Heater 4 temperature");
      ui.Press(form::CancelButton);
    });
    EXPECT_FALSE(item->Edit(nullptr, Store())) << form;
    EXPECT_EQ(BytesOf(*item), before) << form;
    EXPECT_FALSE(item->HasSnapshot()) << form;
  }
}

TEST_F(Editors, StatisticsKeepTheirUnitsWhenNothingChanges) {
  GetScrStepLibrary(test::kDegas)
      .SetUnitChoices({{{test::TextNo(text::UnitMmHg), test::TextNo(text::UnitKPa)}, {1, 0.133322}}});
  CScrRpt1DStat one(test::kDegas);
  one.choice.unitChoice = 1;
  ui.OnDialog(1064, [&] {
    EXPECT_EQ(ui.Text(1578), "kPa");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(one.Edit(nullptr, Store()));
  EXPECT_EQ(one.choice.unitChoice, 1);
  CScrRpt2DStat two(test::kDegas);
  two.choice.xMode = CScr2DComboBoxData::Column;
  two.choice.xUnitChoice = 1;
  two.choice.yUnitChoice = 1;
  ui.OnDialog(1065, [&] {
    EXPECT_EQ(ui.Text(1579), "kPa");
    EXPECT_EQ(ui.Text(1581), "kPa");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(two.Edit(nullptr, Store()));
  EXPECT_EQ(two.choice.xUnitChoice, 1);
  EXPECT_EQ(two.choice.yUnitChoice, 1);
}

/// A summary of two variables and a sub-report, as its editor shows it.
class SummaryEditor : public Editors {
 protected:
  SummaryEditor() {
    for (const auto* name : {L"A", L"B"}) {
      summary.Variables().push_back(std::make_unique<CScrRptSummaryVar>(test::kDegas, &summary, nullptr));
      summary.Variables().back()->name = name;
      summary.Variables().back()->label = name;
      summary.Variables().back()->recording = L"Store";
    }
    summary.SubReports().push_back(std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr));
    summary.SubReports().back()->formula = L"A+B";
  }

  CScrRptSummary summary{test::kDegas};
};

TEST_F(SummaryEditor, AddsCopiesMovesAndDeletesEntries) {
  test::CapturedMessages messages;
  messages.AnswerNext(EMessageAnswer::No);
  ui.OnDialog(2289, [&] {
    Driver::Screenshot("script-summary");
    EXPECT_EQ(ui.Items(2274), (QStringList{"A", "B", ""}));
    EXPECT_FALSE(ui.IsEnabled(1528));  // Row 0 cannot move up.
    ui.Choose(2274, 2);
    EXPECT_FALSE(ui.IsEnabled(2278));
    ui.OnDialog(2290, [&] {
      Driver::Screenshot("script-summary-variable");
      EXPECT_EQ(ui.Items(1550), (QStringList{"Continuous", "Store"}));  // Its recording is not the script's.
      ui.Choose(1550, "Store");
      ui.Enter(2289, "C");
      ui.Choose(2297, "Maximum");
      ui.Press(form::OkButton);
    });
    ui.Press(2276);
    EXPECT_EQ(ui.Items(2274), (QStringList{"A", "B", "C", ""}));
    ui.Choose(2274, 0);
    ui.Press(2280);
    ui.Choose(2274, 0);
    ui.Press(2280);
    EXPECT_EQ(ui.Items(2274), (QStringList{"A", "A-Copy2", "A-Copy1", "B", "C", ""}));
    ui.Press(1530);  // The copy is chosen, and moves down.
    EXPECT_EQ(ui.Items(2274), (QStringList{"A", "A-Copy1", "A-Copy2", "B", "C", ""}));
    ui.Key(2274, Qt::Key_Up, Qt::ControlModifier);  // Ctrl+Up moves it back.
    EXPECT_EQ(ui.Items(2274), (QStringList{"A", "A-Copy2", "A-Copy1", "B", "C", ""}));
    ui.Choose(2274, 1);
    ui.Press(2284);
    ui.Choose(2274, 1);
    ui.Press(2284);
    ui.Press(2287);  // Answered No.
    EXPECT_EQ(ui.Items(2275), (QStringList{"Title", ""}));
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(summary.Edit(nullptr, &blocks));
  ASSERT_EQ(summary.Variables().size(), 3U);
  EXPECT_EQ(summary.Variables()[2]->name, L"C");
  EXPECT_EQ(summary.Variables()[2]->label, L"C");  // An empty label takes the name.
  EXPECT_EQ(summary.Variables()[2]->stat1D, CScrRpt1DStat::Maximum);
  EXPECT_EQ(summary.Variables()[0]->copies, 2U);
  EXPECT_EQ(messages.Count(text::ConfirmDeleteAllReports), 1);
}

TEST_F(SummaryEditor, CancelLeavesTheSummaryAsItWas) {
  const Bytes before = BytesOf(summary);
  ui.OnDialog(2289, [&] {
    ui.Enter(1551, "Changed");
    ui.OnDialog(2291, [&] {
      ui.Enter(2307, "Other");
      ui.SetChecked(2313, true);
      ui.Press(form::CancelButton);
    });
    ui.Choose(2275, 0);
    ui.Press(2279);
    EXPECT_EQ(ui.Items(2275), (QStringList{"Title", ""}));
    ui.Choose(2274, 0);
    ui.Press(2284);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(summary.Edit(nullptr, &blocks));
  EXPECT_EQ(BytesOf(summary), before);
  EXPECT_FALSE(summary.HasSnapshot());
  ASSERT_EQ(summary.Variables().size(), 2U);
  EXPECT_EQ(summary.Variables()[0]->GetOwner(), &summary);
}

TEST_F(SummaryEditor, RefusesDuplicateNamesAndWarnsOfDuplicateLabels) {
  test::CapturedMessages messages;
  summary.Variables()[1]->name = L"A";
  ui.OnDialog(2289, [&] {
    ui.Press(form::OkButton);  // The errors stand in a window of their own, and the editor stays.
    QWidget* errors = Driver::FindView(2237);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->findChild<QPlainTextEdit*>()->toPlainText(),
              "Give every variable a name of its own.\nVariables with the same name:\nA\nA\n\n"
              "These formulas cannot be used:\nSub Report:\nUnknown constant: 'B'\nThe formula cannot be evaluated.\n");
    EXPECT_NE(Driver::FindView(2289), nullptr);
    EXPECT_TRUE(Driver::Close(errors));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(summary.Edit(nullptr, &blocks));

  summary.Variables()[1]->name = L"B";
  summary.Variables()[1]->label = L"A";
  summary.SubReports().push_back(std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr));
  summary.SubReports().back()->name = L"Other";
  summary.SubReports().back()->formula = L"A";
  ui.OnDialog(2289, [&] {
    ui.OnDialog(2237, [&] {  // A warning, after which the editor closes.
      Driver::Screenshot("script-summary-warnings");
      EXPECT_EQ(ui.Text(1007),
                "Variables with the same label:\nA\nB\n\nSub-reports with the same title:\nTitle\nTitle\n\n"
                "\nThe summary is kept as it is.");
      ui.Press("OK");
    });
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(summary.Edit(nullptr, &blocks));
}

TEST_F(SummaryEditor, VariableNeedsANameWithoutBlanks) {
  test::CapturedMessages messages;
  CScrRptSummaryVar& variable = *summary.Variables()[0];
  ui.OnDialog(2290, [&] {
    ui.Enter(2289, "");
    ui.Press(form::OkButton);
    ui.Enter(2289, "A B");
    ui.Press(form::OkButton);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(variable.EditSummaryVar(nullptr, &blocks));
  EXPECT_EQ(messages.Count(text::ScrVarNameEmpty), 1);
  EXPECT_EQ(messages.Count(text::ScrVarNameBlank), 1);
  EXPECT_EQ(variable.name, L"A");
}

TEST_F(SummaryEditor, VariableOffersOnlyTheFieldsOfItsKindOfStatistic) {
  CScrRptSummaryVar& variable = *summary.Variables()[0];
  variable.stat1D = CScrRpt1DStat::WindowRange;
  variable.mode = CScrRptSummaryVar::TwoDimensional;
  ui.OnDialog(2290, [&] {
    EXPECT_EQ(ui.Text(2297), "Largest range within 60 min");
    EXPECT_FALSE(ui.IsEnabled(1577));  // The window of a one-dimensional statistic.
    EXPECT_FALSE(ui.IsEnabled(1570));
    EXPECT_TRUE(ui.IsEnabled(1571));
    ui.Press(2293);
    EXPECT_TRUE(ui.IsEnabled(1577));
    EXPECT_FALSE(ui.IsEnabled(1571));
    ui.Choose(2297, "Mean");
    EXPECT_FALSE(ui.IsEnabled(1577));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(variable.EditSummaryVar(nullptr, &blocks));

  variable.stat2D = 5;
  ui.OnDialog(2290, [&] { ui.Press(form::OkButton); });  // Nothing changed: both statistics stay.
  ASSERT_TRUE(variable.EditSummaryVar(nullptr, &blocks));
  EXPECT_EQ(variable.stat1D, CScrRpt1DStat::WindowRange);
  EXPECT_EQ(variable.stat2D, 5);
}

/// A variable enters its formulas in the unit that its column records, whatever Options > Units shows, so its editor
/// names that unit; the statistics item beside it shows its figures, and names their unit, as Options > Units has it.
TEST_F(SummaryEditor, VariableNamesTheUnitInWhichFormulasTakeIt) {
  GetScrStepLibrary(test::kDegas).SetRecordItems(test::ItemsInUsersUnits());
  CBaseUnits& units = GetBaseUnits();
  const EUnit pressure = units.GetActiveUnitId(GasPressure_T::Instance());
  const EUnit temperature = units.GetActiveUnitId(AbsTemp_T::Instance());
  units.SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  units.SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  CScrRptSummaryVar& variable = *summary.Variables()[0];
  variable.choice2D.xMode = CScr2DComboBoxData::Column;
  variable.choice2D.xColumn = 5;
  variable.choice2D.yColumn = 0;
  std::vector<std::string> seen;
  ui.OnDialog(2290, [&] {
    for (const int unit : {1578, 1579, 1581}) seen.push_back(ui.Text(unit).toStdString());
    Driver::Screenshot("summary-variable-units");
    ui.Choose(1570, 1);  // Another column names its own unit.
    seen.push_back(ui.Text(1578).toStdString());
    ui.Press(form::CancelButton);
  });
  variable.EditSummaryVar(nullptr, &blocks);
  CScrRpt1DStat item(test::kDegas);
  ui.OnDialog(1064, [&] {
    seen.push_back(ui.Text(1578).toStdString());
    ui.Press(form::CancelButton);
  });
  item.Edit(nullptr, Store());
  units.SetActiveUnit(GasPressure_T::Instance(), pressure);
  units.SetActiveUnit(AbsTemp_T::Instance(), temperature);
  EXPECT_THAT(seen, ElementsAre("mmHg", "°C", "mmHg", "°C", "kPa"));
}

TEST_F(SummaryEditor, SubReportRefusesAFormulaThatDoesNotParse) {
  test::CapturedMessages messages;
  CScrSummarySubRpt& sub = *summary.SubReports()[0];
  ui.OnDialog(2291, [&] {
    Driver::Screenshot("script-summary-result");
    ui.Enter(2309, "A+C");
    ui.Press(form::OkButton);
    ui.Enter(2307, "");
    ui.Press(form::OkButton);
    ui.Enter(2307, "T");
    ui.Enter(2312, "");
    ui.Press(form::OkButton);
    ui.Enter(2312, "Sub Report");
    ui.Enter(2309, "2*A+log(B)");  // Its variables stand for 0 here, but a run gives them values.
    ui.SetChecked(2313, true);
    ui.Enter(2314, "1.5");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(sub.EditSubRpt(nullptr, &blocks));
  EXPECT_EQ(sub.formula, L"2*A+log(B)");
  EXPECT_TRUE(sub.limitOn[0][0]);
  EXPECT_EQ(sub.limit[0][0], 1.5);
  EXPECT_EQ(messages.Count(text::ScrSubRptTitleEmpty), 1);
  EXPECT_EQ(messages.Count(text::ScrSubRptNameEmpty), 1);
  const auto shown = messages.Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].ToUtf8(),
            "These formulas cannot be used:\nSub Report:\nUnknown constant: 'C'\nThe formula cannot be evaluated.\n");
}

/// A do-if step of the analyzer's, whose editor also edits the items' conditions.
enum DoIfControl { Always = 301, FirstCondition = 310 };
const form::Template kConditionsForm{
    17011, L"Condition",
    form::Column{
        form::Check{Always, L"&Always"},
        form::Rows{{form::Label{L"First"}, form::Radio{FirstCondition, L"Holds"},
                    form::Radio{FirstCondition + 1, L"Fails"}, form::Radio{FirstCondition + 2, L"Ignored"}}},
        form::OkCancel{},
    }};

class TestDoIf final : public CScrAnlDoIfStart {
 public:
  TestDoIf() : CScrAnlDoIfStart(0, 1, text::RepeatStopName, {kConditionsForm, Always, FirstCondition}, 0, 1) {}
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<TestDoIf>(*this); }
  void AppendCommands(CScrScriptBase&, std::uint16_t, CScrRecordBlockList&) const override {}
};

TEST_F(Editors, ShowIfBorrowsTheEditorOfTheDoIfStep) {
  CScrStepLibrary& library = GetScrStepLibrary(0);
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(std::make_unique<TestDoIf>());
  library.Register(L"Test", 1, std::move(steps));
  CScrRptTable item(0);
  ui.OnDialog(17011, [&] {
    ui.SetChecked(Always, false);
    ui.Press(FirstCondition + 1);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(item.EditShowIf(nullptr));
  EXPECT_FALSE(item.GetShowIfData().IsAlways());
  EXPECT_EQ(item.GetShowIfData().GetState(0), EConditionState::MustFail);
  EXPECT_TRUE(dynamic_cast<CScrShowIfBase*>(library.FindDoIfPrototype())->GetShowIfData().IsAlways());
  library.Release();
  ShowIfConditionCounts()[0] = 0;
}

}  // namespace
