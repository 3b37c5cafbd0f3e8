#include "link/layers/comm_data_link.h"

#include <ostream>

#include "link/layers/compression.h"
#include "link/layers/crc16.h"
#include "platform/process_state.h"

namespace {

constexpr std::uint32_t kPollTimerId = 31;
constexpr std::uint32_t kGuardTimerId = 32;
constexpr std::uint32_t kIdlePollMs = 5000;
constexpr std::uint8_t kWindowSize = kSequenceCount - 1;
constexpr unsigned kRetriesPerQuestion = 3;
constexpr std::size_t kLargestUncompressed = 128;

std::uint32_t resendTimeoutMs = 2000;

[[maybe_unused]] const bool kResets = RegisterStateReset([] { resendTimeoutMs = 2000; });

struct SPacket {
  SControlWord control;
  Bytes payload;
};

/// Nothing for a damaged or malformed frame.
std::optional<SPacket> ParsePacket(ByteSpan frame, bool checkCrc) {
  std::uint16_t crc = 0;
  std::uint16_t word = 0;
  if (!wire::Take(frame, crc) || (checkCrc && crc != Crc16Update(0, frame)) || !wire::Take(frame, word)) {
    return std::nullopt;
  }
  const SControlWord control = SControlWord::Unpack(word);
  if (!control.compressed) return SPacket{control, Bytes(frame.begin(), frame.end())};
  std::optional<Bytes> payload = ExpandPasses(frame);
  if (!payload) return std::nullopt;
  return SPacket{control, std::move(*payload)};
}

Bytes Joined(SPiece piece) {
  Bytes bytes(piece.header.begin(), piece.header.end());
  bytes.insert(bytes.end(), piece.data.begin(), piece.data.end());
  return bytes;
}

}  // namespace

void CCommMonitor::Register(CCommDataLink& link) {
  link.monitor_ = this;
  link.monitorAlive_ = lifetime_.Watch();
}

CCommDataLink::CCommDataLink(CCommPhysical& physical) : physical_(physical) {
  for (SPacketSlot& slot : slots_) slot.timer.SetHandler(this);
  pollTimer_.SetTarget(this, kPollTimerId);
  guardTimer_.SetTarget(this, kGuardTimerId);
  Reset();
  physical_.SetHandler(*this);
}

CCommDataLink::~CCommDataLink() { physical_.ClearHandler(); }

void CCommDataLink::SetResendTimeout(std::uint32_t milliseconds) { resendTimeoutMs = milliseconds; }

std::uint32_t CCommDataLink::GetResendTimeout() { return resendTimeoutMs; }

void CCommDataLink::AddChannel(std::uint8_t number, CCommDataLinkChannel& channel) {
  if (channels_[number] && channels_[number] != &channel) RemoveChannel(number, *channels_[number]);
  channels_[number] = &channel;
}

void CCommDataLink::RemoveChannel(std::uint8_t number, CCommDataLinkChannel& channel) {
  if (channels_[number] != &channel) return;
  channels_[number] = nullptr;
  for (SPacketSlot& slot : slots_) {
    if (slot.owner != &channel) continue;
    slot.owner = nullptr;
    slot.orphanedPayload = Joined(slot.piece);
    slot.piece = {.data = slot.orphanedPayload};
  }
}

void CCommDataLink::Reset() {
  physical_.ClearSend();
  while (physical_.GetRxCount() > 0) physical_.ReleaseRx();
  StopResendTimers();
  pollTimer_.Cancel();
  for (SPacketSlot& slot : slots_) slot.owner = nullptr;

  sending_ = initializing_ = restartWanted_ = failed_ = ackOwed_ = false;
  ackExpected_ = nextResend_ = nextPacket_ = outstanding_ = packetExpected_ = 0;
  lastChannel_ = kChannelCount - 1;
  retryCount_ = 0;

  // What a channel queues now waits until every channel has dropped its old messages.
  const bool wasWorking = std::exchange(working_, true);
  for (CCommDataLinkChannel* channel : channels_) {
    if (channel) channel->OnLinkReset();
  }
  working_ = wasWorking;
}

void CCommDataLink::Restart() {
  if (working_) {
    restartWanted_ = true;
    return;
  }
  Reset();
  initializing_ = true;
  SendConnectRequest();
  physical_.Reconnect();
}

