#include "link/simulator/scr_comm_transport_sim.h"

#include "link/channels/dispatch.h"
#include "platform/clock.h"

namespace message = script_message;

namespace {

constexpr std::size_t kLargestScript = 1024 * 1024;
constexpr std::uint16_t kRecordBlocks = 256;
constexpr std::uint32_t kFirstStepMs = 500;
constexpr std::uint32_t kStepMs = 1000;
// Recorded values are whole numbers below this.
constexpr unsigned kValueRange = 10;

}  // namespace

CScrCommTransportSim::CScrCommTransportSim(CCommDataLink& link, EChannel channel, CScrStepSim& executor)
    : CCommTransport(link, channel, kLargestScript),
      executor_(executor),
      records_(kRecordBlocks),
      random_(static_cast<std::uint32_t>(GetClock().Now())) {
  timer_.SetHandler(this);
}

void CScrCommTransportSim::ExecuteRecords(ByteSpan script) {
  while (const std::optional<SScriptRecord> record = TakeScriptRecord(script)) executor_.SimulateRecord(*record);
}

void CScrCommTransportSim::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ReqState:
      return SendState();
    case message::ReqBlock:
      return Dispatch(this, &CScrCommTransportSim::SendBlock, data);
    case message::Run:
      return Run(data);
    case message::Continue:
      return Continue();
    case message::Skip:
      return Skip();
    case message::Suspend:
    case message::Resume:
      return SetSuspended(id == message::Suspend);
    case message::Cancel:
      return Cancel();
    case message::Stop:
      return Stop();
  }
}

void CScrCommTransportSim::Run(ByteSpan script) {
  DropScript(EScriptState::Running);
  script_.assign(script.begin(), script.end());
  remaining_ = script_;
  records_.Reset();
  timer_.Start(kFirstStepMs);
  SendState();
}

void CScrCommTransportSim::Wait(std::uint8_t kind, std::uint16_t promptNumber) {
  state_.waitPrompt = {static_cast<std::uint16_t>(state_.waitPrompt.serial + 1), true, kind, promptNumber};
  SendState();
}

void CScrCommTransportSim::Hold(std::uint32_t ms, std::function<void()> done) {
  if (script_.empty()) return;
  holdMs_ = ms;
  afterHold_ = std::move(done);
}

void CScrCommTransportSim::Continue() {
  state_.waitPrompt.shown = false;
  if (timer_.IsRunning()) timer_.Fire();
  SendState();
}

void CScrCommTransportSim::Skip() {
  // A wait or a measurement ends now and the script goes on with its next record; anything else is one record of a
  // second, which is over before a skip could tell.
  if (holding_) timer_.Fire();
}

void CScrCommTransportSim::Cancel() {
  // A wait or a measurement ends at once: the script is given up at the next step, and what was being measured is not
  // recorded.
  if (!script_.empty()) timer_.Start(kStepMs);
  holding_ = false;
  holdMs_.reset();
  afterHold_ = {};
  cancelled_ = true;
  state_.state = EScriptState::Cancelled;
  SendState();
}

void CScrCommTransportSim::Stop() {
  DropScript(EScriptState::Idle);
  state_.progress = {};
  records_.SetStreamCount(0);
  SendState();
}

void CScrCommTransportSim::SetSuspended(bool suspended) {
  state_.suspended = suspended;
  SendState();
}

void CScrCommTransportSim::SendBlock(const SRecordBlockRequest& request) {
  Queue(message::Block, records_.CopyBlock(request.stream, request.sequence).Encode());
}

void CScrCommTransportSim::OnTimer() {
  timer_.Start(kStepMs);
  holding_ = false;
  if (afterHold_) std::exchange(afterHold_, {})();
  if (cancelled_) {
    DropScript(EScriptState::Cancelled);
  } else if (!state_.waitPrompt.shown && !state_.suspended) {
    const std::optional<SScriptRecord> record = TakeScriptRecord(remaining_);
    if (record) Execute(*record);
    const bool held = holdMs_.has_value();
    if (held) timer_.Start(*std::exchange(holdMs_, std::nullopt));
    holding_ = held;
    if (cancelled_) {
      DropScript(EScriptState::Cancelled);  // The unit has given the script up.
    } else if (!record || (remaining_.empty() && !state_.waitPrompt.shown && !held)) {
      DropScript(EScriptState::Finished);
    }
  }
  if (records_.TakeChanged() || stateOwed_) SendState();
}

