#include "texts/unit_startup.h"

#include <QLabel>
#include <QMenuBar>

#include "foundation/auto_restart.h"
#include "foundation/profile.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/status/instrument.h"
#include "instrument/ui/analyzer_config_form.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "instrument/unit/instrument_system_5917.h"
#include "link/layers/crc16.h"
#include "platform/encoding.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/loopback_analyzer.h"
#include "texts/instrument.h"

namespace {

using test::HomeFile;
using testing::ElementsAre;
using testing::HasSubstr;

enum Form { Notice = 1002, Progress = 1036, Boards = 1100, UnitAddress = 1101, GasTable = 15031 };
enum Control { FirstInlet = 2423 };

class Units : public Journey {
 protected:
  static QStringList MenuTitles() {
    QStringList titles;
    for (const QAction* menu : MainFrame().findChild<QMenuBar*>()->actions()) titles << menu->text().remove(u'&');
    return titles;
  }

  static bool IsUp(int unitNumber) { return GetAnalyzerUnitSystem(unitNumber - 1) != nullptr; }

  /// Closes the open notice that has this text; false when there is none.
  static bool TakeNotice(TextId text) {
    for (QDialog* notice : MainFrame().findChildren<QDialog*>()) {
      const auto shows = [text](const QLabel* label) { return test::MatchesText(label->text(), text); };
      if (notice->isVisible() && std::ranges::any_of(notice->findChildren<QLabel*>(), shows)) return Close(notice);
    }
    return false;
  }

  void AddDemoAsSecondUnit() {
    Setting(L"private", L"Units", L"2");
    Setting(L"Unit 2", L"Serial", L"DEMO2");
  }

