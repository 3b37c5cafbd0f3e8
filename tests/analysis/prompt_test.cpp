#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/analysis_state_prompt.h"
#include "chemisorption_method/sample_fixture.h"
#include "eventlog_security/log/inst_log.h"
#include "instrument/config/inst_config_5917.h"
#include "samples/sample_log.h"
#include "support/captured_messages.h"
#include "support/driver.h"

namespace {

using Prompt = CAnalysisStatePromptBase;

class OperationPrompt : public SampleFiles, public CAnalysisStateInterface {
 protected:
  void Cancel() override { ++requests; }
  void Resume() override { ++requests; }
  bool IsOperationAllowed(EAnalysisOperation, int) const override { return !ended; }

  /// Puts a running sample on the first port, and confirms the operation.
  void Confirm(EAnalysisOperation operation, int ports, const std::function<void()>& look) {
    table = std::make_shared<COrdaneAnalysisSamplesData>(ports);
    table->SetPortSample(0, sample);
    table->SetPortRunState(0, EPortActivity::Running);
    ui.OnDialog([&] {
      look();
      ui.Press("OK");
    });
    EXPECT_TRUE(Prompt(nullptr, operation, L"Really?", MakeFileLog(CreateInstConfig5917(1)), *this, table, L"Over.")
                    .RunModal());
  }

  Driver ui;
  std::shared_ptr<COrdaneSample> sample = Open();
  std::shared_ptr<CAnalysisSamplesData> table;
  int requests = 0;
  bool ended = false;
};

TEST_F(OperationPrompt, WithOnePortOnlyAsks) {
  Confirm(EAnalysisOperation::Cancel, 1, [&] { EXPECT_EQ(ui.Text(Prompt::Question), "Really?"); });
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(table->IsPortMarked(0));
  EXPECT_EQ(sample->GetSampleLog()->GetEntryCount(), 1);
}

TEST_F(OperationPrompt, AnsweredAfterTheRunHasEndedSendsNothingAndSaysSo) {
  test::CapturedMessages messages;
  ended = true;
  Confirm(EAnalysisOperation::Cancel, 1, [] {});
  EXPECT_EQ(requests, 0);
  EXPECT_FALSE(table->IsPortMarked(0));
  EXPECT_EQ(sample->GetSampleLog()->GetEntryCount(), 0);
  EXPECT_EQ(messages.Shown(), std::vector<CStr>{L"Over."});
}

TEST_F(OperationPrompt, SendsAndLogsNothingWithoutAPortThatItFits) {
  test::CapturedMessages messages;
  Confirm(EAnalysisOperation::Resume, 4, [&] {
    EXPECT_FALSE(ui.IsEnabled(Prompt::FirstPort));
    EXPECT_FALSE(ui.IsVisible(Prompt::FirstPort + 4));
  });
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(sample->GetSampleLog()->GetEntryCount(), 0);
  EXPECT_TRUE(messages.Shown().empty());  // No port was asked for.
}

}  // namespace