void CScrCommTransportSim::Execute(const SScriptRecord& record) {
  SScriptArguments arguments;
  if (record.payload.size() >= SScriptArguments::kWireSize) wire::Load(arguments, record.payload.data());

  switch (static_cast<EScriptControl>(record.type)) {
    case EScriptControl::StepMark:
    case EScriptControl::StepNumber:
      state_.progress = {arguments.first, std::max(arguments.first, state_.progress.highestStep)};
      state_.waitPrompt.serial = state_.progress.highestStep;
      stateOwed_ = true;
      return;
    case EScriptControl::RepeatStart:
    case EScriptControl::RepeatUntil:
      // The simulated unit never finds its condition met: a conditional loop runs its most times.
      repeatCount_ = arguments.first;
      repeatFrom_ = remaining_;
      return;
    case EScriptControl::RepeatStop:
      if (repeatCount_ > 1) {
        --repeatCount_;
        remaining_ = repeatFrom_;
      }
      return;
    case EScriptControl::DoIfStart:
    case EScriptControl::DoIfStop:
      return;
    case EScriptControl::StreamCount:
      return records_.SetStreamCount(arguments.first);
    case EScriptControl::StreamStart:
      return records_.StartStream(arguments.first, arguments.second);
    case EScriptControl::RecordOnce:
      return RecordRandomValues(arguments.first, arguments.second);
    case EScriptControl::RecordPeriodically:
      return StartRecording(record.payload);
    case EScriptControl::RecordStop:
      return StopRecordings();
    default:
      stateOwed_ = true;
      return executor_.SimulateRecord(record);
  }
}

void CScrCommTransportSim::RecordRandomValues(std::uint16_t stream, std::uint16_t count) {
  std::vector<float> values(count);
  for (float& value : values) value = static_cast<float>(random_() % kValueRange);
  records_.CommitRecord(stream, values);
}

void CScrCommTransportSim::StartRecording(ByteSpan payload) {
  std::uint32_t intervalMs = 0;
  std::uint16_t stream = 0;
  std::uint16_t count = 0;
  if (!wire::Take(payload, intervalMs) || !wire::Take(payload, stream) || !wire::Take(payload, count)) return;
  // A recording that starts again takes its new interval.
  std::erase_if(recordings_, [stream](const SRecording& recording) { return recording.stream == stream; });
  SRecording& recording = recordings_.emplace_back(stream, count, std::max(intervalMs, kStepMs / 10));
  recording.timer = std::make_unique<CTimeOneShot>();
  CTimeOneShot* timer = recording.timer.get();
  timer->SetCallback([this, stream, count, intervalMs = recording.intervalMs, timer] {
    RecordRandomValues(stream, count);
    timer->Start(intervalMs);
    if (records_.TakeChanged()) SendState();
  });
  RecordRandomValues(stream, count);
  timer->Start(recording.intervalMs);
}

void CScrCommTransportSim::StopRecordings() { recordings_.clear(); }

void CScrCommTransportSim::DropScript(EScriptState state) {
  timer_.Cancel();
  StopRecordings();
  remaining_ = repeatFrom_ = {};
  script_.clear();
  repeatCount_ = 0;
  cancelled_ = false;
  holding_ = false;
  holdMs_.reset();
  afterHold_ = {};
  records_.CloseAll();
  state_.state = state;
  state_.suspended = false;
  state_.waitPrompt.shown = false;
}

void CScrCommTransportSim::SendState() {
  stateOwed_ = stateInFlight_;
  if (stateInFlight_) return;
  records_.TakeChanged();
  state_.streamCount = records_.GetStreamCount();
  Bytes bytes = wire::Encode(state_);
  for (std::uint16_t stream = 0; stream < state_.streamCount; ++stream) {
    wire::Append(bytes, records_.GetStreamState(stream));
  }
  // Set first: the message may be acknowledged before Queue returns.
  stateInFlight_ = true;
  if (!Queue(message::State, std::move(bytes))) stateInFlight_ = false;
}

void CScrCommTransportSim::OnMessageSent(MessageId id) {
  if (id != message::State) return;
  stateInFlight_ = false;
  if (stateOwed_) SendState();
}

void CScrCommTransportSim::OnLinkReset() {
  stateInFlight_ = false;
  CCommTransport::OnLinkReset();
}
