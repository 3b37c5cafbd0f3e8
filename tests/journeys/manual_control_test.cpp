#include <QMdiArea>
#include <QMdiSubWindow>

#include "manual_control/schematic/elements/mc_ctrl_elevator.h"
#include "manual_control/schematic_hands.h"
#include "shell/main_frame.h"
#include "support/journey.h"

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

}  // namespace
