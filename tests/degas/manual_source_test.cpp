#include "degas/unit/manual_dsg_src.h"
#include "degas_fixtures.h"

namespace {

using testing::Contains;
using testing::Not;

/// Writes down what it hears, one line for each call.
struct Recorder : CManualDSGSnk {
  void OnPressures(float vacuum, float pressure) override { Add("pressures", vacuum, pressure); }
  void OnPressure(float pressure) override { Add("pressure", pressure); }
  void OnServo(float setpoint, bool enabled) override { Add("servo", setpoint, enabled); }
  void OnValve(std::uint32_t valve, bool open) override {
    Add("valve", valve, open);
    if (onValve) onValve();
  }
  void OnHeater(std::uint32_t port, bool on, double target, double rate, double temperature) override {
    Add("heater", port, on, target, rate, temperature);
  }
  void OnStartPorts(const Ports& ports) override { Add("start", ports); }
  void OnStopPorts(const Ports& ports) override { Add("stop", ports); }
  void OnIndicator(int indicator, bool on) override { Add("indicator", indicator, on); }
  void OnAnyChange() override { Add("any"); }
  void OnManualState(const SDSGManualState&) override { Add("state"); }

  void Add(const std::string& name, const auto&... values) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << Text(values)), ...);
    calls.push_back(line.str());
  }
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, Ports>) {
      std::string text;
      for (const std::uint32_t port : value) text += std::to_string(port);
      return "[" + text + "]";
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  std::function<void()> onValve;
};

struct ManualSource : testing::Test {
  LocalLink link;
  Mailbox unit{link.unit, EChannel::DegasManual};
  CComDSGManFE manual{link.program};
  SDSGManualState state;
  CManualDSGSrc source{state, manual};
  Recorder sink;
};

TEST_F(ManualSource, ANewSinkHearsTheStateButNotThePanelsButtons) {
  state.startFlag = state.stopFlag = true;
  state.ports[3].selected = true;
  state.servoSetpoint = -3;
  source.Update(state);
  sink.Register(&source);
  const auto calls = sink.Take();
  EXPECT_EQ(calls.size(), 21u) << "items 0 to 22 without 18 and 19";
  EXPECT_THAT(calls, Contains("servo 0 0")) << "a negative setpoint shows as 0";
  EXPECT_THAT(calls, Not(Contains("start [3]")));
  EXPECT_THAT(calls, Not(Contains("any")));
  EXPECT_EQ(source.GetState().servoSetpoint, -3.0F);
  sink.Refresh();
  EXPECT_EQ(sink.Take(), calls);
}

TEST_F(ManualSource, AnUpdateNamesWhatChangedAndEndsWithTheWholeState) {
  sink.Register(&source);
  sink.Take();

  state.ports[4].selected = true;
  source.Update(state);
  EXPECT_THAT(sink.Take(), ElementsAre("state")) << "the selection alone is no change";

  state.ports[1].valveOpen = true;
  state.ports[2].rampRate = 5;
  state.vacuum = 0.01F;
  state.valve7Open = true;
  state.startFlag = true;
  state.indicators[1] = true;
  source.Update(state);
  EXPECT_THAT(sink.Take(), ElementsAre("valve 1 1", "heater 2 0 0 5 0", "pressures 0.01 0", "valve 7 1", "start [4]",
                                       "indicator 1 1", "any", "state"));

  source.Update(state);
  EXPECT_THAT(sink.Take(), ElementsAre("state")) << "the start button is pressed once";
  state.startFlag = false;
  source.Update(state);
  state.startFlag = true;
  state.stopFlag = true;
  source.Update(state);
  EXPECT_THAT(sink.Take(), ElementsAre("state", "start [4]", "stop [4]", "any", "state"));
}

TEST_F(ManualSource, ASinkThatLeavesDuringDeliveryMissesNobody) {
  Recorder first;
  Recorder last;
  first.Register(&source);
  sink.Register(&source);
  last.Register(&source);
  first.Take();
  sink.Take();
  last.Take();
  first.onValve = [&] { first.Unregister(); };

  state.ports[0].valveOpen = true;
  source.Update(state);
  EXPECT_THAT(first.Take(), ElementsAre("valve 0 1"));
  EXPECT_THAT(sink.Take(), ElementsAre("valve 0 1", "any", "state"));
  EXPECT_THAT(last.Take(), ElementsAre("valve 0 1", "any", "state"));
}

TEST_F(ManualSource, CommandsAreScriptsOfOneRecord) {
  source.OpenValve(3);
  source.SendValveList3(8);
  source.SendHeaterSetting(2, true, 300, 10);
  source.SendValveGroup(true, false, {0, 2});
  test::RunPostedCalls();
  const Bytes end = Hex("ff000000") + Bytes(36);
  ASSERT_EQ(unit.messages.size(), 4u);
  EXPECT_EQ(unit.messages[0].second, Hex("06000000 78000000 03000000 ff000000") + Bytes(32) + end + end);
  EXPECT_EQ(unit.messages[1].second, Hex("06000000 78000000") + end + end + Hex("08000000 ff000000") + Bytes(32));
  EXPECT_EQ(unit.messages[2].second, Hex("09000000 10000000 00009643 00002041 01000000 02000000"));
  EXPECT_EQ(unit.messages[3].second, Hex("0b000000 28000000 00000000 02000000 06000000 08000000") + Bytes(24));
}

}  // namespace
