#include "link/layers/comm_physical_local.h"

namespace {

/// At most this many frames cross in one turn of the event loop, so that a long exchange still lets windows repaint
/// and the operator's input through in between.
constexpr int kMostFramesAtOnce = 64;

std::uint64_t postings = 0;

}  // namespace

void CCommPhysicalLocalBase::Send(ByteSpan prefix, ByteSpan header, ByteSpan data) {
  Assemble(pending_.emplace(), prefix, header, data);
  PostDelivery();
}

void CCommPhysicalLocalBase::ClearSend() {
  pending_.reset();
  delivery_.CancelAll();
}

void CCommPhysicalLocalBase::OnRxSlotFree() { peer_->PostDelivery(); }

void CCommPhysicalLocalBase::PostDelivery() {
  delivery_.CancelAll();
  if (!pending_) return;
  postedAs_ = ++postings;
  delivery_.Post([this] { OnPosted(); });
}

void CCommPhysicalLocalBase::OnPosted() {
  const auto alive = lifetime_.Watch();
  CCommPhysicalLocalBase* next = this;
  for (int crossed = 0; crossed < kMostFramesAtOnce && next->Deliver(); ++crossed) {
    if (!alive) return;
    // The frame that would have been delivered next: the one posted first.
    const bool mine = CanDeliver();
    const bool peers = peer_->CanDeliver();
    if (!mine && !peers) return;
    next = mine && (!peers || postedAs_ < peer_->postedAs_) ? this : peer_;
  }
}

bool CCommPhysicalLocalBase::CanDeliver() const { return pending_ && peer_->GetRxCount() < kRxSlots; }

bool CCommPhysicalLocalBase::Deliver() {
  Bytes* slot = pending_ ? peer_->AcquireRxSlot() : nullptr;
  if (!slot) return false;
  delivery_.CancelAll();
  *slot = *std::exchange(pending_, std::nullopt);
  // The sender hears first: the receiver may sit in a message box for longer than the sender waits before resending.
  NotifySent();
  peer_->CommitRx();
  return true;
}
