#pragma once

#include <array>
#include <iosfwd>

#include "platform/bytes.h"

class CCommPhysical;

/// What listens to a physical layer.
class CCommPhysicalEvH {
 public:
  CCommPhysicalEvH(const CCommPhysicalEvH&) = delete;
  CCommPhysicalEvH& operator=(const CCommPhysicalEvH&) = delete;

  /// The last frame has left.
  virtual void OnSent() = 0;
  /// A frame has been added to the receive ring.
  virtual void OnReceived() = 0;

 protected:
  CCommPhysicalEvH() = default;
  ~CCommPhysicalEvH() = default;
};

/// The bottom of the instrument link: moves whole frames, one at a time, and keeps a small ring of those received.
class CCommPhysical {
 public:
  static constexpr std::size_t kRxSlots = 8;
  static constexpr std::size_t kRxSlotSize = 1036;
  static constexpr std::size_t kMaxSendSize = 1034;

  CCommPhysical() = default;
  CCommPhysical(const CCommPhysical&) = delete;
  CCommPhysical& operator=(const CCommPhysical&) = delete;
  virtual ~CCommPhysical() = default;

  /// Sends the three pieces as one frame, cut to kMaxSendSize. They need not outlive the call.
  virtual void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) = 0;
  /// Gives up the frame that is being sent: it will not be reported as sent.
  virtual void ClearSend() = 0;
  /// Asks for the connection to be rebuilt.
  virtual void Reconnect() {}

  virtual bool SkipsCompression() const { return false; }
  /// Whether frames can be neither damaged nor lost, so that they need no CRC and no acknowledgement.
  virtual bool IsReliable() const { return false; }
  /// Whether the data link sends idle polls.
  virtual bool UsesLinkTimers() const { return true; }
  virtual bool HasError() const { return false; }
  virtual void DumpState(std::ostream&) const {}

  /// `handler` is not owned.
  void SetHandler(CCommPhysicalEvH& handler) { handler_ = &handler; }
  void ClearHandler() { handler_ = nullptr; }

  std::size_t GetRxCount() const { return rxCount_; }
  /// The oldest received frame; valid until ReleaseRx.
  ByteSpan GetRxData() const { return rxSlots_[rxOldest_]; }
  void ReleaseRx();

 protected:
  /// Appends the pieces of a frame to `frame`.
  static void Assemble(Bytes& frame, ByteSpan prefix, ByteSpan header, ByteSpan data);

  /// The slot to put the next frame into, or null while the ring is full.
  Bytes* AcquireRxSlot();
  /// Hands the acquired slot to the handler.
  void CommitRx();
  /// The ring was full and now has room again.
  virtual void OnRxSlotFree() {}
  void NotifySent();

 private:
  std::array<Bytes, kRxSlots> rxSlots_;
  std::size_t rxOldest_ = 0;
  std::size_t rxCount_ = 0;
  CCommPhysicalEvH* handler_ = nullptr;
};
