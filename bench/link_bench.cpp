#include <QTcpSocket>

#include "link/channels/com_oper_fe.h"
#include "link/layers/comm_data_link.h"
#include "link/layers/comm_physical_tcp.h"
#include "support/environment.h"
#include "support/figure.h"
#include "support/loopback_analyzer.h"

namespace {

constexpr std::size_t kDefinitionFrames = 362;

void Require(bool condition) {
  if (!condition) qFatal("The loopback peer did not receive the definition");
}

}  // namespace

// From the definition as a record to its last frame at the peer, against a bare socket that writes the same frames,
// ready-made, to the same peer.
BENCH_FIGURE(link_vs_socket) {
  test::LoopbackPeer peer;
  CCommPhysicalTCP tcp(nullptr);
  tcp.StartConnection();
  Require(test::Clock().AdvanceUntil([&] { return tcp.IsConnected() && peer.IsConnected(); }));
  CCommDataLink link(tcp);
  CComOperFE operation(link);
  const auto definition = std::make_unique<SAnalysisDefinition>();

  std::vector<Bytes> frames;
  peer.onFrame = [&](ByteSpan frame) {
    Bytes& copy = frames.emplace_back(wire::Encode(static_cast<std::uint16_t>(frame.size() + 2)));
    copy.insert(copy.end(), frame.begin(), frame.end());
  };
  operation.SendAnalysisDefinition(*definition);
  Require(test::WaitUntil([&] { return frames.size() == kDefinitionFrames; }));

  std::size_t received = 0;
  peer.onFrame = [&](ByteSpan) { ++received; };
  const auto awaitFrames = [&] {
    Require(test::WaitUntil([&] { return received == kDefinitionFrames; }));
    received = 0;
  };
  const double linkSeconds = SecondsPerRun([&] {
    operation.SendAnalysisDefinition(*definition);
    awaitFrames();
  });

  tcp.Close();
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, peer.Port());
  Require(socket.waitForConnected() && test::WaitUntil([&] { return peer.ConnectionCount() == 2; }));
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return linkSeconds / SecondsPerRun([&] {
           for (const Bytes& frame : frames) {
             socket.write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame));
             socket.flush();
           }
           awaitFrames();
         });
}
