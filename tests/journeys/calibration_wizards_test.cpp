#include "calibration/ui/transducer_pages.h"
#include "calibration/ui/volume_pages.h"
#include "calibration_journey.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/status/manual_state.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_5917.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "support/faulty_files.h"
#include "support/loopback_analyzer.h"
#include "texts/calibration_runs.h"
#include "texts/instrument.h"

namespace {

namespace page = volume_page;

constexpr int kVolumeResults = 15051;
constexpr int kVolumeRunning = 15050;
constexpr int kMonitor = 15046;
constexpr int kHighCheck = 2300;
constexpr int kLowCheck = 2307;

class CalibrationWizards : public CalibrationJourney {
 protected:
  void StartMeasuring(const char* reference) {
    Menu(Item("Volume"));
    Press(page::Measured);
    Press(kGo);
    Enter(page::ReferenceVolume, reference);
    Press(kGo);
  }

  static bool ResultsCome() {
    return AdvanceUntil([] { return FindView(kVolumeResults) != nullptr; }, kScriptMs);
  }
};

TEST_F(CalibrationWizards, EachRunsToItsEndAndCanBeCancelled) {
  struct Case {
    const char* item;
    TextId notice, done, cancelled;
  };
  const Case cases[] = {
      {"Zero Transducers", text::TransducersZeroed, text::TransducersZeroedEvent, text::ZeroCancelledEvent},
      {"Match Transducers", text::TransducersMatched, text::TransducersMatchedEvent, text::MatchCancelledEvent},
      {"Servo Valve", text::ServoCalibrated, text::ServoCalibratedEvent, text::ServoCancelledEvent},
  };
  StartInService();
  for (const Case& wizard : cases) {
    SCOPED_TRACE(wizard.item);
    Menu(Item(wizard.item));
    EXPECT_FALSE(IsMenuEnabled(Item("Volume")));
    EXPECT_FALSE(IsMenuEnabled(Item("Furnace Power")));
    Press(kCancel);
    EXPECT_TRUE(IsUnitFree());

    Menu(Item(wizard.item));
    Press(kGo);
    CancelRun("Yes");
    EXPECT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
    EXPECT_FALSE(FindView(kNoticeForm)) << "the operator's own cancel needs no word";
    EXPECT_FALSE(TakeNotice(wizard.notice));
    EXPECT_EQ(Logged(wizard.cancelled), 1);

    Menu(Item(wizard.item));
    Press(kGo);
    CancelRun("No");
    Menu(Item(wizard.item));  // Only brings the window to the front.
    EXPECT_TRUE(FindView(kMonitor));
    EXPECT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
    EXPECT_TRUE(TakeNotice(wizard.notice));
    EXPECT_EQ(Logged(wizard.done), 1);
    EXPECT_FALSE(FindView(kMonitor));
  }
  Restart();
  EXPECT_FALSE(Record().IsKindMissing(eCalKindServo));
}

TEST_F(CalibrationWizards, ZeroAndMatchDateWhatTheyCalibrate) {
  using testing::AllOf;
  using testing::Each;
  using testing::Ge;
  using testing::Le;
  constexpr CalDate kAsTheUnitCame = 1'709'283'600;
  StartInService();
  const auto now = [] { return static_cast<CalDate>(GetClock().Now()); };
  const CalDate start = now();
  for (const char* wizard : {"Zero Transducers", "Match Transducers"}) {
    SCOPED_TRACE(wizard);
    Menu(Item(wizard));
    Press(kGo);
    ASSERT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
    Close(FindView(kNoticeForm));
  }
  const CalDate end = now();

  const auto dates = [] {
    const SCalRecord& table = Record().GetData();
    const SInstCalSummary& summary = Record().GetInstrumentSummary();
    std::vector<CalDate> zeroes{table.manifoldTransducer.date1, summary.transducers1000[kManifoldPosition].readingDate};
    std::vector<CalDate> matches;
    for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
      zeroes.push_back(table.secondTransducers[position].date1);
      zeroes.push_back(summary.transducers10[position].readingDate);
      if (position == kManifoldPosition) continue;
      zeroes.push_back(table.portPoints[position].date);
      zeroes.push_back(summary.transducers1000[position].readingDate);
      matches.push_back(table.portTables[position].date);
      matches.push_back(table.secondTransducers[position].date2);
    }
    return std::pair(zeroes, matches);
  };
  const auto [zeroes, matches] = dates();
  EXPECT_THAT(zeroes, Each(AllOf(Ge(start), Le(end))));
  EXPECT_THAT(matches, Each(AllOf(Ge(start), Le(end))));
  EXPECT_EQ(Record().GetData().manifoldTransducer.date2, kAsTheUnitCame) << "the manifold is never matched";

