#include "link/layers/comm_physical_tcp.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <ostream>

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
constexpr qint64 kReadBufferSize = 64 * 1024;

using FrameLength = std::uint16_t;
constexpr std::size_t kLengthSize = wire::kSize<FrameLength>;

struct Endpoint {
  QHostAddress host;
  std::uint16_t port = 0;
};

enum class ELoopbackField { TcpPort, UdpPort };

bool IsLoopbackOnly() { return !qEnvironmentVariableIsEmpty(kLinkLoopbackVariable); }

Endpoint Redirected(const Endpoint& usual, ELoopbackField field) {
  if (!IsLoopbackOnly()) return usual;
  const QStringList ports = qEnvironmentVariable(kLinkLoopbackVariable).split(',');
  return {QHostAddress::LocalHost, ports.value(static_cast<int>(field)).toUShort()};
}

QHostAddress ParseHost(const std::string& text) { return QHostAddress(QString::fromStdString(text)); }

Endpoint AnnouncementSource(const std::string& pcAddress) {
  if (IsLoopbackOnly()) return {QHostAddress::LocalHost};
  return {pcAddress.empty() ? QHostAddress(QHostAddress::AnyIPv4) : ParseHost(pcAddress), kAnnouncementLocalPort};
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
  QUdpSocket udp;
  udp.setProxy(QNetworkProxy::NoProxy);
  const Endpoint source = AnnouncementSource(pcAddress_);
  if (source.host.isNull() || !udp.bind(source.host, source.port)) return Report(ETcpError::Socket);

  const Bytes datagram = Announcement();
  const Endpoint target = Redirected({QHostAddress::Broadcast, kAnnouncementPort}, ELoopbackField::UdpPort);
  if (udp.writeDatagram(AsChars(datagram).data(), std::ssize(datagram), target.host, target.port) >= 0) {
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
  Adopt(std::make_unique<QTcpSocket>());
  Enter(EState::Connecting, kConnectTimeoutMs);
  const Endpoint target = Redirected({ParseHost(address_), port_}, ELoopbackField::TcpPort);
  socket_->setProxy(QNetworkProxy::NoProxy);
  socket_->connectToHost(target.host, target.port);
}

void CCommPhysicalTCP::Listen(std::uint16_t port) {
  server_ = std::make_unique<QTcpServer>();
  server_->setProxy(QNetworkProxy::NoProxy);
  server_->setListenBacklogSize(kListenBacklog);
  const auto accept = [this] { socketEvents_.Post([this] { Accept(); }); };
  QObject::connect(server_.get(), &QTcpServer::newConnection, accept);
  QObject::connect(server_.get(), &QTcpServer::acceptError, accept);
  if (server_->listen(IsLoopbackOnly() ? QHostAddress::LocalHost : QHostAddress::AnyIPv4, port)) {
    state_ = EState::Listening;
    return;
  }
  const QAbstractSocket::SocketError error = server_->serverError();
  const bool portRefused = error == QAbstractSocket::AddressInUseError || error == QAbstractSocket::SocketAccessError;
  server_.reset();
  Report(portRefused ? ETcpError::Bind : ETcpError::Listen);
}

void CCommPhysicalTCP::Accept() {
  std::unique_ptr<QTcpSocket> socket(server_->nextPendingConnection());
  if (socket) socket->setParent(nullptr);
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

void CCommPhysicalTCP::Adopt(std::unique_ptr<QTcpSocket> socket) {
  socket_ = std::move(socket);
  socket_->setReadBufferSize(kReadBufferSize);
  // Never handled inside the signal: a handler may open a message box, and the socket may be replaced meanwhile.
  const auto later = [this](void (CCommPhysicalTCP::*handler)()) {
    return [this, handler] { socketEvents_.Post([this, handler] { (this->*handler)(); }); };
  };
  QObject::connect(socket_.get(), &QTcpSocket::connected, later(&CCommPhysicalTCP::OnSocketConnected));
  QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, later(&CCommPhysicalTCP::OnSocketError));
  QObject::connect(socket_.get(), &QTcpSocket::readyRead, later(&CCommPhysicalTCP::Receive));
}

void CCommPhysicalTCP::OnSocketConnected() {
  if (state_ != EState::Connecting) return;
  hasError_ = false;
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  Enter(EState::Connected, kPollIntervalMs);
  if (notify_) notify_->OnConnected(*this);
}

void CCommPhysicalTCP::OnSocketError() {
  if (state_ != EState::Connecting && state_ != EState::Connected) return;
  // An instrument that is not up yet, or that hangs up, is no fault of this end.
  if (IsConnected() && socket_->error() != QAbstractSocket::RemoteHostClosedError) {
    hasError_ = true;
    (frame_.empty() ? receiveError_ : sendError_) = socket_->error();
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
  if (!IsConnected() || socket_->state() != QAbstractSocket::ConnectedState) return;
  frame_.resize(kLengthSize);
  Assemble(frame_, prefix, header, data);
  wire::Store(static_cast<FrameLength>(frame_.size()), frame_.data());
  socket_->write(AsChars(frame_).data(), std::ssize(frame_));
  SendPending();
}

void CCommPhysicalTCP::SendPending() {
  if (!IsConnected() || frame_.empty()) return;
  socket_->flush();
  if (socket_->state() != QAbstractSocket::ConnectedState) return;  // The error event follows.
  if (socket_->bytesToWrite() > 0) {
    const auto retry = [this] { socketEvents_.Post([this] { SendPending(); }); };
    QObject::connect(socket_.get(), &QTcpSocket::bytesWritten, socket_.get(), retry, Qt::SingleShotConnection);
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
    std::array<char, kLengthSize> lengthBytes{};
    if (socket_->peek(lengthBytes.data(), kLengthSize) < static_cast<qint64>(kLengthSize)) return;
    FrameLength length = 0;
    wire::Load(length, AsBytes({lengthBytes.data(), kLengthSize}).data());
    if (length < kLengthSize || length > kLengthSize + kRxSlotSize) return StartOver();

    Bytes* slot = AcquireRxSlot();
    if (!slot || socket_->bytesAvailable() < length) return;
    slot->resize(length - kLengthSize);
    socket_->skip(kLengthSize);
    socket_->read(reinterpret_cast<char*>(slot->data()), std::ssize(*slot));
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
  if (socket_) socket_->abort();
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
  const qint64 size = std::ssize(frame_);
  const qint64 unsent = socket_ ? std::min(socket_->bytesToWrite(), size) : 0;
  out << "m_eState = " << static_cast<int>(state_) << "\r\n"
      << "m_uiStart = " << size - unsent << "\r\n"
      << "m_uiSize = " << size << "\r\n"
      << "m_uiSendDataSize = 0\r\n"
      << "dm_iSendError = " << sendError_ << "\r\n"
      << "dm_iRecvError = " << receiveError_ << "\r\n";
}