  void Configure(const std::function<void()>& work) {
    OnDialog([&] {
      work();
      Press("OK");
    });
    Menu({"Unit 1", "Unit Configuration"});
  }
};

TEST_F(Units, AFirstStartEndsWithTheDemoUnitAndNoQuestion) {
  Start();
  EXPECT_EQ(MenuTitles().first(2), QStringList({"File", "Unit 1"}));
  EXPECT_FALSE(FindView(Progress));
  EXPECT_FALSE(FindView(Notice));
  EXPECT_FALSE(IsAutoRestartActive());
  EXPECT_FALSE(HomeFile(L"Hardware/tarvex.BIN").Exists()) << "it could be flashed onto a real analyzer";

  CInstrumentSystem5917& unit = *GetAnalyzerUnitSystem(0);
  EXPECT_THAT(unit.GetAnalyzerConfig()->GetGasNames(),
              ElementsAre(L"N2", L"H2", L"NH3", L"CO", L"", L"He", L"", L"O2", L"CO2", L"NO", L"", L"C2H4"));
  CManualState& state = unit.GetInstrument().GetManualState();
  state.OpenValve(7);
  Advance(1000);
  EXPECT_TRUE(state.GetRecord().valveOpen[7]) << "the unit is not polled";

  Menu({"Unit 1", "Enable Manual Control"});
  EXPECT_TRUE(FindMenuItem({"Unit 1", "Enable Manual Control"})->isChecked());
  Configure([&] {
    EXPECT_EQ(Text(analyzer_config::Serial), "DEMO1");
    EXPECT_EQ(Text(analyzer_config::FirmwareVersion), "Demo Application");
    EXPECT_FALSE(IsEnabled(analyzer_config::ChangeAddress));
    // It comes calibrated.
    EXPECT_EQ(Text(analyzer_config::SystemVolume), "19.0700");
    EXPECT_THAT(Text(analyzer_config::VolumeDate).toStdString(), HasSubstr("2024"));
    EXPECT_EQ(Text(analyzer_config::PressureState), "Calibrated");
    EXPECT_EQ(Text(analyzer_config::TemperatureState), "Calibrated");
    EXPECT_THAT(Text(analyzer_config::ServoDate).toStdString(), HasSubstr("2024"));
  });
  EXPECT_TRUE(unit.GetCalSystem().GetCalDat().IsCalibrated());
}

TEST_F(Units, AtMostTwoStartAndEachHasItsOwnMenu) {
  AddDemoAsSecondUnit();
  Setting(L"private", L"Units", L"5");
  Setting(L"Unit 3", L"Serial", L"DEMO3");
  Start();
  EXPECT_EQ(MenuTitles().filter("Unit"), QStringList({"Unit 1", "Unit 2"}));
  GetAnalyzerUnitSystem(1)->GetInstConfig()->SetBusy();
  EXPECT_TRUE(IsMenuEnabled({"Unit 1", "Calibration", "Load from File"}));
  EXPECT_FALSE(IsMenuEnabled({"Unit 2", "Calibration", "Load from File"}));
  GetAnalyzerUnitSystem(1)->GetInstConfig()->ClearBusy();

  Setting(L"Unit 1", L"Serial", L"DEMO/../../1");
  Restart();
  EXPECT_TRUE(TakeNotice(text::UnusableSerialNumber));
  EXPECT_EQ(MenuTitles().first(2), QStringList({"File", "Unit 2"}));
}

TEST_F(Units, TheGasTableSurvivesARestartAndCancelChangesNothing) {
  const auto editInlets = [&](const std::function<void()>& work) {
    Configure([&] {
      OnDialog(GasTable, work);
      Press("Gas Inlets");
    });
  };
  Start();
  editInlets([&] {
    Choose(FirstInlet, "CO2");
    Choose(FirstInlet + 2, "");
    Choose(FirstInlet + 10, "Ar");
    Press("OK");
  });
  editInlets([&] {
    Choose(FirstInlet + 1, "He");
    Press("Cancel");
  });
  EXPECT_EQ(GetAnalyzerUnitSystem(0)->GetAnalyzerConfig()->GasNumberOfName(L"H2"), 3U);
  EXPECT_EQ(GetAnalyzerUnitSystem(0)->GetAnalyzerConfig()->GasNumberOfName(L"CO"), 5U);

  Restart();
  QStringList inlets;
  editInlets([&] {
    for (int inlet = 0; inlet < 12; ++inlet) inlets << Text(FirstInlet + inlet);
    Press("OK");
  });
  EXPECT_EQ(inlets.join(u','), "CO2,H2,,CO,,He,,O2,CO2,NO,Ar,C2H4");
}

TEST_F(Units, ACalibrationIsSavedAndLoadedWithABackup) {
  const auto useFile = [&](const char* command, const wchar_t* name) {
    OnDialog([&] { ChooseFile(HomeFile(name).GetPath().ToQString()); });
    Menu({"Unit 1", "Calibration", command});
  };
  Start();
  CCalSystem& calibration = GetAnalyzerUnitSystem(0)->GetCalSystem();
  ASSERT_TRUE(calibration.SetVolumes(20, 30));
  useFile("Save to File", L"Hardware/good.CAL");
  EXPECT_TRUE(TakeNotice(text::CalibrationExported));
  const Bytes information = test::ReadFile(HomeFile(L"Hardware/infoDEMO1.dat"));
  EXPECT_THAT(ToUtf8(DecodeText(information)), testing::ContainsRegex("DEMO1\r\n.*Calibration\n.*Slot 15\n"));

  ASSERT_TRUE(calibration.SetVolumes(21, 31));
  OnDialog([&] { ChooseFiles({"good.CAL"}); });
  Menu({"Unit 1", "Calibration", "Load from File"});
  EXPECT_EQ(calibration.GetCalDat().GetSystemVolume(), 30);
  useFile("Load from File", L"Hardware/DEMO1LAST.CAL");
  EXPECT_EQ(calibration.GetCalDat().GetSystemVolume(), 31);
}

/// Unit 1 is a real analyzer, reached over TCP, that runs the firmware of the image file.
class RealUnit : public Units {
 protected:
  RealUnit() {
    Setting(L"Unit 1", L"Serial", L"AB12XYZ");
    Setting(L"Unit 1", L"TCPAddr", L"127.0.0.1");
    test::WriteFile(HomeFile(L"Hardware/tarvex.BIN"), image);
    firmware.runsApplication = true;
    firmware.imageCrc = Crc16Update(0, image);
  }

  /// Lets time pass, slowly enough for the sockets to keep up.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int limitSeconds = 120) {
    return AdvanceUntil([&] { return test::WaitUntil(done, 1); }, limitSeconds * 1000);
  }

  void StartAndConnect() {
    Start();
    if (!RunUntil([] { return IsUp(1); })) throw std::runtime_error("The analyzer did not come up");
  }

  void ExpectGivenUp(TextId reason) {
    ASSERT_TRUE(RunUntil([] { return IsUp(2); }));
    EXPECT_TRUE(reason == TextId::None || TakeNotice(reason));
    EXPECT_TRUE(TakeNotice(text::UnitGivenUp));
    EXPECT_FALSE(FindView(Notice));
    EXPECT_FALSE(FindView(Progress));
    EXPECT_EQ(MenuTitles().filter("Unit"), QStringList{"Unit 2"});
    EXPECT_FALSE(IsAutoRestartActive());
  }

  EPortRunState& PortState(int port) { return analyzer.Operation().Port(port).Status().state; }

