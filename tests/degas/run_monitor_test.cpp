#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/samples/analysis_samples_data.h"
#include "degas/script/script_dsg.h"
#include "degas/simulator/demo_physical_529.h"
#include "degas/steps/dsg_step_library.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/wait_step.h"
#include "foundation/byte_stream.h"
#include "instrument/config/inst_config_base.h"
#include "link/channels/scr_comm_transport.h"
#include "link/layers/comm_data_link.h"
#include "link/layers/comm_physical_local.h"
#include "link/records/messages.h"
#include "link/records/record_block.h"
#include "script_tests/collected_data.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/run/scr_anl_mon.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "script_tests/step_library.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/manual_clock.h"
#include "support/script_test_run.h"
#include "texts/script_tests.h"
#include "units/unit_kinds.h"

namespace {

using test::TestRun;

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);
namespace message = script_message;

/// A script test in port 0 of a one-port sample table.
struct ScriptTestPort {
  ScriptTestPort() {
    RegisterDegasStepLibrary();
    document =
        std::make_shared<CScrSample>(kDegas, &folders.manager, test::HomeFile(L"run.DAV-529"), EAccessMode::Edit);
    samples->SetPortSample(0, document);
  }
  ~ScriptTestPort() {
    ReleaseScriptStepTables();
    GetScrStepLibrary(kDegas).SetRecordItems({});
  }

  CScrAnlScript& Script() { return document->GetAnalysisCond().GetScript(); }
  template <class Step>
  Step& Add(std::uint16_t type) {
    auto step = GetScrStepLibrary(kDegas).CreateStep(type);
    auto& added = static_cast<Step&>(*step);
    step->RegisterBlocks(Script().GetBlockList());
    Script().InsertStep(std::move(step), Script().GetStepCount());
    return added;
  }
  void AddStore(std::initializer_list<int> channels) {
    auto step = std::make_unique<CScrDSGStoreRecording>();
    std::array<bool, 20> flags{};
    for (const int channel : channels) flags[channel] = true;
    step->Data().SetSelection(L"Store", flags);
    step->RegisterBlocks(Script().GetBlockList());
    Script().InsertStep(std::move(step), Script().GetStepCount());
  }
  EPortActivity PortState() const { return samples->GetPortRunState(0); }

  test::DataFolders folders;
  test::CapturedMessages messages;
  std::shared_ptr<CAnalysisSamplesData> samples =
      std::make_shared<CAnalysisSamplesData>(subset_type::DegasScriptTest, 1, 0U, 0U);
  std::shared_ptr<CScrSample> document;
};

/// Runs on the simulated unit, which plays the steps.
struct RunMonitorOnUnit : testing::Test, ScriptTestPort {
  bool Advance(const std::function<bool()>& done, int seconds = 60) {
    return test::Clock().AdvanceUntil(done, std::chrono::seconds(seconds));
  }

  CDemoPhysical529 physical;
  CCommDataLink link{physical};
  CScrCommTransport scripts{link, EChannel::DegasScript};
};

