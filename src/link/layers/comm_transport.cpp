#include "link/layers/comm_transport.h"

#include <ostream>

#include "link/layers/comm_data_link.h"

namespace {

constexpr std::size_t kMaxStreamedPiecesInFlight = 3;

}  // namespace

CCommTransport::CCommTransport(CCommDataLink& link, EChannel channel, std::size_t maxIncomingSize)
    : CCommDataLinkChannel(link, channel), maxIncomingSize_(maxIncomingSize) {
  Register();
}

CCommTransport::~CCommTransport() { Unregister(); }

bool CCommTransport::Queue(MessageId id, Bytes data) {
  const auto size = static_cast<std::uint32_t>(data.size());
  return Enqueue({.id = id, .size = size, .data = std::move(data)});
}

bool CCommTransport::QueueStreamed(MessageId id, std::uint32_t size) {
  return Enqueue({.id = id, .size = size, .streamed = size > 0});
}

bool CCommTransport::Enqueue(SOutgoing message) {
  if (!CanQueue()) return false;
  queue_[RingIndex(waiting_++)] = std::move(message);
  GetLink()->Kick();
  return true;
}

std::optional<std::size_t> CCommTransport::FindUntaken() const {
  for (std::size_t position = 0; position < waiting_; ++position) {
    if (!queue_[RingIndex(position)].IsTaken()) return RingIndex(position);
  }
  return std::nullopt;
}

bool CCommTransport::HasDataToSend() const {
  const std::optional<std::size_t> index = FindUntaken();
  return index && (!queue_[*index].streamed || queue_[*index].unacknowledged.size() < kMaxStreamedPiecesInFlight);
}

SPiece CCommTransport::NextPiece() {
  const std::optional<std::size_t> index = FindUntaken();
  if (!index) return {};
  SOutgoing& message = queue_[*index];

  SPiece piece;
  if (!message.IsStarted()) {
    message.header = message.size > kPieceSize ? wire::Encode(message.id, message.size) : wire::Encode(message.id);
    piece.header = message.header;
  }
  const std::size_t length = std::min<std::size_t>(message.size - message.taken, kPieceSize);
  piece.data =
      message.streamed ? ProvidePiece(message.id, length) : ByteSpan(message.data).subspan(message.taken, length);
  message.taken += static_cast<std::uint32_t>(length);
  message.unacknowledged.push_back(piece.data);
  return piece;
}

void CCommTransport::OnPieceAcknowledged() {
  SOutgoing& message = queue_[oldest_];
  if (IsQueueEmpty() || message.unacknowledged.empty()) return;
  const MessageId id = message.id;
  const bool streamed = message.streamed;
  const ByteSpan piece = message.unacknowledged.front();
  message.unacknowledged.erase(message.unacknowledged.begin());
  const bool complete = message.IsTaken() && message.unacknowledged.empty();
  if (complete) PopOldest();

  if (streamed) ReleasePiece(id, piece);
  if (complete) OnMessageSent(id);
}

CCommTransport::SOutgoing CCommTransport::PopOldest() {
  --waiting_;
  return std::exchange(queue_[std::exchange(oldest_, RingIndex(1))], {});
}

void CCommTransport::Discard(const SOutgoing& message) {
  if (message.streamed) {
    for (const ByteSpan piece : message.unacknowledged) ReleasePiece(message.id, piece);
  }
  OnMessageDiscarded(message.id);
}

void CCommTransport::DiscardQueuedExceptCurrent() {
  while (waiting_ > 1 && !queue_[RingIndex(waiting_ - 1)].IsStarted()) {
    Discard(std::exchange(queue_[RingIndex(--waiting_)], {}));
  }
}

void CCommTransport::OnLinkReset() {
  for (std::size_t count = waiting_; count > 0; --count) Discard(PopOldest());
  AbandonIncoming();
}

void CCommTransport::OnPiece(ByteSpan piece) {
  // A piece of the wrong length shows that the announced size was wrong; it may well start the next message.
  if (incoming_ && piece.size() != std::min<std::size_t>(incoming_->size - incoming_->received, kPieceSize)) {
    AbandonIncoming();
  }
  if (!incoming_ && !StartIncoming(piece)) return;

  incoming_->received += static_cast<std::uint32_t>(piece.size());
  if (!incoming_->refused && !piece.empty()) {
    if (TakesPieces(incoming_->id)) {
      OnPieceReceived(incoming_->id, piece);
    } else {
      incoming_->data.insert(incoming_->data.end(), piece.begin(), piece.end());
    }
  }
  if (incoming_->received < incoming_->size) return;

  const SIncoming message = *std::exchange(incoming_, std::nullopt);
  if (!message.refused) OnMessage(message.id, message.data);
}

bool CCommTransport::StartIncoming(ByteSpan& piece) {
  SIncoming message;
  if (!wire::Take(piece, message.id)) return false;
  if (piece.size() <= kPieceSize) {
    message.size = static_cast<std::uint32_t>(piece.size());
  } else if (!wire::Take(piece, message.size) || piece.size() != kPieceSize || message.size <= kPieceSize) {
    return false;
  }
  message.refused = message.size > maxIncomingSize_;
  if (!message.refused && !TakesPieces(message.id)) message.data.reserve(message.size);
  incoming_ = std::move(message);
  return true;
}

void CCommTransport::AbandonIncoming() {
  const std::optional<SIncoming> message = std::exchange(incoming_, std::nullopt);
  if (message && !message->refused) OnReceiveDiscarded(message->id);
}

void CCommTransport::DumpState(std::ostream& out) const {
  out << "m_uiNextQueueItem = " << RingIndex(waiting_) << "\r\n"
      << "m_uiCurrentItem = " << oldest_ << "\r\n";
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const SOutgoing& message = queue_[i];
    out << "QueueItem  " << i << ": ID = " << int{message.id} << "  Size = " << message.size
        << " Sent = " << (message.IsStarted() ? std::int64_t{message.taken} : -1) << "\r\n";
  }
  out << "m_fRecieving = " << std::boolalpha << incoming_.has_value() << "\r\n"
      << "m_RcvHeader.uiID = " << (incoming_ ? int{incoming_->id} : 0) << "\r\n"
      << "m_RcvHeader.uiSize = " << (incoming_ ? incoming_->size : 0) << "\r\n"
      << "m_uiRecieved = " << (incoming_ ? incoming_->received : 0) << "\r\n";
}
