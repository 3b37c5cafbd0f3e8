#include <QMdiSubWindow>
#include <QMenuBar>

#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "chemisorption_reports/ui/range_editor.h"
#include "foundation/option_flags.h"
#include "manual_control/schematic_hands.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/report_frame.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "support/mouse.h"
#include "support/other_readers.h"
#include "support/report_text.h"
#include "ui_framework/frames/container_bar.h"

// What someone does who has only the README.

namespace {

using testing::HasSubstr;

class FirstHour : public AnalysisJourney {
 protected:
  void SetUp() override {
    Start();
    Show(&MainFrame());
  }

  /// The paths of all items that are shown below `path`.
  static QList<QStringList> MenuItems(const QStringList& path = {}) {
    QList<QAction*> actions = MainFrame().menuBar()->actions();
    if (!path.isEmpty()) {
      QMenu* menu = FindMenuItem(path)->menu();
      if (!menu) return {path};
      Q_EMIT menu->aboutToShow();
      actions = menu->actions();
    }
    QStringList captions;
    for (const QAction* action : actions) {
      if (action->isVisible() && !action->isSeparator())
        captions << action->text().section(u'\t', 0, 0).remove(u'&').remove("...");
    }
    QList<QStringList> items;
    for (const QString& caption : captions) items << MenuItems(path + QStringList(caption));
    return items;
  }

  /// Closes every window and dialog within the main window; false when there was none.
  bool CloseWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::allWidgets()) {
      const bool isWindow = qobject_cast<QMdiSubWindow*>(widget) || (widget->isWindow() && widget != &MainFrame());
      if (isWindow && widget->isVisible()) windows << widget;
    }
    for (const QPointer<QWidget>& window : windows) {
      if (!window) continue;
      OnDialog([&] { Press("No"); });  // To saving it.
      EXPECT_TRUE(Close(window));
      ForgetExpectedDialogs();
    }
    return !windows.isEmpty();
  }

  /// Chooses the item, and dismisses what it opens. False when nothing opened and its mark stayed as it was.
  bool Try(const QStringList& item) {
    const bool wasMarked = FindMenuItem(item)->isChecked();
    OnDialog([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    Menu(item);
    const bool openedDialog = !ForgetExpectedDialogs();
    Advance(1000);
    Screenshot(item.last(), &MainFrame());
    const bool openedWindow = CloseWindows();
    return openedDialog || openedWindow || FindMenuItem(item)->isChecked() != wasMarked;
  }

  void TryEveryMenuItem() {
    // These need windows to work on, or end something; they have journeys of their own.
    const QStringList kPassedOver{"Save All", "Close All", "Exit",         "Close All Reports",          "Cascade",
                                  "Tile",     "Basic",     "Service Mode", "Write State to Error Output"};
    CloseWindows();
    int tried = 0;
    QList<QStringList> waiting;
    for (const QStringList& item : MenuItems()) {
      if (kPassedOver.contains(item.last())) continue;
      if (!IsMenuEnabled(item)) {
        waiting << item;
        continue;
      }
      SCOPED_TRACE(item.join(" > ").toStdString());
      EXPECT_TRUE(Try(item));
      ++tried;
    }
    EXPECT_GT(tried, 25);

    // Those that wait for a document get a gas-adsorption sample; saving it unchanged and closing it show nothing.
    const CFileSpec sample = test::HomeFile(L"samples/Example Mesoporous N2.SMP");
    QList<QStringList> triedOnSample;
    for (const QStringList& item : waiting) {
      if (item.last() == "Save" || item.last() == "Close") continue;
      OpenFile(sample);
      if (!IsMenuEnabled(item)) continue;
      SCOPED_TRACE(item.join(" > ").toStdString());
      EXPECT_TRUE(Try(item));
      triedOnSample << item;
    }
    CloseWindows();
    EXPECT_THAT(triedOnSample,
                testing::IsSupersetOf({QStringList{"File", "Save As"}, QStringList{"File", "Export Thickness Curve"}}));
  }
};

TEST_F(FirstHour, FromADemoAnalysisToAPublishedReport) {
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"first");
  Window().Enter(port_control::FirstSampleMass, "0.5");
  OnDialog([&] {
    SetChecked(destination_control::kReport.onSwitch, true);
    Press("OK");
  });
  Window().Press(CAnalysisSelectSamplesView::kReportButton);
  StartRun();
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(FindIn<CReportFrame>(&MainFrame()));
  EXPECT_THAT(Items(CReportFrame::PageList), testing::Contains("Difference Results"));
  // The demo's strong sites hold 0.30 cm3/g, and its weak ones hold gas in proportion to the pressure.
  const QStringList results = test::PageRows(FindIn<CReportFrame>(&MainFrame())->GetModel(), "Difference Results");
  EXPECT_EQ(results.filter(QRegularExpression("^Total uptake: 0\\.29\\d\\d ")).size(), 1)
      << results.join(u'\n').toStdString();
  EXPECT_EQ(results.filter(QRegularExpression("^Strongly bound uptake: 0\\.29\\d\\d ")).size(), 1);
  Menu({"Reports", "Close All Reports"});
  ASSERT_TRUE(Close(AnalysisWindow()));

  Menu({"Unit 1", "Enable Manual Control"});
  const SchematicHands schematic(*FindIn<CManualControlView5917>(&MainFrame()));
  const CMCCtrlValve& valve = schematic.Valve(L"7");
  const bool wasOpen = valve.IsOpen();
  schematic.DoubleClick(valve);
  EXPECT_TRUE(AdvanceUntil([&] { return valve.IsOpen() != wasOpen; }, 2000));

  OpenFile(SampleFile(L"Example Pt 35C"));
  Choose(ContainerBar::ModeSelector, "Difference");
  RangeEditor& fit = *FindIn<RangeEditor>(&MainFrame());
  const auto result = [&](const QString& label) {
    return test::PageRows(fit.GetReportModel(), "Difference Results").filter(label).value(0);
  };
  const QString before = result("Total uptake");
  CReportGraphRangeWin& graph = *fit.GetRangeWindow();
  test::Drag(graph, graph.ToPixel(graph.GetFrom(), 0.2), graph.ToPixel(240, 0.2));
  Settle();
  EXPECT_EQ(result("Points in fit"), "Points in fit: 6");
  const QString dragged = result("Total uptake");
  EXPECT_NE(dragged, before);
  Screenshot("fit", &MainFrame());

  Press("Save");
  Press(ContainerBar::ReportButton);
  const QStringList sheets = test::SheetsOfPdf(SaveReportAs("PDF", L"example.PDF"));
  EXPECT_THAT(sheets.join(u' ').toStdString(), HasSubstr(dragged.toStdString()));
  // In the spreadsheet the uptake and its error are numbers that a formula can take.
  const QString uptake =
      "s = book.sheet_by_name('Difference Results')\n"
      "print(*[s.row_values(r)[1:3] for r in range(s.nrows) if s.cell_value(r, 0) == 'Total uptake:'])";
  const QString cells = QString::fromStdString(test::AskXlrd(SaveReportAs("XLS", L"example.XLS"), uptake));
  EXPECT_EQ(
      cells,
      QString("[%1, %2]").arg(dragged.section(u' ', 2, 2).toDouble()).arg(dragged.section(u' ', 4, 4).toDouble()));
  EXPECT_TRUE(Exit());
}

TEST_F(FirstHour, EveryMenuItemDoesSomething) { TryEveryMenuItem(); }

TEST_F(FirstHour, SoDoesEveryOneOfServiceMode) {
  SetOption(EOption::ServiceMode);
  TryEveryMenuItem();
}

}  // namespace
