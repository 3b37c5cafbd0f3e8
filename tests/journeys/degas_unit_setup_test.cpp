#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "degas_journey.h"
#include "platform/home_folder.h"
#include "texts/degas_units.h"

namespace {

TEST_F(DegasJourney, AUnitRunningADiagnosticTestTakesNoDegasRunEvacuationOrBackfillUntilTheTestHasEnded) {
  Start();
  const CFileSpec sample = MakeSample(L"waiting.SMP");
  const QStringList degas{"Degas", "Unit 1", "Degas..."};
  const QStringList others[] = {{"Degas", "Unit 1", "Evacuate..."}, {"Degas", "Unit 1", "Backfill..."}};
  CDegasSystem529& control = *Unit().GetRunControl();
  const auto nothingStarted = [&] {
    for (std::uint32_t port = 0; port < kDegasPorts; ++port)
      EXPECT_FALSE(Unit().GetConfig()->IsPortActive(port)) << port;
    EXPECT_FALSE(control.GetPortRecords().IsPortBusy(0));
    EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::NoAnalysis);
  };

  // The degas window was opened, and its port chosen, before the test began.
  Menu(degas);
  const Hands page = In(FindView(7031));
  OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
  page.Press(130);
  EXPECT_FALSE(ForgetExpectedDialogs());

  Menu({"Degas", "Unit 1", "Run Diagnostic Test..."});
  QWidget* diagnostics = FindWindow("Diagnostics - ");
  ASSERT_NE(diagnostics, nullptr);
  In(FindView(2126)).Choose(1668, "Example readings");
  In(FindView(2126)).SetChecked(1460, false);
  In(diagnostics).Press("Start");
  CServiceTestWizard* wizard = nullptr;
  for (const auto& activity : Unit().GetControllers()) {
    auto* service = dynamic_cast<CServiceTestController*>(activity.get());
    if (service && service->GetKind() == EServiceTestKind::UserDiagnostics) wizard = &service->GetServiceWizard();
  }
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return wizard->GetSamples()->GetPortRunState(0) == EPortActivity::Running; }, 60'000));

  // Start is refused with the unit's busy text, and the window keeps its choice for later.
  In(FindWindow("Degas - ")).Press("Start");
  EXPECT_TRUE(TakeNotice(text::ActivityUnavailable));
  nothingStarted();
  ASSERT_NE(FindView(7031), nullptr);
  EXPECT_EQ(page.Text(120), sample.GetCompactPath(60).ToQString());

  // Nor does the run control take a run, an evacuation or a backfill from any other caller, such as the unit's panel.
  SDegasRunRequest request;
  request.conditions[2] = CreateDegasCond(sample, EAccessMode::Read);
  const NEvacBackfill::CCond conditions;
  EXPECT_FALSE(control.CanStart());
  EXPECT_FALSE(control.StartDegasRun(request));
  EXPECT_FALSE(control.Evacuate({1, 4}, conditions));
  EXPECT_FALSE(control.Backfill({1}, conditions));
  for (int told = 0; told < 3; ++told) EXPECT_TRUE(TakeNotice(text::ActivityUnavailable)) << told;
  nothingStarted();

  // Nor can the unit be removed: Remove Unit says why, and opens no empty list.
  OnMessage(text::DegasUnitBusy);
  Menu({"Degas", "Remove Unit..."});
  EXPECT_FALSE(ForgetExpectedDialogs()) << "the busy unit was not named";
  EXPECT_EQ(FindView(7029), nullptr);
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");

  // With the degas window closed its command, and those of the evacuation and the backfill, are grey.
  In(FindWindow("Degas - ")).Press("Cancel");
  EXPECT_EQ(FindView(7031), nullptr);
  EXPECT_FALSE(IsMenuEnabled(degas));
  for (const QStringList& item : others) EXPECT_FALSE(IsMenuEnabled(item)) << item.join('/').toStdString();

  // Once the test has ended and its window has closed, the unit takes the run.
  ASSERT_TRUE(AdvanceUntil([&] { return test::HasRunEnded(*wizard); }, 240'000));
  nothingStarted();
  In(FindWindow("Diagnostics - ")).Press("Close");
  Settle();
  ASSERT_FALSE(Unit().GetConfig()->IsBusy());
  for (const QStringList& item : others) EXPECT_TRUE(IsMenuEnabled(item)) << item.join('/').toStdString();
  Degas(sample);
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
  EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::Degassing);
}

