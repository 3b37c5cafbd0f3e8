#include "link/layers/comm_physical_tcp.h"

#include <QStringList>
#include <ostream>

#include "link/layers/tcp_socket.h"
#include "link/records/startup_records.h"
#include "platform/encoding.h"

namespace {

constexpr std::uint32_t kAnnounceDelayMs = 2000;
constexpr std::uint32_t kReconnectDelayMs = 2000;
constexpr std::uint32_t kConnectTimeoutMs = 3000;
constexpr std::uint32_t kPollIntervalMs = 3000;
constexpr int kMaxAnnounceFailures = 5;
constexpr std::uint16_t kAnnouncementPort = 7;
constexpr std::uint16_t kAnnouncementLocalPort = 1234;
constexpr int kListenBacklog = 5;
// Beyond this the peer has to wait, however fast it sends.
constexpr std::size_t kReadBufferSize = 64 * 1024;

using FrameLength = std::uint16_t;
constexpr std::size_t kLengthSize = wire::kSize<FrameLength>;

using Endpoint = std::optional<SIpv4Endpoint>;

enum class ELoopbackField { TcpPort, UdpPort };

bool IsLoopbackOnly() { return !qEnvironmentVariableIsEmpty(kLinkLoopbackVariable); }

Endpoint Redirected(const Endpoint& usual, ELoopbackField field) {
  if (!IsLoopbackOnly()) return usual;
  const QStringList ports = qEnvironmentVariable(kLinkLoopbackVariable).split(',');
  return SIpv4Endpoint{kIpv4Loopback, ports.value(static_cast<int>(field)).toUShort()};
}

Endpoint At(const std::string& address, std::uint16_t port) {
  const std::optional<std::uint32_t> host = ParseIpv4(address);
  if (!host) return std::nullopt;
  return SIpv4Endpoint{*host, port};
}

Endpoint AnnouncementSource(const std::string& pcAddress) {
  if (IsLoopbackOnly()) return SIpv4Endpoint{kIpv4Loopback, 0};
  if (pcAddress.empty()) return SIpv4Endpoint{kIpv4Any, kAnnouncementLocalPort};
  return At(pcAddress, kAnnouncementLocalPort);
}

}  // namespace

CCommPhysicalTCP::CCommPhysicalTCP(CCommPhysicalTCPNotify* notify) : notify_(notify) { timer_.SetHandler(this); }

CCommPhysicalTCP::~CCommPhysicalTCP() {
  ClearNotify();  // The owner is on its way out too.
  Close();
}

void CCommPhysicalTCP::SetAddress(std::wstring_view model, std::wstring_view serial, std::wstring_view address,
                                  std::uint16_t port, std::wstring_view pcAddress) {
  model_ = ToWindows1252(model);
  serial_ = ToWindows1252(serial);
  address_ = ToWindows1252(address);
  pcAddress_ = ToWindows1252(pcAddress);
  port_ = port;
}

void CCommPhysicalTCP::StartConnection() { Announce(); }

void CCommPhysicalTCP::Announce() {
  // The socket lives for this one datagram, which leaves the fixed local port free for the other units.
  const Endpoint target = Redirected(SIpv4Endpoint{kIpv4Broadcast, kAnnouncementPort}, ELoopbackField::UdpPort);
  const EDatagramResult result = SendDatagram(AnnouncementSource(pcAddress_), *target, Announcement());
  if (result == EDatagramResult::NotBound) return Report(ETcpError::Socket);
  if (result == EDatagramResult::Sent) {
    announceFailures_ = 0;
    Enter(EState::Announced, kAnnounceDelayMs);
  } else if (++announceFailures_ < kMaxAnnounceFailures) {
    Enter(EState::AnnouncementFailed, kAnnounceDelayMs);
  } else {
    announceFailures_ = 0;
    state_ = EState::Connecting;
    Report(ETcpError::Socket);
  }
}

Bytes CCommPhysicalTCP::Announcement() const {
  const QStringList numbers = QString::fromStdString(address_).split('.');
  Ipv4Bytes address{};
  for (int i = 0; i < std::ssize(address); ++i) address[i] = static_cast<std::uint8_t>(numbers.value(i).toInt());
  return wire::Encode(wire::Text<4>(model_), wire::Text<4>(serial_), address);
}

void CCommPhysicalTCP::Connect() {
  Adopt(std::make_unique<TcpConnection>(kReadBufferSize));
  Enter(EState::Connecting, kConnectTimeoutMs);
  socket_->Connect(Redirected(At(address_, port_), ELoopbackField::TcpPort));
}

void CCommPhysicalTCP::Listen(std::uint16_t port) {
  server_ = std::make_unique<TcpListener>([this] { socketEvents_.Post([this] { Accept(); }); });
  const TcpListener::EResult result =
      server_->Listen({IsLoopbackOnly() ? kIpv4Loopback : kIpv4Any, port}, kListenBacklog);
  if (result == TcpListener::EResult::Listening) {
    state_ = EState::Listening;
    return;
  }
  server_.reset();
  Report(result == TcpListener::EResult::PortRefused ? ETcpError::Bind : ETcpError::Listen);
}

void CCommPhysicalTCP::Accept() {
  std::unique_ptr<TcpConnection> socket = server_->TakeConnection(kReadBufferSize);
  server_.reset();
  socketEvents_.CancelAll();
  if (!socket) {
    state_ = EState::Closed;
    return Report(ETcpError::Accept);
  }
  Adopt(std::move(socket));
  state_ = EState::Connecting;
  OnSocketConnected();
  Receive();
}

