#pragma once

#include <optional>

#include "link/layers/comm_data_link_channel.h"
#include "link/records/wire.h"

/// Carries messages, each an id and its data, over one channel. Outgoing messages wait in a queue and leave in pieces;
/// incoming pieces are put together again. A message whose pieces do not add up to its announced size is dropped.
class CCommTransport : public CCommDataLinkChannel {
 public:
  static constexpr std::size_t kPieceSize = 1024;
  static constexpr std::size_t kQueueCapacity = 64;

  /// Registers with the link. A message of more than `maxIncomingSize` bytes is dropped without being stored.
  CCommTransport(CCommDataLink& link, EChannel channel, std::size_t maxIncomingSize);
  ~CCommTransport() override;

  /// False, and nothing is sent, when the queue is full or the link is gone.
  bool Queue(MessageId id, Bytes data = {});
  /// As Queue, for a message whose pieces ProvidePiece supplies when they are due.
  bool QueueStreamed(MessageId id, std::uint32_t size);
  bool CanQueue() const { return GetLink() && !IsQueueFull(); }
  bool IsQueueFull() const { return FreeQueueEntries() == 0; }
  bool IsQueueEmpty() const { return waiting_ == 0; }
  std::size_t FreeQueueEntries() const { return kQueueCapacity - waiting_; }
  /// Drops the messages behind the oldest one, newest first. One that has begun to leave is kept.
  void DiscardQueuedExceptCurrent();

  void OnLinkReset() override;
  void OnPieceAcknowledged() override;
  void OnPiece(ByteSpan piece) override;
  bool HasDataToSend() const override;
  SPiece NextPiece() override;
  void DumpState(std::ostream& out) const override;

 protected:
  /// A whole message has arrived. `data` is valid during the call.
  virtual void OnMessage(MessageId, ByteSpan /*data*/) {}
  /// Every piece of a message has been acknowledged.
  virtual void OnMessageSent(MessageId) {}
  /// A queued message will not be sent.
  virtual void OnMessageDiscarded(MessageId) {}
  /// A partly received message has been given up.
  virtual void OnReceiveDiscarded(MessageId) {}

  /// Supplies the next `length` bytes of a streamed message. They stay valid until ReleasePiece.
  virtual ByteSpan ProvidePiece(MessageId, std::size_t /*length*/) { return {}; }
  virtual void ReleasePiece(MessageId, ByteSpan /*piece*/) {}
  /// Whether a message is taken piece by piece, through OnPieceReceived. OnMessage then follows without data.
  virtual bool TakesPieces(MessageId) const { return false; }
  virtual void OnPieceReceived(MessageId, ByteSpan /*data*/) {}

 private:
  static constexpr std::size_t kRingSize = kQueueCapacity + 1;

  struct SOutgoing {
    MessageId id = 0;
    std::uint32_t size = 0;
    Bytes data;
    bool streamed = false;
    Bytes header;  ///< Empty until the first piece is taken.
    std::uint32_t taken = 0;
    std::vector<ByteSpan> unacknowledged;

    bool IsStarted() const { return !header.empty(); }
    bool IsTaken() const { return IsStarted() && taken == size; }
  };

  struct SIncoming {
    MessageId id = 0;
    std::uint32_t size = 0;
    std::uint32_t received = 0;
    bool refused = false;
    Bytes data;
  };

  bool Enqueue(SOutgoing message);
  std::size_t RingIndex(std::size_t position) const { return (oldest_ + position) % kRingSize; }
  /// The ring index of the oldest message that has pieces left to take.
  std::optional<std::size_t> FindUntaken() const;
  SOutgoing PopOldest();
  void Discard(const SOutgoing& message);
  bool StartIncoming(ByteSpan& piece);
  void AbandonIncoming();

  std::array<SOutgoing, kRingSize> queue_;
  std::size_t oldest_ = 0;
  std::size_t waiting_ = 0;
  std::size_t maxIncomingSize_;
  std::optional<SIncoming> incoming_;
};
