#include <gmock/gmock.h>

#include <QApplication>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_views/graph/graph_plot.h"
#include "report_views/live_graph_base.h"
#include "report_views/report_frame.h"
#include "report_views/sample_report.h"
#include "report_views/ui/graph_dialogs.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_graph_range_win.h"
#include "report_views/windows/report_table_win.h"
#include "report_views/windows/report_type_win.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/mouse.h"
#include "texts/report_views.h"
#include "ui_framework/form/form.h"

using namespace test;
using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;

namespace {

using test::Drag;

void ChooseFromMenu(CReportDataItemViewBase& window, const QString& caption) {
  const auto menu = window.CreateContextMenu();
  for (QAction* action : menu->findChildren<QAction*>()) {
    if (action->text().remove(u'&') == caption) return action->trigger();
  }
  FAIL() << "No item " << caption.toStdString();
}

bool HasColorNear(QWidget& window, const QPointF& place, const QColor& color) {
  const QImage patch = window.grab(QRect(place.toPoint() - QPoint(5, 5), QSize(11, 11))).toImage();
  for (int i = 0; i < 121; ++i) {
    const QColor seen = patch.pixelColor(i % 11, i / 11);
    if (seen.saturation() > 100 && std::abs(std::remainder(seen.hue() - color.hue(), 360)) < 10) return true;
  }
  return false;
}

template <class Window>
class GraphFixture : public testing::Test, public Driver {
 protected:
  GraphFixture() {
    window.CreateView(graph, nullptr);
    window.resize(640, 440);
    Show(&window);
  }

