#include <QTcpSocket>

#include "link/channels/comm_startup_fe.h"
#include "link/layers/comm_physical_tcp.h"
#include "link_fixtures.h"
#include "support/loopback_analyzer.h"

namespace {

using test::WaitUntil;

bool Eventually(const std::function<bool()>& done) {
  return test::Clock().AdvanceUntil([&] { return WaitUntil(done, 2); });
}

struct Owner final : CCommPhysicalTCPNotify {
  void OnConnected(CCommPhysicalTCP&) override { ++connections; }
  void OnError(CCommPhysicalTCP&, ETcpError error) override { errors.push_back(error); }
  int connections = 0;
  std::vector<ETcpError> errors;
};

struct Tcp : testing::Test {
  void Connect() {
    tcp.SetAddress(L"A", L"000", L"10.1.2.300", kInstrumentPort, L"");
    tcp.StartConnection();
    AwaitConnection(1);
  }
  void AwaitConnection(int count) {
    ASSERT_TRUE(Eventually([&] { return owner.connections == count && peer.IsConnected(); }));
  }
  Bytes TakeFrame() {
    if (!WaitUntil([&] { return tcp.GetRxCount() > 0; })) return Hex("DEAD");
    const Bytes frame(tcp.GetRxData().begin(), tcp.GetRxData().end());
    tcp.ReleaseRx();
    return frame;
  }

  test::LoopbackPeer peer;
  Owner owner;
  CCommPhysicalTCP tcp{&owner};
};

TEST_F(Tcp, AnnouncesConnectsAndExchangesFrames) {
  Connect();
  EXPECT_THAT(peer.Announcements(), ElementsAre(Hex("41000000 30303000 0A01022C")));

  Bytes received;
  peer.onFrame = [&](ByteSpan frame) { received.assign(frame.begin(), frame.end()); };
  tcp.Send(Hex("01"), Hex("02"), Hex("03"));
  EXPECT_TRUE(WaitUntil([&] { return received == Hex("010203"); }));

  for (const std::uint8_t byte : Hex("0500 AABBCC")) {
    EXPECT_FALSE(WaitUntil([&] { return tcp.GetRxCount() > 0; }, 5));
    peer.SendRaw({&byte, 1});
  }
  EXPECT_EQ(TakeFrame(), Hex("AABBCC"));

  // More frames than the receive ring holds.
  for (std::uint8_t i = 0; i < 20; ++i) peer.SendRaw(Bytes{3, 0, i});
  for (std::uint8_t i = 0; i < 20; ++i) EXPECT_EQ(TakeFrame(), Bytes{i});
}

TEST_F(Tcp, ARefusedConnectionIsTriedAgainQuietly) {
  peer.SwitchOff(true);
  tcp.StartConnection();
  ASSERT_TRUE(Eventually([&] { return peer.Announcements().size() == 3; }));
  EXPECT_EQ(owner.connections, 0);
  peer.SwitchOff(false);
  AwaitConnection(1);
  EXPECT_THAT(owner.errors, IsEmpty());
}

TEST_F(Tcp, ConnectsAgainAfterAHangUpOrAnImpossibleLength) {
  Connect();
  peer.SendRaw(Hex("0900 AABB"));
  peer.HangUp();
  AwaitConnection(2);
  peer.SendRaw(Hex("0100"));
  AwaitConnection(3);
  peer.SendRaw(Hex("0F04") + Bytes(1037));
  AwaitConnection(4);
  peer.SendRaw(Hex("0300 07"));
  EXPECT_EQ(TakeFrame(), Hex("07"));
}

TEST_F(Tcp, ReportsFiveFailedAnnouncementsInARow) {
  qputenv(kLinkLoopbackVariable, "0,0");  // No datagram can go to port 0.
  tcp.StartConnection();
  test::Clock().Advance(7900);
  EXPECT_THAT(owner.errors, IsEmpty());
  test::Clock().Advance(60'000);
  EXPECT_THAT(owner.errors, ElementsAre(ETcpError::Socket));
}

TEST_F(Tcp, CanListenInstead) {
  tcp.Listen(peer.Port());
  EXPECT_THAT(owner.errors, ElementsAre(ETcpError::Bind));
  peer.SwitchOff(true);
  tcp.Listen(peer.Port());
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, peer.Port());
  ASSERT_TRUE(WaitUntil([&] { return tcp.IsConnected(); }));
  tcp.Send(Hex("01"), {}, Hex("02"));
  ASSERT_TRUE(WaitUntil([&] { return client.bytesAvailable() == 4; }));
  EXPECT_EQ(client.readAll().toHex(), "04000102");
}

/// The program's whole side of a TCP link, from its start to the first status.
struct Program final : CCommStartupFE {
  struct Layers {
    Layers() {
      tcp.StartConnection();
      EXPECT_TRUE(Eventually([&] { return tcp.IsConnected(); }));
    }
    CCommPhysicalTCP tcp{nullptr};
    CCommDataLink link{tcp};
  };

