#include <gtest/gtest.h>

#include <vector>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "script_tests/anl_script.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/stop_steps.h"
#include "script_tests/ui/service/service_test_states.h"
#include "support/environment.h"
#include "test_library.h"

namespace {

TEST(ServiceTestStatus, ShowsTheShareOfTheStepsDone) {
  struct Case {
    std::uint16_t index;
    std::uint16_t count;
    int percent;
  };
  const Case cases[] = {{3, 8, 37}, {5, CScrWndStatus::kUnknownCount, 0}, {0, 0, 0}, {7, 8, 87}, {1, 3, 33}};
  for (const Case& c : cases) EXPECT_EQ(StepPercent(c.index, c.count), c.percent) << c.index << "/" << c.count;
}

/// A strip over a script of eight steps, the first of which takes 30 s; the others have no duration.
class ServiceTestStrip : public testing::Test {
 protected:
  ServiceTestStrip() {
    for (int step = 0; step < 8; ++step) {
      auto prompt = std::make_unique<test::TestPromptStep>(0, step == 0 ? 30 : -1, 0);
      EXPECT_EQ(script.InsertStep(std::move(prompt), script.GetStepCount()), nullptr);
    }
  }

  /// What the unit reports: its state, the number of steps it was sent with, and the step.
  void Report(EScriptState state, int count, std::uint16_t step) {
    status.OnValue4(state);
    status.OnScriptValue(count);
    status.OnPair6({step, step});
    status.OnStateDone();
  }
  std::wstring Shown() const { return status.GetProgressText().Str() + L" | " + status.GetValue(1).Str(); }