  // The new unit that a restart brings comes as the factory left it, and is given the dates of the file.
  Restart();
  EXPECT_EQ(dates(), std::pair(zeroes, matches));
}

TEST_F(CalibrationWizards, AChangeOfUserEndsASetupButNotARun) {
  const auto changeUser = [] {
    MainFrame().PostMessage(frame_message::UserChanged);
    Settle();
  };
  StartInService();
  Menu(Item("Servo Valve"));
  changeUser();
  EXPECT_TRUE(IsUnitFree());

  Menu(Item("Servo Valve"));
  Press(kGo);
  changeUser();
  EXPECT_FALSE(FindView(kMonitor));
  EXPECT_FALSE(IsUnitFree());
  EXPECT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
  EXPECT_TRUE(TakeNotice(text::ServoCalibrated));
}

TEST_F(CalibrationWizards, AChangeOfUserLetsAVolumeMeasurementGoOnAndOffersItsResults) {
  StartInService();
  StartMeasuring("30");
  ASSERT_TRUE(FindView(kVolumeRunning));
  MainFrame().PostMessage(frame_message::UserChanged);
  Settle();
  EXPECT_FALSE(FindView(kVolumeRunning));
  EXPECT_FALSE(IsUnitFree()) << "the analyzer measures on";

  // Its three measurements of the 30 cm3 give 30, 31 and 32 cm3.
  ASSERT_TRUE(ResultsCome());
  EXPECT_EQ(Text(page::Mean), "31.0000");
  Press("Finish");
  EXPECT_TRUE(TakeNotice(text::SystemVolumeCalibrated));
  EXPECT_TRUE(IsUnitFree());
  EXPECT_FALSE(Unit().GetCalSystem().GetScriptTransport().IsScriptActive()) << "the script has been released";
  EXPECT_EQ(Record().GetSystemVolume(), 31);
}

TEST_F(CalibrationWizards, OnlySelectedTransducersAreWatched) {
  StartInService();
  Menu(Item("Match Transducers"));
  for (int port = 0; port < 6; ++port) {
    for (const int first : {kHighCheck, kLowCheck}) SetChecked(first + port, false);
  }
  Press(kGo);
  EXPECT_TRUE(TakeNotice(text::NoTransducerSelected));
  for (const int check : {kHighCheck, kLowCheck + 1, kLowCheck + 2}) SetChecked(check, true);
  Press(kGo);

  CManualState& state = Unit().GetCalSystem().GetManualState();
  SManualStatusRecord readings = state.GetRecord();
  readings.highRangePressure.value = {700, 701};
  readings.lowRangePressure.value = {1, 9.49F, 9.5};
  state.Update(readings);
  Screenshot("monitor", &MainFrame());
  const std::pair<int, const char*> shown[] = {
      {CCalMonitor::HighReading, "700.00"},    {CCalMonitor::HighReading + 1, ""}, {CCalMonitor::LowReading, ""},
      {CCalMonitor::LowReading + 1, "9.4900"}, {CCalMonitor::LowReading + 2, "-"},
  };
  for (const auto& [id, reading] : shown) EXPECT_EQ(Text(id).trimmed(), reading) << id;
  EXPECT_FALSE(In(FindView(kMonitor)).IsVisible(CCalMonitor::HighCaption + kManifoldPosition));
}

