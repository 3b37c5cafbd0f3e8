#include "degas/simulator/simulate_dsg_operation.h"

#include "degas/calibration/cal_data_529.h"
#include "degas/simulator/simulate_dsg_manual.h"
#include "platform/clock.h"

namespace message = degas_operation;

namespace {

constexpr float kRawZero = 64424508.0F;
constexpr float kRawFullScale = 268435456.0F;
/// The pressure scale's slope, in mmHg for each count: 1000 over the span of the counts, rounded once.
const float kPressureSlope = static_cast<float>(1000.0 / (268435456.0 - 64424508.0));
/// The gauge reads a reference vacuum a little lower, mmHg.
constexpr double kVacuumOffset = 0.0001;
/// The random wander of a held port's second value, about -1 to +1.
constexpr double kWanderScale = 0.0000610370189;
constexpr int kWanderMiddle = 16383;
constexpr int kWanderRange = 32768;

std::int32_t Now() { return static_cast<std::int32_t>(GetClock().Now()); }

SDSGCalGroup FactoryGroup3(std::int32_t time) {
  return {.time1 = time,
          .time2 = time,
          .value1a = 982.0F,
          .value2a = 4095.0F,
          .value1b = kRawZero,
          .value2b = kRawFullScale};
}

SDSGUnitConfig FactoryConfiguration() {
  SDSGUnitConfig config;
  config.calibration.group1 = {.value1 = kRawZero, .value2 = kPressureSlope};
  config.calibration.group2 = {.value1a = 252329328.0F, .value2a = 7717519.5F, .value1b = 0.001F, .value2b = 760.0F};
  config.calibration.group3 = FactoryGroup3(0);
  return config;
}

/// The port's steps are shown and left behind, but for those where it rests until a request moves it on.
bool IsRestingStep(EDSGStep step) {
  return step == EDSGStep::AwaitingBackfill || step == EDSGStep::Completed || step == EDSGStep::Cancelled ||
         step == EDSGStep::Resting3;
}

SDSGSimStep Step(EDSGStep step, std::array<float, 4> values = {}) { return {step, values}; }

float AsFloat(std::int32_t value) { return static_cast<float>(value); }
float AsUnsignedFloat(std::int32_t value) { return static_cast<float>(static_cast<std::uint32_t>(value)); }

}  // namespace

CSimulateDSGOperation::CSimulateDSGOperation(CCommDataLink& link, CSimulateDSGManual& gauges)
    : CCommTransport(link, EChannel::DegasOperation, SDegasProgram::kWireSize),
      gauges_(gauges),
      config_(FactoryConfiguration()),
      random_(static_cast<std::uint32_t>(GetClock().Now())) {
  Tick();
}

float CSimulateDSGOperation::ReadPressure() const { return pressureReading_.value_or(gauges_.State().pressure); }

float CSimulateDSGOperation::ReadVacuum() const { return vacuumReading_.value_or(gauges_.State().vacuum); }

void CSimulateDSGOperation::MarkZeroCalibrated() {
  config_.calibration.group1.time1 = -1;
  config_.calibration.group1.value1 = kRawZero;
}

void CSimulateDSGOperation::MarkServoCalibrated() { config_.calibration.group3 = FactoryGroup3(Now()); }

void CSimulateDSGOperation::OnMessage(MessageId id, ByteSpan data) {
  static constexpr std::array<std::size_t, 17> kRequestSizes = {0, 4, 72, 0, 8, 8, 8, 0, 0, 0, 704, 48, 32, 4, 4, 4, 4};
  if (id < kRequestSizes.size() && data.size() == kRequestSizes[id]) OnRequest(id, data);
}

