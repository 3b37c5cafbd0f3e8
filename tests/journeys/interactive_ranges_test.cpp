#include <QAbstractItemView>
#include <QMdiSubWindow>

#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/ui/kernel_editors.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/main_frame.h"
#include "support/graph_gestures.h"
#include "support/journey.h"
#include "support/mouse.h"
#include "support/report_text.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/views/editor.h"

// The interactive pages of each family of gas-adsorption reports: the operator drags an end of the range, the results
// follow, and the sample keeps the new range and its results once it is saved.

namespace {

struct Family;

class InteractiveRanges : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1500, 900);
  }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static CGasAdsSample& Shown() { return dynamic_cast<CGasAdsSample&>(*Active().GetSubset()); }
  /// The child window that holds a view.
  static QWidget* FrameOf(QWidget* view) {
    while (view && !qobject_cast<QMdiSubWindow*>(view)) view = view->parentWidget();
    return view;
  }

  /// Turns restricted presentation on, with a password of its own.
  void Restrict() {
    OnDialog([&] {
      Type(1021, "sesame");
      Press("OK");
    });
    Menu({"Options", "Presentation", "Restricted"});
  }
  /// Ticks the family's report in the open sample's report options; a Dubinin or kernel report gets its method there.
  void TickReport(const Family& family);
  /// Does to each interactive page of the open sample all that a restricted user may, and checks that no option
  /// changes: no report field is enabled, nothing is modified, Save stays off. Returns the number of such pages.
  int TryEveryPageRestricted(const QString& shot);

  /// The rows of one page of the open sample's report.
  static QStringList Rows(const QString& page) {
    CReportModel model;
    Shown().GenerateReports(model);
    return test::PageRows(model, page);
  }
};

constexpr int kReports = 1221;
constexpr int kEditReport = 1220;
constexpr int kKernelForm = 11160;

struct Family {
  const char* name;
  const wchar_t* example;
  ReportId report;
  /// The report's entry in the report options.
  const char* listed;
  /// The page of the window's mode list.
  const char* mode;
  /// The pane whose range is dragged.
  int pane;
  /// Where its upper end goes, on the pane's axis, between two measured points.
  double upper;
  /// The report page whose results follow.
  const char* page;
  /// What that page then says, and what it no longer says.
  std::vector<std::string> shows;
  std::vector<std::string> hides;
};

// The expected figures were fitted apart, in NumPy, to the points that the pages list, in their rounding:
// - BET: 1/[Q(1/x - 1)] over x from 0.06 to 0.18, slope 0.0077086 and intercept 0.0000693 g/cm³ STP, Qm 128.569
//   cm³/g STP, 559.608 m²/g at 0.162 nm² and 22414 cm³ STP per mole, C 112.26.
// - t-plot: Q over the three Harkins-Jura thicknesses of 0.368 to 0.437 nm, slope 114.70 (cm³/g STP)/nm, 177.42
//   m²/g at 0.0015468 cm³ of liquid per cm³ STP.
// - BJH: the last point below 0.72 is 0.70, whose pores, 2(0.953 nm / ln(1/0.70) + t(0.70)) = 2(2.672 + 0.861), are
//   7.07 nm wide: the widest interval ends at 7.1 nm.
// - Dubinin-Radushkevich: the upper end on the plot's axis, log10(1/x)² = 10.5, is x = 0.000575; log10 Q over
//   log10(1/x)² from 0.001 to 0.05 has a slope of -0.0230172 and gives W0 = 0.0015468 · 10^2.422968 = 0.40964 cm³/g.
const Family kFamilies[] = {
    {"BET",
     L"Example Mesoporous N2.SMP",
     report_id::Bet,
     "BET Surface Area Report",
     "BET Surface Area Report",
     CInteractive::TopLeft,
     0.19,
     "BET Surface Area Report",
     {"BET surface area: 559.60", "C: 112.26"},
     {"0.200000000 "}},
    {"t-plot",
     L"Example Microporous N2.SMP",
     report_id::TPlot,
     "t-Plot",
     "t-Plot",
     CInteractive::TopLeft,
     0.45,
     "t-Plot Report",
     {"External surface area: 177.4", "0.200000000 0.43688 260.2931 *"},
     {"0.250000000 0.46899 262.5921 *"}},
    {"BJH",
     L"Example Mesoporous N2.SMP",
     report_id::BjhAdsorption,
     "BJH Adsorption",
     "BJH Adsorption",
     CInteractiveReport::kRangePane,
     0.72,
     "BJH Adsorption Pore Distribution Report",
     {"\n7.1 - 6.0 "},
     {"8.5 - 7.1 "}},
    {"Dubinin",
     L"Example Microporous N2.SMP",
     report_id::Dubinin,
     "Dubinin",
     "Dubinin-Radushkevich",
     CInteractive::TopLeft,
     10.5,
     "Dubinin-Radushkevich Tabular Report",
     {"Slope -0.02301", "Micropore volume W0 0.4096"},
     {}},
    {"kernel",
     L"Example Mesoporous N2.SMP",
     report_id::DftPoreSize,
     "Kernel Pore Size",
     "Kernel Pore Size",
     CInteractiveReport::kRangePane,
     0.72,
     "Kernel Pore Size Report Distribution table",
     {},
     {"Total pore volume in pores <= 300.000 nm"}},
};