TEST_F(RunMonitorOnUnit, AFinishedRunHasAllItsRowsAndCompletesOnceTheUnitIsIdle) {
  Add<CScrDSGRepeatStart>(4).count.SetValue(3);
  AddStore({0, 5});
  Script().InsertStep(GetScrStepLibrary(kDegas).CreateStep(5), Script().GetStepCount());
  TestRun run(nullptr, &scripts, nullptr, samples);
  run.Enter();
  test::RunPostedCalls();
  EXPECT_GT(run.built, 0U);
  EXPECT_EQ(run.GetPendingPanels(), 3);

  ASSERT_TRUE(Advance([&] { return scripts.GetValue4() == EScriptState::Finished; }));
  EXPECT_EQ(PortState(), EPortActivity::ScriptFinished);
  EXPECT_EQ(run.completions, 0);
  ASSERT_TRUE(Advance([&] { return run.completions > 0; }, 30));
  EXPECT_EQ(scripts.GetValue4(), EScriptState::Idle);
  EXPECT_EQ(run.completions, 1);
  EXPECT_EQ(run.GetPendingPanels(), 0);
  EXPECT_EQ(document->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_EQ(run.GetTable().GetMode(), CScrAnlMonTable::EMode::Idle);
  EXPECT_EQ(run.events,
            (std::vector<std::string>{"log started", "recording started", "log finished", "recording finished"}));
  EXPECT_TRUE(messages.Shown().empty());
}

/// A unit whose conditions have results, which it gives once.
struct UnitWithConditions final : CInstConfigBase {
  UnitWithConditions() : CInstConfigBase(1, L"Drystage", L"Drystage %d", 3100) {}
  void FillConditionMap(std::map<std::uint32_t, std::uint16_t>& conditions) override {
    ++fills;
    conditions = {{3, 1}, {7, 0}};
  }
  int fills = 0;
};

TEST_F(RunMonitorOnUnit, ARunTakesTheResultsOfTheUnitsConditionsIntoItsData) {
  AddStore({0});
  const auto unit = std::make_shared<UnitWithConditions>();
  TestRun run(nullptr, &scripts, unit, samples);
  run.Enter();
  const CScrCollectedData& data = document->GetScrCollectedData();
  EXPECT_EQ(data.GetConditionResults(), (std::map<std::uint32_t, std::uint16_t>{{3, 1}, {7, 0}}));
  EXPECT_EQ(unit->GetConditionMap().size(), 2U);
  EXPECT_EQ(unit->fills, 1);
  ASSERT_TRUE(Advance([&] { return run.completions > 0; }));
}

TEST_F(RunMonitorOnUnit, AWaitPromptShowsItsTextAndOkLetsTheScriptGoOn) {
  auto& wait = Add<CScrDSGWait>(10);
  wait.type = CScrDSGWait::EType::Prompt;
  wait.prompt = L"Put the sample tube on port 1.";
  TestRun run(nullptr, &scripts, nullptr, samples);
  run.Enter();
  ASSERT_TRUE(Advance([&] { return run.GetControl().GetWaitPrompt() != nullptr; }));
  CScrWaitPrompt* prompt = run.GetControl().GetWaitPrompt();
  EXPECT_EQ(prompt->GetMessage(), L"Put the sample tube on port 1.");
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_FALSE(prompt->isModal());
  prompt->accept();
  ASSERT_TRUE(Advance([&] { return run.completions > 0; }));
  EXPECT_EQ(PortState(), EPortActivity::ScriptFinished);
  // The prompt that the unit no longer shows has gone.
  EXPECT_EQ(run.GetControl().GetWaitPrompt(), nullptr);
}

TEST_F(RunMonitorOnUnit, CancelOfAPromptAbortsTheRun) {
  Add<CScrDSGWait>(10).type = CScrDSGWait::EType::Prompt;
  TestRun run(nullptr, &scripts, nullptr, samples);
  run.Enter();
  ASSERT_TRUE(Advance([&] { return run.GetControl().GetWaitPrompt() != nullptr; }));
  run.GetControl().GetWaitPrompt()->reject();
  ASSERT_TRUE(Advance([&] { return run.completions > 0; }));
  EXPECT_EQ(PortState(), EPortActivity::Finished);
}

TEST_F(RunMonitorOnUnit, ActivateFailsWhileTheUnitRunsNoScript) {
  scripts.ReqState();
  test::RunPostedCalls();
  TestRun run(nullptr, &scripts, nullptr, samples);
  EXPECT_FALSE(run.Activate());
  EXPECT_EQ(run.GetPendingPanels(), 0);
}

/// A unit that the test plays by hand, message by message.
struct UnitSide : CCommTransport {
  UnitSide(CCommDataLink& link) : CCommTransport(link, EChannel::DegasScript, 2'000'000) {}
  void OnMessage(MessageId id, ByteSpan data) override { received.emplace_back(id, Bytes(data.begin(), data.end())); }

  std::vector<std::pair<int, Bytes>> received;
};

struct RunMonitorWithFakeUnit : testing::Test, ScriptTestPort {
  RunMonitorWithFakeUnit() {
    AddStore({0});
    run.Enter();
    Settle();
  }

  void Settle() {
    test::RunPostedCalls();
    test::Clock().Advance(0);
    test::RunPostedCalls();
  }
  void SendState(EScriptState scriptState, std::vector<SStreamState> streams = {}, SWaitPrompt wait = {},
                 SDataPrompt data = {}) {
    state.state = scriptState;
    state.waitPrompt = wait;
    state.dataPrompt = data;
    state.streamCount = static_cast<std::uint16_t>(streams.size());
    Bytes bytes = wire::Encode(state);
    for (const SStreamState& stream : streams) {
      const Bytes more = wire::Encode(stream);
      bytes.insert(bytes.end(), more.begin(), more.end());
    }
    unit.Queue(message::State, std::move(bytes));
    Settle();
  }
  /// The block requests that arrived since the last call.
  std::vector<std::pair<int, int>> TakeRequests() {
    std::vector<std::pair<int, int>> requests;
    for (const auto& [id, bytes] : unit.received)
      if (id == message::ReqBlock) requests.emplace_back(bytes[0] | bytes[1] << 8, bytes[2] | bytes[3] << 8);
    std::erase_if(unit.received, [](const auto& entry) { return entry.first == message::ReqBlock; });
    return requests;
  }
  void SendBlock(std::uint16_t stream, std::uint16_t sequence, int rows, bool complete) {
    CRecordBlock block(stream, 1, sequence);
    for (int row = 0; row < rows; ++row) {
      const float value = static_cast<float>(row);
      block.Add(static_cast<std::uint32_t>(row), std::span(&value, 1));
    }
    if (complete) block.MarkComplete();
    unit.Queue(message::Block, block.Encode());
    Settle();
  }
  /// Log records as the unit sends them to whoever asked for them: the transport's log monitor, played here by
  /// `logReader`. Each is the shortest record, its length and its number.
  void SendLogRecords(std::initializer_list<std::uint16_t> numbers) {
    scripts.ReqRecords(*numbers.begin(), logReader);
    Bytes bytes;
    for (const std::uint16_t number : numbers)
      bytes.insert(bytes.end(), {4, 0, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8)});
    unit.Queue(message::LogRecords, std::move(bytes));
    Settle();
  }
  bool StopSent() const {
    return std::ranges::any_of(unit.received, [](const auto& entry) { return entry.first == message::Stop; });
  }
  std::uint32_t Rows() { return document->GetScrCollectedData().GetTable(0).GetEntryCount(); }

  CCommPhysicalLocal physical;
  CCommDataLink link{physical};
  UnitSide unit{physical.GetLink()};
  CScrCommTransport scripts{link, EChannel::DegasScript};
  TestRun run{nullptr, &scripts, nullptr, samples};
  SScriptState state;
  CScrDataNotify logReader{&scripts};
};

