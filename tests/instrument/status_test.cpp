#include <sstream>

#include "instrument/status/instrument.h"
#include "instrument/status/manual_snk.h"
#include "instrument/status/status_snk.h"
#include "link/channels/scr_comm_transport.h"
#include "texts/instrument.h"
#include "unit_fixture.h"

namespace {

using Calls = std::vector<std::string>;

/// Keeps each call as "Name argument argument".
struct Recorder {
  void Note(const char* name, const auto&... arguments) {
    std::ostringstream call;
    call << name;
    ((call << ' ' << arguments), ...);
    calls.push_back(call.str());
    if (const auto action = std::exchange(onNextCall, nullptr)) action();
  }
  Calls Take() { return std::exchange(calls, {}); }

  Calls calls;
  std::function<void()> onNextCall;
};

struct StatusSink : CStatusSnk, Recorder {
  explicit StatusSink(CStatusSrc& source) : CStatusSnk(source) { Register(false); }
  void OnPortStatus(int port) override { Note("Status", port); }
  void OnFirstReading(int port, bool, float value) override { Note("Pressure", port, value); }
  void OnSecondReading(int port, bool, float value, float mass) override { Note("Quantity", port, value, mass); }
  void OnPortState(int port, int phase, int task, int tasks, bool suspended, int percent) override {
    Note("State", port, phase, task, tasks, suspended, percent);
  }
  void OnOperation(int port, int gas) override { Note("Gas", port, gas); }
  void OnPortValues(int port, int first, int second) override { Note("Series", port, first, second); }
  void OnPortFlagValue(int port, bool valid, int time) override { Note("Time", port, valid, time); }
  void OnPortFlagValues(int port, bool, int point, int points) override { Note("Point", port, point, points); }
  void OnPortSample(int port, const CStr& sample, float mass) override { Note("Sample", port, sample, mass); }
  void OnAnalysisValues(int step, int steps) override { Note("Step", step, steps); }
  void OnPortMessage(int port, const CStr& message) override { Note("Message", port, message); }
  void OnUnitMessage(const CStr& message) override { Note("Unit", message); }
};

struct ManualSink : CManualSnk, Recorder {
  explicit ManualSink(CManualState& state) : CManualSnk(state) { Register(); }
  void OnValveState(int valve, bool open) override { Note("Valve", valve, open); }
  void OnElevatorState(int port, bool locked, EElevatorPosition at) override {
    Note("Elevator", port, locked, static_cast<int>(at));
  }
  void OnServoState(bool running, int mode, float target) override { Note("Servo", running, mode, target); }
  void OnMassFlowState(int port, float flow, float target, float scale, float) override {
    Note("Flow", port, flow, target, scale);
  }
  void OnPortTemperature(int port, float value) override { Note("Port", port, value); }
  void OnPressures(int position, float high, float low) override { Note("Pressures", position, high, low); }
  void OnManifoldTemperature(float value) override { Note("Manifold", value); }
  void OnVacuumLevel(float value) override { Note("Vacuum", value); }
  void OnSampleTemperature(int port, float value) override { Note("Sample", port, value); }
  void OnFurnaceState(int port, float target, float, float, bool controlled, bool off, bool cooling) override {
    Note("Furnace", port, target, controlled, off, cooling);
  }
  void OnFurnaceTemperature(int port, float value) override { Note("Heat", port, value); }
  void OnHotWarning(int port, bool hot) override { Note("Hot", port, hot); }
  void OnGasName(int index, const CStr& name) override { Note("Gas", index, name); }
  void OnStatusRecord(const SManualStatusRecord&) override { Note("Record"); }
  void OnUpdateDone() override { Note("Done"); }
};

/// One word of a record that is otherwise zero, and what a sink hears when it arrives.
struct Change {
  std::size_t offset;
  Bytes word;
  Calls calls;
};

Bytes Int(std::int32_t value) { return wire::Encode(value); }
Bytes Float(float value) { return wire::Encode(value); }

template <class Record>
Record RecordWith(const Change& change) {
  Bytes bytes(Record::kWireSize);
  std::ranges::copy(change.word, bytes.begin() + change.offset);
  Record record;
  EXPECT_TRUE(wire::Decode(bytes, record));
  return record;
}

class Status : public UnitTest {
 protected:
  static constexpr int kPollMs = 500;

  std::unique_ptr<CInstrument> MakeInstrument() {
    return std::make_unique<CInstrument>(SManualStatusRecord{}, SAnalyzerStatus{}, manual, operation, scripts, config);
  }
  void AnswerPoll(const Bytes& status) {
    unitManual.Queue(manual_message::State, Bytes(SManualStatusRecord::kWireSize));
    test::RunPostedCalls();
    unitOperation.Queue(operation_message::Status, status);
    test::RunPostedCalls();
  }

