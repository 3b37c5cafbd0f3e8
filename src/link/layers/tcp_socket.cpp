#include "link/layers/tcp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace {

std::optional<std::uint32_t> ParsePart(std::string_view& text) {
  unsigned base = 10;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '0' && text[1] != '.') {
    base = 8;
    text.remove_prefix(1);
  }
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; digits < text.size(); ++digits) {
    const char c = text[digits];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      break;
    }
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFF'FFFF) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return static_cast<std::uint32_t>(value);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

sockaddr_in SocketAddress(SIpv4Endpoint endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(endpoint.address);
  address.sin_port = htons(endpoint.port);
  return address;
}

const sockaddr* AsGeneric(const sockaddr_in& address) { return reinterpret_cast<const sockaddr*>(&address); }

ESocketError FromErrno(int error) {
  switch (error) {
    case ECONNREFUSED:
      return ESocketError::Refused;
    case ECONNRESET:
    case EPIPE:
      return ESocketError::ClosedByPeer;
    case EACCES:
    case EPERM:
      return ESocketError::Access;
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
      return ESocketError::Resources;
    case ETIMEDOUT:
      return ESocketError::TimedOut;
    default:
      return ESocketError::Network;
  }
}

bool IsTemporary(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

int SetOption(int descriptor, int level, int option, int value) {
  return setsockopt(descriptor, level, option, &value, sizeof value);
}

/// Closes the descriptor, after the notifiers that watch it have stopped.
void CloseWatched(int& descriptor, std::initializer_list<QSocketNotifier*> notifiers) {
  for (QSocketNotifier* notifier : notifiers) {
    if (notifier) notifier->setEnabled(false);
  }
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

}  // namespace

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::uint32_t address = 0;
  for (int dots = 0;; ++dots) {
    const std::optional<std::uint32_t> part = ParsePart(text);
    if (!part) return std::nullopt;
    if (text.empty()) {
      // The last part fills the bytes that remain.
      const int bits = 8 * (4 - dots);
      if (bits < 32 && *part >> bits != 0) return std::nullopt;
      return bits == 32 ? *part : address << bits | *part;
    }
    if (dots == 3 || text.front() != '.' || *part > 0xFF) return std::nullopt;
    text.remove_prefix(1);
    address = address << 8 | *part;
  }
}

TcpConnection::TcpConnection(std::size_t readLimit) : readLimit_(readLimit) {}

TcpConnection::TcpConnection(int descriptor, std::size_t readLimit)
    : descriptor_(descriptor), readLimit_(readLimit), connected_(true) {
  Watch();
}

TcpConnection::~TcpConnection() { CloseWatched(descriptor_, {readable_.get(), writable_.get()}); }

void TcpConnection::Connect(std::optional<SIpv4Endpoint> peer) {
  if (!peer) return Fail(ESocketError::NoAddress);
  descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return Fail(FromErrno(errno));
  // Urgent data stays in the stream, like any other byte.
  SetOption(descriptor_, SOL_SOCKET, SO_OOBINLINE, 1);
  Watch();
  const sockaddr_in address = SocketAddress(*peer);
  int result = 0;
  do {
    result = ::connect(descriptor_, AsGeneric(address), sizeof address);
  } while (result < 0 && errno == EINTR);
  if (result == 0) return OnConnectFinished();
  if (errno != EINPROGRESS) return Fail(FromErrno(errno));
  UpdateWatch();
}

void TcpConnection::Watch() {
  readable_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  writable_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Write);
  QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
  QObject::connect(writable_.get(), &QSocketNotifier::activated, [this] { OnWritable(); });
  UpdateWatch();
}

void TcpConnection::UpdateWatch() {
  if (descriptor_ < 0 || error_ != ESocketError::None) return;
  readable_->setEnabled(connected_ && in_.size() - inStart_ < readLimit_);
  writable_->setEnabled(!connected_ || Unwritten() > 0);
}

void TcpConnection::SetLowDelay() {
  if (descriptor_ >= 0) SetOption(descriptor_, IPPROTO_TCP, TCP_NODELAY, 1);
}

void TcpConnection::OnConnectFinished() {
  connected_ = true;
  UpdateWatch();
  if (handlers_.connected) handlers_.connected();
}