TEST_F(RunMonitorWithFakeUnit, TheScriptGoesOutAndMissingBlocksComeFirstLargestBacklogThenLowestTable) {
  ASSERT_FALSE(unit.received.empty());
  EXPECT_EQ(unit.received.front().first, message::Run);
  SendState(EScriptState::Running, {{0, 1, 0}});
  EXPECT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(run.GetTable().IsRequestOutstanding());
  // One request at a time: a state in between asks for nothing more.
  SendState(EScriptState::Running, {{0, 1, 0}, {0, 3, 0}, {0, 3, 0}, {0, 2, 0}});
  EXPECT_TRUE(TakeRequests().empty());
  SendBlock(0, 0, 1, true);
  // Backlogs 3, 3 and 2: the lower of the two largest.
  EXPECT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{1, 0}}));
  SendBlock(1, 0, 1, true);
  // Now 2, 3 and 2.
  EXPECT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(RunMonitorWithFakeUnit, AWrongReplyIsAskedForAgainAtThePollAndAnUnansweredRequestIsLost) {
  SendState(EScriptState::Running, {{0, 1, 0}});
  ASSERT_EQ(TakeRequests().size(), 1U);
  SendBlock(0, 7, 2, true);  // not the block asked for
  EXPECT_EQ(Rows(), 0U);
  EXPECT_TRUE(TakeRequests().empty());
  test::Clock().Advance(CScrAnlMonTable::kPollMs + 100);
  Settle();
  ASSERT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
  // The unit stays silent: after 5 s the request counts as lost, and the next poll asks again.
  test::Clock().Advance(CScrAnlMonTable::kAnswerMs + CScrAnlMonTable::kPollMs + 200);
  Settle();
  EXPECT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
  SendBlock(0, 0, 2, true);
  EXPECT_EQ(Rows(), 2U);
}

