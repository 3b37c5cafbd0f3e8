#include <QApplication>
#include <cmath>
#include <limits>
#include <sstream>

#include "degas/ui/schematic/dsg_valves.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"
#include "degas/unit/inst_config_529.h"
#include "degas/unit/manual_dsg_src.h"
#include "degas_fixtures.h"
#include "foundation/option_flags.h"
#include "manual_control/schematic_hands.h"
#include "ui_framework/forms.h"
#include "units/unit_kinds.h"

namespace {

using Lines = std::vector<std::string>;
using View = CManualControlViewDSG;

enum HeaterControl { Rate = 149, RateUnit = 151, Target = 152, TargetUnit = 154 };
constexpr int kServoTarget = 1037;

/// A command script of the manual channel in words: its one record, read by the offsets of its fields.
std::string Describe(const Mailbox::Message& message) {
  const Bytes& bytes = message.second;
  const auto word = [&]<class T = std::uint32_t>(std::size_t index, T value = {}) {
    std::memcpy(&value, &bytes.at(4 * index), 4);
    return value;
  };
  constexpr std::size_t kPayload = 2;
  constexpr std::size_t kListWords = 10;
  std::ostringstream out;
  switch (word(0)) {
    case 6:
      for (std::size_t list = 0; const char* action : {"open", "close", "third"}) {
        const std::size_t first = kPayload + kListWords * list++;
        for (std::size_t at = first; word(at) != 255; ++at) out << (at == first ? action : "") << ' ' << word(at);
      }
      return out.str();
    case 7:
      out << "servo " << word(kPayload + 1) << ' ' << word(kPayload, 0.0F);
      return out.str();
    case 9:
      out << "heater " << word(kPayload + 3) << ' ' << word(kPayload + 2) << ' ' << word(kPayload, 0.0F) << ' '
          << word(kPayload + 1, 0.0F);
      return out.str();
    default:
      return "record " + std::to_string(word(0));
  }
}

/// What the demo unit reports when it starts.
SDSGManualState DemoState() {
  SDSGManualState state{
      .valve8Open = true, .servoEnabled = true, .pressure = 759.12F, .vacuum = 759.1234F, .servoSetpoint = 760};
  for (SDSGPortManual& port : state.ports) {
    port.heaterOn = true;
    port.heaterTemperature = port.targetTemperature = 280;
    port.rampRate = 10;
  }
  return state;
}

/// The schematic of a degas unit, in °C and mmHg; the test plays the unit.
class DegasSchematic : public testing::Test {
 protected:
  DegasSchematic() {
    GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
    view->resize(960, 620);  // Neither the drawing's size nor its shape.
    ui.Show(view.get());
  }
  ~DegasSchematic() override { ClearOption(EOption::ServiceMode); }

  Lines Sent() {
    ui.Settle();
    test::RunPostedCalls();
    Lines lines;
    for (const auto& message : std::exchange(unit.messages, {})) {
      EXPECT_EQ(message.first, degas_manual::Script);
      lines.push_back(Describe(message));
    }
    return lines;
  }
  void Report() { source.Update(state); }
  void ManualControl(bool on) {
    config->SetManualControl(on);
    ui.Settle();
  }
  QString Reading(int readout) const { return view->GetText(View::Readout, readout).ToQString(); }