TEST_F(CalibrationWizards, TheMatchCommandLeavesTheManifoldOutAndNamesTheNitrogenInlet) {
  StartInService();
  ASSERT_TRUE(Unit().GetGasConfig().SetGasNames({L"He", L"H2", L"N2"}));
  CScrScript5917 script(2048);
  CCalTypeMatch(Unit().GetCalSystem()).AppendCommand(script);
  const std::string ports = "01000000 01000000 01000000 01000000 01000000 01000000 00000000 00000000 ";
  const Bytes payload = test::Hex(ports + ports + "04000000");
  EXPECT_FALSE(std::ranges::search(script.GetBytes(), payload).empty());

  ASSERT_TRUE(Unit().GetGasConfig().SetGasNames({L"He"}));
  Menu(Item("Match Transducers"));
  OnMessage(text::CalibrationNeedsNitrogen);
  Press(kGo);
  EXPECT_FALSE(FindView(kMonitor));
}

TEST_F(CalibrationWizards, TheMeasuredVolumeIsAveragedLoggedAndKept) {
  StartInService();
  Menu(Item("Volume"));
  EXPECT_TRUE(IsEnabled(page::Keep)) << "the demo unit comes calibrated";
  Press(page::Measured);
  Press("Next >");
  Enter(page::ReferenceVolume, "25");
  Enter(page::CountEdit, "0");
  EXPECT_EQ(Text(page::CountEdit), "3");
  Press("Start");
  EXPECT_EQ(Text(page::Progress), "Measurement 1 of 3");
  ASSERT_TRUE(ResultsCome());
  Screenshot("results", &MainFrame());

  const auto statistics = [&] { return Text(page::Mean) + " " + Text(page::Deviation); };
  EXPECT_EQ(Text(page::LastVolume), "27.0000");
  Enter(page::CountEdit, "1");
  EXPECT_EQ(statistics(), "27.0000 0.0000");
  Enter(page::CountEdit, "0");
  EXPECT_EQ(statistics(), "27.0000 0.0000");
  Enter(page::CountEdit, "3");
  EXPECT_EQ(statistics(), "26.0000 0.8165");
  Press("Finish");
  EXPECT_TRUE(TakeNotice(text::SystemVolumeCalibrated));
  EXPECT_TRUE(IsUnitFree());

  Restart();
  EXPECT_EQ(Logged(L"averaged over 3 measurements as 26.0000"), 1);
  EXPECT_EQ(Record().GetSystemVolume(), 26);
}

TEST_F(CalibrationWizards, ACancelledVolumeCalibrationChangesNothing) {
  StartInService();
  StartMeasuring("40");
  Close(FindWindow("System Volume Calibration"));
  In(FindView(kCancelQuestion)).Press("Yes");
  EXPECT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
  EXPECT_EQ(Logged(text::VolumeCancelledEvent), 1);

  StartMeasuring("40");
  ASSERT_TRUE(ResultsCome());
  Press(kCancel);
  EXPECT_TRUE(IsUnitFree());
  EXPECT_EQ(Record().GetSystemVolume(), 19.07F) << "as the demo unit came";
  EXPECT_EQ(Record().GetReferenceVolume(), 25);
}

