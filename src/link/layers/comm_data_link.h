#pragma once

#include "foundation/events/time_one_shot.h"
#include "link/layers/comm_data_link_channel.h"
#include "link/layers/comm_monitor.h"
#include "link/layers/comm_physical.h"
#include "link/layers/packet.h"

/// Gives numbered channels an ordered, acknowledged packet service over one physical layer, with a go-back-N window.
/// On a reliable layer packets carry no CRC and count as acknowledged once they have been sent.
///
/// The physical layer must outlive the link, and no channel or monitor may destroy the link from inside a call.
class CCommDataLink final : private CCommPhysicalEvH, private CTimeOneShotEvH {
 public:
  explicit CCommDataLink(CCommPhysical& physical);
  ~CCommDataLink() override;

  /// How long every link of the process waits for an acknowledgement; two seconds unless set.
  static void SetResendTimeout(std::uint32_t milliseconds);
  static std::uint32_t GetResendTimeout();

  /// Drops everything under way, has the connection rebuilt and starts the handshake.
  void Restart();
  /// Tells the link that a channel has something to send.
  void Kick() { Pump(); }
  /// Whether the monitor has given up.
  bool HasFailed() const { return failed_; }
  /// Whether a handler of this link is running, for instance behind a message box. Nothing else arrives meanwhile.
  bool IsHeldUp() const { return working_; }
  void DumpState(std::ostream& out) const;

  /// The entry of the idle-poll timer and of its guard.
  void OnTimerId(std::uint32_t id);

 private:
  friend class CCommDataLinkChannel;
  friend class CCommMonitor;

  struct SPacketSlot {
    SControlWord control;
    SPiece piece;
    CCommDataLinkChannel* owner = nullptr;  ///< Null when acknowledged, or when the channel has left.
    Bytes orphanedPayload;
    CTimeOneShot timer;
  };

  Lifetime::Watcher Watch() const { return lifetime_.Watch(); }
  void AddChannel(std::uint8_t number, CCommDataLinkChannel& channel);
  void RemoveChannel(std::uint8_t number, CCommDataLinkChannel& channel);
  CCommMonitor* Monitor() const { return monitorAlive_ ? monitor_ : nullptr; }

  void OnSent() override;
  void OnReceived() override { Pump(); }
  void OnTimer() override { OnResendTimer(); }

  void Reset();
  void Pump();
  bool Step();
  bool MonitorGivesUp();
  void OnResendTimer();
  void StopResendTimers();

  bool SendNext();
  bool SendNewPacket();
  void SendData(std::uint8_t sequence);
  void SendControl(SControlWord control);
  void SendConnectRequest();
  void SendIdlePoll();
  void Transmit(SControlWord control, SPiece piece);

  void OnPacket();
  void OnControlPacket(SControlWord control);
  void OnDataPacket(SControlWord control, ByteSpan payload);
  void AcknowledgeOldest();

  CCommPhysical& physical_;
  std::array<CCommDataLinkChannel*, kChannelCount> channels_{};
  CCommMonitor* monitor_ = nullptr;
  Lifetime::Watcher monitorAlive_;

  bool sending_ = false;
  bool lastWasControl_ = false;
  bool working_ = false;
  bool initializing_ = false;
  bool restartWanted_ = false;
  bool failed_ = false;
  bool ackOwed_ = false;
  unsigned retryCount_ = 0;

  std::array<SPacketSlot, kSequenceCount> slots_;
  std::uint8_t ackExpected_ = 0;  ///< The oldest outstanding packet.
  std::uint8_t nextResend_ = 0;   ///< Equals nextPacket_ when nothing waits to be sent again.
  std::uint8_t nextPacket_ = 0;
  std::uint8_t outstanding_ = 0;
  std::uint8_t packetExpected_ = 0;
  std::uint8_t lastChannel_ = 0;

  CTimeIDOneShot<CCommDataLink> pollTimer_;
  CTimeIDOneShot<CCommDataLink> guardTimer_;
  Lifetime lifetime_;
};
