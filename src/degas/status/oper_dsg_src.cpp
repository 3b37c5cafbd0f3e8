#include "degas/status/oper_dsg_src.h"

#include <algorithm>
#include <bit>

#include "degas/unit/inst_config_529.h"
#include "instrument/unit/scr_log_monitor.h"

namespace {

/// The message whose text tells what a port in that step does.
constexpr int kFirstStepMessage = 2000;

/// The four values as the unit sent them: a NaN that comes again is no change, and 0 and -0 are two.
bool SameValues(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return std::ranges::equal(
      a, b, [](float x, float y) { return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y); });
}

}  // namespace

COperDSGSnk::~COperDSGSnk() { Unregister(); }

void COperDSGSnk::Register(COperDSGSrc* source) {
  if (source && source != source_) Unregister();
  if (source) source_ = source;
  if (source_) source_->AddSink(*this);
}

void COperDSGSnk::Unregister() {
  if (source_) source_->RemoveSink(*this);
  source_ = nullptr;
}

void COperDSGSnk::Refresh() {
  if (source_) source_->Replay(*this);
}

COperDSGSrc::COperDSGSrc(const SDSGUnitStatus& first, std::shared_ptr<const CInstConfig529> config)
    : config_(std::move(config)), status_(first) {
  // Each port has its text from the start, so that the first update announces only what has changed: announcing an
  // idle port again would free a port that has just been started.
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) texts_[port] = StepText(first.ports[port]);
}

COperDSGSrc::~COperDSGSrc() {
  sinks_.ForEach([](COperDSGSnk& sink) { sink.source_ = nullptr; });
}

void COperDSGSrc::Update(const SDSGUnitStatus& status) {
  Items changed;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    const SDSGPortStatus& next = status.ports[port];
    const SDSGPortStatus& now = status_.ports[port];
    // An empty text means that the port has not been announced yet.
    if (next.step != now.step || !SameValues(next.values, now.values) || texts_[port].IsEmpty()) {
      changed.set(FirstPortStatus + port);
      texts_[port] = StepText(next);
    }
    if (std::exchange(nameChanged_[port], false)) changed.set(FirstPortName + port);
  }
  if (status.configStamp != status_.configStamp) changed.set(ConfigurationStamp);
  if (std::exchange(ratePending_, false)) changed.set(OutgasRate);
  if (changed.any()) changed.set(AnyChange);
  status_ = status;

  for (int item = 0; item < ItemCount; ++item) {
    if (changed.test(item)) sinks_.ForEach([this, item](COperDSGSnk& sink) { Deliver(sink, item); });
  }
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (std::exchange(noteChanged_[port], false))
      sinks_.ForEach([this, port](COperDSGSnk& sink) { sink.OnPortNote(port, notes_[port]); });
  }
}

CStr COperDSGSrc::StepText(const SDSGPortStatus& port) const {
  return config_->FormatUnitMessage(kFirstStepMessage + static_cast<int>(port.step), port.values);
}

void COperDSGSrc::AddSink(COperDSGSnk& sink) {
  if (sinks_.Contains(&sink)) return;
  sinks_.Add(&sink);
  sink.source_ = this;
  Replay(sink);
}

void COperDSGSrc::RemoveSink(COperDSGSnk& sink) { sinks_.Remove(&sink); }

void COperDSGSrc::Replay(COperDSGSnk& sink, std::optional<Items> only) {
  for (int item = 0; item < ItemCount; ++item) {
    if (!sinks_.Contains(&sink)) return;  // The sink has gone during its own replay.
    if (!only || only->test(item)) Deliver(sink, item);
  }
  if (only) return;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (!sinks_.Contains(&sink)) return;
    if (!notes_[port].IsEmpty()) sink.OnPortNote(port, notes_[port]);
  }
}

void COperDSGSrc::Deliver(COperDSGSnk& sink, int item) const {
  if (item < FirstPortName) {
    const auto port = static_cast<std::uint32_t>(item - FirstPortStatus);
    sink.OnPortStatus(port, status_.ports[port].step, texts_[port]);
  } else if (item < ConfigurationStamp) {
    const auto port = static_cast<std::uint32_t>(item - FirstPortName);
    sink.OnPortMessage(port, names_[port]);
  } else if (item == ConfigurationStamp) {
    sink.OnConfigurationStamp(static_cast<std::uint16_t>(status_.configStamp));
  } else if (item == OutgasRate) {
    sink.OnOutgasRate(outgasRate_);
  } else {
    sink.OnAnyChange();
  }
}

void COperDSGSrc::SetPortName(std::uint32_t port, const CStr& name) {
  if (port >= kDegasPorts) return;
  names_[port] = name;
  nameChanged_[port] = true;
}

void COperDSGSrc::SetPortNote(std::uint32_t port, const CStr& note) {
  if (port >= kDegasPorts || notes_[port] == note) return;
  notes_[port] = note;
  noteChanged_[port] = true;
}

void COperDSGSrc::SetPendingOutgasRate(float rate) {
  outgasRate_ = rate;
  ratePending_ = true;
}

void COperDSGSrc::SetPortLog(std::uint32_t port, CSampleLog* log) {
  if (monitor_) monitor_->SetTargetLog(port, log);
}
