#include "link/layers/comm_physical_local.h"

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
  if (pending_) delivery_.Post([this] { OnPosted(); });
}

void CCommPhysicalLocalBase::OnPosted() {
  Bytes* slot = peer_->AcquireRxSlot();
  if (!slot) return;
  *slot = *std::exchange(pending_, std::nullopt);
  // The sender hears first: the receiver may sit in a message box for longer than the sender waits before resending.
  NotifySent();
  peer_->CommitRx();
}