void CCommPhysicalTCP::Adopt(std::unique_ptr<TcpConnection> socket) {
  socket_ = std::move(socket);
  // Never handled inside the socket's call: a handler may open a message box, and the socket may be replaced meanwhile.
  const auto later = [this](void (CCommPhysicalTCP::*handler)()) {
    return [this, handler] { socketEvents_.Post([this, handler] { (this->*handler)(); }); };
  };
  socket_->SetHandlers({.connected = later(&CCommPhysicalTCP::OnSocketConnected),
                        .failed = later(&CCommPhysicalTCP::OnSocketError),
                        .received = later(&CCommPhysicalTCP::Receive),
                        .written = [this] {
                          if (std::exchange(awaitsWritten_, false)) socketEvents_.Post([this] { SendPending(); });
                        }});
}

void CCommPhysicalTCP::OnSocketConnected() {
  if (state_ != EState::Connecting) return;
  hasError_ = false;
  socket_->SetLowDelay();
  Enter(EState::Connected, kPollIntervalMs);
  if (notify_) notify_->OnConnected(*this);
}

void CCommPhysicalTCP::OnSocketError() {
  if (state_ != EState::Connecting && state_ != EState::Connected) return;
  // An instrument that is not up yet, or that hangs up, is no fault of this end.
  if (IsConnected() && socket_->Error() != ESocketError::ClosedByPeer) {
    hasError_ = true;
    (frame_.empty() ? receiveError_ : sendError_) = static_cast<int>(socket_->Error());
  }
  StartOver();
}

void CCommPhysicalTCP::OnTimer() {
  if (hasError_ && notify_) return Report(ETcpError::Socket);
  switch (state_) {
    case EState::Announced:
      return Connect();
    case EState::Connecting:
    case EState::ReconnectRequested:
      return StartOver();
    case EState::AnnouncementFailed:
      return StartConnection();
    case EState::Connected:
      timer_.Start(kPollIntervalMs);
      Receive();
      return SendPending();
    case EState::Closed:
    case EState::Listening:
      return;
  }
}

void CCommPhysicalTCP::Send(ByteSpan prefix, ByteSpan header, ByteSpan data) {
  if (!IsConnected() || !socket_->IsConnected()) return;
  frame_.resize(kLengthSize);
  Assemble(frame_, prefix, header, data);
  wire::Store(static_cast<FrameLength>(frame_.size()), frame_.data());
  socket_->Write(frame_);
  SendPending();
}

void CCommPhysicalTCP::SendPending() {
  if (!IsConnected() || frame_.empty()) return;
  if (!socket_->IsConnected()) return;  // The error event follows.
  if (socket_->Unwritten() > 0) {
    awaitsWritten_ = true;
    return;
  }
  frame_.clear();
  NotifySent();
}

// What the socket has taken still goes out: half a frame would leave the peer out of step for good.
void CCommPhysicalTCP::ClearSend() { frame_.clear(); }

void CCommPhysicalTCP::Receive() {
  while (IsConnected()) {
    // A frame stays in the socket until it is whole and the ring has room for it.
    const ByteSpan received = socket_->Received();
    if (received.size() < kLengthSize) return;
    FrameLength length = 0;
    wire::Load(length, received.data());
    if (length < kLengthSize || length > kLengthSize + kRxSlotSize) return StartOver();

    Bytes* slot = AcquireRxSlot();
    if (!slot || received.size() < length) return;
    slot->assign(received.begin() + kLengthSize, received.begin() + length);
    socket_->Take(length);
    CommitRx();
  }
}

void CCommPhysicalTCP::OnRxSlotFree() {
  socketEvents_.Post([this] { Receive(); });
}

void CCommPhysicalTCP::Reconnect() { Enter(EState::ReconnectRequested, kReconnectDelayMs); }

void CCommPhysicalTCP::Close() {
  ClearSend();
  timer_.Cancel();
  awaitsWritten_ = false;
  socket_.reset();
  server_.reset();
  socketEvents_.CancelAll();
  state_ = EState::Closed;
  if (notify_) notify_->OnClosed(*this);
}

void CCommPhysicalTCP::StartOver() {
  Close();
  StartConnection();
}

void CCommPhysicalTCP::Enter(EState state, std::uint32_t timeoutMs) {
  state_ = state;
  timer_.Start(timeoutMs);
}

void CCommPhysicalTCP::Report(ETcpError error) {
  if (notify_) return notify_->OnError(*this, error);
  // Nobody is left to start the cycle again, and a network that was away for a while may well come back.
  if (error == ETcpError::Socket) Enter(EState::AnnouncementFailed, kAnnounceDelayMs);
}

void CCommPhysicalTCP::DumpState(std::ostream& out) const {
  const std::size_t size = frame_.size();
  const std::size_t unsent = socket_ ? std::min(socket_->Unwritten(), size) : 0;
  out << "m_eState = " << static_cast<int>(state_) << "\r\n"
      << "m_uiStart = " << size - unsent << "\r\n"
      << "m_uiSize = " << size << "\r\n"
      << "m_uiSendDataSize = 0\r\n"
      << "dm_iSendError = " << sendError_ << "\r\n"
      << "dm_iRecvError = " << receiveError_ << "\r\n";
}
