#include "support/loopback_analyzer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTimer>

#include "link/layers/comm_physical_tcp.h"
#include "platform/encoding.h"

namespace test {
namespace {

constexpr int kLengthSize = 2;

ByteSpan BytesIn(const QByteArray& array) { return AsBytes({array.data(), static_cast<size_t>(array.size())}); }

void RouteLinksTo(std::uint16_t tcpPort, std::uint16_t udpPort) {
  qputenv(kLinkLoopbackVariable, QByteArray::number(tcpPort) + ',' + QByteArray::number(udpPort));
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int limitMs) {
  const QDeadlineTimer deadline(limitMs);
  QTimer wakeUp;
  wakeUp.start(1);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

LoopbackPeer::LoopbackPeer() {
  if (!server_.listen(QHostAddress::LocalHost) || !announcementSocket_.bind(QHostAddress::LocalHost)) {
    qFatal("Cannot listen on 127.0.0.1");
  }
  port_ = server_.serverPort();
  RouteLinksTo(port_, announcementSocket_.localPort());

  QObject::connect(&server_, &QTcpServer::newConnection, [this] { OnNewConnection(); });
  QObject::connect(&announcementSocket_, &QUdpSocket::readyRead, [this] {
    while (announcementSocket_.hasPendingDatagrams()) {
      const QByteArray datagram = announcementSocket_.receiveDatagram().data();
      announcements_.emplace_back(datagram.begin(), datagram.end());
    }
  });
}

LoopbackPeer::~LoopbackPeer() {
  HangUp();
  // A link that outlives the peer stays on this computer too.
  RouteLinksTo(0, announcementSocket_.localPort());
}

void LoopbackPeer::OnNewConnection() {
  HangUp();
  socket_.reset(server_.nextPendingConnection());
  socket_->setParent(nullptr);
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  ++connections_;
  const auto serviceLater = [this] { posted_.Post([this] { Service(); }); };
  QObject::connect(socket_.get(), &QTcpSocket::readyRead, serviceLater);
  QObject::connect(socket_.get(), &QTcpSocket::disconnected, serviceLater);
  serviceLater();
}

void LoopbackPeer::HangUp() { socket_.reset(); }

void LoopbackPeer::Stall(bool stalled) {
  stalled_ = stalled;
  Service();
}

void LoopbackPeer::SwitchOff(bool off) {
  if (off) {
    HangUp();
    server_.close();
  } else if (!server_.isListening() && !server_.listen(QHostAddress::LocalHost, port_)) {
    qFatal("Cannot listen on 127.0.0.1 again");
  }
}

void LoopbackPeer::SendRaw(ByteSpan bytes) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return;
  socket_->write(AsChars(bytes).data(), std::ssize(bytes));
  socket_->flush();
}

void LoopbackPeer::Send(ByteSpan prefix, ByteSpan header, ByteSpan data) {
  pending_.resize(kLengthSize);
  Assemble(pending_, prefix, header, data);
  pending_[0] = static_cast<uint8_t>(pending_.size());
  pending_[1] = static_cast<uint8_t>(pending_.size() >> 8);
  posted_.Post([this] { Service(); });
}

void LoopbackPeer::Service() {
  while (socket_ && !stalled_) {
    if (!pending_.empty() && socket_->state() == QAbstractSocket::ConnectedState) {
      SendRaw(std::exchange(pending_, {}));
      NotifySent();
      continue;
    }
    const QByteArray lengthBytes = socket_->peek(kLengthSize);
    const int length =
        lengthBytes.size() < kLengthSize ? INT_MAX : BytesIn(lengthBytes)[0] | BytesIn(lengthBytes)[1] << 8;
    if (length < kLengthSize || socket_->bytesAvailable() < length) {
      if (socket_->state() != QAbstractSocket::ConnectedState) HangUp();
      return;
    }
    const QByteArray bytes = socket_->read(length);
    const ByteSpan frame = BytesIn(bytes).subspan(kLengthSize);
    if (onFrame) onFrame(frame);
    OnFrame(frame);
  }
}

LoopbackAnalyzer::LoopbackAnalyzer(std::string_view serial) {
  analyzer_.Startup().Status().inventory.backplane.serial = wire::Text<4>(serial);
  analyzer_.Init().Calibration() = {};  // A real analyzer may never have been calibrated; the demo unit comes so.
}

void LoopbackAnalyzer::OnFrame(ByteSpan frame) {
  // The analyzer's link takes each frame at once, so there is always a free slot.
  AcquireRxSlot()->assign(frame.begin(), frame.end());
  CommitRx();
}

}  // namespace test
