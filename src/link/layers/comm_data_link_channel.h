#pragma once

#include <iosfwd>

#include "link/records/messages.h"
#include "platform/bytes.h"
#include "platform/lifetime.h"

class CCommDataLink;

/// The payload of one data packet, in two parts so that a message's data need not be copied behind its header.
struct SPiece {
  ByteSpan header;
  ByteSpan data;
};

/// One of the numbered channels of a data link. It may outlive the link.
class CCommDataLinkChannel {
 public:
  /// A number that no link has becomes channel 0.
  CCommDataLinkChannel(CCommDataLink& link, EChannel number);
  CCommDataLinkChannel(const CCommDataLinkChannel&) = delete;
  CCommDataLinkChannel& operator=(const CCommDataLinkChannel&) = delete;
  virtual ~CCommDataLinkChannel();

  /// Takes the channel's number on the link, in place of any earlier channel.
  void Register();
  /// Leaves the link, which copies the pieces that it may still have to resend. A channel that owns its pieces calls
  /// this before they die.
  void Unregister();

  /// The link has forgotten every packet in either direction.
  virtual void OnLinkReset() = 0;
  /// The oldest piece taken from this channel has arrived.
  virtual void OnPieceAcknowledged() = 0;
  /// A piece, never an empty one, has been received in order.
  virtual void OnPiece(ByteSpan piece) = 0;
  virtual bool HasDataToSend() const = 0;
  /// The piece must stay valid until it is acknowledged or the link is reset.
  virtual SPiece NextPiece() = 0;
  virtual void DumpState(std::ostream& out) const = 0;

 protected:
  /// Null once the link is gone.
  CCommDataLink* GetLink() const { return linkAlive_ ? link_ : nullptr; }

 private:
  CCommDataLink* link_;
  Lifetime::Watcher linkAlive_;
  std::uint8_t number_;
};
