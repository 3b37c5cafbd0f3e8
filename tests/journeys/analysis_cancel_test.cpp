#include <QWidget>
#include <string>
#include <vector>

#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/report_frame.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "texts/analysis.h"
#include "ui_framework/files/file_status.h"

// A port cancelled before it has measured anything.

namespace {

class CancelledAnalysis : public AnalysisJourney {};

TEST_F(CancelledAnalysis, APortCancelledInItsEvacuationIsListedCancelledAndMakesNoReport) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Assign(1, L"b");
  OnDialog([&] {
    SetChecked(destination_control::kReport.onSwitch, true);
    Press("OK");
  });
  Window().Press(CAnalysisSelectSamplesView::kReportButton);
  StartRun();
  ASSERT_TRUE(RunUntil([] { return CountLogged(L"a", text::LogAnalysisStarted) == 1; }));
  ASSERT_EQ(CountPoints(L"a"), 0);
  Operate("Cancel", {0});
  ASSERT_TRUE(RunToEnd());

  const auto sample = ReadSample(L"a");
  EXPECT_EQ(sample->GetCollectedData().GetTotalPointCount(), 0);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Cancelled);
  EXPECT_EQ(GetStatusText(sample->GetTypeWord()), L"Cancelled") << "as File > List Files shows it";
  EXPECT_FALSE(sample->GetEndText().IsEmpty());
  EXPECT_EQ(CountLogged(L"a", text::LogAnalysisAborted), 1);
  EXPECT_EQ(ReadSample(L"b")->GetTypeWord(), sample_status::Complete);
  // Only the port that measured has its reports made; the frames of the analysis window itself have no title.
  std::vector<std::string> reports;
  for (const CReportFrame* report : MainFrame().findChildren<CReportFrame*>())
    if (const CStr& title = report->GetModel().GetTitle(); !title.IsEmpty()) reports.push_back(title.ToUtf8());
  EXPECT_THAT(reports, testing::ElementsAre(testing::EndsWith("b.SMP")));
}

}  // namespace
