#include <gtest/gtest.h>

#include "degas/script/script_dsg.h"
#include "degas/simulator/demo_physical_529.h"
#include "degas/steps/dsg_step_library.h"
#include "degas/steps/outgas_step.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/wait_step.h"
#include "link/channels/scr_comm_transport.h"
#include "link/layers/comm_data_link.h"
#include "link/records/record_block.h"
#include "script_tests/anl_script.h"
#include "script_tests/step_library.h"
#include "support/environment.h"
#include "support/manual_clock.h"

namespace {

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

/// Degas scripts, compiled from their steps, on the script channel of a demo unit.
struct DegasScriptPlayback : testing::Test {
  DegasScriptPlayback() { RegisterDegasStepLibrary(); }
  ~DegasScriptPlayback() override {
    ReleaseScriptStepTables();
    GetScrStepLibrary(kDegas).SetRecordItems({});
  }

  template <class Step>
  Step& Add(std::uint16_t type) {
    auto step = GetScrStepLibrary(kDegas).CreateStep(type);
    auto& added = static_cast<Step&>(*step);
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), script.GetStepCount());
    return added;
  }
  /// A store step of these channels.
  void AddStore(std::initializer_list<int> channels) {
    auto step = std::make_unique<CScrDSGStoreRecording>();
    std::array<bool, 20> flags{};
    for (const int channel : channels) flags[channel] = true;
    step->Data().SetSelection(L"Store", flags);
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), script.GetStepCount());
  }
  /// A start-recording step of "Continuous" with these channels, every `seconds`.
  void AddRecordStart(std::initializer_list<int> channels, double seconds) {
    auto step = std::make_unique<CScrDSGRecordStart>();
    std::array<bool, CScrDSGRecordStart::kChannels> flags{};
    for (const int channel : channels) flags[channel] = true;
    step->Data().SetSelection(L"Continuous", flags);
    step->interval = seconds;
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), script.GetStepCount());
  }
  void Run() {
    CScrScriptDSG commands(2048);
    script.BuildCommands(commands);
    ASSERT_FALSE(commands.HasOverflowed());
    scripts.RunScript(script.GetStepCount(), commands);
    test::RunPostedCalls();
  }
  bool Reaches(EScriptState state, int seconds = 60) {
    return test::Clock().AdvanceUntil([&] { return scripts.GetValue4() == state; }, std::chrono::seconds(seconds));
  }
  CRecordBlock Block(std::uint16_t stream) {
    struct Sink final : CScrDataNotify {
      using CScrDataNotify::CScrDataNotify;
      void OnBlock(const CRecordBlock& received) override { block = received; }
      CRecordBlock block;
    } sink(&scripts);
    scripts.ReqBlock(stream, 0, sink);
    test::RunPostedCalls();
    return sink.block;
  }

  CDemoPhysical529 physical;
  CCommDataLink link{physical};
  CScrCommTransport scripts{link, EChannel::DegasScript};
  CScrAnlScript script{kDegas};
};

TEST_F(DegasScriptPlayback, ARepeatedStoreRecordsARowEachTime) {
  Add<CScrDSGRepeatStart>(4).count.SetValue(3);
  AddStore({0, 5});
  script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(5), script.GetStepCount());
  Run();
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  const CRecordBlock block = Block(0);
  ASSERT_EQ(block.RecordCount(), 3u);
  EXPECT_EQ(block.Values(0).size(), 2u);
}

TEST_F(DegasScriptPlayback, AContinuousRecordingRecordsARowAtItsStartAndAtEachIntervalUntilItsEnd) {
  AddRecordStart({0, 5}, 4);
  auto& wait = Add<CScrDSGWait>(dsg_step::Wait);
  wait.type = CScrDSGWait::EType::Seconds;
  wait.seconds.SetValue(42);
  script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(dsg_step::RecordStop), script.GetStepCount());
  Run();
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  // Started two steps of the unit before the 42 s wait and ended two after it, 45 s later: rows at 0, 4, ... 44 s.
  const CRecordBlock block = Block(0);
  ASSERT_EQ(block.RecordCount(), 12u);
  EXPECT_EQ(block.Values(0).size(), 2u);
  for (std::uint16_t row = 1; row < block.RecordCount(); ++row)
    EXPECT_EQ(block.Time(row) - block.Time(row - 1), 4000u) << row;
  // Nothing after its end.
  test::Clock().Advance(std::chrono::seconds(20));
  EXPECT_EQ(Block(0).RecordCount(), 12u);
}

