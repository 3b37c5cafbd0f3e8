#include "analysis_run_journey.h"
#include "samples/sample_log.h"
#include "texts/analysis.h"

// A program that ends between two writes as it starts a run, or as it tells that the analyzer has lost one.

namespace {

/// The start ends at each of its writes in turn, from the press of Next on.
TEST_F(Interruptions, AStartThatEndsAtAnyWriteIsToldOnceOrNotAtAll) {
  Start();
  MakeSample(L"a");
  MakeSample(L"b");
  Stop();
  Keep();

  bool struck = true;
  bool sent = false;
  std::array<int, 2> outcomes{};  // Not told, told.
  for (int changes = 0; struck && !sent && !HasFailure(); ++changes) {
    SCOPED_TRACE(testing::Message() << "killed at change " << changes);
    Restore();
    Start();
    SetUpAAndB();
    disk.CrashAt(L"/", changes);
    Window().Press("Next >");
    Advance(2000);
    // The definition goes out once every file has taken the start: after that, the start has nothing more to write.
    sent = PortStatus(0).state != EPortRunState::Idle;
    struck = disk.HasStruck();
    Stop();
    disk.Heal();

    Advance(60'000);
    StartAndSettle();
    ++outcomes.at(ExpectToldOnceOrNotAtAll(TakeLossNotices()));
    Stop();
  }
  EXPECT_TRUE(sent);
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
}

/// As a real disk fills after Start and before Next, at each write in turn: the program is killed 30 s later and
/// started again, first on the full disk and then with room. Writes within the room that a file has go through.
TEST_F(Interruptions, AStartOnAFullDiskIsToldOnceThereIsRoom) {
  Start();
  MakeSample(L"a");
  MakeSample(L"b");
  Stop();
  Keep();

  bool sent = false;
  std::array<int, 2> outcomes{};
  for (int writes = 0; !sent && !HasFailure(); ++writes) {
    SCOPED_TRACE(testing::Message() << "full after write " << writes);
    Restore();
    Start();
    SetUpAAndB();
    disk.Inject(test::FaultyFiles::EFault::NoRoom, writes);
    Window().Press("Next >");
    Advance(30'000);
    sent = PortStatus(0).state != EPortRunState::Idle;
    TakeNotice(text::RunDataNotSaved);
    Stop();

    // A sample that the full disk keeps from being marked is not told as lost until it is.
    Start();
    Advance(30'000);
    std::vector<QString> notices = TakeLossNotices();
    if (!notices.empty()) {
      for (const wchar_t* name : {L"a", L"b"}) EXPECT_NE(ReadSample(name)->GetTypeWord(), sample_status::Analyzing);
    }
    disk.Heal();
    Advance(30'000);
    std::ranges::copy(TakeLossNotices(), std::back_inserter(notices));
    TakeNotice(text::RunDataNotSaved);
    Stop();

    StartAndSettle();
    EXPECT_TRUE(TakeLossNotices().empty()) << "told again";
    ++outcomes.at(ExpectToldOnceOrNotAtAll(notices));
    Stop();
  }
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
}

/// The demo unit forgets its run when the program ends, so a restart finds both ports of the sequence's first step
/// lost. That restart ends at each of its writes in turn; the next start tells each port's loss once, in the unit's
/// log and in a notice, unless the restart had told it already, and the sample of the step that waits notes it once.
TEST_F(Interruptions, ARestartThatEndsAtAnyWriteLeavesEachLossToBeToldOnce) {
  Start();
  StartSequence({{L"a", L"b"}, {L"c"}});
  ASSERT_TRUE(RunToPoints(L"b", 2));
  Stop();
  Keep();

  bool struck = true;
  int toldBefore = 0;
  for (int writes = 0; struck; ++writes) {
    SCOPED_TRACE(testing::Message() << "killed at change " << writes);
    Restore();
    Advance(60'000);
    struck = StartKilledAt(writes);
    const bool told = UnitsLogTellsALoss();
    toldBefore += told;
    // A loss that the unit's log holds as told was shown to the operator before the program ended.
    if (told && struck) {
      EXPECT_EQ(noticedAtCrash, 1) << "the unit's log tells a loss that no notice showed";
    }

    Advance(60'000);
    StartAndSettle();
    const std::vector<QString> notices = TakeLossNotices();
    if (told) {
      EXPECT_TRUE(notices.empty()) << "told twice";
    } else {
      ASSERT_EQ(notices.size(), 1U);
      for (const char* port : {"Port 1: a.SMP", "Port 2: b.SMP"})
        EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr(port));
    }
    EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
    for (const wchar_t* name : {L"a", L"b"}) {
      SCOPED_TRACE(CStr(name).ToUtf8());
      EXPECT_EQ(ReadSample(name)->GetTypeWord(), sample_status::Interrupted);
      EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), 1);
      EXPECT_EQ(CountEventsOf(name, text::LogAnalysisStarted), 1);
    }
    EXPECT_EQ(CountLogged(L"c", text::AnalysisLost), 1);
    EXPECT_EQ(CountLogged(L"c", text::LogAnalysisStarted), 0);
    EXPECT_NE(State(), Wizard::Running);
    Stop();
    if (HasFailure()) break;
  }
  // The restart told the loss before it ended, at the latest once all its writes had gone through.
  EXPECT_GT(toldBefore, 0);
}

/// A restart that finds the run lost on a disk that takes nothing keeps the run, tells nothing that the samples do not
/// say yet, and tells the loss once there is room.
TEST_F(Interruptions, ALossThatTheDiskCannotTakeYetIsToldOnceThereIsRoom) {
  Start();
  StartSequence({{L"a", L"b"}, {L"c"}});
  ASSERT_TRUE(RunToPoints(L"b", 2));
  Stop();

  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Start();
  Advance(30'000);
  EXPECT_TRUE(TakeNotice(text::RunDataNotSaved));
  EXPECT_TRUE(TakeLossNotices().empty());
  EXPECT_EQ(CountEvents(text::AnalysisLost), 0);
  EXPECT_EQ(State(), Wizard::Running);

  disk.Heal();
  Advance(10'000);
  const std::vector<QString> notices = TakeLossNotices();
  ASSERT_EQ(notices.size(), 1U);
  for (const char* port : {"Port 1: a.SMP", "Port 2: b.SMP"})
    EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr(port));
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
  EXPECT_EQ(State(), Wizard::SelectSamples);
  EXPECT_EQ(CountLogged(L"c", text::AnalysisLost), 1);
  for (const wchar_t* name : {L"a", L"b"}) {
    EXPECT_EQ(ReadSample(name)->GetTypeWord(), sample_status::Interrupted);
    EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), 1);
  }
  Stop();
  StartAndSettle();
  EXPECT_TRUE(TakeLossNotices().empty());
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
}

}  // namespace
