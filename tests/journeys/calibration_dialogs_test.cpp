#include <sstream>

#include "calibration/ui/cal_2point_dlg.h"
#include "calibration/ui/cal_furn_power_dlg.h"
#include "calibration/ui/cal_pressure_dlgs.h"
#include "calibration/ui/mass_flow_dlgs.h"
#include "calibration_journey.h"
#include "instrument/status/manual_state.h"
#include "instrument/ui/analyzer_config_form.h"
#include "link/records/wire.h"
#include "support/faulty_files.h"
#include "texts/calibration_runs.h"
#include "texts/instrument.h"

namespace {

using testing::HasSubstr;

class CalibrationDialogs : public CalibrationJourney {
 protected:
  void SetFurnaceVoltage(const char* volts) {
    RunDialog("Furnace Power", [&] {
      Enter(CCalFurnPowerDlg::Voltage, volts);
      OnMessage(text::FurnacePowerChanged);
      Press("OK");
    });
  }

  static std::string Listing() {
    std::wostringstream out;
    Unit().GetCalSystem().WriteListing(out);
    return CStr(out.str()).ToUtf8();
  }
};

TEST_F(CalibrationDialogs, NeedServiceModeAndChangeNothingWhenCancelled) {
  const QStringList dialogs{"1000 mmHg Pressure Scale",
                            "10 mmHg Pressure Scale",
                            "Reset Pressure Calibration",
                            "Vacuum Gauge",
                            "Temperature Offsets",
                            "Two-Point Temperature",
                            "Furnace Power",
                            "Mass Flow Full Scale",
                            "Mass Flow Gas Constant"};
  Start();
  for (const QString& dialog : dialogs) EXPECT_FALSE(IsMenuEnabled(Item(dialog))) << dialog.toStdString();

  SetOption(EOption::ServiceMode);
  const Bytes before = test::BytesOf(Record());
  for (const QString& dialog : dialogs) RunDialog(dialog, [&] { Close(QApplication::activeModalWidget()); });
  EXPECT_EQ(test::BytesOf(Record()), before);
  EXPECT_TRUE(IsUnitFree());
}

TEST_F(CalibrationDialogs, ReferencePointsAreCalibratedOneByOne) {
  struct Case {
    const char* dialog;
    int offset;  ///< From the controls of the first port's low point.
    const char* typed;
    TextId notice;
    const wchar_t* event;
  };
  const Case cases[] = {
      {"Vacuum Gauge", 6, "3.0", text::VacuumLowPointSet, L"gauge low point calibrated at 3.0"},
      {"Vacuum Gauge", 13, "21.0", text::VacuumHighPointSet, L"gauge high point calibrated at 21.0"},
      {"Two-Point Temperature", 1, "20.00", text::TemperatureLowPointSet, L"Low temperature point calibrated at 20.00"},
      {"Two-Point Temperature", 12, "500.00", text::TemperatureHighPointSet,
       L"High temperature point calibrated at 500.00"},
      {"Temperature Offsets", 2, "24.00", text::PortTemperatureSet, L"Port temperature calibrated at 24.00"},
      {"Temperature Offsets", 6, "35.00", text::ManifoldTemperatureSet, L"Manifold temperature calibrated at 35.00"},
  };
  StartInService();
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  for (const Case& point : cases) {
    SCOPED_TRACE(point.typed);
    RunDialog(point.dialog, [&] {
      EXPECT_NE(Text(CCal2PointDlg::LowValue + point.offset), point.typed) << "as the demo unit came";
      OnDialog([&] {
        Enter(CCalPointDlg::Reference, point.typed);
        OnMessage(point.notice);
        Press("OK");
      });
      Press(CCal2PointDlg::SetLow + point.offset);
      Settle();
      EXPECT_EQ(Text(CCal2PointDlg::LowValue + point.offset), point.typed);
      Press("Close");
    });
    EXPECT_EQ(Logged(point.event), 1);
  }

  Restart();
  const SCalRecord& table = Record().GetData();
  EXPECT_FLOAT_EQ(table.vacuumGauge.value1, 3);
  EXPECT_FLOAT_EQ(table.vacuumGauge.value2, 21);
  EXPECT_FLOAT_EQ(table.temperaturePoints[1].value1, 293.15F);
  EXPECT_FLOAT_EQ(table.temperaturePoints[5].value2, 773.15F);
  EXPECT_FLOAT_EQ(table.temperatureOffsets[2].value, 297.15F);
  EXPECT_FLOAT_EQ(table.temperatureOffsets[6].value, 308.15F);
}

TEST_F(CalibrationDialogs, PressureScalesAreSetAndResetAfterTheirDialogHasClosed) {
  using Scale = CCalPressScaleDlg;
  StartInService();
  const SCalRecord& table = Record().GetData();
  RunDialog("1000 mmHg Pressure Scale", [&] {
    for (int position = 0; position < 7; ++position) SetChecked(Scale::FirstPosition + position, false);
    OnMessage(text::NoScaleTransducerSelected);
    Press("OK");
    for (const int position : {1, 6}) SetChecked(Scale::FirstPosition + position, true);
    Enter(Scale::Pressure, "750");
    OnMessage(text::Scale1000Set);
    Press("OK");
  });
  EXPECT_EQ(table.manifoldTransducer.value2, 750);
  EXPECT_EQ(table.portTables[0].y[10], 760) << "as the demo unit came";
  EXPECT_EQ(table.portTables[1].y[10], 750);
  EXPECT_EQ(Logged(L"scaled to 750.00 mmHg"), 1);

  const auto accept = [&](const char* dialog, TextId notice, bool reset = false) {
    RunDialog(dialog, [&] {
      if (reset) Press(Scale::ResetScale);
      OnMessage(notice);
      Press("OK");
    });
  };
  accept("10 mmHg Pressure Scale", text::Scale10Set);
  EXPECT_FLOAT_EQ(table.secondTransducers[3].value2, 7.6F);

  // A reset holds although it bears no date, and so is older than what the file has.
  accept("1000 mmHg Pressure Scale", text::Scale1000Reset, true);
  EXPECT_TRUE(Record().IsKindMissing(eCalKindPortTable, 1));
  EXPECT_FALSE(Record().IsKindMissing(eCalKindPairSecond, 3));
  QString advice;
  RunDialog("Reset Pressure Calibration", [&] {
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) advice += label->text();
    OnMessage(text::PressureCalibrationReset);
    Press("OK");
  });
  EXPECT_TRUE(Record().IsKindMissing(eCalKindPairSecond, 3));
  // The analyzer gives up more than the transducers, and the dialog says what it asks to be calibrated again.
  for (const auto& [kind, named] :
       {std::pair{eCalKindServo, "servo valve"}, std::pair{eCalKindVacLow, "vacuum gauge"}}) {
    EXPECT_TRUE(Record().IsKindMissing(kind)) << named;
    EXPECT_TRUE(advice.contains(named)) << advice.toStdString();
  }
}

