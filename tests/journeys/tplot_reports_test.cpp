#include <gmock/gmock.h>

#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/tplot/ui/tplot_editor.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_views/output/report_file.h"
#include "shell/main_frame.h"
#include "support/environment.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// The t-plot of the shipped examples: its pages, printed, and its interactive page in the sample's window.

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class TPlotJourney : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1500, 900);
  }

  static CGasAdsSample& Shown() { return dynamic_cast<CGasAdsSample&>(*MainFrame().FindActiveChild()->GetSubset()); }
  static CTPlotReportType& TPlot() {
    return dynamic_cast<CTPlotReportType&>(
        *Shown().GetReportOptions()->GetReportList().FindReportType(report_id::TPlot));
  }
};

TEST_F(TPlotJourney, BothExamplesGiveTheirTPlotPagesAndPrintThem) {
  for (const auto& [example, pdf] : {std::pair{L"Example Mesoporous N2.SMP", L"tplot_mesoporous"},
                                     std::pair{L"Example Microporous N2.SMP", L"tplot_microporous"}}) {
    SCOPED_TRACE(CStr(example).ToUtf8());
    OpenFile(test::HomeFile(CStr(L"samples/") + example));
    CReportModel model;
    Shown().GenerateReports(model);
    const std::vector<std::string> pages = test::PageNames(model);
    EXPECT_THAT(pages, IsSupersetOf({"t-Plot Report", "t-Plot Plot"}));
    EXPECT_THAT(pages, Not(Contains("t-Plot Error Report")));
    const QStringList results = test::PageRows(model, "t-Plot Report");
    EXPECT_EQ(results.filter("External surface area:").size(), 1) << results.join('\n').toStdString();
    // Both examples were made with a film outside the pores, so the external area is positive.
    EXPECT_GT(TPlot().GetExternalSurfaceArea(), 0);
    const char* folder = std::getenv("TARVEX_SCREENSHOTS");
    const CFileSpec file = folder ? CFileSpec(CStr::FromUtf8(folder) + L"/" + pdf + L".pdf")
                                  : test::HomeFile(CStr(L"reports/") + pdf + L".pdf");
    EXPECT_TRUE(SaveReport(model, file));
    EXPECT_TRUE(file.Exists());
    Menu({"File", "Close All"});
  }
}

TEST_F(TPlotJourney, TheInteractivePageFollowsTheDragAndTheCurve) {
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  CContainer& window = *MainFrame().FindActiveChild();
  ASSERT_TRUE(Items(ContainerBar::ModeSelector).contains("t-Plot"));
  Choose(ContainerBar::ModeSelector, "t-Plot");
  auto* page = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(page, nullptr);
  Screenshot("tplot_interactive_page_of_example", &MainFrame());
  const int fitted = TPlot().GetResult(0).plot.fitted;
  EXPECT_GT(fitted, 2);

  // The window shows nm.
  page->OnRangeChanged(CInteractive::TopLeft, true, 0.4, 0.9);
  EXPECT_NEAR(TPlot().lowerThickness, 4.0, 1e-12);
  EXPECT_NEAR(TPlot().upperThickness, 9.0, 1e-12);
  EXPECT_TRUE(window.IsModified());
  const double area = TPlot().GetExternalSurfaceArea();
  Press(CTPlotEditor::FirstEquation);  // Halsey.
  EXPECT_EQ(TPlot().thickness.selection, Equation::eHalsey);
  EXPECT_NE(TPlot().GetExternalSurfaceArea(), area);
}

}  // namespace