  const Bytes image = Bytes(100'000, 0x5A);
  test::LoopbackAnalyzer peer{"ab12"};
  CScrSim5917& analyzer = peer.Analyzer();
  SShortStatus& firmware = analyzer.Startup().Status().status;
};

TEST_F(RealUnit, ComesUpExchangesItsCalibrationAndIsPolled) {
  analyzer.Init().Calibration().volume = {41, 1000};
  const auto start = GetClock().Now();
  StartAndConnect();
  EXPECT_LE(GetClock().Now() - start, 15) << "as the manual says";
  EXPECT_EQ(peer.Announcements().at(0), test::Hex("35393137 41423132 7F000001"));
  EXPECT_TRUE(TakeNotice(text::CalibrationTakenFromAnalyzer));
  EXPECT_TRUE(TakeNotice(text::UnitNotCalibrated));
  EXPECT_FALSE(FindView(Notice));

  CInstrumentSystem5917& unit = *GetAnalyzerUnitSystem(0);
  EXPECT_EQ(unit.GetCalSystem().GetCalDat().GetSystemVolume(), 41);
  analyzer.Operation().Port(4).Status().pressure = 123;
  EXPECT_TRUE(RunUntil([&] { return unit.GetInstrument().GetStatusSource().GetPortRecord(4).pressure == 123; }));
}

TEST_F(RealUnit, NewerValuesOfTheAnalyzerThatTheFileRefusesAreToldAsWaitingNotAsSaved) {
  analyzer.Init().Calibration().volume = {41, 1000};
  StartAndConnect();
  EXPECT_TRUE(TakeNotice(text::CalibrationTakenFromAnalyzer));
  EXPECT_TRUE(TakeNotice(text::UnitNotCalibrated));
  const CFileSpec path = GetAnalyzerUnitSystem(0)->GetCalSystem().GetCalDat().GetFileSpec();
  Stop();
  const Bytes stored = test::ReadFile(path);

  analyzer.Init().Calibration().volume = {43, 2000};
  test::FaultyFiles files;
  files.SetCause(EPERM);
  files.RestrictTo(path.GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  StartAndConnect();
  const std::vector<QString> told = OpenNotices(text::CalibrationKept);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("Operation not permitted")) << told[0].toStdString();
  EXPECT_TRUE(TakeNotice(text::CalibrationKept));
  EXPECT_FALSE(TakeNotice(text::CalibrationTakenFromAnalyzer)) << "the file does not hold them";
  EXPECT_TRUE(TakeNotice(text::UnitNotCalibrated));
  EXPECT_EQ(GetAnalyzerUnitSystem(0)->GetCalSystem().GetCalDat().GetSystemVolume(), 43);
  EXPECT_EQ(test::ReadFile(path), stored);

  files.Heal();
  EXPECT_TRUE(RunUntil([&] { return test::ReadFile(path) != stored; }, 6));
  EXPECT_TRUE(TakeNotice(text::CalibrationSavedAfterWait));
}

TEST_F(RealUnit, OtherFirmwareIsReplacedOnlyWhenTheOperatorAgrees) {
  AddDemoAsSecondUnit();
  firmware.imageCrc = 1;
  OnMessage(text::AskUpdateFirmware, "No");
  Start();
  ExpectGivenUp(TextId::None);
  EXPECT_EQ(firmware.imageCrc, 1U);

  Stop();
  OnMessage(text::AskUpdateFirmware, "Yes");
  StartAndConnect();
  EXPECT_EQ(firmware.imageCrc, Crc16Update(0, image));
  EXPECT_TRUE(firmware.runsApplication);
}

TEST_F(RealUnit, InItsBootBlockItGetsTheImageFileAndNothingElse) {
  AddDemoAsSecondUnit();
  firmware = {.readinessWord = firmware.readinessWord, .imageCrc = 1};
  ASSERT_TRUE(HomeFile(L"Hardware/tarvex.BIN").Delete());
  Start();
  ExpectGivenUp(text::ImageFileUnreadable);
  EXPECT_EQ(firmware.imageCrc, 1U);

  Stop();
  test::WriteFile(HomeFile(L"Hardware/tarvex.BIN"), image);
  StartAndConnect();
  EXPECT_EQ(firmware.imageCrc, Crc16Update(0, image));
}

TEST_F(RealUnit, AnotherInstrumentIsRefused) {
  AddDemoAsSecondUnit();
  Setting(L"Unit 1", L"Serial", L"AB1");
  firmware.runsApplication = false;
  Start();
  ExpectGivenUp(text::WrongSerialNumber);
  EXPECT_FALSE(firmware.runsApplication);
}

TEST_F(RealUnit, AnAbsentOneIsCancelledAndTheNextStarts) {
  AddDemoAsSecondUnit();
  Setting(L"Drystage 1", L"Serial", L"");  // Leaving while a unit is awaited asks when any unit has joined.
  peer.SwitchOff(true);
  Start();
  Advance(31'000);
  Screenshot("absent", FindView(Progress));
  EXPECT_EQ(CStr(Text(CCommInstInitDialog::Activity)), CStr(text::ProgressStillConnecting));
  EXPECT_TRUE(IsAutoRestartActive());
  In(FindView(Progress)).Press("Cancel");
  ExpectGivenUp(TextId::None);

  Restart();
  EXPECT_TRUE(Exit()) << "while the unit is awaited";
  EXPECT_FALSE(IsAutoRestartActive());
}

TEST_F(RealUnit, WhileItIsAwaitedTheDegasUnitComesUp) {
  peer.SwitchOff(true);
  Start();
  EXPECT_TRUE(RunUntil([] { return CInitStartupType::GetKind(EUnitKind::Degas).HasUnits(); }, 10));
  EXPECT_FALSE(IsUp(1));
}

TEST_F(RealUnit, OneThatNeverAnswersIsGivenUpAndTheNextStarts) {
  AddDemoAsSecondUnit();
  peer.Stall(true);
  Start();
  ExpectGivenUp(text::UnitLinkLost);
}

TEST_F(RealUnit, ADyingLinkClosesOnlyItsUnit) {
  AddDemoAsSecondUnit();
  StartAndConnect();
  while (QWidget* notice = FindView(Notice)) Close(notice);
  for (const char* window : {"Show Instrument Log", "Enable Manual Control"}) Menu({"Unit 1", window});

  peer.SwitchOff(true);
  EXPECT_FALSE(RunUntil([] { return FindView(Notice); }, 30));
  EXPECT_TRUE(RunUntil([] { return TakeNotice(text::AnalyzerSilent); }, 3));
  // The unit stays for as long as a dialog works with it.
  Configure([&] {
    Advance(60'000);
    EXPECT_TRUE(IsUp(1));
  });
  EXPECT_TRUE(RunUntil([] { return TakeNotice(text::UnitLinkLost); }, 1));
  EXPECT_EQ(MenuTitles().filter("Unit"), QStringList{"Unit 2"});
  EXPECT_FALSE(FindWindow("Unit 1"));
  Menu({"Unit 2", "Show Instrument Log"});

  ASSERT_TRUE(Exit());
  peer.SwitchOff(false);
  StartAndConnect();
}

TEST_F(RealUnit, ARunOfWhichThereIsNoRecordIsCancelledOnlyWhenTheOperatorAgrees) {
  PortState(2) = EPortRunState::Running;
  PortState(4) = EPortRunState::Finished;
  OnDialog([&] {
    Advance(120'000);
    Press("No");
  });
  StartAndConnect();
  EXPECT_FALSE(TakeNotice(text::AnalyzerSilent)) << "it was the operator who did not answer";
  EXPECT_FALSE(RunUntil([&] { return PortState(2) != EPortRunState::Running; }, 2));

  Stop();
  OnMessage(text::AskCancelUnknownRun, "Yes");
  StartAndConnect();
  EXPECT_TRUE(RunUntil([] { return GetAnalyzerUnitSystem(0)->GetAnalyzerConfig()->IsIdle(); }));
  EXPECT_THAT((std::array{PortState(2), PortState(4)}), testing::Each(EPortRunState::Idle));

  Stop();
  PortState(4) = EPortRunState::Aborted;
  StartAndConnect();
  EXPECT_TRUE(RunUntil([&] { return PortState(4) == EPortRunState::Idle; }));
}

TEST_F(RealUnit, ShowsItsBoardsAndTakesANewAddress) {
  enum { Board = 1284, SerialOrSize = 1314, FirstOctet = 1260, LastOctet = 1264 };
  firmware.network = {{192, 168, 77, 101}, {255, 255, 0, 0}};
  analyzer.Startup().Status().inventory.boards[14].blockSize = 0x1F;
  StartAndConnect();
  std::vector<Bytes> endsOfFrames;
  peer.onFrame = [&](ByteSpan frame) {
    endsOfFrames.emplace_back(frame.end() - std::min(8UL, frame.size()), frame.end());
  };

  Configure([&] {
    OnDialog(Boards, [&] {
      EXPECT_EQ(Text(SerialOrSize), "ab12");
      Choose(Board, "Slot 15");
      EXPECT_EQ(Text(SerialOrSize), "0x1F");
      Press("Close");
    });
    Press("Boards");
    OnDialog(UnitAddress, [&] {
      Enter(FirstOctet, "127");
      Enter(LastOctet, "256");
      EXPECT_TRUE(IsMarked(LastOctet));
      Enter(LastOctet, "9");
      Press("OK");
    });
    OnMessage(text::UnitAddressChanged);
    Press("Change Address");
    EXPECT_EQ(Text(analyzer_config::Address), "127.168.77.9");
  });
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 1", L"TCPAddr"), L"127.168.77.9");
  EXPECT_TRUE(RunUntil([&] { return std::ranges::count(endsOfFrames, test::Hex("7FA84D09 FFFF0000")) == 1; }));
}

}  // namespace
