#include "link/channels/scr_comm_transport.h"

#include <ostream>

#include "link/script/script_base.h"

namespace message = script_message;

namespace {

// Room for a state with as many streams as its count can announce, which is also ample for a batch of log records.
constexpr std::size_t kLargestReply = SScriptState::kWireSize + UINT16_MAX * SStreamState::kWireSize;

template <class Sink, class... Parameters, class... Arguments>
void Tell(const ObserverList<Sink>& sinks, void (Sink::*handler)(Parameters...), const Arguments&... arguments) {
  sinks.ForEach([&](Sink& sink) { (sink.*handler)(arguments...); });
}

}  // namespace

CScrCommTransport::CScrCommTransport(CCommDataLink& link, EChannel channel)
    : CCommTransport(link, channel, kLargestReply) {}

bool CScrCommTransport::ReqState() { return Queue(message::ReqState); }
bool CScrCommTransport::ContinueWait() { return Queue(message::Continue); }
bool CScrCommTransport::SendPromptValue(float value) { return Queue(message::PromptValue, wire::Encode(value)); }
bool CScrCommTransport::SkipStep() { return Queue(message::Skip); }
bool CScrCommTransport::SuspendScript() { return Queue(message::Suspend); }
bool CScrCommTransport::ResumeScript() { return Queue(message::Resume); }
bool CScrCommTransport::CancelScript() { return Queue(message::Cancel); }

bool CScrCommTransport::ReqRecords(std::uint32_t firstNumber, CScrDataNotify& sink) {
  if (!CanQueue()) return false;
  recordSink_ = &sink;
  return Queue(message::ReqLogRecords, wire::Encode(firstNumber));
}

bool CScrCommTransport::ReqBlock(std::uint16_t stream, std::uint16_t sequence, CScrDataNotify& sink) {
  if (!CanQueue()) return false;
  blockSink_ = &sink;
  return Queue(message::ReqBlock, wire::Encode(SRecordBlockRequest{stream, sequence}));
}

bool CScrCommTransport::RunScript(int value, const CScrScriptBase& script) {
  if (!CanQueue()) return false;
  SetScriptValue(value);
  streams_ = {};
  if (!Queue(message::Run, script.GetBytes())) return false;
  if (logMonitor_) logMonitor_->OnScriptSent();
  return true;
}

bool CScrCommTransport::StopScript() {
  if (!Queue(message::Stop)) return false;
  if (logMonitor_) logMonitor_->OnScriptStopped();
  return true;
}

void CScrCommTransport::SetScriptText(const CStr& name, CScrAnlScript* script) {
  scriptName_ = name;
  script_ = script;
  Tell(stateSinks_, &CScrStateNotify::OnScriptText, scriptName_, script_);
}

void CScrCommTransport::SetScriptValue(int value) {
  scriptValue_ = value;
  Tell(stateSinks_, &CScrStateNotify::OnScriptValue, value);
}

void CScrCommTransport::AddSink(CScrStateNotify& sink) {
  if (stateSinks_.GetCount() == kMaxSinks || stateSinks_.Contains(&sink)) return;
  stateSinks_.Add(&sink);
  if (!stateReceived_) return;

  // Any of these calls may make the sink leave.
  const auto tell = [&](auto handler, const auto&... arguments) {
    if (stateSinks_.Contains(&sink)) (sink.*handler)(arguments...);
  };
  tell(&CScrStateNotify::OnScriptText, scriptName_, script_);
  tell(&CScrStateNotify::OnScriptValue, scriptValue_);
  tell(&CScrStateNotify::OnValue4, state_.state);
  tell(&CScrStateNotify::OnFlag5, state_.suspended);
  tell(&CScrStateNotify::OnPair6, state_.progress);
  tell(&CScrStateNotify::OnGroup12, state_.waitPrompt);
  tell(&CScrStateNotify::OnGroup18, state_.dataPrompt);
  tell(&CScrStateNotify::OnStateDone);
}

