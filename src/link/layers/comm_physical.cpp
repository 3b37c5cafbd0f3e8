#include "link/layers/comm_physical.h"

#include <algorithm>

void CCommPhysical::ReleaseRx() {
  if (rxCount_ == 0) return;
  rxOldest_ = (rxOldest_ + 1) % kRxSlots;
  if (rxCount_-- == kRxSlots) OnRxSlotFree();
}

void CCommPhysical::Assemble(Bytes& frame, ByteSpan prefix, ByteSpan header, ByteSpan data) {
  const std::size_t limit = frame.size() + kMaxSendSize;
  for (const ByteSpan piece : {prefix, header, data}) frame.insert(frame.end(), piece.begin(), piece.end());
  frame.resize(std::min(frame.size(), limit));
}

Bytes* CCommPhysical::AcquireRxSlot() {
  return rxCount_ < kRxSlots ? &rxSlots_[(rxOldest_ + rxCount_) % kRxSlots] : nullptr;
}

void CCommPhysical::CommitRx() {
  ++rxCount_;
  if (handler_) handler_->OnReceived();
}

void CCommPhysical::NotifySent() {
  if (handler_) handler_->OnSent();
}