TEST_F(DegasJourney, QuickStartConditionsAreKeptAndTheUnitsPanelStartsThem) {
  Start();
  const CFileSpec folder = Unit().GetConfig()->GetCfgFile();
  Menu({"Degas", "Unit 1", "Quick Start Conditions..."});
  EXPECT_TRUE(folder.WithFileName(L"QSTEMP0.DEG").Exists());
  EXPECT_TRUE(folder.WithFileName(L"QSTEMP500.DEG").Exists());
  Screenshot("degas-quick-start");
  In(FindView(7032)).Press(130);  // Edit the conditions of port 1.
  Settle();
  Screenshot("degas-quick-start-edit");
  EXPECT_FALSE(In(FindView(7032)).IsEnabled(131)) << "while the conditions are open";
  const CDegasCond& stored = Unit().GetRunControl()->GetQuickStart().GetPortCond(0);
  {
    const Hands conditions = In(FindWindow("DEMO2.cfg"));
    conditions.Enter(228, "250");  // The hold pressure.
    conditions.Press("Save");
  }
  ASSERT_TRUE(Close(FindWindow("DEMO2.cfg")));
  Settle();
  EXPECT_EQ(stored.holdPressure.GetValue(), 250);
  const Hands wizard = In(FindWindow("Quick Start Conditions"));
  EXPECT_TRUE(In(FindView(7032)).IsEnabled(131));
  wizard.Press("Apply");  // The edits become those that closing falls back to.

  In(FindView(7032)).Press(130);
  Settle();
  {
    const Hands conditions = In(FindWindow("DEMO2.cfg"));
    conditions.Enter(228, "400");
    conditions.Press("Save");
  }
  ASSERT_TRUE(Close(FindWindow("DEMO2.cfg")));
  Settle();
  OnMessage(text::KeepQuickStartEdits, "No");
  wizard.Press("Close");
  Settle();
  EXPECT_EQ(stored.holdPressure.GetValue(), 250) << "No restores the conditions of the last Apply";
  Settle();
  EXPECT_FALSE(folder.WithFileName(L"QSTEMP0.DEG").Exists());
  EXPECT_FALSE(folder.WithFileName(L"QSTEMP500.DEG").Exists());

  // The operator selects ports 1 and 3 on the unit's panel and presses its start button.
  StepRecorder first(0);
  first.Register(Unit().GetStatusSource());
  SDSGManualState panel = Unit().GetInstrument()->GetManualSource().GetState();
  panel.ports[0].selected = panel.ports[2].selected = true;
  panel.startFlag = true;
  Unit().GetInstrument()->GetManualSource().Update(panel);
  Settle();
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(2));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(1));
  ASSERT_TRUE(AdvanceUntil([&] { return first.steps.back() == 7; }, 10'000, 500));
  EXPECT_EQ(Unit().GetRunControl()->GetPortRecords().GetPortName(0), CStr(LoadFormat(text::QuickStartPortName) % 1));
}

TEST_F(DegasJourney, AMeasuredOutgasRateReachesTheDiagnostics) {
  Start();
  const auto measured = [](float rate) {
    CUnitLogRecord record;
    record.kind = 1;
    record.messageCode = 13;
    record.values = {rate};
    Unit().OnScriptLogEvent(record, *Unit().GetLogMonitor());
  };
  const auto stored = [] { return test::BytesOf(*Unit().GetDiagnostics()->GetItem(CDiagDataDSG::ManifoldOutgasRate)); };
  const auto lit = [] {
    return static_cast<const CManifoldOutgasRateDiag*>(
               Unit().GetDiagnostics()->GetItem(CDiagDataDSG::ManifoldOutgasRate))
        ->GetLitLamps();
  };
  // The limit is 0.01 mmHg/min: 1/6000 mmHg/s, or 9.98e-6 standard cm3/s into 50 cm3 at 300 K.
  EXPECT_FLOAT_EQ(CDiagDataDSG::GetOutgasRateScale(), 9.9835526e-6F);
  EXPECT_FLOAT_EQ(CDiagDataDSG::GetOutgasRateLimit(), 0.01F);
  using Lamps = CManifoldOutgasRateDiag::Lamps;
  for (const auto& [rate, lamps] : {std::pair{0.002F, Lamps{}}, std::pair{0.005F, Lamps{true}},
                                    std::pair{0.0095F, Lamps{true, true, true, true, false}}}) {
    measured(rate);
    Advance(1000);
    EXPECT_EQ(lit(), lamps) << rate;
  }
  measured(0.5F);
  Advance(1000);
  EXPECT_EQ(stored(), test::Hex("01 0000003F"));
  EXPECT_EQ(lit(), (Lamps{true, true, true, false, true})) << "far above the limit";
  measured(0);
  Advance(1000);
  EXPECT_EQ(stored(), test::Hex("01 0000003F"));
  Menu({"Degas", "Unit 1", "Show Diagnostics"});
  Screenshot("degas-diagnostics");
  // The window opens with room for every tile, whatever the width of the dialog font.
  const CDiagViewDSG* view = nullptr;
  for (const QWidget* child : FindWindow("Diagnostics - ")->findChildren<QWidget*>())
    if (!view) view = dynamic_cast<const CDiagViewDSG*>(child);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->GetTiles().size(), 2U);
  for (const QRect& tile : view->GetTiles())
    EXPECT_TRUE(view->rect().contains(tile)) << view->width() << " x " << view->height() << ", tile at " << tile.top();
}