void CSimulateDSGOperation::OnRequest(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ReqStart:
      return Reply(message::StartReply, wire::Encode(std::uint32_t{0}, std::uint32_t{0}));
    case message::ReqConfiguration:
      if (wire::Decode(data, config_.readReason)) Reply(message::Configuration, wire::Encode(config_));
      return;
    case message::SendConfiguration:
      // The unit keeps what the program sends it, as its own calibration.
      if (SDSGUnitConfig sent; wire::Decode(data, sent)) config_.calibration = sent.calibration;
      return Reply(message::ConfigurationStored);
    case message::StartOperation:
      return Reply(message::OperationStarted);
    case message::PressureScale:
    case message::VacuumLevel:
    case message::Request6:
      return OnCalibration(id, data);
    case message::ReadVacuum:
      return Reply(message::VacuumReading, wire::Encode(ReadVacuum()));
    case message::ReadPressure:
      return Reply(message::PressureReading, wire::Encode(ReadPressure()));
    case message::ReqStatus:
      return Reply(message::Status, wire::Encode(status_));
    case message::DegasProgram:
      if (SDegasProgram program; wire::Decode(data, program)) Program(program);
      return;
    case message::Evacuate:
      if (SEvacuateRequest request; wire::Decode(data, request)) Evacuate(request);
      return;
    case message::Backfill:
      if (SBackfillRequest request; wire::Decode(data, request)) Backfill(request);
      return;
    default:
      if (std::uint32_t port = 0; wire::Decode(data, port) && port < kDegasPorts) OnPortRequest(id, port);
      return;
  }
}

void CSimulateDSGOperation::OnCalibration(MessageId id, ByteSpan data) {
  if (id == message::PressureScale) {
    config_.calibration.group1.time2 = Now();
    config_.calibration.group1.value2 = kPressureSlope;
  } else if (SDSGVacuumLevel level; id == message::VacuumLevel && wire::Decode(data, level)) {
    // The gauge's reference is a vacuum: with gas in the manifold the unit refuses it.
    if (!(ReadVacuum() < CSimulatedDegasManifold::kVacuum)) return Reply(message::CalibrationDone, wire::Encode(false));
    SDSGCalGroup& group = config_.calibration.group2;
    group.time1 = group.time2 = level.time;
    group.value1b = group.value2b = level.value;
    // The gauge's counts there, which read a little lower than the reference.
    group.value1a = group.value2a = DegasNominalVacuumCounts(level.value - kVacuumOffset);
  }
  Reply(message::CalibrationDone, wire::Encode(true));
}

void CSimulateDSGOperation::OnPortRequest(MessageId id, std::uint32_t port) {
  std::deque<SDSGSimStep>& steps = steps_[port];
  switch (id) {
    case message::PortCheck:
      return steps.push_front(Step(EDSGStep::Checking));
    case message::PortCancel:
      steps.clear();
      return steps.push_back(Step(EDSGStep::Cancelled));
    case message::PortRunEnded:
      return steps.clear();
    case message::PortSkip:
      if (steps.size() >= 2) steps.pop_front();
      return;
    default:
      return;
  }
}

void CSimulateDSGOperation::Program(const SDegasProgram& program) {
  for (std::size_t entry = 0; entry < program.list.Used().size(); ++entry) {
    const std::uint32_t port = program.list.ports[entry];
    if (port >= kDegasPorts) continue;
    const SDegasPortProgram& p = program.programs[entry];
    std::deque<SDSGSimStep>& steps = steps_[port];
    steps.push_back(Step(EDSGStep::Starting));
    steps.push_back(Step(p.backfill ? EDSGStep::BackfillPrepare : EDSGStep::NoBackfillPrepare));
    steps.push_back(Step(EDSGStep::Evacuating, {p.evacuationRate, p.unrestrictedEvacuation}));
    steps.push_back(Step(EDSGStep::ReachingVacuum, {p.vacuumLevel}));
    steps.push_back(Step(EDSGStep::EvacuationHold, {AsUnsignedFloat(p.evacuationMinutes) * 60}));
    // The unit trusts the count that it is given, up to the six steps that a program holds.
    const auto count = std::min<std::uint32_t>(static_cast<std::uint32_t>(p.stepCount), SDegasPortProgram::kMaxSteps);
    for (std::uint32_t k = 0; k < count; ++k) {
      const float number = AsFloat(static_cast<std::int32_t>(k + 1));
      const float total = AsFloat(p.stepCount);
      steps.push_back(
          Step(EDSGStep::Ramping, {number, total, p.stepRampRates[k], AsUnsignedFloat(p.soakTemperatures[k])}));
      steps.push_back(Step(EDSGStep::Soaking, {number, total, AsUnsignedFloat(p.soakTemperatures[k])}));
    }
    steps.push_back(Step(EDSGStep::Cooling));
    if (p.backfill) {
      if (p.backfillWaits) steps.push_back(Step(EDSGStep::AwaitingBackfill));
      steps.push_back(Step(EDSGStep::BackfillingPort));
    }
    steps.push_back(Step(EDSGStep::Completed));
  }
}