TEST_F(RunMonitorWithFakeUnit, AGrowingBlockAddsOnlyItsNewRowsAndIsReadAgainOnlyAfterFiveSeconds) {
  SendState(EScriptState::Running, {{0, 0, 2}});
  // The growing block is not asked for before 5 s have passed since its last block (here: since the start).
  EXPECT_TRUE(TakeRequests().empty());
  test::Clock().Advance(CScrAnlMonTable::kPollMs + 100);
  Settle();
  ASSERT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
  SendBlock(0, 0, 2, false);
  EXPECT_EQ(Rows(), 2U);
  SendState(EScriptState::Running, {{0, 0, 3}});
  EXPECT_TRUE(TakeRequests().empty());
  test::Clock().Advance(CScrAnlMonTable::kPollMs + 200);
  Settle();
  ASSERT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 0}}));
  SendBlock(0, 0, 3, false);
  EXPECT_EQ(Rows(), 3U);
}

TEST_F(RunMonitorWithFakeUnit, AFinishingRunGivesUpATableAfterThreeTriesAndSaysItsDataAreIncomplete) {
  SendState(EScriptState::Running, {{0, 1, 0}});
  ASSERT_EQ(TakeRequests().size(), 1U);
  SendBlock(0, 0, 2, true);
  SendState(EScriptState::Finished, {{0, 2, 0}});
  EXPECT_EQ(PortState(), EPortActivity::ScriptFinished);
  ASSERT_EQ(TakeRequests(), (std::vector<std::pair<int, int>>{{0, 1}}));
  // The unit never answers the block of the finished script.
  for (int i = 0; i < 12 && run.GetPendingPanels() > 0; ++i) {
    test::Clock().Advance(CScrAnlMonTable::kAnswerMs + 100);
    Settle();
  }
  EXPECT_EQ(TakeRequests().size(), 2U);  // the second and third try
  EXPECT_EQ(run.GetPendingPanels(), 0);
  EXPECT_EQ(messages.Count(text::ScriptRunDataIncomplete), 1);
  ASSERT_FALSE(unit.received.empty());
  EXPECT_EQ(unit.received.back().first, message::Stop);
  SendState(EScriptState::Idle);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 100);
  Settle();
  EXPECT_EQ(run.completions, 1);
  EXPECT_EQ(Rows(), 2U);
}

TEST_F(RunMonitorWithFakeUnit, ItCompletesOnlyAtTheFirstIdleCheckAfterTheUnitIsIdle) {
  SendState(EScriptState::Finished);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 100);
  Settle();
  EXPECT_EQ(unit.received.back().first, message::Stop);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 3 * CScrAnlMon::kIdleCheckMs);
  Settle();
  EXPECT_EQ(run.completions, 0);
  SendState(EScriptState::Idle);
  test::Clock().Advance(CScrAnlMon::kIdleCheckMs + 100);
  Settle();
  EXPECT_EQ(run.completions, 1);
}

