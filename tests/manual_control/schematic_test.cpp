#include <sstream>

#include "instrument/config/inst_config_5917.h"
#include "instrument/status/manual_state.h"
#include "link/link_fixtures.h"
#include "link/records/messages.h"
#include "manual_control/schematic_hands.h"
#include "ui_framework/form/form.h"

namespace {

using namespace layout_5917;
using Lines = std::vector<std::string>;

enum Control {
  ServoMode0 = 1025,
  ServoTarget = 1037,
  FurnaceTargetEdit = 2302,
  FurnaceRateEdit = 2305,
  FurnacePowerEdit = 2308,
  CoolingOpen = 2312,
  ModeTemperature = 2640,
  ModeOff = 2641,
  FlowEdit = 2306,
};

/// A message of the manual channel in words. The words of a script are read by their offsets.
std::string Describe(const Mailbox::Message& message) {
  std::ostringstream out;
  const auto at = [&]<class T>(T value, std::size_t word) {
    std::memcpy(&value, &message.second.at(4 * word), 4);
    return value;
  };
  if (message.first == manual_message::Switch) return "non-service " + std::to_string(at(0, 0));

  constexpr int kPayload = 2;
  if (at(0, 0) == 1) {
    for (int list = 0; const char* action : {"open", "close", "pulse"}) {
      const int first = kPayload + 46 * list++;
      for (int word = first; at(0, word) != 45; ++word) out << (word == first ? action : "") << ' ' << at(0, word);
    }
    return out.str();
  }
  const std::pair<const char*, std::string_view> kRecords[] = {
      {"servo", "iif..i"}, {}, {"furnace", "ifffiii"}, {"elevator", "ii"}, {"flow", "if"}};
  const auto& [name, fields] = kRecords[at(0, 0)];
  out << name;
  for (std::size_t field = 0; field < fields.size(); ++field) {
    if (fields[field] == 'i') out << ' ' << at(0, kPayload + field);
    if (fields[field] == 'f') out << ' ' << at(0.0F, kPayload + field);
  }
  return out.str();
}

/// The schematic with manual control on; the test plays the analyzer.
class Schematic : public testing::Test {
 protected:
  Schematic() {
    config->SetManualControl(true);
    view->resize(1200, 640);  // Neither the drawing's size nor its shape.
    ui.Show(view.get());
    EXPECT_EQ(Sent(), Lines{"non-service 1"});
  }
  ~Schematic() override { ClearOption(EOption::ServiceMode); }

  Lines Sent() {
    ui.Settle();
    Lines lines;
    for (const auto& message : std::exchange(analyzer.messages, {})) lines.push_back(Describe(message));
    return lines;
  }
  void Report() { state.Update(record); }
  void EnterServiceMode() {
    SetOption(EOption::ServiceMode);
    EXPECT_EQ(Sent(), Lines{"non-service 0"});
  }

