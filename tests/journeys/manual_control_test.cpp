#include <QMdiArea>
#include <QMdiSubWindow>

#include "calibration/ui/mass_flow_dlgs.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/option_flags.h"
#include "instrument/unit/instrument_system_5917.h"
#include "manual_control/schematic/elements/mc_ctrl_elevator.h"
#include "manual_control/schematic_hands.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/instrument.h"

namespace {

using namespace layout_5917;

class ManualControl : public Journey {
 protected:
  static constexpr int kPollMs = 500;

  ManualControl() {
    Start();
    Show(&MainFrame());
  }

  static void ToggleManualControl() { Menu({"Unit 1", "Enable Manual Control"}); }
  static void NextStatus() { Advance(kPollMs); }

  /// The degas unit's schematic, which opens with the program too, bears the same title.
  static QWidget* AnalyzerSchematic() {
    for (QWidget* window : MainFrame().WorkArea()->subWindowList()) {
      if (!window->isVisible() || window->windowTitle().contains("Degas")) continue;
      if (window->windowTitle().contains("Instrument Schematic")) return window;
    }
    return nullptr;
  }
  static CManualControlView5917& View() {
    if (const QWidget* window = AnalyzerSchematic()) {
      for (QWidget* child : window->findChildren<QWidget*>()) {
        if (auto* view = dynamic_cast<CManualControlView5917*>(child)) return *view;
      }
    }
    throw std::runtime_error("The schematic is not open");
  }
};

TEST_F(ManualControl, AValveObeysOnlyWhileItIsOnAndChangesWithTheNextStatus) {
  ASSERT_NE(AnalyzerSchematic(), nullptr) << "it opens at a first start";
  Close(AnalyzerSchematic());
  ToggleManualControl();
  const SchematicHands hands(View());
  EXPECT_TRUE(View().hasFocus());
  EXPECT_EQ(hands.Text(GasName, 2), "NH3");

  const CMCCtrlValve& valve = hands.Valve(L"7");
  EXPECT_FALSE(valve.IsOpen()) << "an idle analyzer keeps its valves closed";
  hands.DoubleClick(valve);
  EXPECT_FALSE(valve.IsOpen());
  NextStatus();
  EXPECT_TRUE(valve.IsOpen());
  hands.Key(Qt::Key_Space);
  NextStatus();
  EXPECT_EQ(hands.MenuByKeyboard("Open"), QStringList({"Open", "Pulse"}));
  NextStatus();
  EXPECT_TRUE(valve.IsOpen());

  ToggleManualControl();
  hands.DoubleClick(valve);
  hands.Key(Qt::Key_Space);
  EXPECT_EQ(hands.Menu(valve, "Close"), QStringList());
  NextStatus();
  EXPECT_TRUE(valve.IsOpen());
}

TEST_F(ManualControl, AnElevatorMovesForFivePollsAndStopsOnADoubleClick) {
  ToggleManualControl();
  const SchematicHands hands(View());
  const CMCCtrlBitmap& elevator = hands.At(Elevator, 3);
  hands.Menu(elevator, "Lower");
  for (int poll = 1; poll <= 5; ++poll) {
    NextStatus();
    EXPECT_EQ(elevator.GetFrame(), CMCCtrlElevator::Lowering) << poll;
  }
  NextStatus();
  EXPECT_EQ(elevator.GetFrame(), CMCCtrlElevator::Lowered);

  hands.Key(Qt::Key_Up, Qt::ControlModifier);
  NextStatus();
  EXPECT_EQ(elevator.GetFrame(), CMCCtrlElevator::Rising);
  hands.DoubleClick(elevator);
  NextStatus();
  EXPECT_EQ(elevator.GetFrame(), CMCCtrlElevator::Between);
}

TEST_F(ManualControl, TabGoesRoundAndStaysInTheWindow) {
  ToggleManualControl();
  const SchematicHands hands(View());
  hands.Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(View().hasFocus());
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"G12")));
  hands.Key(Qt::Key_Tab);
  EXPECT_TRUE(View().hasFocus());
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"7")));
}

TEST_F(ManualControl, ServiceModeRevealsTheFurtherValves) {
  ToggleManualControl();
  const SchematicHands hands(View());
  const auto canSelect = [&](const wchar_t* label) {
    hands.Click(hands.Valve(label));
    return hands.IsCurrent(hands.Valve(label));
  };
  for (const wchar_t* label : {L"11", L"S1", L"C6"}) EXPECT_FALSE(canSelect(label));
  SetOption(EOption::ServiceMode);
  for (const wchar_t* label : {L"11", L"S1", L"C6"}) EXPECT_TRUE(canSelect(label));

  OnDialog([&] { Press("OK"); });
  hands.DoubleClick(hands.At(Servo, kServo));
  NextStatus();
  Screenshot("service", &View());
  canSelect(L"C6");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"7")));
}

TEST_F(ManualControl, AChangeOfUnitReformatsTheReadoutsAtOnce) {
  const SchematicHands hands(View());
  EXPECT_EQ(hands.Text(PortPressure, 0), "760.00 mmHg");
  Menu({"Options", "Units"});
  Press("Celsius");
  Press("kPa");
  Press("OK");
  EXPECT_EQ(hands.Text(ManifoldTemperature, 0), "25.43 °C");
  EXPECT_EQ(hands.Text(FurnaceRate, 2), "1.5 °C/min");
  EXPECT_THAT(hands.Text(PortPressure, 0).toStdString(), testing::MatchesRegex("101.32[0-9]* kPa"));
}