  test::ScriptLibrary library;
  CScrAnlScript script{static_cast<int>(EScriptKind::Degas)};
  CScrWndStatus status{nullptr};
};

TEST_F(ServiceTestStrip, CountsTheStepsAndTheTimeOfATimedOne) {
  status.OnScriptText(L"copy.DAV-529", &script);
  EXPECT_EQ(status.GetValue(0), L"copy.DAV-529");
  Report(EScriptState::Running, CScrWndStatus::kUnknownCount, 5);
  EXPECT_EQ(Shown(), L"0% of Steps Complete | 6. Prompt");

  Report(EScriptState::Running, 8, 0);
  EXPECT_EQ(Shown(), L"0% of Steps Complete | 1. 0 of 30 seconds");
  test::Clock().Advance(10'000);
  EXPECT_EQ(status.GetValue(1), L"1. 10 of 30 seconds");
  // Suspended, the step's clock stands and the bar turns red. Each state message ends with `OnStateDone`.
  status.OnFlag5(true);
  status.OnStateDone();
  EXPECT_TRUE(status.IsPaused());
  test::Clock().Advance(20'000);
  EXPECT_EQ(status.GetValue(1), L"1. 10 of 30 seconds");
  status.OnFlag5(false);
  status.OnStateDone();
  test::Clock().Advance(15'000);
  EXPECT_EQ(status.GetValue(1), L"1. 25 of 30 seconds");
  test::Clock().Advance(60'000);
  EXPECT_EQ(status.GetValue(1), L"1. 30 of 30 seconds");

  Report(EScriptState::Running, 8, 3);
  EXPECT_EQ(Shown(), L"37% of Steps Complete | 4. Prompt");
  EXPECT_EQ(status.GetPercent(), 37);
}

TEST_F(ServiceTestStrip, SaysWhenAllStepsAreDoneUntilTheNextRun) {
  status.OnScriptText(L"copy.DAV-529", &script);
  Report(EScriptState::Running, 8, 8);
  EXPECT_EQ(Shown(), L"100% of Steps Complete | ");
  EXPECT_EQ(status.GetRunState(), CScrWndStatus::ERunState::Complete);
  // A unit that ends at its last step, and the run that then lets go of its script.
  status.OnScriptText(L"copy.DAV-529", &script);
  Report(EScriptState::Running, 8, 7);
  EXPECT_EQ(status.GetPercent(), 87);
  Report(EScriptState::Finished, 8, 7);
  EXPECT_EQ(Shown(), L"100% of Steps Complete | ");
  status.OnScriptText({}, nullptr);
  Report(EScriptState::Idle, 8, 0);
  EXPECT_EQ(Shown(), L"100% of Steps Complete | ");
  EXPECT_EQ(status.GetValue(0), L"copy.DAV-529");

  // The next run starts from nothing, and one that is cancelled does not read as done: it says that it is being
  // cancelled, through a timed step too, and once the unit has let go of it, how far it went.
  status.OnScriptText(L"copy.DAV-529", &script);
  EXPECT_EQ(Shown(), L" | ");
  Report(EScriptState::Running, 8, 2);
  Report(EScriptState::Cancelled, 8, 2);
  EXPECT_EQ(Shown(),
            L"Cancelling at 25% of Steps Complete | Cancelling the test: the unit ends it at its present step.");
  EXPECT_EQ(status.GetPercent(), 25);
  status.OnScriptText({}, nullptr);
  Report(EScriptState::Idle, 8, 0);
  EXPECT_EQ(Shown(), L"Cancelled at 25% of Steps Complete | ");
  status.OnScriptText(L"copy.DAV-529", &script);
  EXPECT_EQ(Shown(), L" | ");

  Report(EScriptState::Running, 8, 0);
  Report(EScriptState::Cancelled, 8, 0);
  test::Clock().Advance(5'000);
  EXPECT_EQ(Shown(),
            L"Cancelling at 0% of Steps Complete | Cancelling the test: the unit ends it at its present step.");
}

TEST(ServiceTestStatus, MovesOnWithEachPassOfARepeatBlock) {
  test::ScriptLibrary library;
  // A prompt; three times: a 10 s prompt and a prompt; a last prompt. The unit runs 1 + 1 + 3 x 3 + 1 = 12 steps.
  CScrAnlScript script{static_cast<int>(EScriptKind::Degas)};
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(std::make_unique<test::TestPromptStep>());
  steps.push_back(std::make_unique<test::TestRepeatStart>(3));
  steps.push_back(std::make_unique<test::TestPromptStep>(0, 10));
  steps.push_back(std::make_unique<test::TestPromptStep>());
  steps.push_back(NewScrAnlRepeatStop(test::RepeatStop));
  steps.push_back(std::make_unique<test::TestPromptStep>());
  for (auto& step : steps) ASSERT_EQ(script.InsertStep(std::move(step), script.GetStepCount()), nullptr);
  EXPECT_EQ(StepsRun(script, 0, 6), 12U);

  CScrWndStatus status{nullptr};
  status.OnScriptText(L"loop.DAV-529", &script);
  const auto report = [&](std::uint16_t step) {
    status.OnValue4(EScriptState::Running);
    status.OnScriptValue(6);
    status.OnPair6({step, step});
    status.OnStateDone();
    return status.GetPercent();
  };
  // The share is the place in the run of 12 steps: the timed step of the three passes stands at 2, 5 and 8 of 12.
  std::vector<int> shown;
  for (const std::uint16_t step : {0, 1, 2, 3, 4, 2, 2, 3, 4, 2, 4, 5}) shown.push_back(report(step));
  // The unit may tell the same step twice, or skip one between two state messages.
  EXPECT_EQ(shown, (std::vector<int>{0, 8, 16, 25, 33, 41, 41, 50, 58, 66, 83, 91}));
  EXPECT_EQ(status.GetProgressText(), L"91% of Steps Complete");

  // A next run starts with the first pass; a block entered anew does too.
  status.OnScriptText(L"loop.DAV-529", &script);
  EXPECT_EQ(report(2), 16);
}

TEST_F(ServiceTestStrip, NamesTheStepLineInServiceModeAlone) {
  ClearOption(EOption::ServiceMode);
  EXPECT_EQ(status.GetLabel(0), L"File:");
  EXPECT_EQ(status.GetLabel(1), L"");
  SetOption(EOption::ServiceMode);
  EXPECT_EQ(status.GetLabel(1), L"Step:");
  EXPECT_EQ(status.GetLabel(2), L"");
}

TEST(ServiceTestResults, KeepTheUpperPanesShareWithinItsBounds) {
  using View = CServiceTestAnalysisStateView;
  EXPECT_EQ(View::ReadBodyPosition(), 0.5);  // Nothing stored.
  struct Case {
    double share;
    const wchar_t* stored;
  };
  const Case cases[] = {{0.02, L"0.100000"}, {0.97, L"0.900000"}, {0.25, L"0.250000"}, {1.0 / 3, L"0.333333"}};
  for (const Case& c : cases) {
    View::WriteBodyPosition(c.share);
    EXPECT_EQ(ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos"), c.stored);
  }
  for (const auto* text : {L"0.05", L"2", L"none"}) {
    WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", text);
    const double share = View::ReadBodyPosition();
    EXPECT_TRUE(share >= 0.1 && share <= 0.9) << share;
  }
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", L"0.05");
  EXPECT_EQ(View::ReadBodyPosition(), 0.1);
}

}  // namespace