TEST_F(RunMonitorWithFakeUnit, PauseSuspendsThePortAndResumeRunsItAgain) {
  samples->SetPortRunState(0, EPortActivity::Running);
  state.suspended = true;
  SendState(EScriptState::Running);
  EXPECT_EQ(PortState(), EPortActivity::Suspended);
  state.suspended = false;
  SendState(EScriptState::Running);
  EXPECT_EQ(PortState(), EPortActivity::Running);
}

TEST_F(RunMonitorWithFakeUnit, ADefaultDataPromptSendsTheNearestFloat) {
  GetScrStepLibrary(kDegas).SetRecordItems({{0, 0, 6, 2, false}});
  SendState(EScriptState::Running, {}, {}, SDataPrompt{1, true, 0});
  auto* prompt = dynamic_cast<CScrWaitPromptDataDefault*>(run.GetControl().GetDataPrompt());
  ASSERT_NE(prompt, nullptr);
  EXPECT_DOUBLE_EQ(prompt->GetLargest(), 9999.99);
  EXPECT_FALSE(prompt->isModal());
  Driver::Screenshot("script-run-data-prompt", prompt);
  auto* edit = prompt->findChild<QLineEdit*>(QString::number(scr_prompt::PromptValue));
  ASSERT_NE(edit, nullptr);
  edit->setText(QStringLiteral("1.1"));
  prompt->accept();
  Settle();
  ASSERT_FALSE(unit.received.empty());
  EXPECT_EQ(unit.received.back(), (std::pair<int, Bytes>{message::PromptValue, Bytes{0xcd, 0xcc, 0x8c, 0x3f}}));
  // A notification without the prompt closes it.
  SendState(EScriptState::Running, {}, {}, SDataPrompt{2, false, 0});
  EXPECT_EQ(run.GetControl().GetDataPrompt(), nullptr);

  // A temperature, which the unit takes in °C, is typed in the user's kelvins: 300 K is 26.85 °C.
  GetScrStepLibrary(kDegas).SetRecordItems({{0, 0, 6, 2, false, AbsTempInternalC_T::kId}});
  SendState(EScriptState::Running, {}, {}, SDataPrompt{3, true, 0});
  prompt = dynamic_cast<CScrWaitPromptDataDefault*>(run.GetControl().GetDataPrompt());
  ASSERT_NE(prompt, nullptr);
  auto* unitLabel = prompt->findChild<QLabel*>(QString::number(scr_prompt::PromptValueUnit));
  ASSERT_NE(unitLabel, nullptr);
  EXPECT_EQ(unitLabel->text().toStdString(), "K");
  prompt->findChild<QLineEdit*>(QString::number(scr_prompt::PromptValue))->setText(QStringLiteral("300"));
  prompt->accept();
  Settle();
  EXPECT_EQ(unit.received.back(), (std::pair<int, Bytes>{message::PromptValue, wire::Encode(26.85F)}));
}

TEST_F(RunMonitorWithFakeUnit, TheRunEndsOnlyAfterTheLastLogRecordOfTheScript) {
  // The unit holds records 0 to 2, of which the program has seen none yet.
  state.log = {0, 3};
  SendState(EScriptState::Running);
  EXPECT_EQ(run.GetLog().GetExpected(), 2);
  SendLogRecords({0, 1});
  EXPECT_EQ(run.GetLog().GetReceived(), 1);

  SendState(EScriptState::Finished);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 100);
  Settle();
  // The data panel and the control panel are done; the log waits for record 2, and the unit is not stopped.
  EXPECT_EQ(run.GetLog().GetMode(), CScrAnlMonLog::EMode::Finishing);
  EXPECT_EQ(run.GetPendingPanels(), 1);
  EXPECT_FALSE(StopSent());
  EXPECT_EQ(run.events.back(), "recording finished");

  SendLogRecords({2});
  EXPECT_EQ(run.GetLog().GetMode(), CScrAnlMonLog::EMode::Idle);
  EXPECT_EQ(run.GetPendingPanels(), 0);
  EXPECT_TRUE(StopSent());
  EXPECT_EQ(run.events.back(), "log finished");
  SendState(EScriptState::Idle);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 100);
  Settle();
  EXPECT_EQ(run.completions, 1);
}

