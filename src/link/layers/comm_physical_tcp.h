#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/events/time_one_shot.h"
#include "link/layers/comm_physical.h"
#include "platform/posted_calls.h"

class CCommPhysicalTCP;
class TcpConnection;
class TcpListener;

inline constexpr std::uint16_t kInstrumentPort = 1040;

/// An environment variable of the form "TCP-PORT,UDP-PORT". While it is set, every connection and announcement goes to
/// those ports of 127.0.0.1, whatever the unit's address, and nothing leaves the computer.
inline constexpr char kLinkLoopbackVariable[] = "TARVEX_LINK_LOOPBACK";

enum class ETcpError { Socket = 0, Bind = 1, Listen = 2, Accept = 3 };

/// The owner of a TCP layer. It must not destroy the layer from inside these calls.
class CCommPhysicalTCPNotify {
 public:
  virtual ~CCommPhysicalTCPNotify() = default;
  virtual void OnConnected(CCommPhysicalTCP& layer) = 0;
  /// The layer has stopped trying, until StartConnection is called again.
  virtual void OnError(CCommPhysicalTCP& layer, ETcpError error) = 0;
  virtual void OnClosed(CCommPhysicalTCP&) {}
};

/// Frames over TCP, each behind a 16-bit length that counts itself. Before every attempt to connect, a broadcast tells
/// the instrument which address to take. A connection that fails or breaks is made again.
class CCommPhysicalTCP final : public CCommPhysical, private CTimeOneShotEvH {
 public:
  /// `notify` is not owned and may be null.
  explicit CCommPhysicalTCP(CCommPhysicalTCPNotify* notify);
  ~CCommPhysicalTCP() override;

  /// The first four characters of `model` and `serial` name the instrument that is to take `address`. `pcAddress`
  /// selects the network adapter of the announcement; empty means any.
  void SetAddress(std::wstring_view model, std::wstring_view serial, std::wstring_view address, std::uint16_t port,
                  std::wstring_view pcAddress);
  /// Announces the address, and connects two seconds later.
  void StartConnection();
  /// Waits for one incoming connection instead.
  void Listen(std::uint16_t port);
  /// Closes the connection, with any partly received frame, and does not make it again.
  void Close();
  void ClearNotify() { notify_ = nullptr; }
  bool IsConnected() const { return state_ == EState::Connected; }

  /// Without a connection the frame is dropped, and never reported as sent.
  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override;
  void ClearSend() override;
  void Reconnect() override;
  bool SkipsCompression() const override { return true; }
  bool IsReliable() const override { return true; }
  bool HasError() const override { return hasError_; }
  void DumpState(std::ostream& out) const override;

 private:
  enum class EState { Closed, Announced, Connecting, Connected, Listening, ReconnectRequested, AnnouncementFailed };

  void OnTimer() override;
  void OnRxSlotFree() override;

  void Announce();
  Bytes Announcement() const;
  void Connect();
  void Accept();
  void Adopt(std::unique_ptr<TcpConnection> socket);
  void OnSocketConnected();
  void OnSocketError();
  void SendPending();
  void Receive();
  void StartOver();
  void Enter(EState state, std::uint32_t timeoutMs);
  void Report(ETcpError error);

  CCommPhysicalTCPNotify* notify_;
  std::string model_;
  std::string serial_;
  std::string address_;
  std::string pcAddress_;
  std::uint16_t port_ = kInstrumentPort;

  EState state_ = EState::Closed;
  int announceFailures_ = 0;
  bool hasError_ = false;
  int sendError_ = 0;
  int receiveError_ = 0;
  Bytes frame_;  ///< Given to the socket and not yet reported as sent.
  bool awaitsWritten_ = false;
  CTimeOneShot timer_;
  PostedCalls socketEvents_;
  std::unique_ptr<TcpConnection> socket_;
  std::unique_ptr<TcpListener> server_;
};