void InteractiveRanges::TickReport(const Family& family) {
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  const QStringList reports = Items(kReports);
  const int row = static_cast<int>(reports.indexOf(family.listed));
  ASSERT_GE(row, 0) << reports.join(", ").toStdString();
  const QAbstractItemModel& list = *Control<QAbstractItemView>(kReports)->model();
  if (list.index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked) ToggleItem(kReports, row);
  if (family.report == report_id::Dubinin || family.report == report_id::DftPoreSize) {
    Choose(kReports, family.listed);
    Press(kEditReport);
    const int form = family.report == report_id::Dubinin ? CDubininReportType::kEditorForm : kKernelForm;
    QWidget* editor = FindView(form);
    ASSERT_NE(editor, nullptr);
    if (family.report == report_id::Dubinin) {
      In(editor).SetChecked(DubininEditor::Radushkevich, true);
    } else {
      In(editor).Choose(CDFTReportEditor::FirstModel + 2, "Cylinder");
      In(editor).Choose(CDFTReportEditor::FirstModel + 4, "N2 Kelvin cylinder");
    }
    In(FrameOf(editor)).Press("OK");
    Settle();
  }
}

int InteractiveRanges::TryEveryPageRestricted(const QString& shot) {
  int pages = 0;
  for (const QString& mode : Items(ContainerBar::ModeSelector)) {
    SCOPED_TRACE(mode.toStdString());
    Choose(ContainerBar::ModeSelector, mode);
    Screenshot(QString("%1 %2").arg(shot, mode), &MainFrame());
    auto* page = dynamic_cast<CInteractive*>(Active().GetCurrentView());
    if (!page) continue;
    ++pages;
    for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
      CReportGraphWin* window = page->GetGraphWindow(pane);
      if (!window) continue;
      test::TryEveryGesture(*window);
      EXPECT_TRUE(window->CreateContextMenu()->isEmpty()) << pane;
    }
    // A report's own fields are options too; only the isotherm's page holds the measured data, which stays open.
    if (mode != "Isotherm") {
      EXPECT_THAT(test::EnabledInputs(*Active().GetCurrentView()), testing::IsEmpty());
    }
    Settle();
    EXPECT_FALSE(Active().IsModified());
    EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  }
  return pages;
}

TEST_F(InteractiveRanges, ThePageOfASampleWithoutAMassShowsTheWholeSamplesQuantities) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  Shown().GetSampleInformation().Mass.SetSampleMass(0);
  Choose(ContainerBar::ModeSelector, "BET Surface Area Report");
  auto* page = dynamic_cast<CInteractiveReport*>(Active().GetCurrentView());
  ASSERT_NE(page, nullptr);
  QStringList shown;
  for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
    const CReportGraphData* graph = page->GetGraph(pane);
    for (const std::uint32_t axis : {kXAxisId, kYAxisId}) {
      if (graph && graph->FindAxis(axis)) shown << graph->FindAxis(axis)->GetTitle().ToQString();
    }
  }
  for (const auto& report : page->GetReportModel().GetPages()) shown += test::PageRows(*report);
  Screenshot("bet page whole sample", &MainFrame());
  EXPECT_THAT(shown.filter("/g"), testing::ElementsAre());
  EXPECT_THAT(shown.filter("m²"), testing::Not(testing::IsEmpty()));
}