  CReportModel model;
  CReportGraphData graph;
  CRSGraphCurveData* curve = AddPoints(model, graph, {1, 2, 3, 4, 5, 9}, {1, 4, 5, 7, 8, 9});
  Window window;
};

using GraphWin = GraphFixture<CReportGraphWin>;
using RangeWin = GraphFixture<CReportGraphRangeWin>;
using PointWin = GraphFixture<CReportGraphPointWin>;

TEST_F(GraphWin, ZoomsWithTheMouseAndGoesBackEvenAfterItsOwnerSavedTheRanges) {
  const QPointF before = window.ToPixel(4, 7);
  EXPECT_TRUE(HasColorNear(window, before, Qt::red));
  Drag(window, window.ToPixel(2, 8), window.ToPixel(6, 3));
  EXPECT_NEAR(graph.FindAxis(kXAxisId)->GetMinimum(), 2, 0.02);
  EXPECT_NEAR(graph.FindAxis(kYAxisId)->GetMaximum(), 8, 0.03);
  EXPECT_NEAR(window.ToPixel(4, 7).x(), window.GetPlotArea().center().x(), 2);
  EXPECT_TRUE(HasColorNear(window, window.ToPixel(4, 7), Qt::red));

  graph.UpdateAxes();
  ChooseFromMenu(window, "Reset Zoom");
  EXPECT_EQ(window.ToPixel(4, 7), before);
}

TEST_F(GraphWin, PutsManyMarkersWhereTheirPointsAreAlsoWhenMagnified) {
  curve->SetGraphType(EGraphType::Points);
  for (int i = 0; i < 200; ++i) {
    curve->GetXDataSet()->AddDouble(i / 25.0);
    curve->GetYDataSet()->AddDouble(0.5);
  }
  window.ShowOnSheet(1.25);
  EXPECT_TRUE(HasColorNear(window, window.ToPixel(9, 9), Qt::red));
  EXPECT_FALSE(HasColorNear(window, window.ToPixel(9, 9) + QPointF(12, 0), Qt::red));
  Screenshot("many", &window);
}

TEST(GraphErrors, AreDrawnAsBarsThatTheAxisMakesRoomFor) {
  CReportModel model;
  CReportGraphData graph;
  CRSGraphCurveData* curve = AddPoints(model, graph, {1, 5, 9}, {1, 8, 9});
  CDataSetColumn* errors = model.AddDataSetColumn();
  for (const double error : {0.0, 3.0, std::nan("")}) errors->AddDouble(error);
  curve->SetDataSet(ECurveSlot::YError, errors, 0);
  CReportGraphWin window;
  window.CreateView(graph, nullptr);
  window.resize(640, 440);
  Driver().Show(&window);
  Driver::Screenshot("error_bars", &window);

  EXPECT_TRUE(window.GetPlotArea().contains(window.ToPixel(5, 11)));
  for (const double y : {5.5, 10.5}) EXPECT_TRUE(HasColorNear(window, window.ToPixel(5, y), Qt::red)) << y;
  EXPECT_FALSE(HasColorNear(window, window.ToPixel(1, 2.5), Qt::red));
  EXPECT_FALSE(HasColorNear(window, window.ToPixel(9, 10.5), Qt::red));
}

TEST(GraphAxes, EachCurveIsDrawnAgainstItsOwnAxisAlsoBeyondTheSecond) {
  // As a script's graph has them: one y axis to a curve, the third and later outside the first two. Each curve has a
  // point of its own where no other passes, in its axis's units.
  CReportModel model;
  CReportGraphData graph;
  AddPoints(model, graph, {1, 5, 9}, {1, 5, 9});
  const auto column = [&](const std::vector<double>& values, double scale) {
    CDataSetColumn* added = model.AddDataSetColumn();
    for (const double value : values) added->AddDouble(value * scale);
    return added;
  };
  const struct {
    std::uint32_t axis;
    EAxisKind kind;
    double scale;
    std::vector<double> x, y;
    QPointF own;
    QColor color;
  } kCurves[] = {{kSecondYAxisId, EAxisKind::SecondY, 100, {1, 5, 9}, {9, 1, 5}, {1, 9}, QColor(0, 128, 0)},
                 {7, EAxisKind::SecondY, 1e4, {1, 5, 9}, {5, 9, 1}, {5, 9}, QColor(0, 0, 225)},
                 {8, EAxisKind::Y, 1e6, {2, 6, 8}, {1, 9, 3}, {6, 9}, QColor(128, 0, 128)}};
  for (const auto& curve : kCurves) {
    graph.AddAxis(L"Axis", curve.kind, curve.axis);
    CRSGraphCurveData* added =
        graph.AddCurve(L"Curve", column(curve.x, 1), kXAxisId, column(curve.y, curve.scale), curve.axis);
    added->SetColor(MakeReportColor(curve.color.red(), curve.color.green(), curve.color.blue()));
    added->SetGraphType(EGraphType::CurveAndPoints);
    added->SetLineFlag(false);
  }
  CReportGraphWin window;
  window.CreateView(graph, nullptr);
  window.resize(720, 440);
  Driver().Show(&window);
  Driver::Screenshot("four_axes", &window);

  EXPECT_TRUE(HasColorNear(window, window.ToPixel(9, 9), Qt::red));
  for (const auto& curve : kCurves) {
    const QPointF own = window.ToPixel(curve.own.x(), curve.own.y() * curve.scale, curve.axis);
    EXPECT_TRUE(window.GetPlotArea().contains(own)) << curve.axis;
    EXPECT_NEAR(own.y(), window.ToPixel(1, curve.own.y()).y(), 2) << curve.axis;
    EXPECT_TRUE(HasColorNear(window, own, curve.color)) << curve.axis;
  }
  EXPECT_EQ(window.ToPixel(5, 5, 99), window.ToPixel(5, 5)) << "an id of no axis stands for the first";

  // An axis that no curve uses, or that repeats an id, takes no room.
  graph.AddAxis(L"Unused", EAxisKind::SecondY, 9);
  graph.AddAxis(L"Again", EAxisKind::Y, 7);
  CReportGraphWin again;
  again.CreateView(graph, nullptr);
  again.resize(720, 440);
  Driver().Show(&again);
  EXPECT_EQ(again.GetPlotArea(), window.GetPlotArea());
}

TEST(GraphAxes, AShortGraphWrapsAnAxisTitleBetweenItsWordsOnly) {
  // As the pane of a running script test draws a heater's axis: too short for the title on one line.
  CReportModel model;
  CReportGraphData graph;
  AddPoints(model, graph, {1, 5, 9}, {1, 5, 9});
  graph.AddAxis(L"Heater 1 temperature (K)", EAxisKind::SecondY, kSecondYAxisId);
  CDataSetColumn* temperatures = model.AddDataSetColumn();
  for (const double value : {280.15, 277.15, 282.15}) temperatures->AddDouble(value);
  graph.AddCurve(L"Heater 1 temperature", graph.GetCurve(0)->GetXDataSet(), kXAxisId, temperatures, kSecondYAxisId);
  GraphPlot plot;
  for (const int height : {130, 150, 200, 440}) {
    plot.Load(graph, QSize(760, height));
    // Lines that join with blanks into the title again part only between words.
    EXPECT_EQ(plot.GetAxisTitle(kSecondYAxisId).replace(u'\n', u' '), "Heater 1 temperature (K)") << height;
  }
}

TEST_F(GraphWin, DialogsChangeAxisCurveAndLegend) {
  using namespace graph_dialog;
  CapturedMessages messages;
  OnDialog([&] {
    Press(Logarithmic);
    SetChecked(AutoMinimum, false);
    Press(form::OkButton);  // It would start at 0.
    EXPECT_EQ(messages.Count(text::AxisRangeNotPositive), 1);
    Enter(Minimum, "0.1");
    Choose(MajorGrid, "Dotted");
    Press(form::OkButton);
  });
  ChooseFromMenu(window, "X Axis...");
  EXPECT_EQ(graph.FindAxis(kXAxisId)->GetMajorGrid(), EGridMode::Dotted);
  EXPECT_NEAR(window.ToPixel(1, 1).x(), window.GetPlotArea().center().x(), 1);

  OnDialog([&] {
    EXPECT_FALSE(IsEnabled(FillPattern));
    Choose(DrawAs, "Bars");
    Choose(FillPattern, "Horizontal");
    Press(form::OkButton);
  });
  ChooseFromMenu(window, "Analysis...");
  EXPECT_EQ(curve->GetGraphType(), EGraphType::Histogram);
  EXPECT_EQ(curve->GetFillPattern(), EFillPattern::Horizontal);

  for (const int button : {form::CancelButton, form::OkButton}) {
    OnDialog([&] {
      Press(AtBottom);
      Press(button);
    });
    ChooseFromMenu(window, "Legend...");
    EXPECT_EQ(graph.GetLegendMode(), button == form::OkButton ? ELegendMode::Bottom : ELegendMode::None);
  }
}

TEST_F(GraphWin, DialogsSurviveNewDataThatReplacesWhatTheyEdit) {
  const auto refill = [&] {
    // The old objects' memory is taken first, so that the new ones lie elsewhere.
    graph.RemoveAxesAndCurves();
    CReportGraphData other;
    AddPoints(model, other, {1}, {1});
    curve = AddPoints(model, graph, {1, 2}, {3, 4});
  };
  OnDialog([&] {
    refill();
    Choose(graph_dialog::DrawAs, "Bars");
    Press(form::OkButton);
  });
  ChooseFromMenu(window, "Analysis...");
  EXPECT_EQ(curve->GetGraphType(), EGraphType::Histogram);

  OnDialog([&] {
    refill();
    Choose(graph_dialog::MajorGrid, "Dotted");
    Press(form::OkButton);
  });
  ChooseFromMenu(window, "X Axis...");
  EXPECT_EQ(graph.FindAxis(kXAxisId)->GetMajorGrid(), EGridMode::Dotted);

  const auto menu = window.CreateContextMenu();
  graph.RemoveAxesAndCurves();
  for (QAction* action : menu->findChildren<QAction*>()) {
    if (!action->text().contains("Legend")) action->trigger();  // No dialog opens for what is gone.
  }
}

struct RangeOwner : CReportGraphRangeWinNotify {
  MOCK_METHOD(void, OnRangeChanged, (int, bool, double, double), (override));
  MOCK_METHOD(void, OnExclusionChanged, (int, const ExcludedPoints&), (override));
  MOCK_METHOD(void, OnRangeSelection, (int, bool, double, double, const ExcludedPoints&), (override));
};

TEST_F(RangeWin, ReportsAnOrderedRangeWhileAnEndIsDraggedPastTheOther) {
  testing::StrictMock<RangeOwner> owner;
  window.SetRange(2, 6, &owner, 3);
  testing::InSequence inOrder;
  EXPECT_CALL(owner, OnRangeChanged(3, false, 6, DoubleNear(8, 0.02)));
  EXPECT_CALL(owner, OnRangeChanged(3, true, 6, DoubleNear(8, 0.02)));
  Drag(window, window.ToPixel(2, 8), window.ToPixel(8, 2));
  EXPECT_FALSE(window.IsZoomed());

  // An end beyond the axis can still be caught, and stops at the plot's edge.
  window.SetRange(6, 1e9);
  EXPECT_CALL(owner, OnRangeChanged(3, _, DoubleNear(0, 0.02), 6)).Times(2);
  Drag(window, window.ToPixel(10, 5), {-50, 100});
}

TEST_F(RangeWin, TogglesThePointUnderAClick) {
  testing::StrictMock<RangeOwner> owner;
  window.SetRange(1.5, 6, {true}, &owner, 1);
  window.SetExclusions({true}, &owner, 2);
  const auto flags = ElementsAre(true, false, true, false, false, false);
  EXPECT_CALL(owner, OnExclusionChanged(2, flags));
  EXPECT_CALL(owner, OnRangeSelection(1, true, 1.5, 6, flags));
  QTest::mouseClick(&window, Qt::LeftButton, {}, window.ToPixel(3, 5).toPoint() + QPoint(4, -4));
  QTest::mouseClick(&window, Qt::LeftButton, {}, window.ToPixel(4, 7).toPoint() + QPoint(7, 0));

  CDataSetColumn* mask = model.AddDataSetColumn();
  mask->SetDoubles(std::vector<double>{0, 1, 0, 1, 1, 0});
  curve->SetDataSet(ECurveSlot::SelectionMask, mask, 0);
  curve->SetGraphType(EGraphType::Points);
  window.Update(EReportUpdate::Reload);
  EXPECT_TRUE(HasColorNear(window, window.ToPixel(4, 7), Qt::red));
  EXPECT_FALSE(HasColorNear(window, window.ToPixel(9, 9), Qt::red));
  Screenshot("range", &window);
}

TEST_F(RangeWin, ALockedWindowLetsNeitherAnEndNorAPointBeTakenAndStillZooms) {
  testing::StrictMock<RangeOwner> owner;  // Hears nothing.
  window.SetRange(2, 6, {}, &owner, 1);
  window.SetExclusions({}, &owner, 2);
  window.SetLocked(true);
  QTest::mouseClick(&window, Qt::LeftButton, {}, window.ToPixel(3, 5).toPoint());
  EXPECT_TRUE(window.GetExclusions().empty());
  // Pressed on the end, the drag zooms instead.
  Drag(window, window.ToPixel(6, 8), window.ToPixel(8, 2));
  EXPECT_EQ(window.GetTo(), 6);
  EXPECT_TRUE(window.IsZoomed());
}

TEST_F(PointWin, MovesAMarkerOnlyWhileTheGraphIsEditable) {
  struct Owner : CReportGraphPointWinNotify {
    MOCK_METHOD(void, OnPointMoved, (int, bool, double), (override));
  };
  testing::StrictMock<Owner> owner;
  window.SetMarkerCount(2);
  window.SetMarker(1, 3, &owner);
  EXPECT_CALL(owner, OnPointMoved(1, false, DoubleNear(7, 0.02)));
  EXPECT_CALL(owner, OnPointMoved(1, true, DoubleNear(7, 0.02)));
  Drag(window, window.ToPixel(3, 2), window.ToPixel(7, 2));

  const double moved = window.GetMarkerX(1);
  window.SetLocked(true);
  Drag(window, window.ToPixel(7, 2), window.ToPixel(4, 2));
  EXPECT_EQ(window.GetMarkerX(1), moved);
  window.SetLocked(false);

  graph.SetFlagBit3(false);
  Drag(window, window.ToPixel(7, 2), window.ToPixel(4, 2));
  EXPECT_TRUE(window.CreateContextMenu()->isEmpty());
}

TEST(EmbeddedTables, FollowTheirDataAndOutliveIt) {
  Driver ui;
  auto model = std::make_unique<CReportModel>();
  CReportTypeData* page = model->AddReportTypeData(L"Results");
  CReportOptionsTable values(page, nullptr, L"Results", 0, 450, *model);
  QWidget parent;
  auto* row = new QHBoxLayout(&parent);
  auto* pageWin = new CReportTypeWin(*page, &parent);
  auto* tableWin = new CReportTableWin(*values.GetItem(), &parent);
  row->addWidget(pageWin);
  row->addWidget(tableWin);
  ui.Show(&parent);
  EXPECT_EQ(pageWin->verticalScrollBar()->maximum(), 0);

  for (int i = 0; i < 100; ++i) values.AddRow(L"Slope:", L"0.4127 ± 0.0003 g/cm³");
  pageWin->Update(EReportUpdate::Reload);
  tableWin->Update(EReportUpdate::Reload);
  ui.Settle();
  const auto areas = parent.findChildren<QAbstractScrollArea*>();
  ASSERT_EQ(areas.size(), 2);
  for (const auto* area : areas) EXPECT_GT(area->verticalScrollBar()->maximum(), 1000);
  ui.Screenshot("tables", &parent);

  model.reset();
  parent.grab();
  for (const auto* area : areas) EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST(LiveGraph, ShowsPortsAndCompanionsAndIsRefreshedWithAllOthers) {
  struct Graph : CLiveGraphBase {
    Graph() : CLiveGraphBase(nullptr, 2, {0, 0, 640, 440}) { CreateCurves(); }
    void Refresh() override { calls += "refresh "; }
    void EditOptions() override { calls += "options "; }
    void LoadSettings() override { calls += GetSettingsSection().ToUtf8() + " "; }
    void Rebuild() override { calls += "rebuild "; }
    std::string calls;
  };
  Driver ui;
  Graph graph;
  std::make_unique<Graph>().reset();
  graph.SetUnit(3);
  CLiveGraphBase::RefreshAll();
  ChooseFromMenu(graph.GetGraphWin(), "Graph Options...");
  EXPECT_EQ(graph.calls, "Unit 3 rebuild refresh options ");

  using Values = std::vector<double>;
  graph.SetCurveData(1, Values{9}, Values{9});
  graph.SetCurveData(1, Values{0, 1}, Values{0, 2});
  graph.SetCurveData(1, Values{50}, Values{3}, true);
  graph.SetCompanionCurveData(1, Values{2, 40}, Values{0.5, 1});
  graph.SetCurveData(2, Values{1}, Values{1});
  graph.SetCurveTitle(1, L"Port 2");
  graph.SetPressureAxisLinear(false);
  graph.Redraw();
  ui.Show(&graph);
  EXPECT_THAT(graph.GetGraph().GetCurve(1)->GetXDataSet()->GetDoubles(), ElementsAre(0, 1, 50));
  CReportGraphWin& window = graph.GetGraphWin();
  EXPECT_TRUE(HasColorNear(window, window.ToPixel(40, 1), Qt::green));
  EXPECT_NEAR(window.ToPixel(10, 1).x(), window.GetPlotArea().center().x(), 1);
}

TEST(ReportFrame, ShowsTheChosenPageAndSavesTheReport) {
  Driver ui;
  auto* frame = new CReportFrame(MakeSampleReport(8000), HomeFile(L"000-017.SMP"));
  ASSERT_TRUE(frame->CreateAndShow());
  ui.Show(frame);
  EXPECT_EQ(ui.Items(CReportFrame::PageList),
            QStringList({"Summary", "Isotherm: Table", "Isotherm Plot", "Logarithmic Plot", "Histogram"}));

  ui.Choose(CReportFrame::PageList, "Isotherm: Table");
  ui.Screenshot("table", frame);
  EXPECT_GT(frame->GetPageWin().verticalScrollBar()->maximum(), 8000 * 16);

  ui.Choose(CReportFrame::PageList, "Isotherm Plot");
  auto* graph = dynamic_cast<CReportGraphWin*>(frame->GetPageWin().viewport()->childAt(400, 600));
  ASSERT_TRUE(graph);
  ui.Screenshot("graph", frame);
  ui.Choose(CReportFrame::Zoom, "50%");
  EXPECT_EQ(graph->width(), kReportWidth / 2);
  EXPECT_TRUE(HasColorNear(*graph, graph->ToPixel(520, 2.892), Qt::red));

  ui.OnDialog([&] { ui.ChooseFile(HomeFile(L"kept.txt").GetPath().ToQString()); });
  ui.Press("Save As");
  EXPECT_THAT(ReadText(HomeFile(L"kept.txt")), testing::HasSubstr("\n81000\t"));

  ui.OnDialog([&] { ui.ChooseFile(HomeFile(L"kept.ecd").GetPath().ToQString()); });
  ui.Press("Save As");
  EXPECT_THAT(ReadText(HomeFile(L"kept.ecd")), testing::StartsWith("Summary\t"));

  CapturedMessages messages;
  ui.OnDialog([&] { ui.ChooseFile(HomeFile(L"000-017.SMP").GetPath().ToQString()); });
  ui.Press("Save As");
  EXPECT_EQ(messages.Count(text::NotAReportFileName), 1);
  EXPECT_FALSE(HomeFile(L"000-017.SMP").Exists());

  const QPointer alive(frame);
  ui.Press("Close");
  EXPECT_TRUE(!alive || frame->IsDestroyed());
}

TEST(ReportFrame, PrintsToTheFileThatThePrintDialogProposesInTheReportsFolder) {
  Driver ui;
  auto* frame = new CReportFrame(MakeSampleReport(10), HomeFile(L"Example Mesoporous N2.SMP"));
  ASSERT_TRUE(frame->CreateAndShow());
  ui.Show(frame);
  // Without a printer the dialog offers a file only; it proposes the report's name, not its title, which holds a path.
  QString proposed;
  ui.OnDialog([&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    proposed = dialog->printer()->outputFileName();
    EXPECT_EQ(dialog->printer()->docName(), "Example Mesoporous N2");
    dialog->accept();
  });
  ui.Press("Print");
  const CFileSpec printed = HomeFile(L"Example Mesoporous N2.pdf");
  EXPECT_EQ(proposed, printed.GetPath().ToQString());
  EXPECT_THAT(ReadText(printed), testing::StartsWith("%PDF"));
  frame->close();
}

TEST(ReportFrame, ListsEachPageByItsWholeName) {
  // Names of the pore reports of a microporous sample, the longest that a run gives.
  const QStringList names{"Summary Report", "Horvath-Kawazoe Tabular Report",
                          "BJH Adsorption Cumulative Pore Volume, from the largest pores",
                          "Kernel Pore Size Report Fitted isotherm table",
                          "Horvath-Kawazoe Differential Pore Volume Plot"};
  auto model = std::make_unique<CReportModel>();
  for (const QString& name : names) model->AddReportTypeData(CStr(name))->AddTextItem();
  Driver ui;
  auto* frame = new CReportFrame(std::move(model), HomeFile(L"000-017.SMP"));
  ASSERT_TRUE(frame->CreateAndShow());
  ui.Show(frame);
  ui.Screenshot("long page names", frame);
  auto* list = ui.Control<QListWidget>(CReportFrame::PageList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), names.size());
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int row = 0; row < list->count(); ++row) {
    SCOPED_TRACE(names[row].toStdString());
    const QRect shown = list->visualItemRect(list->item(row)) & list->viewport()->rect();
    EXPECT_GE(shown.width(), list->fontMetrics().horizontalAdvance(names[row]) + margin);
    EXPECT_LT(shown.height(), 2 * list->fontMetrics().height());
  }
}

}  // namespace