void CScrCommTransport::AddSink(CScrDataNotify& sink) {
  if (dataSinks_.GetCount() == kMaxSinks || dataSinks_.Contains(&sink)) return;
  dataSinks_.Add(&sink);
  if (!stateReceived_) return;

  sink.OnRecordInfo(state_.log);
  const std::uint16_t count = std::min(state_.streamCount, kMaxScriptStreams);
  for (std::uint16_t stream = 0; stream < count && dataSinks_.Contains(&sink); ++stream) {
    sink.OnStream(stream, streams_[stream]);
  }
}

void CScrCommTransport::RemoveSink(CScrDataNotify& sink) {
  dataSinks_.Remove(&sink);
  if (recordSink_ == &sink) recordSink_ = nullptr;
  if (blockSink_ == &sink) blockSink_ = nullptr;
}

void CScrCommTransport::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::State:
      return OnStateMessage(data);
    case message::LogRecords:
      return OnLogRecords(data);
    case message::Block:
      return OnBlockMessage(data);
  }
}

void CScrCommTransport::OnStateMessage(ByteSpan data) {
  SScriptState state;
  if (!wire::Take(data, state) || data.size() < state.streamCount * SStreamState::kWireSize) return;
  ReportChanges(std::exchange(state_, state));

  SStreamState entry;
  for (std::uint16_t stream = 0; stream < state.streamCount && wire::Take(data, entry); ++stream) {
    const bool changed = stream >= kMaxScriptStreams || std::exchange(streams_[stream], entry) != entry;
    if (changed) Tell(dataSinks_, &CScrDataNotify::OnStream, stream, entry);
  }
  stateReceived_ = true;
  SignalReady();
  Tell(stateSinks_, &CScrStateNotify::OnStateDone);
}

void CScrCommTransport::ReportChanges(const SScriptState& before) {
  const SScriptState& now = state_;
  const bool wordChanged = now.stateWord != before.stateWord;
  if (wordChanged) Tell(stateSinks_, &CScrStateNotify::OnState, now.stateWord);
  if (now.state != before.state) Tell(stateSinks_, &CScrStateNotify::OnValue4, now.state);
  if (now.suspended != before.suspended) Tell(stateSinks_, &CScrStateNotify::OnFlag5, now.suspended);
  if (wordChanged || now.progress != before.progress) Tell(stateSinks_, &CScrStateNotify::OnPair6, now.progress);
  if (now.waitPrompt != before.waitPrompt) Tell(stateSinks_, &CScrStateNotify::OnGroup12, now.waitPrompt);
  if (now.dataPrompt != before.dataPrompt) Tell(stateSinks_, &CScrStateNotify::OnGroup18, now.dataPrompt);
  if (now.log != before.log) Tell(dataSinks_, &CScrDataNotify::OnRecordInfo, now.log);
}

void CScrCommTransport::OnLogRecords(ByteSpan data) {
  if (!recordSink_) return;
  const auto records = DecodeUnitLog(data);
  if (!records) return;
  for (const CUnitLogRecord& record : *records) {
    if (recordSink_) recordSink_->OnRecord(record);
    Tell(dataSinks_, &CScrDataNotify::OnRecordId, record.number);
  }
  if (CScrDataNotify* sink = std::exchange(recordSink_, nullptr)) sink->OnRecordsDone();
}

void CScrCommTransport::OnBlockMessage(ByteSpan data) {
  if (!blockSink_) return;
  if (const auto block = CRecordBlock::Decode(data)) std::exchange(blockSink_, nullptr)->OnBlock(*block);
}

CStr CScrCommTransport::GetStateName() const { return L"CScrCommTransport"; }

void CScrCommTransport::WriteState(std::ostream& out) const {
  out << "state " << static_cast<int>(state_.state) << ", step " << state_.progress.currentStep << '\n';
}