  explicit Program(Layers& layers) : CCommStartupFE(layers.link), operation(layers.link) { ShakeHands(); }
  void ShakeHands() {
    serial.clear();
    Restart();
    EXPECT_TRUE(Eventually([&] { return !serial.empty(); }));
  }
  bool OnRetry(unsigned) override { return false; }
  void OnLinkConnected() override { ReqStatus(); }
  void OnLongStatus(const SLongStatus& status) override { serial = status.inventory.backplane.serial.Get(); }

  SPortStatus Poll() {
    requester.statuses.clear();
    operation.ReqStatus(requester);
    EXPECT_TRUE(Eventually([&] { return !requester.statuses.empty(); }));
    return requester.statuses.at(0).ports[0];
  }

  CComOperFE operation;
  Requester requester;
  std::string serial;
};

TEST(LoopbackAnalyzer, KeepsItsRunThroughStallsHangUpsAndARestartOfTheProgram) {
  test::LoopbackAnalyzer analyzer("AB12");
  {
    Program::Layers layers;
    Program program(layers);
    EXPECT_EQ(program.serial, "AB12");

    const auto definition = std::make_unique<SAnalysisDefinition>();
    definition->ports[0] = ShortAnalysis();
    std::mt19937 random(2);
    for (SPortDefinition& port : definition->ports) {
      for (auto& row : port.analysisGas.values) std::ranges::generate(row, std::ref(random));
    }
    analyzer.Stall(true);
    program.operation.SendAnalysisDefinition(*definition);
    program.operation.StartBatch();
    EXPECT_FALSE(WaitUntil([&] { return analyzer.Analyzer().Operation().Definition().ports[0].inUse; }, 20));
    analyzer.Stall(false);
    EXPECT_EQ(program.Poll().taskNumber, 1);
    EXPECT_TRUE(wire::Encode(analyzer.Analyzer().Operation().Definition()) == wire::Encode(*definition));

    analyzer.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return !layers.tcp.IsConnected(); }));
    EXPECT_EQ(program.Poll().taskNumber, 2);
  }
  Program::Layers layers;
  EXPECT_EQ(Program(layers).Poll().firstSeriesCount, 1u);
}

TEST(LoopbackAnalyzer, RandomBytesDoNoHarm) {
  test::LoopbackAnalyzer analyzer("AB12");
  Program::Layers layers;
  Program program(layers);
  std::mt19937 random(3);
  for (int round = 0; round < 10; ++round) {
    analyzer.SendRaw(RandomBytes(5000, random));
    ASSERT_TRUE(WaitUntil([&] { return !layers.tcp.IsConnected(); }));
    ASSERT_TRUE(Eventually([&] { return layers.tcp.IsConnected() && analyzer.IsConnected(); }));
  }
  EXPECT_EQ(program.Poll().state, EPortRunState::Idle);
}

}  // namespace
