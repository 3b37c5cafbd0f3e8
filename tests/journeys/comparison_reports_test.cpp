#include <gmock/gmock.h>

#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/ui/alphas_editor.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "shell/main_frame.h"
#include "support/environment.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "texts/thickness_curves.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// The comparison plots of the shipped examples: each is read against the shipped alpha-S curve and against the other
// example, on its pages and on the alpha-S page of its window.

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ComparisonReports : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1500, 900);
  }

  static CGasAdsSample& Shown() { return dynamic_cast<CGasAdsSample&>(*MainFrame().FindActiveChild()->GetSubset()); }
  static CAlphaSReportType& AlphaS() {
    return dynamic_cast<CAlphaSReportType&>(
        *Shown().GetReportOptions()->GetReportList().FindReportType(report_id::AlphaS));
  }
};

TEST_F(ComparisonReports, BothExamplesGiveAlphaSAndFRatioPages) {
  for (const wchar_t* example : {L"Example Mesoporous N2.SMP", L"Example Microporous N2.SMP"}) {
    SCOPED_TRACE(CStr(example).ToUtf8());
    OpenFile(test::HomeFile(CStr(L"samples/") + example));
    CReportModel model;
    Shown().GenerateReports(model);
    const std::vector<std::string> pages = test::PageNames(model);
    EXPECT_THAT(pages,
                IsSupersetOf({"Alpha-S Report", "Alpha-S Plot", "f-Ratio Method Report", "f-Ratio Method Plot"}));
    EXPECT_THAT(pages, Not(Contains("Alpha-S Error Report")));
    EXPECT_THAT(pages, Not(Contains("f-Ratio Method Error Report")));
    const QStringList results = test::PageRows(model, "Alpha-S Report");
    EXPECT_EQ(results.filter("Alpha-S surface area:").size(), 1) << results.join('\n').toStdString();
    // The summary gives the page's figure: for the mesoporous example 4.3526 × 170.4669 / 1.6420 = 451.87 m²/g.
    const QStringList summary = test::PageRows(model, "Summary Report");
    const QStringList area = summary.filter("Alpha-S surface area:");
    ASSERT_EQ(area.size(), 1) << summary.join('\n').toStdString();
    EXPECT_TRUE(results.contains(area.front())) << area.front().toStdString();
    if (CStr(example) == L"Example Mesoporous N2.SMP") {
      EXPECT_TRUE(area.front().startsWith("Alpha-S surface area: 451.87")) << area.front().toStdString();
    }
  }
}

TEST_F(ComparisonReports, AnOlderCurveWithoutTheReferencesQuantitySaysWhyThereIsNoArea) {
  // A curve file of before, with its area and points and no quantity at 0.4, loaded on the alpha-S page.
  const CFileSpec older = test::HomeFile(L"older reference.ALS");
  test::WriteFile(older, "Area=4.3526\n0.100000000\t0.6500\n0.400000000\t1.0000\n0.900000000\t1.9000\n");
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  Choose(ContainerBar::ModeSelector, "Alpha-S Method");
  auto* page = dynamic_cast<CInteractiveReport*>(MainFrame().FindActiveChild()->GetCurrentView());
  ASSERT_NE(page, nullptr);
  Screenshot("alphas_page_of_example_with_its_area", &MainFrame());
  OnDialog([&] { ChooseFile(older.GetPath().ToQString()); });
  Press(CAlphaSEditor::LoadCurve);
  EXPECT_EQ(AlphaS().GetReferenceQuantity(), 0);
  EXPECT_FALSE(AlphaS().GetSurfaceArea());
  const QStringList results = test::PageRows(*page->GetReportModel().GetPages().front());
  EXPECT_EQ(results.filter(QRegularExpression("^Alpha-S surface area: Not known: .*0\\.4")).size(), 1)
      << results.join('\n').toStdString();
  Screenshot("alphas_page_with_an_older_curve", &MainFrame());

  // An empty file is refused by name, and the curve stays.
  const CFileSpec empty = test::HomeFile(L"empty.ALS");
  test::WriteFile(empty, "");
  OnDialog([&] { ChooseFile(empty.GetPath().ToQString()); });
  OnMessage(text::CurveFileTooFewPoints);
  Press(CAlphaSEditor::LoadCurve);
  EXPECT_EQ(AlphaS().referenceCurve.GetCount(), 3);
  EXPECT_THAT(AlphaS().referenceName.ToUtf8(), testing::EndsWith("older reference.ALS"));
  CReportModel model;
  Shown().GenerateReports(model);
  const QStringList summary = test::PageRows(model, "Summary Report").filter("Alpha-S surface area:");
  ASSERT_EQ(summary.size(), 1);
  EXPECT_TRUE(summary.front().startsWith("Alpha-S surface area: Not known")) << summary.front().toStdString();
}

TEST_F(ComparisonReports, TheAlphaSPageLoadsTheShippedCurveAndFollowsTheDrag) {
  OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP"));
  CContainer& window = *MainFrame().FindActiveChild();
  ASSERT_TRUE(Items(ContainerBar::ModeSelector).contains("Alpha-S Method"));
  Choose(ContainerBar::ModeSelector, "Alpha-S Method");
  auto* page = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(page, nullptr);
  Screenshot("alphas_interactive_page_of_example", &MainFrame());

  // The curve that Load finds in the reference folder, as it was shipped.
  AlphaS().referenceCurve.RemoveAll();
  AlphaS().referenceName.Empty();
  OnDialog([&] { ChooseFile("Synthetic BET C=100 nitrogen reference.ALS"); });
  Press(CAlphaSEditor::LoadCurve);
  // Shown as its path, shortened to 54 characters.
  EXPECT_THAT(AlphaS().referenceName.ToUtf8(), testing::EndsWith("/Synthetic BET C=100 nitrogen reference.ALS"));
  EXPECT_EQ(AlphaS().GetReferenceArea(), 4.3526);
  EXPECT_GT(AlphaS().referenceCurve.GetCount(), 20);
  const int fitted = page->GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount();
  EXPECT_GT(fitted, 2);

  page->OnRangeChanged(CInteractive::TopLeft, true, 0.5, 0.8);
  EXPECT_EQ(AlphaS().upperLimit.GetValue(), 0.8);
  EXPECT_LT(page->GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), fitted);
  EXPECT_TRUE(window.IsModified());
}

}  // namespace
