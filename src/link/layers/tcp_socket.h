#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/bytes.h"

class QSocketNotifier;

/// An IPv4 address and a port, both in host byte order.
struct SIpv4Endpoint {
  std::uint32_t address = 0;
  std::uint16_t port = 0;
};

inline constexpr std::uint32_t kIpv4Any = 0;
inline constexpr std::uint32_t kIpv4Loopback = 0x7F00'0001;
inline constexpr std::uint32_t kIpv4Broadcast = 0xFFFF'FFFF;

/// Reads an IPv4 address: four dotted parts, or fewer where the last fills the bytes that remain ("10.1" is 10.0.0.1),
/// each part decimal, octal after a 0 or hexadecimal after 0x; blanks around it are ignored. Nothing for anything else.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);

/// Why a connection ended. The numbers are those that the link's state dump has always shown.
enum class ESocketError {
  None = -1,
  Refused = 0,
  ClosedByPeer = 1,
  NoAddress = 2,
  Access = 3,
  Resources = 4,
  TimedOut = 5,
  Network = 7,
};

/// One TCP connection over a non-blocking socket that the event loop watches. UI thread only.
///
/// What it meets it reports through its handlers, from the event loop or from inside the call that met it; a handler
/// must not destroy the connection. What has been received stays readable after the connection has ended.
class TcpConnection {
 public:
  struct Handlers {
    std::function<void()> connected;
    /// The connection has ended; `Error` says why.
    std::function<void()> failed;
    std::function<void()> received;
    /// Some of the bytes that waited have left.
    std::function<void()> written;
  };

  /// At most `readLimit` received bytes wait to be read; beyond that the peer has to wait, however fast it sends.
  explicit TcpConnection(std::size_t readLimit);
  /// Takes over a connected socket, which it closes in the end.
  TcpConnection(int descriptor, std::size_t readLimit);
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  /// Closes the socket at once; what waits to be written is lost.
  ~TcpConnection();

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  /// Begins to connect; `connected` or `failed` follows.
  void Connect(std::optional<SIpv4Endpoint> peer);
  bool IsConnected() const { return connected_ && error_ == ESocketError::None; }
  ESocketError Error() const { return error_; }
  /// Sends small writes at once instead of gathering them.
  void SetLowDelay();

  /// Everything received and not yet taken.
  ByteSpan Received() const { return ByteSpan(in_).subspan(inStart_); }
  void Take(std::size_t count);

  /// Sends what the socket takes now, and the rest as it can. Dropped when not connected.
  void Write(ByteSpan bytes);
  std::size_t Unwritten() const { return out_.size() - outStart_; }

 private:
  void Watch();
  void OnReadable();
  void OnWritable();
  void OnConnectFinished();
  void Flush();
  void Fail(ESocketError error);
  void UpdateWatch();

  int descriptor_ = -1;
  std::size_t readLimit_;
  bool connected_ = false;
  ESocketError error_ = ESocketError::None;
  Bytes in_;
  std::size_t inStart_ = 0;
  Bytes out_;
  std::size_t outStart_ = 0;
  Handlers handlers_;
  std::unique_ptr<QSocketNotifier> readable_;
  std::unique_ptr<QSocketNotifier> writable_;
};

/// Waits for TCP connections on a port. UI thread only.
class TcpListener {
 public:
  enum class EResult { Listening, PortRefused, Failed };

  /// `incoming` is called from the event loop when a connection has been accepted, or accepting has failed.
  explicit TcpListener(std::function<void()> incoming);
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;
  ~TcpListener();

  /// PortRefused when the port is taken or may not be used.
  EResult Listen(SIpv4Endpoint local, int backlog);
  std::uint16_t Port() const;
  /// The connection accepted, or null when accepting has failed or nothing has come. After the first, no other is
  /// accepted.
  std::unique_ptr<TcpConnection> TakeConnection(std::size_t readLimit);

 private:
  void OnReadable();
  void Close();

  std::function<void()> incoming_;
  int descriptor_ = -1;
  int accepted_ = -1;
  std::unique_ptr<QSocketNotifier> readable_;
};

enum class EDatagramResult { Sent, NotBound, NotSent };

/// Sends one UDP datagram, broadcasts included, from a socket that is bound to `source` for this call only.
EDatagramResult SendDatagram(std::optional<SIpv4Endpoint> source, SIpv4Endpoint target, ByteSpan datagram);
