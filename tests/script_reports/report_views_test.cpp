#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "report_fixture.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_type_data.h"
#include "samples/sample_log.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_reports/ui/item_views.h"
#include "script_reports/ui/scr_rpt_view.h"
#include "support/driver.h"
#include "ui_framework/fields/list_box_field.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

using test::Row;

/// A window with a pane, as a result pane of a running test holds a report.
class ItemViews : public test::ReportTest {
 protected:
  ItemViews() {
    window.resize(700, 500);
    pane = new QWidget(&window);
    pane->setGeometry(0, 0, 700, 500);
    Driver::Show(&window);
    AddBlock(L"Store", {0, 5});
    report.recording = L"Store";
    report.InsertItem(std::make_unique<CScrRptTable>(test::kDegas), 0);
    report.InsertItem(std::make_unique<CScrRptGraph>(test::kDegas), 1);
    auto one = std::make_unique<CScrRpt1DStat>(test::kDegas);
    one->stats.SetShown(CScrRpt1DStat::Maximum, true);
    report.InsertItem(std::move(one), 2);
  }

  /// The text of a view whose page holds one.
  static std::string ShownText(CScrItemView* view) {
    auto* base = dynamic_cast<CScrItemViewBase*>(view);
    if (!base) return {};
    const auto& items = base->GetModel().GetPages().front()->GetItems();
    const auto* text = dynamic_cast<const CReportTextData*>(items.front().get());
    return text ? text->GetText().ToUtf8() : std::string();
  }

  /// The rows that the page of a tabular view holds.
  static std::vector<std::string> ShownRows(CScrItemView* view) {
    auto* base = dynamic_cast<CScrItemViewBase*>(view);
    const auto& items = base->GetModel().GetPages().front()->GetItems();
    return test::ListRows(items.front().get());
  }

  Driver ui;
  QWidget window;
  QWidget* pane;
  CScrRptData report{test::kDegas};
  CKQListBoxField list{1};
};

TEST_F(ItemViews, SelectorListsTheItemsAndShowsTheChosenOneAsRowsArrive) {
  const std::unique_ptr<CScrRptView> selector(report.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  ASSERT_TRUE(selector->HasItemList());
  EXPECT_EQ(selector->FillItemList(list, 0), 3);
  auto* view = dynamic_cast<CScrRptDataView*>(selector.get());
  selector->ShowItem(list, pane);
  // Until the first rows the pane says that there are none, as the report does, in place of the items.
  auto* notice = dynamic_cast<CScrItemViewBase*>(view->GetItemView());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(ShownText(notice), "The recording holds no data: Store");  // While the run goes on, no fault yet.
  ASSERT_NE(notice->GetReportWindow(), nullptr);
  EXPECT_EQ(notice->GetReportWindow()->geometry(), pane->rect());
  Driver::Screenshot("script-empty-recording-view", &window);

  Record(L"Store", {{0, {1, 2}}, {1000, {3, 4}}});
  ASSERT_NE(view->GetItemView(), nullptr);
  auto* table = dynamic_cast<CScrRptTableView*>(view->GetItemView());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->GetReportWindow(), nullptr);
  EXPECT_EQ(table->GetReportWindow()->geometry(), pane->rect());
  EXPECT_EQ(ShownRows(table).size(), 2U);
  Record(L"Store", {{0, {1, 2}}, {1000, {3, 4}}, {2000, {5, 6}}});  // The unit sends the block again, longer.
  EXPECT_EQ(ShownRows(table).size(), 3U);
  Driver::Screenshot("script-table-view", &window);

  list.SetCurSel(2, false);
  selector->ShowItem(list, pane);  // The table's view stops following.
  EXPECT_EQ(table->GetReportWindow(), nullptr);
  CScrItemView* stats = view->GetItemView();
  EXPECT_THAT(ShownRows(stats), testing::ElementsAre(" |Pressure", "Maximum:|   5.0000 mmHg"));
  Record(L"Store", {{0, {1, 2}}, {1000, {3, 4}}, {2000, {5, 6}}, {3000, {8, 6}}});
  EXPECT_THAT(ShownRows(stats), testing::ElementsAre(" |Pressure", "Maximum:|   8.0000 mmHg"));
  Driver::Screenshot("script-statistics-view", &window);

  list.SetCurSel(1, false);
  selector->ShowItem(list, pane);
  auto* graph = dynamic_cast<CScrRptGraphView*>(view->GetItemView());
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetGraph().GetCurve(0)->GetYDataSet()->GetDoubles().size(), 4U);
  Driver::Screenshot("script-graph-view", &window);
  selector->ReleaseItemView();
  Record(L"Store", {{0, {1, 2}}, {1000, {3, 4}}, {2000, {5, 6}}, {3000, {8, 6}}, {4000, {9, 6}}});
  EXPECT_EQ(graph->GetGraph().GetCurve(0)->GetYDataSet()->GetDoubles().size(), 4U);  // Released: it keeps still.
  const QPointer<QWidget> released(graph);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(released.isNull());  // And it goes, with its model.
}