  CComManualFE manual{link.program};
  CComOperFE operation{link.program};
  CScrCommTransport scripts{link.program, EChannel::Script};
  Mailbox unitManual{link.unit, EChannel::Manual};
  Mailbox unitOperation{link.unit, EChannel::Operation};
};

TEST_F(Status, SinksHearOnlyWhatAStatusChanges) {
  constexpr std::size_t kPort3 = 3 * 112;
  const Change kChanges[] = {
      {kPort3, Int(0), {}},
      {kPort3, Int(1), {"Status 3"}},
      {kPort3 + 4, Int(5), {"Gas 3 5"}},
      {kPort3 + 8, Int(6), {"Status 3", "State 3 6 0 0 0 0"}},
      {kPort3 + 12, Int(40), {"State 3 0 0 0 0 40"}},
      {kPort3 + 16, Int(2), {"Status 3", "State 3 0 0 0 1 0"}},
      {kPort3 + 20, Int(1), {"Time 3 1 0", "Point 3 0 0"}},
      {kPort3 + 32, Int(9), {"Point 3 0 9"}},
      {kPort3 + 36, Int(1), {"Pressure 3 0", "Quantity 3 0 1"}},  // The readings have become valid.
      {kPort3 + 40, Float(2.5F), {"Pressure 3 2.5"}},
      {kPort3 + 44, Float(2.5F), {"Quantity 3 2.5 1"}},
      {kPort3 + 48, Int(2), {"State 3 0 2 0 0 0"}},
      {kPort3 + 60, Int(4), {"Status 3", "Series 3 0 4"}},
      {kPort3 + 68, Int(1), {"Status 3"}},
      {kPort3 + 72, Float(17), {"Status 3"}},
      {kPort3 + 80, Int(208), {"Message 3 Evacuating"}},
      {kPort3 + 88, Float(1), {}},  // Beyond the message's count of values.
      {672, Int(200), {"Unit Idle"}},
  };
  for (const Change& change : kChanges) {
    CStatusSrc source(RecordWith<SAnalyzerStatus>({}), config);
    StatusSink sink(source);
    source.Update(RecordWith<SAnalyzerStatus>(change));
    EXPECT_EQ(sink.calls, change.calls) << "offset " << change.offset;
  }
}

TEST_F(Status, ASinkMayLeaveDuringADeliveryAndOutliveItsSource) {
  auto source = std::make_unique<CStatusSrc>(SAnalyzerStatus{}, config);
  StatusSink leaving(*source);
  StatusSink staying(*source);
  leaving.onNextCall = [&] { leaving.Unregister(); };
  source->SetPortSample(2, L"Pt", 0);
  // The sample's mass as given; its quantities are divided by 1.
  EXPECT_THAT(leaving.Take(), ElementsAre("Sample 2 Pt 0"));
  EXPECT_THAT(staying.Take(), ElementsAre("Sample 2 Pt 0", "Quantity 2 0 1"));

  leaving.Register(/*refreshNow=*/true);
  EXPECT_EQ(leaving.calls.size(), 10 * kAnalyzerPorts + 1);
  source.reset();
  staying.RequestRefresh();
  EXPECT_THAT(staying.calls, IsEmpty());
}

TEST_F(Status, SinksHearOnlyWhatAManualStateChanges) {
  const Change kChanges[] = {
      {0, Float(0), {}},
      {8, Float(760), {"Pressures 2 760 0"}},
      {32, Float(760), {}},
      {88, Float(5), {"Pressures 6 0 5"}},
      {132, Float(300), {"Port 1 300"}},
      {152, Float(300), {"Manifold 300"}},
      {196, Float(323.15F), {"Sample 1 323.15", "Hot 1 0"}},
      {196, Float(323.16F), {"Sample 1 323.16", "Hot 1 1"}},
      {260, Float(400), {"Heat 5 400", "Hot 5 1"}},
      {264, Float(500), {"Furnace 0 500 1 0 0"}},
      {340, Int(1), {"Furnace 1 0 0 1 0"}},
      {372, Int(4), {"Elevator 3 0 4"}},
      {384, Int(1), {"Elevator 0 1 0"}},
      {412, Float(25), {"Flow 1 0 25 0"}},
      {480 + 41 * 4, Int(7), {"Valve 41 1", "Furnace 2 0 1 0 1"}},
      {672, Float(10), {"Servo 0 0 10"}},
      {680, Float(3), {"Vacuum 3"}},
  };
  for (Change change : kChanges) {
    CManualState state(RecordWith<SManualStatusRecord>({}), manual);
    ManualSink sink(state);
    EXPECT_EQ(sink.Take().size(), 112U);
    state.Update(RecordWith<SManualStatusRecord>(change));
    change.calls.insert(change.calls.end(), {"Record", "Done"});
    EXPECT_EQ(sink.calls, change.calls) << "offset " << change.offset;
  }
}

TEST_F(Status, AnyNumberOfManualSinksIsServedAlsoWhenOneEndsAnother) {
  CManualState state({}, manual);
  std::array<std::unique_ptr<ManualSink>, 8> sinks;
  for (auto& sink : sinks) (sink = std::make_unique<ManualSink>(state))->Take();
  sinks[1]->onNextCall = [&] { sinks[0].reset(), sinks[3].reset(); };
  state.SetGasName(12, L"Ar");
  state.SetGasName(11, L"He");
  for (const auto& sink : sinks) {
    if (!sink) continue;
    EXPECT_THAT(sink->calls, ElementsAre("Gas 11 He"));
  }
}

TEST_F(Status, ManualCommandsHaveTheirBytes) {
  CManualState state({}, manual);
  const auto sent = [&] {
    test::RunPostedCalls();
    return std::exchange(unitManual.messages, {});
  };
  const auto script = [](const char* digits) { return Mailbox::Message{1, Hex(digits)}; };

  state.StopElevator(3);
  state.SetServo(true, 1, 2.0);
  state.CloseServo();
  state.SetFurnaceTemperature(1, 512, 2);
  state.SetFurnacePower(4, 0, false, true);
  state.SetMFCFullScales({1, 2, 1, 2, 1, 2});
  state.SendNonServiceFlag(true);
  EXPECT_THAT(
      sent(),
      ElementsAre(script("03000000 08000000 03000000 02000000"),
                  script("00000000 20000000 00000000 01000000 00000040 00000000 00000000 01000000 01000000 00000000"),
                  script("00000000 20000000 01000000 01000000 00000000 00000000 00000000 01000000 01000000 00000000"),
                  script("02000000 20000000 01000000 00000044 00000040 00000000 01000000 00000000 00000000 00000000"),
                  script("02000000 20000000 04000000 00000000 00000000 00000000 00000000 00000000 01000000 00000000"),
                  script("05000000 18000000 0000803F 00000040 0000803F 00000040 0000803F 00000040"),
                  Mailbox::Message{2, Hex("01000000")}));

  state.SetAllMassFlows(25);
  const auto flows = sent();
  ASSERT_EQ(flows.size(), 6U);
  EXPECT_EQ(flows.back(), script("04000000 08000000 05000000 0000C841"));

  state.CloseVExhaustValves();
  const Bytes valves = sent().at(0).second;
  ASSERT_EQ(valves.size(), 560U);
  EXPECT_EQ(Slice(valves, 0, 12), Hex("01000000 28020000 2D000000"));
  EXPECT_EQ(Slice(valves, 8 + 184, 28), Hex("0B000000 0C000000 0D000000 0E000000 0F000000 10000000 2D000000"));
  EXPECT_EQ(Slice(valves, 8 + 368, 4), Hex("2D000000"));
}

TEST_F(Status, AnAbsurdValueCountDoesNotHoldUpThePolling) {
  const auto instrument = MakeInstrument();
  StatusSink sink(instrument->GetStatusSource());
  Bytes status = wire::Encode(SAnalyzerStatus{});
  Put(status, 80, 222, INT32_MAX);
  Put(status, 672, 200, -1);
  test::Clock().Advance(kPollMs);
  AnswerPoll(status);
  EXPECT_THAT(sink.calls, ElementsAre("Message 0 Testing for leaks", "Unit Idle"));
  test::Clock().Advance(kPollMs);
  EXPECT_EQ(unitManual.messages.size(), 2U);
}

TEST_F(Status, ThirtySecondsOfSilenceEndThePollingOfARealAnalyzer) {
  auto instrument = MakeInstrument();
  test::Clock().Advance(60 * kPollMs);
  AnswerPoll(wire::Encode(SAnalyzerStatus{}));
  test::Clock().Advance(62 * kPollMs);
  EXPECT_THAT(messages.Shown(), IsEmpty());
  test::Clock().Advance(kPollMs);
  EXPECT_EQ(messages.Count(text::AnalyzerSilent), 1);
  AnswerPoll(wire::Encode(SAnalyzerStatus{}));
  test::Clock().Advance(200 * kPollMs);
  EXPECT_EQ(unitManual.messages.size(), 2U);

  config = ConfigWithSerial(L"DEMO");
  instrument = MakeInstrument();
  test::Clock().Advance(200 * kPollMs);
  EXPECT_EQ(messages.Shown().size(), 1U);
}

}  // namespace