TEST_F(RunMonitorWithFakeUnit, ALogThatHasCaughtUpLetsTheRunEndAtOnce) {
  state.log = {0, 2};
  SendState(EScriptState::Running);
  SendLogRecords({0, 1});
  SendState(EScriptState::Finished);
  test::Clock().Advance(CScrAnlMonCtrl::kEndDelayMs + 100);
  Settle();
  EXPECT_EQ(run.GetLog().GetMode(), CScrAnlMonLog::EMode::Idle);
  EXPECT_EQ(run.GetPendingPanels(), 0);
  EXPECT_TRUE(StopSent());
}

TEST_F(RunMonitorWithFakeUnit, AFailedSaveIsToldOnceAndTheRowsGoWithTheNextSave) {
  test::FaultyFiles files;
  files.RestrictTo(L"run.DAV-529");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  SendState(EScriptState::Running, {{0, 2, 0}});
  SendBlock(0, 0, 2, true);
  ASSERT_EQ(TakeRequests().size(), 2U);
  SendBlock(0, 1, 3, true);
  EXPECT_TRUE(files.HasStruck());
  EXPECT_EQ(messages.Count(text::ScriptRunSaveFailed), 1);
  EXPECT_EQ(Rows(), 5U);

  // Once the disk takes them again, the next save writes every row that the run has.
  files.Heal();
  SendState(EScriptState::Running, {{0, 3, 0}});
  SendBlock(0, 2, 1, true);
  EXPECT_EQ(messages.Count(text::ScriptRunSaveFailed), 1);
  const CScrSample saved(kDegas, &folders.manager, test::HomeFile(L"run.DAV-529"), EAccessMode::Read);
  ASSERT_TRUE(saved.IsValid());
  EXPECT_EQ(saved.GetScrCollectedData().GetTable(0).GetEntryCount(), 6U);
}

TEST(RunMonitorPrompts, TheLargestValueIsBuiltOfNines) {
  const struct {
    int width, decimals;
    const wchar_t* largest;
  } cases[] = {{6, 2, L"9999.99"}, {4, 0, L"9999"}, {40, 0, L"9999999999999999999999999999999"}, {2, 2, L".99"}};
  for (const auto& c : cases)
    EXPECT_EQ(CScrWaitPromptDataDefault::LargestText(c.width, c.decimals), c.largest) << c.width << "," << c.decimals;
}

TEST_F(RunMonitorWithFakeUnit, TheStoredStateReadsBackAndAnotherVersionFails) {
  SendState(EScriptState::Running, {{1, 4, 2}});
  ByteWriter out;
  run.WriteState(out);
  ASSERT_EQ(out.Data().size(), 1290U);
  EXPECT_EQ(CScrAnlMon::GetStateSize(), 1290U);
  // Version 1, the log panel (version, expected and received record), the table panel's version and table 0's
  // current block.
  EXPECT_EQ(Bytes(out.Data().begin(), out.Data().begin() + 12), (Bytes{1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0}));
  TestRun other(nullptr, &scripts, nullptr, samples);
  ByteReader in(out.Data());
  other.ReadState(in);
  EXPECT_TRUE(in.Good());
  ByteWriter again;
  other.WriteState(again);
  EXPECT_EQ(again.Data(), out.Data());

  Bytes wrong = out.Data();
  wrong[0] = 2;
  ByteReader bad(wrong);
  other.ReadState(bad);
  EXPECT_FALSE(bad.Good());
}

}  // namespace
