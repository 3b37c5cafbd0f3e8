#pragma once

#include <optional>

#include "link/layers/comm_data_link.h"
#include "platform/posted_calls.h"

/// One end of a link inside the process. A frame crosses later, from the event loop, as it would through a socket,
/// and waits for as long as the other end has no room for it.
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

  CCommPhysicalLocalBase* peer_;
  std::optional<Bytes> pending_;
  PostedCalls delivery_;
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