TEST_F(ItemViews, LogViewFollowsTheSampleLog) {
  CSampleLog log(nullptr);
  CScrRptLog report(test::kDegas);
  const std::unique_ptr<CScrRptView> selector(report.CreateSelectorView(&window, QRect(), nullptr, nullptr, &log));
  EXPECT_EQ(selector->FillItemList(list, 0), 1);
  selector->ShowItem(list, pane);
  auto* view = dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView();
  log.AddEntry(L"Evacuating");
  log.AddEntry(L"Holding");
  EXPECT_EQ(ShownRows(view).size(), 2U);
  Driver::Screenshot("script-log-view", &window);
  selector->ReleaseItemView();
  log.AddEntry(L"Done");
  EXPECT_EQ(ShownRows(view).size(), 2U);
}

TEST_F(ItemViews, SummaryShowsItsResultAsDataArrives) {
  CScrRptSummary summary(test::kDegas);
  summary.Variables().push_back(std::make_unique<CScrRptSummaryVar>(test::kDegas, &summary, nullptr));
  summary.Variables().back()->recording = L"Store";
  summary.Variables().back()->name = L"A";
  summary.SubReports().push_back(std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr));
  summary.SubReports().back()->formula = L"A";
  summary.SubReports().back()->digits = 1;
  const std::unique_ptr<CScrRptView> selector(summary.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  EXPECT_EQ(selector->FillItemList(list, 0), 1);
  selector->ShowItem(list, pane);
  CScrItemView* view = dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView();
  ASSERT_NE(view, nullptr);
  // Until the recording holds rows the result says why it has none, as the printed report does.
  EXPECT_THAT(ShownRows(view), testing::Contains(testing::HasSubstr("The recording holds no data")));
  Record(L"Store", {{0, {1, 2}}, {1000, {3, 4}}});
  EXPECT_THAT(ShownRows(view), testing::Contains("Sub Report:|Result = 2.0"));
  Driver::Screenshot("script-summary-view", &window);
}

}  // namespace

