#include <gmock/gmock.h>

#include "chemisorption_reports/ui/interactive.h"
#include "editor_owner.h"
#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "report_model/items/report_table_data.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/driver.h"
#include "texts/summary_report.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

/// A mesoporous isotherm that rises steeply near 0.7 and closes its loop at 0.45.
const std::vector<std::pair<double, double>> kMesoporous = {
    {0.05, 100}, {0.10, 110}, {0.20, 125}, {0.30, 138}, {0.40, 152}, {0.50, 170}, {0.60, 200}, {0.70, 300}, {0.80, 380},
    {0.90, 400}, {0.95, 405}, {0.90, 402}, {0.80, 395}, {0.70, 360}, {0.60, 250}, {0.50, 180}, {0.45, 165}};

class BjhInteractivePage : public GasReportSamples, public Driver {
 protected:
  ~BjhInteractivePage() override {
    window.reset();
    owner.reset();
  }

  CInteractive& Open(ReportId id, const QString& picture) {
    if (!sample) sample = MakeSample(L"Meso.SMP", kMesoporous);
    auto& type = Report<CReportType>(id);
    owner = std::make_unique<PageOwner>(&folders.manager, CFileSpec::InHome(L"page.SMP"));
    owner->type = &type;
    owner->isotherm = &Isotherm();
    owner->dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
    window = std::make_unique<CContainer>(owner.get(), false);
    EXPECT_TRUE(window->CreateAndShow());
    window->resize(1200, 800);
    Settle();
    Screenshot(picture, window.get());
    auto* page = dynamic_cast<CInteractive*>(window->GetCurrentView());
    if (!page) throw std::runtime_error("no interactive page");
    return *page;
  }

  static double From(const CInteractive& page, int pane) {
    return dynamic_cast<const CReportGraphRangeWin&>(*page.GetGraphWindow(pane)).GetFrom();
  }
  static double To(const CInteractive& page, int pane) {
    return dynamic_cast<const CReportGraphRangeWin&>(*page.GetGraphWindow(pane)).GetTo();
  }

  std::unique_ptr<CGasAdsSample> sample;
  std::unique_ptr<PageOwner> owner;
  std::unique_ptr<CContainer> window;
};

TEST_F(BjhInteractivePage, DragsTheSizeRangeOnEitherGraphIntoBothAndTheReport) {
  auto& bjh = Report<CBJHBaseReportType>(report_id::BjhAdsorption);
  EXPECT_EQ(bjh.GetInteractivePageCount(), 1);
  CInteractive& page = Open(report_id::BjhAdsorption, "bjh_interactive_page");
  auto& editor = dynamic_cast<CKQIEditor&>(*window->GetCurrentView());
  // The range of the options, 17 to 3000 Å, in the user's unit, nm.
  for (int pane : {CInteractive::TopLeft, CInteractive::BottomLeft}) {
    EXPECT_NEAR(From(page, pane), 1.7, 1e-9);
    EXPECT_NEAR(To(page, pane), 300, 1e-9);
  }
  ASSERT_NE(bjh.GetDistribution(0), nullptr);
  const double volume = bjh.GetTotalPoreVolume().GetValue();
  EXPECT_GT(volume, 0);

  // Dragged on the area graph to 2 to 10 nm: both graphs show it, and the report keeps it in Å.
  editor.SetModified(false);
  page.OnRangeChanged(CInteractive::BottomLeft, true, 10, 2);
  for (int pane : {CInteractive::TopLeft, CInteractive::BottomLeft}) {
    EXPECT_NEAR(From(page, pane), 2, 1e-9);
    EXPECT_NEAR(To(page, pane), 10, 1e-9);
  }
  EXPECT_NEAR(bjh.GetMinPoreSize().GetValue(), 20, 1e-9);
  EXPECT_NEAR(bjh.GetMaxPoreSize().GetValue(), 100, 1e-9);
  EXPECT_TRUE(editor.IsModified());
  EXPECT_LT(bjh.GetTotalPoreVolume().GetValue(), volume);  // Fewer pores lie in the narrower range.

  // Another thickness curve calculates again at once.
  const double narrower = bjh.GetTotalPoreVolume().GetValue();
  In(&editor).Press(11140);
  EXPECT_EQ(bjh.GetThicknessSelection(), Equation::eHalsey);
  EXPECT_NE(bjh.GetTotalPoreVolume().GetValue(), narrower);
}

TEST_F(BjhInteractivePage, OffersEachMethodItsOwnOptions) {
  struct Case {
    ReportId id;
    bool correction;
    bool fraction;
  };
  for (const Case& c : {Case{report_id::BjhAdsorption, true, true}, Case{report_id::BjhDesorption, true, false},
                        Case{report_id::DhAdsorption, false, false}, Case{report_id::DhDesorption, false, false}}) {
    Open(c.id, QString("bjh_interactive_page_%1").arg(c.id));
    auto& editor = dynamic_cast<CKQIEditor&>(*window->GetCurrentView());
    EXPECT_EQ(editor.HasControl(11165), c.correction) << c.id;
    EXPECT_EQ(editor.HasControl(11160) && In(&editor).IsVisible(11160), c.fraction) << c.id;
    window.reset();
    owner.reset();
  }
}

// A desorption branch that never falls empties no pore: the page gives the area of 0 and the volume, but says of the
// average width 4V/A, which is 0/0, what the summary says.
TEST_F(BjhInteractivePage, SaysThatTheAverageWidthIsNotDefinedWithoutPoreArea) {
  sample =
      MakeSample(L"Flat.SMP", {{0.1, 100}, {0.3, 150}, {0.6, 200}, {0.99, 300}, {0.9, 300}, {0.7, 300}, {0.5, 300}});
  CInteractive& page = Open(report_id::DhDesorption, "bjh_interactive_no_pore_area");
  QStringList rows;
  for (const auto& item : page.GetReportModel().GetPages().front()->GetItems()) {
    if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) AppendTableRows(*table, rows);
  }
  const std::string list = rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("Average pore width " + CStr(text::SummaryNoPoreArea).ToQString())) << list;
  EXPECT_TRUE(rows.filter("Average pore width 0").isEmpty()) << list;
}

}  // namespace