  Driver ui;
  LocalLink link;
  Mailbox analyzer{link.unit, EChannel::Manual};
  CComManualFE frontEnd{link.program};
  SManualStatusRecord record;
  CManualState state{record, frontEnd};
  std::shared_ptr<CInstConfig5917> config = CreateInstConfig5917(1);
  std::unique_ptr<CManualControlView5917> view = std::make_unique<CManualControlView5917>(nullptr, state, config);
  SchematicHands hands{*view};
};

TEST_F(Schematic, EveryValveSendsOneCommandWithItsOwnNumberAndFollowsOnlyTheStatus) {
  EnterServiceMode();
  int number = 0;
  for (const auto& [prefix, count] : {std::pair{L"", 11}, {L"X", 6}, {L"F", 6}, {L"G", 12}, {L"S", 4}, {L"C", 6}}) {
    for (int index = 1; index <= count; ++index, ++number) {
      const CMCCtrlValve& valve = hands.Valve(prefix + CStr::FromInt(index));
      hands.DoubleClick(valve);
      EXPECT_EQ(Sent(), Lines{"open " + std::to_string(number)});
      EXPECT_FALSE(valve.IsOpen());
      record.valveOpen[number] = true;
      Report();
      EXPECT_TRUE(valve.IsOpen());
    }
  }
  EXPECT_EQ(hands.Valve(L"1").GetPosition(), QPoint(80, 80));
  EXPECT_EQ(hands.Valve(L"G12").GetPosition(), QPoint(776, 472));
}

TEST_F(Schematic, MenusSendTheirCommands) {
  record.servoRunning = true;
  record.servoTarget = 300;
  record.elevatorPosition[3] = EElevatorPosition::Between;
  Report();
  const std::tuple<char, int, const char*, Lines> cases[] = {
      {GasValve, 2, "Pulse", {"pulse 25"}},
      {PortValve, 4, "Close on All Ports", {"close 0 1 2 3 4 5"}},
      {ExhaustValve, 12, "Open on All Ports", {"open 11 12 13 14 15 16"}},
      {MassFlowValve, 22, "Close on All Ports", {"close 17 18 19 20 21 22"}},
      {Elevator, 3, "Raise", {"elevator 3 0"}},
      {Elevator, 3, "Lower", {"elevator 3 1"}},
      {Elevator, 3, "Stop", {"elevator 3 2"}},
      {Servo, kServo, "Stop", {"servo 0 1 300 0"}},
      {Servo, kServo, "Close", {"servo 1 1 0 1"}},
      {MassFlow, 5, "Zero Flow", {"flow 5 0"}},
      {MassFlow, 5, "Zero All Flows", {"flow 0 0", "flow 1 0", "flow 2 0", "flow 3 0", "flow 4 0", "flow 5 0"}},
  };
  for (const auto& [key, index, item, sent] : cases) {
    hands.Menu(hands.At(key, index), item);
    EXPECT_EQ(Sent(), sent) << item;
  }
}

TEST_F(Schematic, LocksGreyTheMenus) {
  EnterServiceMode();
  record.elevatorLocked[0] = true;
  record.furnaceMode[1] = EFurnaceMode::Off;
  Report();
  EXPECT_EQ(hands.Menu(hands.Valve(L"C1")), QStringList({"Open", "Pulse"}));
  EXPECT_EQ(hands.Menu(hands.Valve(L"C2")), QStringList());
  hands.DoubleClick(hands.Valve(L"C2"));
  hands.Key(Qt::Key_P);
  EXPECT_EQ(Sent(), Lines{});

  EXPECT_EQ(hands.Menu(hands.At(Elevator, 0)), QStringList({"Stop", "Furnace Settings"}));
  hands.Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Sent(), Lines{"elevator 0 1"}) << "the lock holds for the menu only";
}

TEST_F(Schematic, TheKeyboardGoesRoundTheElements) {
  struct Observer : CManualControlObserver {
    void OnCurrentChanged(int index) override { last = index; }
    int last = -1;
  } observer;
  observer.Attach(*view);

  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"7")));
  hands.Key(Qt::Key_Right);
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"9"))) << "the spare valves between them are hidden";
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) hands.Key(key);
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"G12")));
  hands.Key(Qt::Key_Tab);
  hands.Key(Qt::Key_Tab);
  EXPECT_TRUE(hands.IsCurrent(hands.Valve(L"9")));
  EXPECT_EQ(observer.last, view->GetCurrent());

  hands.Key(Qt::Key_P, Qt::ControlModifier);
  hands.Key(Qt::Key_P);
  hands.Key(Qt::Key_Space);
  QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
  QApplication::sendEvent(view.get(), &held);
  EXPECT_EQ(Sent(), Lines({"pulse 8", "open 8"}));
  view.reset();  // Before its observer.
}