namespace {

TEST_F(ItemViews, SummaryOverARecordingThatNoStepMakesShowsTheError) {
  CScrRptSummary summary(test::kDegas);
  summary.Variables().push_back(std::make_unique<CScrRptSummaryVar>(test::kDegas, &summary, nullptr));
  summary.Variables().back()->name = L"S";  // Of "Continuous", which this script does not record.
  summary.SubReports().push_back(std::make_unique<CScrSummarySubRpt>(test::kDegas, &summary, nullptr));
  summary.SubReports().back()->name = L"Slope check";
  summary.SubReports().back()->formula = L"S*60";
  summary.SubReports().back()->limitOn[1][0] = true;
  CScrRecordBlockList none{test::kDegas};
  const std::unique_ptr<CScrRptView> selector(summary.CreateSelectorView(&window, QRect(), &none, &Data(), nullptr));
  EXPECT_EQ(selector->FillItemList(list, 0), 1);
  selector->ShowItem(list, pane);
  CScrItemView* view = dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(ShownRows(view), testing::ElementsAre("Slope check:|Error: There is no such recording: Continuous\n"));
  Driver::Screenshot("script-summary-without-recording", &window);
}

TEST_F(ItemViews, TableKeepsItsColumnsUnderTheirHeadings) {
  AddBlock(L"Three", {0, 5, 6});
  CScrRptData three(test::kDegas);
  three.recording = L"Three";
  auto table = std::make_unique<CScrRptTable>(test::kDegas);
  table->columns[1] = 6;  // First the third column of the recording, then (slot 6) the second.
  three.InsertItem(std::move(table), 0);
  const std::unique_ptr<CScrRptView> selector(three.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  selector->FillItemList(list, 0);
  selector->ShowItem(list, pane);
  // Entries of two values, where the block names three columns: the view, made with the first entries, shows what
  // the report shows, each value under its own heading and no column that the entries do not hold.
  Record(L"Three", {{0, {1, 2}}});
  CScrItemView* view = dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView();
  EXPECT_THAT(ShownRows(view), testing::ElementsAre("0:00:00.00| 2.00"));
  CReportModel printed;
  const auto* rows = dynamic_cast<const CReportTableData*>(
      three.GetItem(0).AddToReport(printed.AddReportTypeData(L"p"), printed, nullptr, blocks.Find(L"Three"),
                                   &Data().GetTable(blocks.IndexOf(L"Three")), nullptr, false, L""));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(test::ListRows(rows), ShownRows(view));
  const auto* shown = dynamic_cast<const CReportTableData*>(
      dynamic_cast<CScrItemViewBase*>(view)->GetModel().GetPages().front()->GetItems().front().get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetVisibleColumns()[1]->title, rows->GetVisibleColumns()[1]->title);
}

}  // namespace

namespace {

TEST_F(ItemViews, HistogramCountsEveryEntryAgainAsRowsArrive) {
  CScrRptData counted(test::kDegas);
  counted.recording = L"Store";
  auto histogram = std::make_unique<CScrRptHistogram>(test::kDegas);
  histogram->maximum = 10;
  histogram->bins = 10;
  counted.InsertItem(std::move(histogram), 0);
  const std::unique_ptr<CScrRptView> selector(counted.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  selector->FillItemList(list, 0);
  selector->ShowItem(list, pane);
  Record(L"Store", {{0, {1.5F, 0}}, {1000, {2.5F, 0}}});
  auto* view = dynamic_cast<CScrRptGraphView*>(dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView());
  ASSERT_NE(view, nullptr);
  Record(L"Store", {{0, {1.5F, 0}}, {1000, {2.5F, 0}}, {2000, {2.7F, 0}}, {3000, {9.5F, 0}}});
  EXPECT_THAT(view->GetGraph().GetCurve(0)->GetYDataSet()->GetDoubles(),
              testing::ElementsAre(0, 1, 2, 0, 0, 0, 0, 0, 0, 1));
  Driver::Screenshot("script-histogram-view", &window);
}

}  // namespace

namespace {

TEST_F(ItemViews, ARecordingThatNoStepMakesIsSaidInPlaceOfTheItems) {
  report.recording = L"Gone";
  const std::unique_ptr<CScrRptView> selector(report.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  EXPECT_EQ(selector->FillItemList(list, 0), 3);
  selector->ShowItem(list, pane);
  CScrItemView* view = dynamic_cast<CScrRptDataView*>(selector.get())->GetItemView();
  EXPECT_EQ(ShownText(view), "Error: There is no such recording: Gone");
  Driver::Screenshot("script-missing-recording-view", &window);
}

TEST_F(ItemViews, AChangeOfTheUsersUnitsReachesTheShownEntry) {
  std::vector<SScrRecordItem> items = test::ReportItems();
  items[0].unitKind = GasPressure_T::kId;
  GetScrStepLibrary(test::kDegas).SetRecordItems(items);
  Record(L"Store", {{0, {760, 20}}, {1000, {380, 30}}});
  const std::unique_ptr<CScrRptView> selector(report.CreateSelectorView(&window, QRect(), &blocks, &Data(), nullptr));
  selector->FillItemList(list, 0);
  auto* view = dynamic_cast<CScrRptDataView*>(selector.get());
  list.SetCurSel(2, false);
  selector->ShowItem(list, pane);
  EXPECT_THAT(ShownRows(view->GetItemView()), testing::ElementsAre(" |Pressure", "Maximum:| 760.0000 mmHg"));
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().NotifyUnitsChanged();
  // 760 mmHg is 101.325 kPa.
  EXPECT_THAT(ShownRows(view->GetItemView()), testing::ElementsAre(" |Pressure", "Maximum:| 101.3250 kPa"));
  list.SetCurSel(0, false);
  selector->ShowItem(list, pane);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
  GetBaseUnits().NotifyUnitsChanged();
  auto* table = dynamic_cast<CReportTableData*>(
      dynamic_cast<CScrItemViewBase*>(view->GetItemView())->GetModel().GetPages().front()->GetItems().front().get());
  ASSERT_NE(table, nullptr);
  EXPECT_THAT(table->GetVisibleColumns()[1]->title.ToUtf8(), testing::HasSubstr("(mmHg)"));
  EXPECT_EQ(table->GetVisibleColumns()[1]->GetCellText(0).ToUtf8(), " 760.0000");
}

}  // namespace