void TcpConnection::OnReadable() {
  if (!IsConnected()) return;
  if (inStart_ > 0) {
    in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(inStart_));
    inStart_ = 0;
  }
  const std::size_t before = in_.size();
  if (before >= readLimit_) return UpdateWatch();
  in_.resize(readLimit_);
  ssize_t count = 0;
  do {
    count = ::recv(descriptor_, in_.data() + before, readLimit_ - before, 0);
  } while (count < 0 && errno == EINTR);
  const int error = errno;
  in_.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
  if (count > 0) {
    UpdateWatch();
    if (handlers_.received) handlers_.received();
  } else if (count == 0) {
    Fail(ESocketError::ClosedByPeer);
  } else if (!IsTemporary(error)) {
    Fail(FromErrno(error));
  }
}

void TcpConnection::OnWritable() {
  if (error_ != ESocketError::None) return;
  if (!connected_) {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) < 0) error = errno;
    if (error != 0) return Fail(FromErrno(error));
    return OnConnectFinished();
  }
  const std::size_t before = Unwritten();
  Flush();
  if (IsConnected() && Unwritten() < before && handlers_.written) handlers_.written();
}

void TcpConnection::Take(std::size_t count) {
  inStart_ += std::min(count, in_.size() - inStart_);
  if (inStart_ == in_.size()) {
    in_.clear();
    inStart_ = 0;
  }
  UpdateWatch();
}

void TcpConnection::Write(ByteSpan bytes) {
  if (!IsConnected()) return;
  out_.insert(out_.end(), bytes.begin(), bytes.end());
  Flush();
}

void TcpConnection::Flush() {
  while (Unwritten() > 0) {
    const ssize_t count = ::send(descriptor_, out_.data() + outStart_, Unwritten(), MSG_NOSIGNAL);
    if (count > 0) {
      outStart_ += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && IsTemporary(errno)) {
      break;
    } else {
      return Fail(count < 0 ? FromErrno(errno) : ESocketError::Network);
    }
  }
  if (Unwritten() == 0) {
    out_.clear();
    outStart_ = 0;
  }
  UpdateWatch();
}

void TcpConnection::Fail(ESocketError error) {
  if (error_ != ESocketError::None) return;
  error_ = error;
  CloseWatched(descriptor_, {readable_.get(), writable_.get()});
  out_.clear();
  outStart_ = 0;
  if (handlers_.failed) handlers_.failed();
}

TcpListener::TcpListener(std::function<void()> incoming) : incoming_(std::move(incoming)) {}

TcpListener::~TcpListener() {
  Close();
  if (accepted_ >= 0) ::close(accepted_);
}

void TcpListener::Close() { CloseWatched(descriptor_, {readable_.get()}); }

TcpListener::EResult TcpListener::Listen(SIpv4Endpoint local, int backlog) {
  Close();
  const auto refused = [this] {
    const int error = errno;
    Close();
    return error == EADDRINUSE || error == EACCES || error == EPERM ? EResult::PortRefused : EResult::Failed;
  };
  descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return refused();
  // A port that an earlier connection has just left can be taken again at once.
  SetOption(descriptor_, SOL_SOCKET, SO_REUSEADDR, 1);
  const sockaddr_in address = SocketAddress(local);
  if (bind(descriptor_, AsGeneric(address), sizeof address) < 0 || listen(descriptor_, backlog) < 0) return refused();
  readable_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
  return EResult::Listening;
}

std::uint16_t TcpListener::Port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (descriptor_ < 0 || getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size) < 0) return 0;
  return ntohs(address.sin_port);
}

void TcpListener::OnReadable() {
  const int accepted = accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (accepted < 0 && IsTemporary(errno)) return;
  accepted_ = accepted;
  Close();
  if (incoming_) incoming_();
}

std::unique_ptr<TcpConnection> TcpListener::TakeConnection(std::size_t readLimit) {
  if (accepted_ < 0) return nullptr;
  return std::make_unique<TcpConnection>(std::exchange(accepted_, -1), readLimit);
}

EDatagramResult SendDatagram(std::optional<SIpv4Endpoint> source, SIpv4Endpoint target, ByteSpan datagram) {
  if (!source) return EDatagramResult::NotBound;
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return EDatagramResult::NotBound;
  SetOption(descriptor, SOL_SOCKET, SO_BROADCAST, 1);
  const sockaddr_in from = SocketAddress(*source);
  const sockaddr_in to = SocketAddress(target);
  EDatagramResult result = EDatagramResult::NotBound;
  if (bind(descriptor, AsGeneric(from), sizeof from) == 0) {
    ssize_t sent = 0;
    do {
      sent = ::sendto(descriptor, datagram.data(), datagram.size(), MSG_NOSIGNAL, AsGeneric(to), sizeof to);
    } while (sent < 0 && errno == EINTR);
    result = sent >= 0 ? EDatagramResult::Sent : EDatagramResult::NotSent;
  }
  ::close(descriptor);
  return result;
}
