#include "analysis_run_journey.h"
#include "texts/analysis.h"

// A program that is killed, or loses its link, while a real analyzer goes on.

namespace {

TEST_F(RealAnalysis, AKilledProgramResumesTheSameStep) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2", L"b2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 2));
  Stop();

  // The executable itself takes the run over, and is killed in the middle of it.
  QProcess program;
  test::StartProgram(program, QApplication::applicationDirPath() + "/tarvex");
  const bool measured = test::WaitUntil([&] { return Port(0).Status().firstSeriesCount >= 6; }, 60'000);
  program.kill();
  program.waitForFinished();
  ASSERT_TRUE(measured);
  MeasureAlone(6);

  Connect();
  ASSERT_TRUE(AnalysisWindow());
  ASSERT_TRUE(RunToPoints(L"a1", 13));
  EXPECT_EQ(CountPoints(L"a2"), 0);

  // Once more in the last step, which the analyzer then ends alone.
  ASSERT_TRUE(RunToPoints(L"a2", 2));
  Stop();
  MeasureAlone(40);
  Connect();
  ASSERT_TRUE(RunToEnd());
  for (const auto& [name, port] : {std::pair{L"a1", 0}, {L"b1", 1}, {L"a2", 0}, {L"b2", 1}}) ExpectComplete(name, port);
  EXPECT_FALSE(FindView(kNoticeForm));
}

TEST_F(RealAnalysis, ARestartResumesAfterTheConnectionWasLost) {
  Connect();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"a", 2));
  Operate("Suspend", {0});
  ASSERT_TRUE(RunUntil([] { return CountLogged(L"b", text::LogAnalysisFinished) == 1; }));
  Operate("Resume", {0});
  ASSERT_TRUE(RunToPoints(L"a", 6));

  peer.SwitchOff(true);
  peer.HangUp();
  ASSERT_TRUE(RunUntil([] { return TakeNotice(text::AnalyzerSilent); }));
  Stop();
  MeasureAlone(5);
  Start();
  MakeSample(L"a");  // Saved by an editor while the unit is out of reach.
  Stop();
  peer.SwitchOff(false);

  Connect();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  ExpectComplete(L"b", 1);  // Its port is idle because it had finished, not because it was lost.
}

TEST_F(RealAnalysis, ASampleThatIsMissingAtARestartCostsItsResultsOnlyWithConsent) {
  Connect();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"b", 2));
  const std::filesystem::path a = SampleFile(L"a").GetPath().Str(), b = SampleFile(L"b").GetPath().Str();
  const std::filesystem::path away = a.parent_path() / "away";
  Stop();
  MeasureAlone(40);
  std::filesystem::rename(a, away);
  std::filesystem::remove(b);

  OnMessage(text::AskRetryRunSample, "No");
  OnMessage(text::ConfirmDropResults, "No");
  OnDialog([&] {
    EXPECT_EQ(Port(0).Status().state, EPortRunState::Finished);
    std::filesystem::rename(away, a);
    Press("Yes");
  });
  OnMessage(text::AskRetryRunSample, "No");
  OnMessage(text::ConfirmDropResults, "Yes");
  Connect();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  EXPECT_EQ(Port(1).Status().state, EPortRunState::Idle);
}

TEST_F(RealAnalysis, ARunThatTheAnalyzerHasLostIsNotedAndKeepsItsPoints) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 4));
  Stop();
  Port(0).Reset();
  Port(1).Reset();
  Advance(60'000);
  const std::int64_t restartTime = CDateTimeValue::Now().GetTime();

  Connect();
  EXPECT_TRUE(TakeNotice(text::AnalysisLost));
  EXPECT_FALSE(FindView(kNoticeForm));
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
  // Each sample of the lost step says how many points it holds, and keeps the time of the last one as its end.
  for (const wchar_t* name : {L"a1", L"b1"}) EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), 1);
  EXPECT_EQ(CountLogged(L"a2", text::AnalysisLost), 1);
  EXPECT_EQ(CountLogged(L"b1", text::LogAnalysisFinished), 0);
  EXPECT_GE(CountPoints(L"b1"), 4);
  {
    const auto b1 = ReadSample(L"b1");
    EXPECT_EQ(b1->GetTypeWord(), sample_status::Interrupted);
    EXPECT_LT(b1->GetEndStamp().GetTime(), restartTime);
    EXPECT_GE(b1->GetEndStamp().GetTime(), b1->GetStartStamp().GetTime());
    EXPECT_EQ(GetStatusText(b1->GetTypeWord()), L"Interrupted");
  }

  // The step that waited starts only when the operator says so.
  Advance(5000);
  ASSERT_EQ(State(), Wizard::SelectSamples);
  StartRun();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(CountPoints(L"a2"), 2 * kTargets);
}