TEST_F(InteractiveRanges, ADraggedEndChangesTheResultsAndIsSavedWithThem) {
  Menu({"Options", "Presentation", "Advanced"});
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const CFileSpec file = test::HomeFile(CStr(L"samples/") + family.example);
    OpenFile(file);
    TickReport(family);
    ASSERT_TRUE(Shown().GetReportOptions()->IsSelectedId(family.report));

    Choose(ContainerBar::ModeSelector, family.mode);
    auto* page = dynamic_cast<CInteractiveReport*>(Active().GetCurrentView());
    ASSERT_NE(page, nullptr);
    const QStringList before = Rows(family.page);
    ASSERT_FALSE(before.isEmpty());

    auto& graph = dynamic_cast<CReportGraphRangeWin&>(*page->GetGraphWindow(family.pane));
    const CRSGraphCurveData& curve = *graph.GetGraph()->GetCurve(0);
    const double y = curve.GetYDataSet()->GetDoubles()[curve.GetPointCount() / 2];
    const double from = graph.GetFrom();
    const double to = graph.GetTo();
    const double upper = family.upper;
    test::Drag(graph, graph.ToPixel(to, y), graph.ToPixel(upper, y));
    Settle();
    EXPECT_NEAR(graph.GetTo(), upper, 0.02 * (to - from));
    const double dragged = graph.GetTo();
    EXPECT_TRUE(Active().IsModified());
    const QStringList after = Rows(family.page);
    EXPECT_NE(after, before);
    const std::string shown = after.join(u'\n').toStdString();
    for (const std::string& text : family.shows) EXPECT_THAT(shown, testing::HasSubstr(text));
    for (const std::string& text : family.hides) EXPECT_THAT(shown, testing::Not(testing::HasSubstr(text)));
    Screenshot(QString("dragged %1").arg(family.name), &MainFrame());

    Press(ContainerBar::SaveButton);
    Menu({"File", "Close All"});
    OpenFile(file);
    Choose(ContainerBar::ModeSelector, family.mode);
    page = dynamic_cast<CInteractiveReport*>(Active().GetCurrentView());
    ASSERT_NE(page, nullptr);
    auto& reopened = dynamic_cast<CReportGraphRangeWin&>(*page->GetGraphWindow(family.pane));
    EXPECT_NEAR(reopened.GetTo(), dragged, 1e-9 * std::abs(dragged));
    EXPECT_EQ(Rows(family.page), after);
    Menu({"File", "Close All"});
  }
}

TEST_F(InteractiveRanges, ARestrictedUserChangesNoRangeNoPointAndNoMarkerOnAnyPage) {
  // The reports are chosen by a user who may, and the sample saved with them.
  Menu({"Options", "Presentation", "Advanced"});
  const CFileSpec file = test::HomeFile(L"samples/Example Mesoporous N2.SMP");
  OpenFile(file);
  std::vector<const Family*> families;
  for (const Family& family : kFamilies) {
    if (CStr(family.example) != L"Example Mesoporous N2.SMP") continue;
    TickReport(family);
    families.push_back(&family);
  }
  Press(ContainerBar::SaveButton);
  Menu({"File", "Close All"});
  Restrict();
  const std::string saved = test::ReadText(file);

  OpenFile(file);
  std::vector<const char*> modes{"Isotherm"};
  for (const Family* family : families) modes.push_back(family->mode);
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    Choose(ContainerBar::ModeSelector, mode);
    auto* page = dynamic_cast<CInteractive*>(Active().GetCurrentView());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
    int tried = 0;
    for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
      CReportGraphWin* window = page->GetGraphWindow(pane);
      if (!window) continue;
      const double y = window->GetPlotArea().center().y();
      if (auto* range = dynamic_cast<CReportGraphRangeWin*>(window)) {
        // An end is dragged to the middle of the range, and the first point is clicked.
        const double from = range->GetFrom();
        const double to = range->GetTo();
        const ExcludedPoints excluded = range->GetExclusions();
        test::Drag(*range, {range->ToPixel(to, 0).x(), y}, {range->GetPlotArea().center().x(), y});
        if (const CRSGraphCurveData* curve = range->GetGraph()->GetCurve(0); curve && curve->GetPointCount() > 0) {
          const QPointF point = range->ToPixel(curve->GetXDataSet()->GetDouble(0), curve->GetYDataSet()->GetDouble(0));
          QTest::mouseClick(range, Qt::LeftButton, {}, point.toPoint());
        }
        Settle();
        EXPECT_EQ(range->GetFrom(), from) << pane;
        EXPECT_EQ(range->GetTo(), to) << pane;
        EXPECT_EQ(range->GetExclusions(), excluded) << pane;
        ++tried;
      } else if (auto* markers = dynamic_cast<CReportGraphPointWin*>(window); markers && markers->GetMarkerCount()) {
        const double x = markers->GetMarkerX(0);
        test::Drag(*markers, {markers->ToPixel(x, 0).x(), y}, {markers->GetPlotArea().right() - 5, y});
        Settle();
        EXPECT_EQ(markers->GetMarkerX(0), x) << pane;
        ++tried;
      }
      EXPECT_TRUE(window->CreateContextMenu()->isEmpty()) << pane;
    }
    EXPECT_GT(tried, 0);
    EXPECT_FALSE(Active().IsModified());
    EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
    Screenshot(QString("restricted %1").arg(mode), &MainFrame());
  }
  Menu({"File", "Close All"});
  EXPECT_EQ(test::ReadText(file), saved);
}