  Driver ui;
  LocalLink link;
  Mailbox unit{link.unit, EChannel::DegasManual};
  CComDSGManFE frontEnd{link.program};
  SDSGManualState state = DemoState();
  CManualDSGSrc source{state, frontEnd};
  std::shared_ptr<CInstConfig529> config = CreateConfig529(1);
  std::unique_ptr<View> view = std::make_unique<View>(nullptr, source, config);
  SchematicHands hands{*view};
};

TEST_F(DegasSchematic, ShowsTheUnitAsItReportsItself) {
  // Each element stands in its cell of the drawing; the valves take the unit's numbers.
  EXPECT_EQ(hands.Valve(L"1").GetPosition(), QPoint(168, 184));
  EXPECT_EQ(hands.Valve(L"9").GetPosition(), QPoint(360, 136));
  EXPECT_EQ(view->GetValve(8).GetGroupIndex(), 9);
  EXPECT_EQ(view->GetServo().GetPosition(), QPoint(256, 88));
  EXPECT_EQ(view->GetHeater(5).GetPosition(), QPoint(480, 240));
  EXPECT_EQ(hands.At(View::Readout, View::kVacuumReadout).GetPosition(), QPoint(64, 144));
  EXPECT_EQ(hands.At(View::Label, 2).GetPosition(), QPoint(416, 56));
  EXPECT_EQ(view->GetText(View::Label, 1), L"Vacuum");
  EXPECT_EQ(view->GetText(View::Label, 2), L"Backfill");

  for (std::uint32_t valve = 0; valve < 9; ++valve) EXPECT_EQ(view->GetValve(valve).IsOpen(), valve == 8) << valve;
  EXPECT_TRUE(view->GetServo().IsRunning());
  EXPECT_EQ(view->GetServo().GetTarget(), 760);
  EXPECT_EQ(Reading(View::kPressureReadout), "759.12 mmHg");
  EXPECT_EQ(Reading(View::kVacuumReadout), "") << "the gauge reads nothing at atmospheric pressure";
  for (std::uint32_t port = 0; port < 6; ++port) {
    const CMCCtrlDSGHeater& heater = view->GetHeater(port);
    EXPECT_TRUE(heater.IsOn()) << port;
    EXPECT_EQ(heater.GetLineText(0), L"280");
    EXPECT_EQ(heater.GetLineText(1), L"280");
    EXPECT_EQ(heater.GetLineText(2), L"10.0");
  }
  state.ports[2].heaterOn = false;
  state.ports[2].heaterTemperature = 900;
  Report();
  EXPECT_EQ(view->GetHeater(2).GetLineText(0), L"---");
  EXPECT_EQ(view->GetHeater(2).GetLineText(1), L"") << "an idle heater shows no target";
  Driver::Screenshot("degas-schematic-unit", view.get());
}

TEST_F(DegasSchematic, TheVacuumGaugeReadsOnlyAGoodVacuumOutsideServiceMode) {
  const std::tuple<float, float, bool, QString> cases[] = {
      {949.9F, 1.5F, false, "949.9000 mmHg"}, {949.9F, 2.0F, false, ""},
      {949.9F, 2.0F, true, "949.9000 mmHg"},  {950.0F, 1.0F, false, ""},
      {950.0F, 1.0F, true, "950.0000 mmHg"},
  };
  for (const auto& [vacuum, pressure, serviceMode, shown] : cases) {
    serviceMode ? SetOption(EOption::ServiceMode) : ClearOption(EOption::ServiceMode);
    state.vacuum = 0;  // The gauge's rule is applied when its reading changes.
    Report();
    state.vacuum = vacuum;
    state.pressure = pressure;
    Report();
    EXPECT_EQ(Reading(View::kVacuumReadout), shown) << vacuum << ' ' << pressure << ' ' << serviceMode;
  }

  ClearOption(EOption::ServiceMode);
  state = DemoState();
  Report();
  ASSERT_EQ(Reading(View::kVacuumReadout), "");
  SetOption(EOption::ServiceMode);
  EXPECT_EQ(Reading(View::kVacuumReadout), "759.1234 mmHg") << "at once";
  ClearOption(EOption::ServiceMode);
  EXPECT_EQ(Reading(View::kVacuumReadout), "759.1234 mmHg") << "below 950 the reading stays";
}

TEST_F(DegasSchematic, ElementsObeyOnlyWhileManualControlIsOnAndSendOneCommandEach) {
  hands.DoubleClick(hands.Valve(L"3"));
  hands.Menu(view->GetHeater(0), "Off");
  EXPECT_EQ(Sent(), Lines{});

  ManualControl(true);
  hands.DoubleClick(hands.Valve(L"3"));
  EXPECT_EQ(Sent(), Lines{"open 2"});
  EXPECT_FALSE(hands.Valve(L"3").IsOpen()) << "until the unit reports it";
  state.ports[2].valveOpen = true;
  Report();
  EXPECT_TRUE(hands.Valve(L"3").IsOpen());

  const std::tuple<const CMCControl*, const char*, Lines> menus[] = {
      {&hands.Valve(L"3"), "Close", {"close 2"}},          {&hands.Valve(L"9"), "Pulse", {"third 8"}},
      {&view->GetServo(), "Stop", {"servo 0 760"}},        {&view->GetServo(), "Close", {"servo 1 -10"}},
      {&view->GetHeater(4), "Off", {"heater 4 0 280 10"}},
  };
  for (const auto& [element, item, sent] : menus) {
    hands.Menu(*element, item);
    EXPECT_EQ(Sent(), sent) << item;
  }
  hands.DoubleClick(hands.Valve(L"7"));
  Sent();
  hands.Key(Qt::Key_P);
  EXPECT_EQ(Sent(), Lines{"third 6"}) << "P sends the focused valve alone in the third list";
  hands.DoubleClick(view->GetServo());
  EXPECT_EQ(Sent(), Lines{"servo 0 760"}) << "a running servo stops";

  state.servoEnabled = false;
  Report();
  ui.OnDialog([&] {
    ui.Type(kServoTarget, "500");
    ui.Press(form::OkButton);
  });
  hands.DoubleClick(view->GetServo());
  EXPECT_EQ(Sent(), Lines{"servo 1 500"});
  state.servoEnabled = true;
  state.servoSetpoint = 500;
  Report();
  EXPECT_EQ(view->GetServo().GetTarget(), 500);

  ManualControl(false);
  hands.DoubleClick(hands.Valve(L"3"));
  hands.Key(Qt::Key_P);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(DegasSchematic, TheHeaterDialogStartsWithinItsRangesAndSendsAWholeTarget) {
  ManualControl(true);
  state.ports[1] = {.heaterOn = false, .heaterTemperature = 25, .targetTemperature = 10, .rampRate = 0.1F};
  Report();
  ui.OnDialog([&] {
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Port 2 Heater Settings");
    EXPECT_EQ(ui.Text(Target), "20") << "the lowest target";
    EXPECT_EQ(ui.Text(Rate), "10.0") << "a rate below 0.15 is offered as the fastest";
    EXPECT_EQ(ui.Text(RateUnit), "°C/min");
    // The target is shown in whole degrees, and so takes no decimal that it would not show.
    ui.Type(Target, "123.6");
    EXPECT_TRUE(ui.IsMarked(Target));
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Type(Target, "124");
    ui.Type(Rate, "2.5");
    Driver::Screenshot("degas-heater-settings");
    ui.Press(form::OkButton);
  });
  hands.DoubleClick(view->GetHeater(1));
  EXPECT_EQ(Sent(), Lines{"heater 1 1 124 2.5"});

  ui.OnDialog([&] { ui.Press(form::CancelButton); });
  hands.Menu(view->GetHeater(1), "Heat");
  EXPECT_EQ(Sent(), Lines{});
  EXPECT_EQ(hands.Menu(view->GetHeater(1)), QStringList{"Heat"}) << "an idle heater cannot be switched off";
}

TEST_F(DegasSchematic, ReadingsThatDoNotFitSixteenBitsEndAtTheLimits) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, std::uint16_t> cases[] = {
      {123.6, 124}, {123.4, 123}, {-3, 0}, {-0.6, 0}, {65535.4, 65535}, {1e9, 65535}, {kNaN, 0}, {-INFINITY, 0},
  };
  for (const auto& [reading, whole] : cases) EXPECT_EQ(RoundToUInt16(reading), whole) << reading;

  state.ports[0].targetTemperature = std::numeric_limits<float>::quiet_NaN();
  state.ports[0].heaterTemperature = 1e30F;
  state.servoSetpoint = 70000;
  Report();
  EXPECT_EQ(view->GetHeater(0).GetTarget(), 0);
  EXPECT_EQ(view->GetHeater(0).GetTemperature(), 65535);
  EXPECT_EQ(view->GetHeater(0).GetLineText(0), L"---");
  EXPECT_EQ(view->GetServo().GetTarget(), 65535);
}

TEST_F(DegasSchematic, AChangeOfUnitReformatsEveryReading) {
  state.vacuum = 0.75F;
  state.pressure = 1.5F;
  Report();
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  EXPECT_EQ(Reading(View::kPressureReadout), "0.200 kPa");
  EXPECT_EQ(Reading(View::kVacuumReadout), "0.09999 kPa");
  EXPECT_EQ(view->GetHeater(0).GetLineText(0), L"553");
  EXPECT_EQ(view->GetHeater(0).GetCaption(2), L"Ramp (K/min):");
  Driver::Screenshot("degas-schematic-kelvin", view.get());
}

}  // namespace