TEST_F(RealAnalysis, ARunThatIsLostWhileTheProgramWatchesEndsToo) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 4));
  Port(1).Reset();
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(TakeNotice(text::AnalysisLost));
  ExpectComplete(L"a1", 0);
  EXPECT_EQ(CountLogged(L"b1", text::LogAnalysisInterrupted), 1);
  EXPECT_EQ(ReadSample(L"b1")->GetTypeWord(), sample_status::Interrupted);
  EXPECT_EQ(CountPoints(L"a2"), 0);
}

/// A clock set back, by hand, by the time service or after a power cut, leaves the run's newest lines older than its
/// start: each loss is told once, as it is with the clock running on, whether the program watches it or not.
class ClockSetBack : public RealAnalysis, public testing::WithParamInterface<bool> {};

TEST_P(ClockSetBack, ALostRunIsToldOnce) {
  const bool watched = GetParam();
  Connect();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"b", 4));
  if (!watched) Stop();
  test::Clock().SetNow(CDateTimeValue::Now().GetTime() - 3600);
  Port(1).Reset();
  if (!watched) Connect();
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(TakeNotice(text::AnalysisLost));
  TakeNotice(text::UnitNotCalibrated);  // Asked again once the run is over.
  EXPECT_FALSE(FindView(kNoticeForm));
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
  ExpectComplete(L"a", 0);
  EXPECT_EQ(CountLogged(L"b", text::LogAnalysisInterrupted), 1);
  EXPECT_EQ(ReadSample(L"b")->GetTypeWord(), sample_status::Interrupted);
  EXPECT_GE(CountPoints(L"b"), 4);

  Stop();
  Connect();
  EXPECT_FALSE(FindView(kNoticeForm)) << "told again at the next start";
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
  EXPECT_EQ(CountLogged(L"b", text::LogAnalysisInterrupted), 1);
}

INSTANTIATE_TEST_SUITE_P(WhileWatchedAndAtARestart, ClockSetBack, testing::Bool());

TEST_F(RealAnalysis, EachLossIsLoggedWhenTheClockWasSetBackBetweenThem) {
  Connect();
  StartSamples({L"a", L"b", L"c"});
  ASSERT_TRUE(RunToPoints(L"c", 4));
  for (int port : {0, 1}) {
    Port(port).Reset();
    ASSERT_TRUE(RunUntil([] { return TakeNotice(text::AnalysisLost); }));
    EXPECT_EQ(CountEvents(text::AnalysisLost), port + 1);
    test::Clock().SetNow(CDateTimeValue::Now().GetTime() - 3600);
  }
  // Port 3 runs on, and the next start takes the run up.
  Stop();
  Connect();
  ASSERT_TRUE(RunToEnd());
  EXPECT_FALSE(OpenNotices(text::AnalysisLost).size()) << "told again at the next start";
  EXPECT_EQ(CountEvents(text::AnalysisLost), 2);
  ExpectComplete(L"c", 2);
  for (const wchar_t* name : {L"a", L"b"}) EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), 1);
}

TEST_F(RealAnalysis, ASetUpIsNotResumed) {
  Connect();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Window().Press("Start");
  Stop();
  Connect();
  EXPECT_FALSE(AnalysisWindow());
  EXPECT_TRUE(Unit().GetAnalyzerConfig()->IsIdle());
  EXPECT_FALSE(FindView(kNoticeForm));
}

TEST_F(RealAnalysis, BackAndNextKeepTheBackfillsAtBothEndsOfASequence) {
  Connect();
  Menu({"Unit 1", "Sequence Analysis"});
  BuildSequence({{L"a1"}, {L"a2"}});
  Window().Press("Start");
  Window().Press("< Back");
  StartRun();

  const auto backfills = [&] {
    const SPortDefinition& port = analyzer.Definition().ports[0];
    return std::pair{port.backfillAtStart, port.backfillAtEnd};
  };
  ASSERT_TRUE(RunToPoints(L"a1", 1));
  EXPECT_EQ(backfills(), std::pair(true, false));

  // A step that is added meanwhile becomes the last one.
  ShowPage("Sequence");
  BuildSequence({{L"a3"}});
  Screenshot("sequence", &MainFrame());
  EXPECT_TRUE(FindIn<CInstSchematicStatusView>(AnalysisWindow())->GetProgressText().ToQString().endsWith("1 of 3"));
  ASSERT_TRUE(RunToPoints(L"a2", 1));
  EXPECT_EQ(backfills(), std::pair(false, false));
  ASSERT_TRUE(RunToPoints(L"a3", 1));
  EXPECT_EQ(backfills(), std::pair(false, true));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Window().Text(CWizardHeader::kPageSelector), "Operation");
}