TEST_F(DegasJourney, UnitsAreAddedAndRemovedFromTheDegasMenu) {
  Setting(L"private", L"PCIP", L"192.168.77.1");
  // Another program of the maker on this computer has a unit with the serial number 42.
  const CFileSpec other = test::HomeFile(L"other/other.INI");
  test::WriteFile(other, std::string_view("[Drystage 1]\r\nSerial=42\r\n"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"App", L"other"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"Path", other.GetDirectory()));
  OnMessage(text::SerialInUse);
  Start();
  // The dialogs are not modal: the units go on working while they are open.
  Menu({"Degas", "Add Unit..."});
  {
    const Hands adding = In(FindView(7028));
    EXPECT_FALSE(IsMenuEnabled({"Degas", "Remove Unit..."}));
    adding.Type(100, "0042");
    adding.Press("OK");
    adding.Type(100, "DEMO3");
    adding.Press("OK");
  }
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 2", L"Serial"), L"DEMO3");
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 2", L"TCPAddr"), L"192.168.77.2");
  ASSERT_NE(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  const QList<QAction*> items = FindMenuItem({"Degas"})->menu()->actions();
  EXPECT_EQ(items[0]->text().remove(u'&'), "Unit 1");
  EXPECT_EQ(items[1]->text().remove(u'&'), "Unit 2");

  Menu({"Degas", "Remove Unit..."});
  {
    const Hands removing = In(FindView(7029));
    EXPECT_EQ(removing.Items(100).size(), 2);
    removing.Choose(100, 0);
    Screenshot("degas-remove");
    removing.Press("OK");
  }
  Settle();
  EXPECT_TRUE(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial").IsEmpty());
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 1"}), nullptr);
  EXPECT_NE(FindMenuItem({"Degas", "Unit 2"}), nullptr);
}

TEST_F(DegasJourney, WithAUnitSamplesKeepDegasStepsAndTheFileListsKnowTheirStates) {
  Start();
  const ProductFeatures features = GetCurrentProductFeatures();
  EXPECT_TRUE(features->IsFeatureEnabled(EFeature::DegasSteps));
  EXPECT_FALSE(features->IsFeatureEnabled(EFeature::DegasVacuumSetPoint));
  EXPECT_TRUE(features->IsFeatureEnabled(EFeature::DegasConditionsInSample));
  EXPECT_EQ(GetStatusText(sample_status::Degassing), CStr(text::StatusDegassing));
  EXPECT_EQ(GetStatusText(sample_status::Degassed), CStr(text::StatusDegassed));

  // A unit at work stays, whoever asks for its removal.
  Unit().GetConfig()->SetBusy();
  OnMessage(text::DegasUnitBusy);
  Unit().RemoveConnectedUnit();
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  Unit().GetConfig()->ClearBusy();
}

TEST_F(DegasJourney, AUnitThatWasGivenUpIsConnectedAgain) {
  const Bytes image(5'000, 0x29);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
  LoopbackDegasUnit peer("9999");  // Not the unit that the settings name.
  SShortStatus& firmware = peer.Unit().Startup().Status().status;
  firmware.runsApplication = true;
  firmware.imageCrc = Crc16Update(0, image);
  Setting(L"private", L"Drystages", L"2");
  Setting(L"Drystage 2", L"Serial", L"4321");
  Setting(L"Drystage 2", L"TCPAddr", L"127.0.0.1");
  Start();
  ASSERT_TRUE(RunUntil([] { return FindMenuItem({"Degas", "Unit 2", "Connect"}) != nullptr; }));
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Unit 2", "Connect"}));

  peer.Unit().Startup().Status().inventory.backplane.serial = wire::Text<4>("4321");
  Menu({"Degas", "Unit 2", "Connect"});
  ASSERT_TRUE(RunUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(1) != nullptr; }));
  EXPECT_NE(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 2", "Connect"}), nullptr);
}

TEST_F(DegasJourney, AnExitFromInsideADialogWhileTheDiagnosticsWindowStandsEndsWithItsOwnCode) {
  // The windowing layer ends the process from inside a dialog's loop when its display has gone: no orderly shutdown
  // runs, and nothing that static destruction reaches may still own a window.
  // The process that ends runs this test anew from its start, beside this one, so it has a home folder of its own.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QTemporaryDir home;
  qputenv("TARVEX_HOME", home.path().toUtf8());
  ASSERT_TRUE(PrepareHomeFolder());
  Start();
  Menu({"Degas", "Unit 1", "Run Diagnostic Test..."});
  ASSERT_NE(FindWindow("Diagnostics - "), nullptr);
  In(FindView(2126)).Choose(1668, "Example readings");
  const auto endInsideALoop = [] {
    QEventLoop loop;
    QTimer::singleShot(0, [] { std::exit(3); });
    loop.exec();
  };
  EXPECT_EXIT(endInsideALoop(), testing::ExitedWithCode(3), "");
  GTEST_FLAG_SET(death_test_style, style);
  Stop();  // While its home folder is there.
}

TEST_F(DegasJourney, AUnitWithARunningPortCannotBeRemoved) {
  Start();
  SDegasRunRequest request;
  request.conditions[3] = CreateDegasCond(MakeSample(L"running.SMP"), EAccessMode::Read);
  Unit().GetRunControl()->StartDegasRun(request);
  Settle();
  ASSERT_TRUE(Unit().GetConfig()->IsPortActive(3));

  OnDialog(7021, [&] {
    EXPECT_EQ(Text(unit_config::Serial), "DEMO2");
    EXPECT_FALSE(IsEnabled(unit_config::Remove));
    // Never calibrated: each calibration says so in the one column of the dates.
    for (const int date :
         {unit_config::CalOffsetDate, unit_config::CalScaleDate, unit_config::CalVacuumDate, unit_config::CalServoDate})
      EXPECT_EQ(Text(date), "None") << date;
    Press("Cancel");
  });
  Menu({"Degas", "Unit 1", "Unit Configuration..."});

  // With its only unit at work, Remove Unit says why rather than open an empty list.
  OnMessage(text::DegasUnitBusy);
  Menu({"Degas", "Remove Unit..."});
  EXPECT_FALSE(ForgetExpectedDialogs()) << "the busy unit was not named";
  EXPECT_EQ(FindView(7029), nullptr);
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Remove Unit..."})) << "no dialog of the chain was left open";
  OnMessage(text::DegasUnitBusy);
  Unit().RemoveConnectedUnit();
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  ASSERT_NE(CDrystageChain::GetChain()->GetUnitSystem(0), nullptr);

  // Once the port is idle again the unit may go.
  ASSERT_TRUE(Unit().GetInstrument()->GetOperFE().SendPortCancel(3));
  ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsBusy(); }, 20'000, 500));
  OnDialog(7021, [&] {
    EXPECT_TRUE(IsEnabled(unit_config::Remove));
    Press("Cancel");
  });
  Menu({"Degas", "Unit 1", "Unit Configuration..."});
  Menu({"Degas", "Remove Unit..."});
  {
    const Hands removing = In(FindView(7029));
    EXPECT_EQ(removing.Items(100), QStringList{"Degas unit 1 (DEMO2)"});
    EXPECT_EQ(removing.Text(100), "Degas unit 1 (DEMO2)") << "chosen, for OK";
    removing.Press("Cancel");
  }
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Remove Unit..."}));
}

TEST_F(DegasJourney, TheSchematicShowsTheDemoUnitAndObeysOnlyUnderManualControl) {
  Start();
  Show(&MainFrame());
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  QWidget* window = FindWindow("Instrument Schematic - Degas unit 1");
  ASSERT_NE(window, nullptr) << "it opens at a first start";
  Menu({"Degas", "Unit 1", "Show Instrument Schematic"});
  ASSERT_EQ(FindWindow("Instrument Schematic - Degas unit 1"), window);
  auto& view = *FindIn<CManualControlViewDSG>(window);
  const SchematicHands hands(view);
  const CMCCtrlValve& valve3 = hands.Valve(L"3");
  Advance(1000);
  EXPECT_TRUE(hands.Valve(L"9").IsOpen());
  EXPECT_FALSE(hands.Valve(L"7").IsOpen() || hands.Valve(L"8").IsOpen() || valve3.IsOpen());
  // Backfilled, with the mantles off at the room's temperature.
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kPressureReadout), L"760.00 mmHg");
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"");
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L" 22");
  EXPECT_EQ(view.GetHeater(0).GetLineText(1), L"") << "no target while off";
  EXPECT_EQ(view.GetServo().GetTarget(), 760);
  SetOption(EOption::ServiceMode);
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"760.0000 mmHg");
  ClearOption(EOption::ServiceMode);

  hands.DoubleClick(valve3);
  Advance(500);
  EXPECT_FALSE(valve3.IsOpen()) << "manual control is off";
  Menu({"Degas", "Unit 1", "Enable Manual Control"});
  EXPECT_TRUE(view.hasFocus());
  Menu({"Degas", "Unit 1", "Show Instrument Schematic"});  // Opens the menu again, which marks the item.
  EXPECT_TRUE(FindMenuItem({"Degas", "Unit 1", "Enable Manual Control"})->isChecked());
  hands.DoubleClick(valve3);
  EXPECT_FALSE(valve3.IsOpen());
  Advance(500);
  EXPECT_TRUE(valve3.IsOpen()) << "at the next poll";

  hands.DoubleClick(view.GetServo());
  Advance(500);
  ASSERT_FALSE(view.GetServo().IsRunning());
  OnDialog([&] {
    Type(1037, "500");
    Press("OK");
  });
  hands.DoubleClick(view.GetServo());
  Advance(500);
  EXPECT_EQ(view.GetServo().GetTarget(), 500);
  // Through valve 8, with the backfill closed, the servo valve brings the manifold and the open tube to its target.
  hands.DoubleClick(hands.Valve(L"9"));
  hands.DoubleClick(hands.Valve(L"8"));
  Advance(1000);
  const auto pressure = [&] {
    return view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kPressureReadout);
  };
  EXPECT_NE(pressure(), L"500.00 mmHg") << "it gets there in time";
  Advance(60'000);
  EXPECT_EQ(pressure(), L"500.00 mmHg");
  // The vacuum valve, opened with the servo valve's line closed, empties it.
  hands.DoubleClick(hands.Valve(L"8"));
  hands.DoubleClick(hands.Valve(L"7"));
  Advance(90'000);
  EXPECT_EQ(pressure(), L"0.00 mmHg");
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"0.0010 mmHg");
  Screenshot("degas-schematic", window);
  // A mantle set by hand heats along its ramp: at 10 °C a minute from 22 °C it reads 32 °C after a minute and 120 °C
  // after 9.8 minutes.
  OnDialog([&] {
    Type(152, "120");
    Type(149, "10");
    Press("OK");
  });
  hands.DoubleClick(view.GetHeater(0));
  Advance(60'000);
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L" 32");
  Screenshot("degas-heating", window);
  Advance(9 * 60'000);
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L"120");
  Menu({"Degas", "Unit 1", "Enable Manual Control"});
  hands.DoubleClick(hands.Valve(L"7"));
  Advance(500);
  EXPECT_TRUE(hands.Valve(L"7").IsOpen());
}

class NoDegasUnit : public DegasJourney {
 protected:
  NoDegasUnit() { Setting(L"Drystage 1", L"Serial", L""); }
};

TEST_F(NoDegasUnit, LeavesTheProductAsItShips) {
  Start();
  EXPECT_FALSE(GetCurrentProductFeatures()->IsFeatureEnabled(EFeature::DegasConditionsInSample));
  EXPECT_TRUE(GetStatusText(sample_status::Degassed).IsEmpty());
  EXPECT_EQ(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"Drystages"), 0);
  EXPECT_FALSE(IsMenuEnabled({"Degas", "Remove Unit..."}));
}

}  // namespace