TEST_F(CalibrationDialogs, ADeletedDialogHearsNoMore) {
  StartInService();
  auto dialog = std::make_unique<CCalResetPressDlg>(Unit().GetCalSystem());
  dialog->OnOK();
  dialog.reset();
  Advance(1000);
  EXPECT_EQ(Logged(L"reset"), 0);
}

TEST_F(CalibrationDialogs, AFailedSaveIsNoSuccessAndIsKeptUntilTheFileTakesIt) {
  test::FaultyFiles files;
  files.RestrictTo(L"calDEMO1");
  StartInService();
  const Bytes stored = test::ReadFile(Record().GetFileSpec());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  // Each dialog closes: the analyzer works with the new values, and nothing says yet that they are kept.
  RunDialog("10 mmHg Pressure Scale", [&] {
    Enter(CCalPressScaleDlg::Pressure, "7.5");
    Press("OK");
  });
  RunDialog("Furnace Power", [&] {
    Enter(CCalFurnPowerDlg::Voltage, "30");
    Press("OK");
  });
  RunDialog("Mass Flow Full Scale", [&] {
    Type(CCalMFCFullScaleDlg::FirstFullScale, "150");
    Press("OK");
  });
  Advance(20'000);
  ExpectKept("No space left on device", 3);
  EXPECT_EQ(Logged(text::FurnacePowerCalibrated), 1);
  EXPECT_EQ(Logged(L"full scales changed"), 0) << "the controllers' full scales are logged once they are kept";
  EXPECT_EQ(test::ReadFile(Record().GetFileSpec()), stored);

  files.Heal();
  Advance(5'000);
  EXPECT_TRUE(Journey::TakeNotice(text::CalibrationSavedAfterWait));
  EXPECT_EQ(Logged(L"full scales changed: controller 1 from 100.00 to 150.00 cm³/min STP."), 1);
  Restart();
  EXPECT_FLOAT_EQ(Record().GetData().secondTransducers[3].value2, 7.5F);
  EXPECT_EQ(Record().GetFurnacePower().voltage, 30);
  EXPECT_EQ(Record().GetMFCFullScales()[0], 150);
}

TEST_F(CalibrationDialogs, MassFlowFullScalesAreCheckedAndKept) {
  StartInService();
  RunDialog("Mass Flow Full Scale", [&] {
    Type(CCalMFCFullScaleDlg::FirstFullScale + 2, "501");
    EXPECT_FALSE(IsEnabled(form::OkButton));
    Type(CCalMFCFullScaleDlg::FirstFullScale + 2, "200");
    Press("OK");
  });
  Restart();
  EXPECT_THAT(Record().GetMFCFullScales(), testing::ElementsAre(100, 100, 200, 100, 100, 100));
}

TEST_F(CalibrationDialogs, TheGasConstantIsTheMeasuredFlowOverTheReading) {
  using Dialog = CGasFlowConstCalDlg;
  StartInService();
  RunDialog("Mass Flow Gas Constant", [&] {
    const auto calculate = [&] {
      Press("Calculate");
      return Text(Dialog::Result).trimmed();
    };
    CManualState& state = Unit().GetCalSystem().GetManualState();
    SManualStatusRecord readings = state.GetRecord();
    readings.flow = {0.01F, 40};
    state.Update(readings);

    Type(Dialog::MeasuredFlow, "100");
    EXPECT_EQ(calculate(), "Choose a controller");
    Press(Dialog::FirstController);
    EXPECT_EQ(calculate(), "No flow");
    Press(Dialog::FirstController + 1);
    EXPECT_EQ(calculate(), "2.500");
    Type(Dialog::MeasuredFlow, "201");
    EXPECT_EQ(calculate(), "");
    Press("Close");
  });
}

TEST_F(CalibrationDialogs, ImportBringsAnExportedCalibrationBackAndRefusesJunk) {
  const CFileSpec exported = test::HomeFile(L"Hardware/good.CAL");
  const CFileSpec junk = test::HomeFile(L"Hardware/junk.CAL");
  const auto choose = [&](const CFileSpec& file) { ChooseFile(file.GetPath().ToQString()); };
  StartInService();
  SetFurnaceVoltage("30");
  RunDialog("Save to File", [&] { choose(exported); });
  EXPECT_TRUE(TakeNotice(text::CalibrationExported));
  Advance(2000);
  SetFurnaceVoltage("20");

  test::WriteFile(junk, std::string(3000, 'x'));
  const Bytes before = test::BytesOf(Record());
  // The outcome of a load is what the operator reads last, in one box that also says where the former one was kept.
  QString refused;
  RunDialog("Load from File", [&] {
    OnDialog([&] {
      for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) refused += label->text();
      Press("OK");
    });
    choose(junk);
  });
  EXPECT_TRUE(test::MatchesText(refused, text::CalibrationNotRead)) << refused.toStdString();
  EXPECT_TRUE(test::MatchesText(refused, text::CalibrationBackupSaved)) << refused.toStdString();
  EXPECT_TRUE(refused.contains("Hardware/DEMO1LAST.CAL")) << refused.toStdString();
  EXPECT_TRUE(OpenNotices(text::CalibrationExported).empty()) << "no word of success stands beside the error";
  EXPECT_FALSE(TakeNotice(text::CalibrationImported));
  EXPECT_EQ(test::BytesOf(Record()), before);

  RunDialog("Load from File", [&] { choose(exported); });
  const std::vector<QString> loaded = OpenNotices(text::CalibrationImported);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(test::MatchesText(loaded[0], text::CalibrationBackupSaved)) << loaded[0].toStdString();
  EXPECT_TRUE(TakeNotice(text::CalibrationImported));
  // The analyzer's newer value must not come back with the next fetch.
  Unit().GetCalSystem().RequestCalibration(nullptr, ECalRequest::AfterCalibration);
  Settle();
  Restart();
  EXPECT_EQ(Record().GetFurnacePower().voltage, 30);
}

TEST_F(CalibrationDialogs, TheSummaryIsShownAndListedInTheActiveUnits) {
  using namespace analyzer_config;
  constexpr CalDate kDate = 1'700'000'000;
  const CStr date = CDateTimeValue(kDate).GetDateTimeText();
  StartInService();
  const std::string factory = "Date: " + CDateTimeValue(1'709'283'600).GetDateTimeText().ToUtf8();
  EXPECT_THAT(Listing(), HasSubstr("Volumes in cm³:\n    " + factory + "\n")) << "the demo unit comes calibrated";
  EXPECT_THAT(Listing(), testing::Not(HasSubstr("Not calibrated")));

  SetFurnaceVoltage("30");
  EXPECT_TRUE(Unit().GetCalSystem().SetVolumes(25, 26.5));
  SInstCalSummary summary;
  summary.temperatures[kManifoldPosition] = {308.15F, kDate};
  summary.temperaturePoints[5] = {99.5, kDate, 773.15F, kDate};
  summary.transducers1000[kManifoldPosition] = {100.25F, kNeverCalibrated, 760, kDate};
  summary.transducers10[1] = {98.5, kDate, 7.6F, kDate};
  summary.servo = {101.5, kNeverCalibrated, 760, kDate};
  Unit().GetCalSystem().GetCalDat().SetInstrumentSummary(summary);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);

  const std::string listing = Listing();
  const std::string dated = "Date = " + date.ToUtf8();
  for (const std::string& part : {
           "Temperature values\n    Manifold: " + dated + ", Value =  35.00 °C\n    Port 1: Not calibrated\n",
           "    Port 6: " + dated + ", Reading = 99.5\n\n\nVacuum gauge values:\n    Not calibrated\n\n",
           "Pressure transducer values\n    Manifold (1000): " + dated + ", Value =  101.325 kPa\n",
           std::string("readings\n    Manifold (1000): Not calibrated\n"),
           "    Manifold(10): Not calibrated\n    Port 1: Not calibrated\n    Port 2: " + dated + ", Reading = 98.5\n",
           "Servo valve:\n    " + dated + "\n    Value = 101.33, Reading = 101.5\n\n",
           std::string("    Manifold: 26.5000\n    Reference: 25.0000\n\n"),
           std::string("    Port 6 heater resistance in ohms: 6.5\n    Supply voltage in volts: 30.00\n\n"),
       }) {
    EXPECT_THAT(listing, HasSubstr(part));
  }

  const auto expectDetails = [&](int button, std::vector<std::pair<int, QString>> fields) {
    OnDialog([&] {
      for (const auto& [id, shown] : fields) EXPECT_EQ(Text(id).trimmed(), shown) << id;
      Press("Close");
    });
    Press(button);
  };
  OnDialog([&] {
    EXPECT_EQ(Text(SystemVolume), "26.5000");
    EXPECT_EQ(Text(PressureState), "Calibrated");
    EXPECT_EQ(Text(ServoDate), date.ToQString());
    EXPECT_EQ(Text(ServoTarget) + Text(ServoTargetUnit), "101.33kPa");
    expectDetails(TemperatureDetails,
                  {{2325, date.ToQString()}, {2326, "35.00 °C"}, {2327, ""}, {2350, "500.00 °C"}, {2362, "99.5"}});
    expectDetails(PressureDetails,
                  {{2364, "101.325 kPa"}, {2366, "Not calibrated"}, {2406, "1.01325 kPa"}, {2418, "98.5"}});
    Press("Cancel");
  });
  Menu({"Unit 1", "Unit Configuration"});
}

}  // namespace
