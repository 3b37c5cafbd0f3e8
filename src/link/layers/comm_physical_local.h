#pragma once

#include <optional>

#include "link/layers/comm_data_link.h"
#include "platform/lifetime.h"
#include "platform/posted_calls.h"

/// One end of a link inside the process. A frame crosses later, from the event loop, as it would through a socket,
/// and waits for as long as the other end has no room for it.
///
/// What the two ends send each other while a frame crosses follows in the same turn of the event loop, in the order in
/// which it was sent, as a window's queued messages come before its repaints. Otherwise the event loop would go round,
/// and every window that a reply changes would repaint, once for each frame of a dialogue with a simulated unit. A
/// handler that opens a modal dialog still has the frames sent meanwhile delivered by the dialog's event loop.
class CCommPhysicalLocalBase : public CCommPhysical {
 public:
  explicit CCommPhysicalLocalBase(CCommPhysicalLocalBase* peer) : peer_(peer) {}

  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override;
  void ClearSend() override;
  bool SkipsCompression() const override { return true; }
  bool IsReliable() const override { return true; }

 private:
  void OnRxSlotFree() override;
  void PostDelivery();
  void OnPosted();
  /// Whether the waiting frame has crossed. It waits on while the peer has no room for it.
  bool Deliver();
  /// Whether a frame waits here that the peer has room for.
  bool CanDeliver() const;

  CCommPhysicalLocalBase* peer_;
  std::optional<Bytes> pending_;
  std::uint64_t postedAs_ = 0;  ///< Orders the waiting frames of the two ends.
  PostedCalls delivery_;
  Lifetime lifetime_;
};

/// The program's end of a link to a simulated unit. It owns the unit's end and the unit's data link.
class CCommPhysicalLocal : public CCommPhysicalLocalBase {
 public:
  CCommPhysicalLocal() : CCommPhysicalLocalBase(&partner_), partner_(this), partnerLink_(partner_) {}

  /// The data link on which the simulated unit's channels register.
  CCommDataLink& GetLink() { return partnerLink_; }

 private:
  CCommPhysicalLocalBase partner_;
  CCommDataLink partnerLink_;
};
