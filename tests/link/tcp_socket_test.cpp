#include "link/layers/tcp_socket.h"

#include <gmock/gmock.h>

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include "support/loopback_analyzer.h"

namespace {

using test::WaitUntil;

TEST(Ipv4Address, IsReadInTheUsualFormsAndNothingElse) {
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"10.1.2.3", 0x0A01'0203},
      {" 192.168.0.10\t", 0xC0A8'000A},
      {"0.0.0.0", 0},
      {"255.255.255.255", 0xFFFF'FFFF},
      {"10.1", 0x0A00'0001},
      {"10.1.258", 0x0A01'0102},
      {"0x7f.1", 0x7F00'0001},
      {"010.0.0.1", 0x0800'0001},
      {"4294967295", 0xFFFF'FFFF},
      {"", std::nullopt},
      {"10.1.2.300", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1..2", std::nullopt},
      {"1.2.3.", std::nullopt},
      {"08.1.1.1", std::nullopt},
      {"1.2.3.4x", std::nullopt},
      {"1.2.3.4 5", std::nullopt},
      {"4294967296", std::nullopt},
      {"10.16777216", std::nullopt},
      {"-1.2.3.4", std::nullopt},
      {"0x", std::nullopt},
      {"::1", std::nullopt},
      {"host.example", std::nullopt},
  };
  for (const auto& [text, address] : cases) EXPECT_EQ(ParseIpv4(text), address) << text;
}

/// A Qt server on 127.0.0.1, the far end of the connection under test.
struct TcpConnectionOnLoopback : testing::Test {
  TcpConnectionOnLoopback() {
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    connection.SetHandlers({.connected = [this] { ++connected; },
                            .failed = [this] { ++failed; },
                            .received = [this] { ++received; },
                            .written = [this] { ++written; }});
  }
  void Connect() {
    connection.Connect(SIpv4Endpoint{kIpv4Loopback, server.serverPort()});
    ASSERT_TRUE(WaitUntil([&] { return connected == 1 && server.hasPendingConnections(); }));
    peer.reset(server.nextPendingConnection());
    peer->setParent(nullptr);
  }
  /// What the connection has received, taken from it.
  Bytes TakeAll() {
    const Bytes bytes(connection.Received().begin(), connection.Received().end());
    connection.Take(bytes.size());
    return bytes;
  }

  static constexpr std::size_t kReadLimit = 64 * 1024;
  QTcpServer server;
  std::unique_ptr<QTcpSocket> peer;
  TcpConnection connection{kReadLimit};
  int connected = 0;
  int failed = 0;
  int received = 0;
  int written = 0;
};

TEST_F(TcpConnectionOnLoopback, WritesWhatTheSocketCannotTakeAtOnceLaterAndWhole) {
  Connect();
  Bytes sent(32 << 20);
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  connection.Write(sent);
  // More than the kernel keeps for a peer that does not read.
  EXPECT_GT(connection.Unwritten(), 0u);
  EXPECT_EQ(written, 0);

  QByteArray arrived;
  ASSERT_TRUE(WaitUntil(
      [&] {
        arrived += peer->readAll();
        return std::ssize(arrived) == std::ssize(sent);
      },
      30'000));
  EXPECT_EQ(connection.Unwritten(), 0u);
  EXPECT_GT(written, 0);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), reinterpret_cast<const std::uint8_t*>(arrived.constData())));
  EXPECT_EQ(failed, 0);
}

TEST_F(TcpConnectionOnLoopback, KeepsNoMoreThanItsLimitOfWhatArrivesUntilItIsTaken) {
  Connect();
  QByteArray sent(1 << 20, '\0');
  for (int i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i % 253);
  peer->write(sent);

  Bytes arrived;
  int fills = 0;
  while (std::ssize(arrived) < sent.size()) {
    const auto whole = [&] { return std::ssize(arrived) + std::ssize(connection.Received()) == sent.size(); };
    ASSERT_TRUE(WaitUntil([&] { return connection.Received().size() == kReadLimit || whole(); }));
    if (!whole()) {
      ++fills;
      // Given time, it takes no more until some is taken.
      EXPECT_FALSE(WaitUntil([&] { return connection.Received().size() != kReadLimit; }, 5));
    }
    const Bytes part = TakeAll();
    arrived.insert(arrived.end(), part.begin(), part.end());
  }
  EXPECT_GT(fills, 0);
  EXPECT_TRUE(std::ranges::equal(arrived, QByteArray::fromRawData(sent.constData(), sent.size()),
                                 [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
  EXPECT_GT(received, 0);
}

TEST_F(TcpConnectionOnLoopback, WhatArrivedBeforeTheHangUpStaysReadable) {
  Connect();
  peer->write("\x01\x02\x03");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitUntil([&] { return failed == 1; }));
  EXPECT_EQ(connection.Error(), ESocketError::ClosedByPeer);
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_EQ(TakeAll(), (Bytes{1, 2, 3}));
  connection.Write(Bytes{4});  // Dropped, without a second report.
  EXPECT_EQ(connection.Unwritten(), 0u);
  EXPECT_EQ(failed, 1);
}

TEST_F(TcpConnectionOnLoopback, AConnectionThatCannotBeMadeFails) {
  const std::uint16_t closedPort = server.serverPort();
  server.close();
  connection.Connect(SIpv4Endpoint{kIpv4Loopback, closedPort});
  ASSERT_TRUE(WaitUntil([&] { return failed == 1; }));
  EXPECT_EQ(connection.Error(), ESocketError::Refused);

  TcpConnection nowhere(kReadLimit);
  bool failedToo = false;
  nowhere.SetHandlers({.failed = [&] { failedToo = true; }});
  nowhere.Connect(std::nullopt);
  EXPECT_TRUE(failedToo);
  EXPECT_EQ(nowhere.Error(), ESocketError::NoAddress);
  EXPECT_EQ(connected, 0);
}

TEST(TcpListener, RefusesATakenPortAndAcceptsOneConnection) {
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
  int incoming = 0;
  TcpListener listener([&] { ++incoming; });
  EXPECT_EQ(listener.Listen({kIpv4Loopback, taken.serverPort()}, 5), TcpListener::EResult::PortRefused);
  EXPECT_EQ(listener.TakeConnection(1024), nullptr);

  ASSERT_EQ(listener.Listen({kIpv4Loopback, 0}, 5), TcpListener::EResult::Listening);
  const std::uint16_t port = listener.Port();
  ASSERT_NE(port, 0);
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitUntil([&] { return incoming == 1; }));
  const std::unique_ptr<TcpConnection> connection = listener.TakeConnection(1024);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(listener.TakeConnection(1024), nullptr);

  connection->Write(Bytes{0xAB, 0xCD});
  ASSERT_TRUE(WaitUntil([&] { return client.bytesAvailable() == 2; }));
  EXPECT_EQ(client.readAll().toHex(), "abcd");
  client.write("\x05");
  ASSERT_TRUE(WaitUntil([&] { return connection->Received().size() == 1; }));

  // The port is not listened on once the connection has come.
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(WaitUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(incoming, 1);
}

TEST(Datagram, GoesFromTheBoundSourceOrIsNotSent) {
  QUdpSocket receiver;
  ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost));
  QUdpSocket taken;
  ASSERT_TRUE(taken.bind(QHostAddress::LocalHost));
  const SIpv4Endpoint target{kIpv4Loopback, receiver.localPort()};

  EXPECT_EQ(SendDatagram(SIpv4Endpoint{kIpv4Loopback, 0}, target, Bytes{1, 2, 3}), EDatagramResult::Sent);
  ASSERT_TRUE(WaitUntil([&] { return receiver.hasPendingDatagrams(); }));
  EXPECT_EQ(receiver.receiveDatagram().data().toHex(), "010203");

  EXPECT_EQ(SendDatagram(std::nullopt, target, Bytes{1}), EDatagramResult::NotBound);
  EXPECT_EQ(SendDatagram(SIpv4Endpoint{kIpv4Loopback, taken.localPort()}, target, Bytes{1}), EDatagramResult::NotBound);
  EXPECT_EQ(SendDatagram(SIpv4Endpoint{kIpv4Loopback, 0}, {kIpv4Loopback, 0}, Bytes{1}), EDatagramResult::NotSent);
  EXPECT_FALSE(WaitUntil([&] { return receiver.hasPendingDatagrams(); }, 20));
}

}  // namespace