void CSimulateDSGOperation::Evacuate(const SEvacuateRequest& request) {
  for (const std::uint32_t port : request.list.Used()) {
    if (port >= kDegasPorts) continue;
    steps_[port] = {Step(EDSGStep::Idle), Step(EDSGStep::Starting),
                    Step(EDSGStep::Evacuating, {request.evacuationRate, request.unrestrictedEvacuation}),
                    Step(EDSGStep::ReachingVacuum, {request.vacuumLevel}), Step(EDSGStep::Completed)};
  }
}

void CSimulateDSGOperation::Backfill(const SBackfillRequest& request) {
  for (const std::uint32_t port : request.list.Used()) {
    if (port >= kDegasPorts) continue;
    steps_[port] = {Step(EDSGStep::Idle), Step(EDSGStep::Starting), Step(EDSGStep::BackfillPrepare),
                    Step(EDSGStep::Completed)};
  }
}

// A simulated run takes a step every tick, far faster than the gas and the mantles follow by themselves. So a step that
// ends at a goal leaves the tube there as the next one begins, and the schematic agrees with what the status said: the
// vacuum once the evacuation holds, the soak temperature once the mantle has ramped to it.
void CSimulateDSGOperation::Carry(std::uint32_t port, const SDSGSimStep& step) {
  if (step.step == EDSGStep::EvacuationHold || step.step == EDSGStep::Completed) {
    if (const float goal = std::exchange(vacuumGoal_[port], 0.0F); goal > 0) gauges_.ReachVacuum(goal);
  }
  SDSGManualState& state = gauges_.State();
  SDSGPortManual& tube = state.ports[port];
  switch (step.step) {
    case EDSGStep::BackfillPrepare:
    case EDSGStep::BackfillingPort:
      // The tube is let up to the backfill gas, away from the pump.
      state.valve6Open = false;
      state.valve8Open = tube.valveOpen = true;
      return;
    case EDSGStep::NoBackfillPrepare:
      state.valve8Open = false;
      return;
    case EDSGStep::Evacuating:
      // The tube is opened to the pump, with the backfill and the servo valve's line shut.
      state.valve8Open = state.valve7Open = false;
      state.valve6Open = tube.valveOpen = true;
      return;
    case EDSGStep::ReachingVacuum:
      vacuumGoal_[port] = step.values[0];
      return;
    case EDSGStep::Ramping:
      tube.heaterOn = true;
      tube.rampRate = step.values[2];
      tube.targetTemperature = step.values[3];
      return;
    case EDSGStep::Soaking:
      tube.heaterOn = true;
      tube.heaterTemperature = tube.targetTemperature = step.values[2];
      return;
    case EDSGStep::Cooling:
      tube.heaterOn = false;
      return;
    case EDSGStep::Cancelled:
      vacuumGoal_[port] = 0;
      [[fallthrough]];
    case EDSGStep::Completed:
      // The tube is shut off, at the vacuum or the backfill that the run left it at.
      tube.heaterOn = tube.valveOpen = false;
      return;
    default:
      return;
  }
}

void CSimulateDSGOperation::Tick() {
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    SDSGPortStatus& shown = status_.ports[port];
    std::deque<SDSGSimStep>& steps = steps_[port];
    shown.values = {};
    if (steps.empty()) {
      shown.step = EDSGStep::Idle;
      continue;
    }
    const SDSGSimStep first = steps.front();
    // A step is carried out as it begins; a port that rests on it leaves the valves to the operator.
    if (!IsRestingStep(first.step) || shown.step != first.step) Carry(port, first);
    shown.step = first.step;
    shown.values = first.values;
    if (!IsRestingStep(first.step)) steps.pop_front();
    if (first.step == EDSGStep::Checking) {
      // A held port counts its ticks, and its second value wanders.
      const auto wander = static_cast<int>(random_() % kWanderRange) - kWanderMiddle;
      steps.push_front(
          Step(EDSGStep::Checking, {first.values[0] + 1, static_cast<float>(first.values[1] + wander * kWanderScale)}));
    }
  }
  timer_.Start(kTickMs);
}
