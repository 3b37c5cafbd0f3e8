#pragma once

#include <deque>

#include "link/layers/comm_transport.h"

/// The base of every reply interface. A requester may be destroyed at any time: its replies are then dropped.
class CRequester {
 public:
  Lifetime::Watcher WatchRequester() const { return requesterLifetime_.Watch(); }

 protected:
  CRequester() = default;
  ~CRequester() = default;

 private:
  Lifetime requesterLifetime_;
};

/// A transport whose requests the unit answers in order. Each reply goes to the oldest requester that waits for a
/// reply of its kind; a reply that nobody waits for, or of the wrong size, is dropped. A link reset forgets every
/// request. All senders return false when the request could not be queued; no reply will come then.
template <class Notify>
class TFrontEnd : public CCommTransport {
 public:
  static constexpr std::size_t kMaxOpenRequests = 32;

  using CCommTransport::CCommTransport;

  /// Drops the replies that are still due to `requester`.
  void RemoveNotify(const Notify& requester) {
    for (SOpenRequest& request : open_) {
      if (request.requester == &requester) request.alive = {};
    }
  }

  void OnLinkReset() override {
    open_.clear();
    CCommTransport::OnLinkReset();
  }

 protected:
  bool Request(Notify& requester, MessageId id, MessageId replyId, Bytes data = {}) {
    if (!CanQueue() || open_.size() == kMaxOpenRequests) return false;
    open_.push_back({replyId, &requester, requester.WatchRequester()});
    return Queue(id, std::move(data));
  }

  /// Whom a reply is for, or null. Requests older than the answered one will never be answered, and are forgotten.
  Notify* TakeRequester(MessageId replyId) {
    const auto answered = std::ranges::find(open_, replyId, &SOpenRequest::replyId);
    if (answered == open_.end()) return nullptr;
    Notify* requester = answered->alive ? answered->requester : nullptr;
    open_.erase(open_.begin(), answered + 1);
    return requester;
  }

  /// Hands a reply that holds one record to its requester.
  template <class Argument>
  void Deliver(MessageId replyId, ByteSpan data, void (Notify::*handler)(Argument)) {
    std::remove_cvref_t<Argument> record{};
    if (!wire::Decode(data, record)) return;
    if (Notify* requester = TakeRequester(replyId)) (requester->*handler)(record);
  }

  /// Hands a reply whose data does not matter to its requester.
  void Deliver(MessageId replyId, void (Notify::*handler)()) {
    if (Notify* requester = TakeRequester(replyId)) (requester->*handler)();
  }

 private:
  struct SOpenRequest {
    MessageId replyId;
    Notify* requester;
    Lifetime::Watcher alive;
  };

  std::deque<SOpenRequest> open_;
};