void CCommDataLink::Pump() {
  if (working_) return;  // The pump further up the stack picks the work up.
  working_ = true;
  while (Step()) {
  }
  working_ = false;
  if (restartWanted_) Restart();
}

bool CCommDataLink::Step() {
  if (failed_ || (physical_.HasError() && MonitorGivesUp())) return false;
  while (physical_.GetRxCount() > 0) OnPacket();
  return !sending_ && !restartWanted_ && SendNext();
}

bool CCommDataLink::MonitorGivesUp() {
  // Failed while the monitor decides, for it may ask the operator.
  failed_ = true;
  const bool givesUp = Monitor() && Monitor()->OnRetry(retryCount_);
  if (!givesUp) failed_ = false;
  return givesUp;
}

void CCommDataLink::OnTimerId(std::uint32_t id) {
  if (!physical_.UsesLinkTimers()) return;
  if (id == kGuardTimerId) {
    OnResendTimer();
  } else if (!sending_) {
    SendIdlePoll();
  } else {
    guardTimer_.Start(resendTimeoutMs);
  }
}

void CCommDataLink::OnResendTimer() {
  if (failed_) return;
  StopResendTimers();
  ++retryCount_;
  if ((retryCount_ % kRetriesPerQuestion == 0 || physical_.HasError()) && MonitorGivesUp()) return;

  physical_.ClearSend();
  sending_ = false;
  if (initializing_) {
    SendConnectRequest();
  } else if (lastWasControl_ && outstanding_ == 0) {
    SendIdlePoll();
  } else {
    nextResend_ = ackExpected_;
    Pump();
  }
}

void CCommDataLink::StopResendTimers() {
  for (SPacketSlot& slot : slots_) slot.timer.Cancel();
  guardTimer_.Cancel();
}

bool CCommDataLink::SendNext() {
  if (initializing_) return false;
  if (nextResend_ != nextPacket_) {
    SendData(std::exchange(nextResend_, NextSequence(nextResend_)));
    return true;
  }
  if (outstanding_ == kWindowSize) return false;
  if (SendNewPacket()) return true;
  if (!std::exchange(ackOwed_, false)) return false;
  SendControl({.acknowledgement = PreviousSequence(packetExpected_), .sequence = nextPacket_});
  return true;
}

bool CCommDataLink::SendNewPacket() {
  for (int turn = 0; turn < kChannelCount; ++turn) {
    lastChannel_ = (lastChannel_ + 1) % kChannelCount;
    CCommDataLinkChannel* channel = channels_[lastChannel_];
    if (!channel || !channel->HasDataToSend()) continue;

    const std::uint8_t sequence = nextPacket_;
    SPacketSlot& slot = slots_[sequence];
    slot.piece = channel->NextPiece();
    slot.owner = channel;
    slot.control = {.sequence = sequence, .channel = lastChannel_};
    nextResend_ = nextPacket_ = NextSequence(sequence);
    ++outstanding_;
    SendData(sequence);
    return true;
  }
  return false;
}

void CCommDataLink::SendData(std::uint8_t sequence) {
  SPacketSlot& slot = slots_[sequence];
  slot.control.acknowledgement = PreviousSequence(packetExpected_);
  slot.control.compressed = !physical_.SkipsCompression() && slot.piece.data.size() > kLargestUncompressed;
  ackOwed_ = false;
  lastWasControl_ = false;
  slot.timer.Start(resendTimeoutMs);
  pollTimer_.Cancel();
  if (slot.control.compressed) {
    const Bytes compressed = CompressPasses(Joined(slot.piece));
    Transmit(slot.control, {.data = compressed});
  } else {
    Transmit(slot.control, slot.piece);
  }
}

void CCommDataLink::SendControl(SControlWord control) {
  lastWasControl_ = true;
  Transmit(control, {});
}

void CCommDataLink::SendConnectRequest() {
  slots_.front().timer.Start(resendTimeoutMs);
  SendControl(SControlWord::Of(EControlPacket::ConnectRequest));
}

void CCommDataLink::SendIdlePoll() {
  pollTimer_.Cancel();
  guardTimer_.Start(resendTimeoutMs);
  SendControl(SControlWord::Of(EControlPacket::IdlePoll));
}

