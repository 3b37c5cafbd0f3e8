#include "instrument/status/status_src.h"

#include "instrument/config/inst_config_5917.h"
#include "instrument/status/status_snk.h"

namespace {

bool MessageChanged(const SStatusMessage& before, const SStatusMessage& now) {
  const std::span<const float> values = now.Values();
  return before.code != now.code || !std::equal(values.begin(), values.end(), before.values.begin());
}

}  // namespace

CStatusSrc::CStatusSrc(const SAnalyzerStatus& status, std::shared_ptr<const CInstConfig5917> config)
    : status_(status), config_(std::move(config)) {
  // Code 0 is also what an analyzer reports before it has had anything to say.
  const auto firstWording = [this](const SStatusMessage& message) { return message.code ? Word(message) : CStr(); };
  for (std::size_t port = 0; port < kAnalyzerPorts; ++port)
    extras_[port].message = firstWording(status.ports[port].message);
  unitMessage_ = firstWording(status.unitMessage);
}

CStr CStatusSrc::Word(const SStatusMessage& message) const {
  return config_->FormatStatusMessage(message.code, message.Values());
}

std::bitset<CStatusSrc::ChangeCount> CStatusSrc::Compare(const SPortStatus& before, const SPortStatus& now) {
  using S = SPortStatus;
  const auto differ = [&](auto... field) { return ((before.*field != now.*field) || ...); };

  std::bitset<ChangeCount> changes;
  changes[Status] = differ(&S::state, &S::phase, &S::suspended, &S::freeSpace, &S::freeSpaceCode, &S::taskEventCount,
                           &S::leakTestCount, &S::firstSeriesCount, &S::secondSeriesCount);
  changes[Pressure] = differ(&S::pressure, &S::readingsValid);
  changes[Quantity] = differ(&S::quantity, &S::readingsValid);
  changes[Progress] = differ(&S::phase, &S::suspended, &S::percentDone, &S::taskNumber, &S::taskTotal);
  changes[ElapsedTime] = differ(&S::elapsedTime, &S::countersValid);
  changes[PointCounter] = differ(&S::pointNumber, &S::pointTotal, &S::countersValid);
  changes[Gas] = differ(&S::gasInlet);
  changes[SeriesCounts] = differ(&S::firstSeriesCount, &S::secondSeriesCount);
  changes[Message] = MessageChanged(before.message, now.message);
  return changes;
}

void CStatusSrc::Update(const SAnalyzerStatus& status) {
  std::array<Ports, ChangeCount> changedPorts;
  for (std::size_t port = 0; port < kAnalyzerPorts; ++port) {
    const auto changes = Compare(status_.ports[port], status.ports[port]);
    for (int change = 0; change < ChangeCount; ++change) changedPorts[change][port] = changes[change];
    if (changes[Message]) extras_[port].message = Word(status.ports[port].message);
  }
  const bool unitMessageChanged = MessageChanged(status_.unitMessage, status.unitMessage);
  if (unitMessageChanged) unitMessage_ = Word(status.unitMessage);
  status_ = status;

  for (int change = 0; change < ChangeCount; ++change) {
    if (changedPorts[change].any()) Broadcast(static_cast<Change>(change), changedPorts[change]);
  }
  if (unitMessageChanged) sinks_.ForEach([this](CStatusSnk& sink) { sink.OnUnitMessage(unitMessage_); });
}

void CStatusSrc::SetPortSample(int port, const CStr& sample, float sampleMass) {
  SPortExtras& extras = extras_.at(port);
  extras.sample = sample;
  extras.sampleMass = sampleMass;
  Broadcast(Sample, Ports().set(port));
  Broadcast(Quantity, Ports().set(port));
}

void CStatusSrc::SetAnalysisValues(int step, int stepCount) {
  step_ = step;
  stepCount_ = stepCount;
  Broadcast(Step, {});
}

void CStatusSrc::Refresh(CStatusSnk& sink) {
  const auto listening = sink.listening_.Watch();
  for (int change = 0; change < ChangeCount && listening; ++change)
    Deliver(sink, static_cast<Change>(change), Ports().set());
}

void CStatusSrc::Broadcast(Change change, Ports ports) {
  sinks_.ForEach([&](CStatusSnk& sink) { Deliver(sink, change, ports); });
}

void CStatusSrc::Deliver(CStatusSnk& sink, Change change, Ports ports) {
  if (change == Step) return sink.OnAnalysisValues(step_, stepCount_);
  const auto listening = sink.listening_.Watch();
  for (std::size_t port = 0; port < ports.size() && listening; ++port) {
    if (ports[port]) DeliverPort(sink, change, static_cast<int>(port));
  }
}

void CStatusSrc::DeliverPort(CStatusSnk& sink, Change change, int port) {
  const SPortStatus& now = status_.ports[port];
  const SPortExtras& extras = extras_[port];
  switch (change) {
    case Status:
      return sink.OnPortStatus(port);
    case Pressure:
      return sink.OnFirstReading(port, now.readingsValid, now.pressure);
    case Quantity:
      // A sample without a mass divides by 1, and its quantities are those of the whole sample.
      return sink.OnSecondReading(port, now.readingsValid, now.quantity, extras.sampleMass > 0 ? extras.sampleMass : 1);
    case Progress:
      return sink.OnPortState(port, now.phase, now.taskNumber, now.taskTotal, now.suspended, now.percentDone);
    case ElapsedTime:
      return sink.OnPortFlagValue(port, now.countersValid, now.elapsedTime);
    case PointCounter:
      return sink.OnPortFlagValues(port, now.countersValid, now.pointNumber, now.pointTotal);
    case Gas:
      return sink.OnOperation(port, static_cast<int>(now.gasInlet));
    case SeriesCounts:
      return sink.OnPortValues(port, static_cast<int>(now.firstSeriesCount), static_cast<int>(now.secondSeriesCount));
    case Sample:
      return sink.OnPortSample(port, extras.sample, extras.sampleMass);
    case Message:
      return sink.OnPortMessage(port, extras.message);
    case Step:
    case ChangeCount:
      return;
  }
}