TEST_F(ManualControl, AControllerKeepsToTheFullScaleThatItsCalibrationGives) {
  enum MassFlowDialog { Flow = 2306, FullScale = 2307 };
  const auto logged = [] {
    int lines = 0;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Calibration}};
    for (auto entry = GetAnalyzerUnitSystem(0)->GetEventLog()->CreateIterator(NInstLog::kNoLimit, query);
         !entry.AtEnd(); entry.Next())
      lines += entry.Current().Text.Find(L"full scales changed: controller 1 from 100.00 to 50.00") >= 0;
    return lines;
  };
  const auto flowDialogSays = [&](int controller, const char* fullScale, const char* refused,
                                  const char* item = "Set Flow") {
    SCOPED_TRACE(std::string(item) + " at " + std::to_string(controller));
    const SchematicHands hands(View());
    OnDialog([&] {
      EXPECT_EQ(Text(FullScale), fullScale);
      Type(Flow, refused);
      EXPECT_FALSE(IsEnabled(form::OkButton));
      Press("Cancel");
    });
    hands.Menu(hands.At(MassFlow, controller), item);
  };
  const auto setFirstFullScale = [&](const char* fullScale) {
    OnDialog([&] {
      Type(CCalMFCFullScaleDlg::FirstFullScale, fullScale);
      Press("OK");
    });
    Menu({"Unit 1", "Calibration", "Mass Flow Full Scale"});
    NextStatus();
  };

  ToggleManualControl();
  NextStatus();
  flowDialogSays(1, "100.00", "101");
  SetOption(EOption::ServiceMode);
  setFirstFullScale("50");
  flowDialogSays(0, "50.00", "51");
  flowDialogSays(1, "100.00", "101");
  // One flow for all six goes to the controller of the smallest full scale too, whichever controller is asked.
  flowDialogSays(1, "50.00", "51", "Set All Flows");
  EXPECT_EQ(logged(), 1);

  // At each start the program sends the stored full scales again, and the log is told nothing new.
  Restart();
  ToggleManualControl();
  NextStatus();
  flowDialogSays(0, "50.00", "51");
  EXPECT_EQ(logged(), 1);

  // A calibration loaded from a file brings its full scales to the controllers at once, not at the next start.
  const QString saved = test::HomeFile(L"Hardware/full scales.CAL").GetPath().ToQString();
  SetOption(EOption::ServiceMode);
  OnDialog([&] { ChooseFile(saved); });
  Menu({"Unit 1", "Calibration", "Save to File"});
  EXPECT_TRUE(TakeNotice(text::CalibrationExported));
  setFirstFullScale("80");
  flowDialogSays(0, "80.00", "81");
  OnDialog([&] { ChooseFile(saved); });
  Menu({"Unit 1", "Calibration", "Load from File"});
  EXPECT_TRUE(TakeNotice(text::CalibrationImported));
  NextStatus();
  flowDialogSays(0, "50.00", "51");
}

TEST_F(ManualControl, AFurnaceHeatsToATemperatureAndItsDialogReopensSo) {
  enum FurnaceDialog { Target = 2302, Rate = 2305, ModeTemperature = 2640, ModePower = 2642 };
  ToggleManualControl();
  NextStatus();
  const SchematicHands hands(View());
  const CMCCtrlBitmap& furnace = hands.At(Elevator, 0);
  ASSERT_EQ(furnace.GetFrame(), CMCCtrlElevator::Raised);
  EXPECT_EQ(hands.Text(FurnaceRate, 0), "") << "under power control";

  OnDialog([&] {
    EXPECT_TRUE(IsChecked(ModePower));
    Press(ModeTemperature);
    Enter(Target, "400");
    Enter(Rate, "10");
    Press("OK");
  });
  hands.Menu(furnace, "Furnace Settings");
  NextStatus();
  EXPECT_EQ(hands.Text(FurnaceTarget, 0), "400.0 K");
  EXPECT_EQ(hands.Text(FurnaceRate, 0), "10.0 K/min");

  OnDialog([&] {
    EXPECT_TRUE(IsChecked(ModeTemperature));
    EXPECT_EQ(Text(Target), "400.0");
    Press("Cancel");
  });
  hands.Menu(furnace, "Furnace Settings");
}

TEST_F(ManualControl, AFurnaceTurnedOffOrPutUnderPowerKeepsTheTargetLastSetInItsDialog) {
  enum FurnaceDialog { Target = 2302, Rate = 2305, ModeTemperature = 2640, ModeOff = 2641, ModePower = 2642 };
  ToggleManualControl();
  NextStatus();
  const SchematicHands hands(View());
  const CMCCtrlBitmap& furnace = hands.At(Elevator, 0);
  const auto set = [&](const std::function<void()>& choose) {
    OnDialog([&] {
      choose();
      Press("OK");
    });
    hands.Menu(furnace, "Furnace Settings");
    NextStatus();
  };
  set([&] {
    Press(ModeTemperature);
    Enter(Target, "400");
    Enter(Rate, "10");
  });

  // The commands for Off and for power control carry a target and a rate of 0, which the analyzer reports back.
  for (const int mode : {ModeOff, ModePower}) {
    set([&] { Press(mode); });
    EXPECT_EQ(hands.Text(FurnaceTarget, 0), "") << mode;
    OnDialog([&] {
      EXPECT_TRUE(IsChecked(mode));
      EXPECT_FALSE(IsEnabled(Target));
      EXPECT_EQ(Text(Target), "400.0") << "not the lowest target, 73.1 K";
      EXPECT_EQ(Text(Rate), "10.0") << "not the lowest rate, 0.2 K/min";
      Press("Cancel");
    });
    hands.Menu(furnace, "Furnace Settings");
  }
}

}  // namespace