TEST_F(DegasScriptPlayback, ACancelEndsAWaitAndTheRecordingAtOnce) {
  AddRecordStart({1}, 5);
  auto& wait = Add<CScrDSGWait>(dsg_step::Wait);
  wait.type = CScrDSGWait::EType::Seconds;
  wait.seconds.SetValue(42);
  script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(dsg_step::RecordStop), script.GetStepCount());
  Run();
  test::Clock().Advance(std::chrono::seconds(12));
  const std::size_t rows = Block(0).RecordCount();
  scripts.CancelScript();
  EXPECT_TRUE(Reaches(EScriptState::Cancelled, 1));
  // Within the unit's next step the script is given up, and its recording ends with the rows made until then.
  test::Clock().Advance(std::chrono::seconds(1));
  const CRecordBlock block = Block(0);
  EXPECT_TRUE(block.IsComplete());
  EXPECT_EQ(block.RecordCount(), rows);
}

TEST_F(DegasScriptPlayback, AConditionalLoopRunsAtMostItsMostTimes) {
  auto& repeat = Add<CScrDSGRepeatStart>(4);
  repeat.kind = CScrDSGRepeatStart::EKind::UntilStable;
  repeat.maxRepeats.SetValue(4);
  AddStore({1});
  script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(5), script.GetStepCount());
  Run();
  ASSERT_TRUE(Reaches(EScriptState::Finished));
  EXPECT_EQ(Block(0).RecordCount(), 4u);
}

TEST_F(DegasScriptPlayback, ATimedWaitHoldsTheScriptForItsTime) {
  Add<CScrDSGWait>(10).minutes.SetValue(2);
  Run();
  EXPECT_FALSE(Reaches(EScriptState::Finished, 110));
  EXPECT_TRUE(Reaches(EScriptState::Finished, 15));
}

TEST_F(DegasScriptPlayback, ASkipEndsATimedWaitAndTheScriptGoesOnWithItsNextStep) {
  Add<CScrDSGWait>(10).minutes.SetValue(1.5);
  AddStore({1});
  Run();
  test::Clock().Advance(std::chrono::seconds(10));
  scripts.SkipStep();
  test::RunPostedCalls();
  ASSERT_TRUE(Reaches(EScriptState::Finished, 5));
  EXPECT_EQ(Block(0).RecordCount(), 1u);
}

TEST_F(DegasScriptPlayback, APromptWaitsForTheOperator) {
  Add<CScrDSGWait>(10).minutes.SetValue(0.01);
  Add<CScrDSGWait>(10).type = CScrDSGWait::EType::Prompt;
  Run();
  EXPECT_FALSE(Reaches(EScriptState::Finished, 120));
  scripts.ContinueWait();
  EXPECT_TRUE(Reaches(EScriptState::Finished, 10));
}

TEST_F(DegasScriptPlayback, AnOutgasMeasurementStoresTheRateAfterItsTime) {
  auto& outgas = Add<CScrDSGMeasureOutgasLeak>(9);
  outgas.duration.SetValue(180);
  outgas.gauge = true;
  Run();
  EXPECT_FALSE(Reaches(EScriptState::Finished, 170));
  ASSERT_TRUE(Reaches(EScriptState::Finished, 20));
  const CRecordBlock block = Block(0);
  ASSERT_EQ(block.RecordCount(), 1u);
  ASSERT_EQ(block.Values(0).size(), 1u);
  // A clean manifold: some outgassing, yet below the 0.01 mmHg/min that the diagnostics grade as too much.
  EXPECT_GT(block.Values(0)[0], 0);
  EXPECT_LT(block.Values(0)[0], 0.01F);
}

}  // namespace