TEST_F(RealAnalysis, ARefusedStartSendsNothingButStatusPolls) {
  Connect();
  std::vector<MessageId> sent;
  peer.onFrame = [&](ByteSpan frame) {
    ByteReader in(frame.subspan(sizeof(std::uint16_t)));  // Behind the place of the CRC.
    if (SControlWord::Unpack(in.U16()).channel != static_cast<std::uint8_t>(EChannel::Operation)) return;
    if (const MessageId id = in.U8(); id != operation_message::ReqStatus) sent.push_back(id);
  };
  const auto expectSilence = [&] {
    EXPECT_FALSE(RunUntil([&] { return !sent.empty(); }, 5));
    EXPECT_EQ(State(), Wizard::SelectSamples);
  };
  MakeSample(L"argon", [](COrdaneSample& sample) { sample.GetAnalysisConditions().adsorptive.Formula = L"Ar"; });
  MakeSample(L"empty", [](COrdaneSample& sample) { sample.GetAnalysisConditions().pressureTable.RemoveAll(); });
  Menu({"Unit 1", "Sample Analysis"});
  for (const auto& [name, reason] : {std::pair{L"argon", text::GasNotOnInlet}, {L"empty", text::NoTargetPressures}}) {
    Assign(0, name);
    ExpectRefusal(reason);
    expectSilence();
  }

  // What happens to a sample after the check is noticed too: another run holds it, or has left points in it.
  Assign(0, L"held");
  Window().Press("Start");
  {
    const COrdaneSample held(&GetFileSubsystem()->GetFileManager(), SampleFile(L"held"), EAccessMode::Run);
    OnMessage(text::SampleBusyForAnalysis);
    Window().Press("Next >");
    expectSilence();
    EXPECT_TRUE(TakeNotice(text::SampleNotOpenForAnalysis));
  }
  Assign(0, L"used");
  Window().Press("Start");
  {
    COrdaneSample used(&GetFileSubsystem()->GetFileManager(), SampleFile(L"used"), EAccessMode::Run);
    used.GetCollectedData().AppendFirstSeriesPoint(100, 1, 0, 300, 300);
    ASSERT_TRUE(used.Save());
  }
  ExpectRefusal(text::SampleHoldsData, "Next >");
  ExpectRefusal(text::SampleHoldsData);
  expectSilence();
  EXPECT_EQ(CountPoints(L"used"), 1);

  Assign(0, L"good");
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
  EXPECT_EQ(sent.front(), operation_message::AnalysisDefinition);
  peer.onFrame = nullptr;
}

TEST_F(RealAnalysis, ASampleThatDoesNotOpenStopsTheStartBeforeAnyIsTouched) {
  Connect();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Assign(4, L"e");
  Window().Press("Start");
  SampleFile(L"e").Delete();
  Window().Press("Next >");
  Advance(2000);

  EXPECT_TRUE(TakeNotice(text::SampleNotOpenForAnalysis));
  EXPECT_EQ(State(), Wizard::SelectSamples);
  EXPECT_TRUE(Window().Text(port_control::FirstFile).endsWith("a.SMP"));
  EXPECT_EQ(ReadSample(L"a")->GetTypeWord(), sample_status::NoAnalysis);
  EXPECT_EQ(CountLogged(L"a", text::LogAnalysisStarted), 0);
  EXPECT_FALSE(analyzer.Definition().ports[0].inUse);
}

TEST_F(RealAnalysis, CountsThatTheResultsDoNotBearOutEndTheRunAllTheSame) {
  Connect();
  StartSamples({L"a"});
  ASSERT_TRUE(RunToPoints(L"a", 3));
  SPortStatus& status = Port(0).Status();
  status.state = EPortRunState::Finished;
  status.secondSeriesCount = status.taskEventCount = status.leakTestCount = 70'000;
  ASSERT_TRUE(RunToEnd());
  const auto sample = ReadSample(L"a");
  EXPECT_EQ(sample->GetCollectedData().GetSecondSeries().GetCount(), 1000);
  EXPECT_EQ(sample->GetCollectedData().GetEventCount(), 32);
  EXPECT_EQ(sample->GetCollectedData().GetLeakTestCount(), 32);
}

}  // namespace