TEST_F(CalibrationWizards, AVolumeThatCannotBeSavedIsNotAnnounced) {
  test::FaultyFiles files;
  files.RestrictTo(L"calDEMO1");
  StartInService();
  Menu(Item("Volume"));
  Press(page::Enter);
  Enter(page::EnteredVolume, "31.5");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Press("Finish");
  // The volume is kept, without measuring again, until the file takes it.
  EXPECT_TRUE(IsUnitFree());
  EXPECT_TRUE(OpenNotices(text::SystemVolumeCalibrated).empty());
  ExpectKept("No space left on device");

  files.Heal();
  Advance(5'000);
  EXPECT_TRUE(Journey::TakeNotice(text::CalibrationSavedAfterWait));
  Restart();
  EXPECT_EQ(Record().GetSystemVolume(), 31.5);
}

/// An analyzer that goes on working while the program restarts.
class CalibrationOnANetworkUnit : public CalibrationWizards {
 protected:
  CalibrationOnANetworkUnit() {
    Setting(L"Unit 1", L"Serial", L"123");
    Setting(L"Unit 1", L"TCPAddr", L"127.0.0.1");
    test::WriteFile(test::HomeFile(L"Hardware/tarvex.BIN"), "firmware");
  }

  void Connect() {
    StartInService();
    ASSERT_TRUE(Await([] { return GetAnalyzerUnitSystem(0) != nullptr; }));
    TakeNotice(text::UnitNotCalibrated);
  }

  /// Lets the link work, and lets time pass slowly enough for a script to outlast a start-up.
  static bool Await(const std::function<bool()>& done) {
    return test::WaitUntil([&] {
      Advance(10);
      return done();
    });
  }

  void PowerCutWhileRunning() {
    ASSERT_TRUE(Await([] { return Unit().GetCalSystem().GetScriptTransport().IsScriptActive(); }));
    analyzer.Analyzer().Scripts().Wait(0, 0);
    Stop();
  }

  test::LoopbackAnalyzer analyzer{"123"};
};

TEST_F(CalibrationOnANetworkUnit, AVolumeRunIsResumedAfterARestartWithItsReferenceVolume) {
  Connect();
  ASSERT_TRUE(Unit().GetGasConfig().SetGasNames({L"N2"}));
  ASSERT_TRUE(Unit().GetCalSystem().SetVolumes(30, 34));
  StartMeasuring("30");
  PowerCutWhileRunning();

  Connect();
  ASSERT_TRUE(FindView(kVolumeRunning));
  EXPECT_FALSE(IsUnitFree());
  CancelRun("No");
  Unit().GetCalSystem().GetScriptTransport().ContinueWait();
  ASSERT_TRUE(Await([] { return FindView(kVolumeResults) != nullptr; }));
  Press("Finish");
  EXPECT_EQ(Record().GetReferenceVolume(), 30);
  EXPECT_TRUE(Await([&] { return analyzer.Analyzer().Init().Calibration().volume.systemVolume == 31; }));
}

TEST_F(CalibrationOnANetworkUnit, ARunThatTheAnalyzerGivesUpIsTold) {
  Connect();
  ASSERT_TRUE(Unit().GetGasConfig().SetGasNames({L"N2"}));
  const Bytes before = test::BytesOf(Record());
  for (const bool volume : {false, true}) {
    SCOPED_TRACE(volume ? "volume" : "zero");
    if (volume) {
      StartMeasuring("30");
    } else {
      Menu(Item("Zero Transducers"));
      Press(kGo);
    }
    ASSERT_TRUE(Await([] { return Unit().GetCalSystem().GetScriptTransport().IsScriptActive(); }));
    analyzer.Analyzer().Scripts().GiveUp();
    EXPECT_TRUE(Await([] { return IsUnitFree() && FindView(kNoticeForm) != nullptr; }));
    EXPECT_FALSE(FindView(kMonitor));
    EXPECT_FALSE(FindView(kVolumeResults));
    EXPECT_TRUE(TakeNotice(text::CalibrationGivenUp));
  }
  EXPECT_EQ(test::BytesOf(Record()), before);
}

TEST_F(CalibrationOnANetworkUnit, ARunThatEndedMeanwhileIsCollectedAtTheNextStart) {
  Connect();
  ASSERT_TRUE(Unit().GetGasConfig().SetGasNames({L"N2"}));
  Menu(Item("Servo Valve"));
  Press(kGo);
  ASSERT_TRUE(Await([] { return Unit().GetCalSystem().GetScriptTransport().IsScriptActive(); }));
  Stop();
  Advance(kScriptMs);

  Connect();
  EXPECT_TRUE(Await([] { return IsUnitFree() && Logged(text::ServoCalibratedEvent) == 1; }));
  EXPECT_FALSE(Record().IsKindMissing(eCalKindServo));
  EXPECT_FALSE(FindView(kMonitor));
}

}  // namespace