TEST_F(Schematic, WithManualControlOffNothingIsSent) {
  EnterServiceMode();
  ui.OnDialog([&] {
    config->SetManualControl(false);
    ui.Press("OK");
  });
  hands.DoubleClick(hands.At(Servo, kServo));

  for (int index = 0; index < view->GetElementCount(); ++index) {
    const CMCControl& element = view->GetElement(index);
    if (!element.IsSelectable()) continue;
    hands.DoubleClick(element);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_P}) hands.Key(key);
    hands.Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(hands.Menu(element) + hands.MenuByKeyboard(), QStringList());
  }
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(Schematic, ADialogMayOutliveTheView) {
  QWidget window;
  view->setParent(&window);
  ui.Show(&window);
  ui.OnDialog([&] {
    view.reset();
    ui.Press("OK");
  });
  hands.At(MassFlow, 0).Activate(*view);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(Schematic, TheFurnaceDialogOffersWhatPlaceAndModeAllow) {
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  record.furnaceTarget.fill(400);
  record.furnaceRate.fill(5);
  record.furnacePowerPercent.fill(30);
  record.elevatorPosition[1] = EElevatorPosition::Lowered;
  record.valveOpen[valve::kFirstCooling + 1] = true;
  Report();
  const auto run = [&](int port, const std::function<void()>& work, const char* button = "OK") {
    ui.OnDialog([&] {
      work();
      ui.Press(button);
    });
    hands.DoubleClick(hands.At(Elevator, port));
    return Sent();
  };

  EXPECT_EQ(run(0, [&] { ui.Type(FurnaceTargetEdit, "300"); }), Lines{"furnace 0 573.15 5 0 1 0 0"});
  EXPECT_EQ(run(
                0, [&] { ui.Type(FurnaceRateEdit, "7"); }, "Cancel"),
            Lines{});
  EXPECT_EQ(run(2, [&] { ui.Press(ModeOff); }), Lines{"furnace 2 0 0 0 0 0 1"});
  const auto nothingToChoose = [&] {
    for (const int id : {ModeTemperature, FurnacePowerEdit, CoolingOpen}) EXPECT_FALSE(ui.IsVisible(id)) << id;
  };
  EXPECT_EQ(run(1, nothingToChoose), Lines{"furnace 1 0 0 0 0 1 0"});

  EnterServiceMode();
  EXPECT_EQ(run(1, [&] { ui.Press("Cooling valve closed"); }), Lines{"furnace 1 0 0 30 0 0 0"});
  EXPECT_EQ(run(0, [&] { EXPECT_FALSE(ui.IsEnabled(FurnacePowerEdit)); }), Lines{"furnace 0 400 5 0 1 0 0"});
}

TEST_F(Schematic, FlowAndServoDialogsKeepToTheirLimits) {
  record.flowFullScale.fill(150.5);
  record.flowGasConstant = 1.3F;
  record.servoTarget = 1000;
  Report();
  ui.OnDialog([&] {
    ui.Type(FlowEdit, "196");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Type(FlowEdit, "195");
    ui.Press("OK");
  });
  hands.DoubleClick(hands.At(MassFlow, 4));
  EXPECT_EQ(Sent(), Lines{"flow 4 195"});

  ui.OnDialog([&] {
    EXPECT_EQ(ui.Text(ServoTarget), "925.0");
    ui.Press(ServoMode0);
    ui.Press("OK");
  });
  hands.DoubleClick(hands.At(Servo, kServo));
  EXPECT_EQ(Sent(), Lines{"servo 0 0 925 1"});
}

TEST_F(Schematic, ReadoutsChooseTheirSensorAndServiceModeShowsMore) {
  record.highRangePressure.value.fill(9.6F);
  record.lowRangePressure.value = {9.49F, 9.5F};
  record.vacuumLevel = 99.9F;
  record.furnaceMode[0] = EFurnaceMode::Power;
  record.furnacePowerPercent[0] = 25.6F;
  Report();
  EXPECT_EQ(hands.Text(PortPressure, 0), "9.4900 mmHg");
  EXPECT_EQ(hands.Text(PortPressure, 1), "9.60 mmHg");
  EXPECT_EQ(hands.Text(Gauge, kVacuumGauge) + hands.Text(FurnaceTarget, 0), "");
  EnterServiceMode();
  EXPECT_EQ(hands.Text(Gauge, kVacuumGauge), "99.9 µmHg");
  EXPECT_EQ(hands.Text(FurnaceTarget, 0), "0.256");
  // The fraction is a number on screen like every other readout, so it follows the user's locale.
  QLocale::setDefault(QLocale(QLocale::German));
  record.furnacePowerPercent[0] = 40;
  Report();
  EXPECT_EQ(hands.Text(FurnaceTarget, 0), "0,400");
}

TEST_F(Schematic, RepaintsAllThatChangesAndLittleElse) {
  struct PaintWatch : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
    QRegion painted;
  } watch;
  view->installEventFilter(&watch);
  const auto repaintedBy = [&](const std::function<void()>& change) {
    ui.Settle();
    QImage patched = view->grab().toImage();
    watch.painted = {};
    change();
    Report();
    ui.Settle();
    const QRegion painted = watch.painted;
    view->render(&patched, painted.boundingRect().topLeft(), painted);
    EXPECT_TRUE(patched == view->grab().toImage()) << "a part of the old picture was left";
    return painted;
  };

  EXPECT_TRUE(repaintedBy([] {}).isEmpty());
  const std::function<void()> changes[] = {
      [&] { record.valveOpen[valve::kFirstExhaust] = true; },
      [&] { record.elevatorPosition[2] = EElevatorPosition::Lowering; },
      [&] { record.servoRunning = true; },
      [&] { record.flow[1] = record.flowTarget[1] = 188; },
      [&] { record.sampleTemperature[4] = 500; },
      [&] { hands.Key(Qt::Key_Right); },
      [&] { SetOption(EOption::ServiceMode); },
  };
  for (const auto& change : changes) {
    int area = 0;
    for (const QRect& part : repaintedBy(change)) area += part.width() * part.height();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, view->width() * view->height() / 2);
  }
}

}  // namespace