// Every interactive page of both examples, with every report ticked: whatever the restricted user does to the graphs
// with the mouse or the keys, no option changes and the sample stays as it was saved.
TEST_F(InteractiveRanges, ARestrictedUserChangesNothingOnAnyPageOfEitherExample) {
  Menu({"Options", "Presentation", "Advanced"});
  const std::vector<CFileSpec> files{test::HomeFile(L"samples/Example Mesoporous N2.SMP"),
                                     test::HomeFile(L"samples/Example Microporous N2.SMP")};
  for (const CFileSpec& file : files) {
    OpenFile(file);
    for (const Family& family : kFamilies) {
      if (family.report == report_id::Dubinin || family.report == report_id::DftPoreSize) TickReport(family);
    }
    Choose(ContainerBar::ModeSelector, "Advanced");
    SelectTab("Report Options");
    const QAbstractItemModel& list = *Control<QAbstractItemView>(kReports)->model();
    for (int row = 0; row < list.rowCount(); ++row) {
      if (list.index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked) ToggleItem(kReports, row);
    }
    Press(ContainerBar::SaveButton);
    Menu({"File", "Close All"});
  }
  Restrict();

  for (const CFileSpec& file : files) {
    const std::string saved = test::ReadText(file);
    OpenFile(file);
    EXPECT_GE(TryEveryPageRestricted("restricted all"), 8);
    Menu({"File", "Close All"});
    EXPECT_EQ(test::ReadText(file), saved) << file.GetFileName().ToQString().toStdString();
  }
}

// Restricted presentation chosen while a sample stands open on its report options: the window takes it up at once, as
// one opened under it would, and a report can no more be ticked than a range dragged. Leaving it frees the window.
TEST_F(InteractiveRanges, ChoosingRestrictedLocksTheSampleAlreadyOpen) {
  Menu({"Options", "Presentation", "Advanced"});
  const CFileSpec file = test::HomeFile(L"samples/Example Mesoporous N2.SMP");
  OpenFile(file);
  for (const Family& family : kFamilies) {
    if (family.report == report_id::Bet || family.report == report_id::DftPoreSize) TickReport(family);
  }
  Press(ContainerBar::SaveButton);
  const std::string saved = test::ReadText(file);
  SelectTab("Report Options");
  ASSERT_TRUE(IsEnabled(kReports));

  Restrict();
  Settle();
  const QStringList modes = Items(ContainerBar::ModeSelector);
  EXPECT_FALSE(modes.contains("Advanced")) << modes.join(", ").toStdString();
  EXPECT_FALSE(IsVisible(kReports));
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  EXPECT_GE(TryEveryPageRestricted("restricted after opening"), 3);
  Menu({"File", "Close All"});
  EXPECT_EQ(test::ReadText(file), saved);
  // The window that followed offers what one opened under restriction offers.
  OpenFile(file);
  EXPECT_EQ(Items(ContainerBar::ModeSelector), modes);

  OnDialog([&] {
    Type(1021, "sesame");
    Press("OK");
  });
  Menu({"Options", "Presentation", "Advanced"});
  Settle();
  EXPECT_TRUE(Items(ContainerBar::ModeSelector).contains("Advanced"));
  Choose(ContainerBar::ModeSelector, "BET Surface Area Report");
  auto* page = dynamic_cast<CInteractive*>(Active().GetCurrentView());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->IsLocked());
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  EXPECT_TRUE(IsEnabled(kReports));
  Menu({"File", "Close All"});
}

}  // namespace