void CCommDataLink::Transmit(SControlWord control, SPiece piece) {
  // The CRC, then the control word.
  std::array<std::uint8_t, 2 * sizeof(std::uint16_t)> prefix{};
  const auto word = std::span(prefix).subspan(sizeof(std::uint16_t));
  wire::Store(control.Pack(), word.data());
  if (!physical_.IsReliable()) {
    wire::Store(Crc16Update(Crc16Update(Crc16Update(0, word), piece.header), piece.data), prefix.data());
  }
  sending_ = true;
  physical_.Send(prefix, piece.header, piece.data);
}

void CCommDataLink::OnSent() {
  if (lastWasControl_) {
    guardTimer_.Cancel();
  } else if (physical_.IsReliable() && outstanding_ > 0) {
    AcknowledgeOldest();
  }
  if (!initializing_) pollTimer_.Start(kIdlePollMs);
  sending_ = false;
  Pump();
}

void CCommDataLink::OnPacket() {
  const std::optional<SPacket> packet = ParsePacket(physical_.GetRxData(), !physical_.IsReliable());
  physical_.ReleaseRx();
  if (!packet) return;
  if (packet->control.sequence == kControlSequence) {
    OnControlPacket(packet->control);
  } else if (!initializing_) {
    OnDataPacket(packet->control, packet->payload);
  }
}

void CCommDataLink::OnControlPacket(SControlWord control) {
  if (initializing_ && control.Is(EControlPacket::ConnectReply)) {
    Reset();
    if (Monitor()) Monitor()->OnConnected();
  } else if (!initializing_ && control.Is(EControlPacket::ConnectRequest)) {
    Reset();
    SendControl(SControlWord::Of(EControlPacket::ConnectReply));
  }
}

void CCommDataLink::OnDataPacket(SControlWord control, ByteSpan payload) {
  const bool needsAcknowledgements = !physical_.IsReliable();
  if (needsAcknowledgements && control.acknowledgement < kSequenceCount) {
    while (IsInWindow(ackExpected_, control.acknowledgement, nextPacket_)) AcknowledgeOldest();
  }
  if (payload.empty()) return;

  // A packet out of sequence is answered too: the acknowledgement of its first copy may have been lost.
  ackOwed_ = needsAcknowledgements;
  if (control.sequence != packetExpected_) return;
  packetExpected_ = NextSequence(packetExpected_);
  if (CCommDataLinkChannel* channel = channels_[control.channel]) channel->OnPiece(payload);
}

void CCommDataLink::AcknowledgeOldest() {
  SPacketSlot& slot = slots_[ackExpected_];
  slot.timer.Cancel();
  // An acknowledgement may overtake a resend, and the piece is about to be freed.
  if (nextResend_ == ackExpected_) nextResend_ = NextSequence(nextResend_);
  ackExpected_ = NextSequence(ackExpected_);
  --outstanding_;
  retryCount_ = 0;
  if (CCommDataLinkChannel* owner = std::exchange(slot.owner, nullptr)) owner->OnPieceAcknowledged();
}

void CCommDataLink::DumpState(std::ostream& out) const {
  const auto line = [&](const char* name, auto value, const char* gap = "") {
    out << name << " = " << std::boolalpha << value << gap << "\r\n";
  };
  line("m_fFailed", sending_);
  line("m_uiNumRcv", physical_.GetRxCount(), " ");
  line("m_fLastSpecial", lastWasControl_, " ");
  line("m_uiRetryCount", retryCount_, " ");
  line("m_fFailed", failed_, " ");
  line("m_fWorking", working_);
  line("m_fInitializing", initializing_);
  line("m_fDoInit", restartWanted_);
  line("m_uiAckExpected", int{ackExpected_});
  line("m_uiPacketExpected", int{packetExpected_});
  line("m_fAckSent", !ackOwed_);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SControlWord& control = slots_[i].control;
    out << "Packet " << i << ": uiChannel = " << int{control.channel} << "  uiAck = " << int{control.acknowledgement}
        << " uiSeq = " << int{control.sequence} << "\r\n";
  }
  line("m_uiNextPacket", int{nextPacket_});
  line("m_uiNextResend", int{nextResend_});
  line("m_uiNumBuffered", int{outstanding_});
  line("m_uiLastChanel", int{lastChannel_});
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i]) continue;
    out << "\r\nChannel: " << i << "\r\n";
    channels_[i]->DumpState(out);
  }
  out << "\r\nPhysical\r\n";
  physical_.DumpState(out);
}
