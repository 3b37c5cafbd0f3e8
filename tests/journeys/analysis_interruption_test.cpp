#include "analysis_run_journey.h"
#include "texts/analysis.h"

// A program that ends between two writes as it starts a run, or as it tells that the analyzer has lost one.

namespace {

/// The start ends at each of its writes in turn, from the press of Next on. A start of which the progress, a sample or
/// the unit's log keeps a word is told at the next start as interrupted, once, for both ports, with the points that
/// the samples hold; one of which none keeps a word is not told at all.
TEST_F(Interruptions, AStartThatEndsAtAnyWriteIsToldOnceOrNotAtAll) {
  Start();
  MakeSample(L"a");
  MakeSample(L"b");
  Stop();
  Keep();

  bool struck = true;
  bool sent = false;
  int told = 0;
  int untold = 0;
  for (int writes = 0; struck && !sent; ++writes) {
    SCOPED_TRACE(testing::Message() << "killed at change " << writes);
    Restore();
    Start();
    Menu({"Unit 1", "Sample Analysis"});
    Assign(0, L"a");
    Assign(1, L"b");
    Window().Press("Start");
    disk.CrashAt(L"/", writes);
    Window().Press("Next >");
    Advance(2000);
    // The definition goes out once every file has taken the start: after that, the start has nothing more to write.
    sent = PortStatus(0).state != EPortRunState::Idle;
    struck = disk.HasStruck();
    Stop();
    disk.Heal();

    Advance(60'000);
    StartAndSettle();
    const std::vector<QString> notices = TakeLossNotices();
    const bool lost = CountEvents(text::AnalysisLost) > 0;
    (lost ? told : untold) += 1;
    EXPECT_EQ(CountEvents(text::AnalysisLost), lost ? 1 : 0);
    ASSERT_EQ(notices.size(), lost ? 1U : 0U);
    for (const auto& [name, port] : {std::pair{L"a", 0}, {L"b", 1}}) {
      SCOPED_TRACE(CStr(name).ToUtf8());
      const auto sample = ReadSample(name);
      const int points = sample->GetCollectedData().GetTotalPointCount();
      EXPECT_EQ(sample->GetTypeWord(), points > 0 ? sample_status::Interrupted : sample_status::NoAnalysis);
      EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), lost ? 1 : 0);
      // Neither log names a start that is not told as interrupted, and the unit's log names none that the sample's
      // does not.
      const int started = CountLogged(name, text::LogAnalysisStarted);
      EXPECT_LE(started, lost ? 1 : 0);
      EXPECT_EQ(CountEventsOf(name, text::LogAnalysisStarted), started);
      if (lost) {
        EXPECT_THAT(notices[0].toStdString(),
                    testing::HasSubstr(QString("Port %1: %2.SMP has been saved with the points "
                                               "measured, %3 in all.")
                                           .arg(port + 1)
                                           .arg(QString::fromWCharArray(name))
                                           .arg(points)
                                           .toStdString()));
      }
    }
    EXPECT_NE(State(), Wizard::Running);
    Stop();
    if (HasFailure()) break;
  }
  EXPECT_TRUE(sent);
  EXPECT_GT(told, 0);
  EXPECT_GT(untold, 0);
}

/// The demo unit forgets its run when the program ends, so a restart finds both ports lost. That restart ends at each
/// of its writes in turn; the next start tells each port's loss once, in the unit's log and in a notice, unless the
/// restart had told it already.
TEST_F(Interruptions, ARestartThatEndsAtAnyWriteLeavesEachLossToBeToldOnce) {
  Start();
  StartSamples({L"a", L"b"});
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
    EXPECT_NE(State(), Wizard::Running);
    Stop();
    if (HasFailure()) break;
  }
  // The restart told the loss before it ended, at the latest once all its writes had gone through.
  EXPECT_GT(toldBefore, 0);
}

}  // namespace
