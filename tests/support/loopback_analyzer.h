#pragma once

#include <QTcpServer>
#include <QUdpSocket>
#include <functional>

#include "link/layers/comm_data_link.h"
#include "link/simulator/scr_sim_5917.h"
#include "platform/posted_calls.h"

namespace test {

/// Runs the event loop, without advancing the clock, until `done` holds; false after `limitMs` of real time.
bool WaitUntil(const std::function<bool()>& done, int limitMs = 10'000);

/// A TCP server on 127.0.0.1 that speaks frames, to one connection after another.
///
/// While it lives, every TCP link of this process and of the child processes started meanwhile leads here, whatever
/// its address, and so do the address announcements. It works while this process runs its event loop.
class LoopbackPeer : public CCommPhysical {
 public:
  LoopbackPeer();
  ~LoopbackPeer() override;

  /// Closes the present connection. The next one is accepted as usual.
  void HangUp();
  /// While stalled the peer stays connected but neither reads nor answers.
  void Stall(bool stalled);
  /// While switched off the peer refuses connections.
  void SwitchOff(bool off);
  /// Writes bytes to the connection as they are: junk, or frames made by hand.
  void SendRaw(ByteSpan bytes);

  std::uint16_t Port() const { return port_; }
  bool IsConnected() const { return socket_ != nullptr; }
  int ConnectionCount() const { return connections_; }
  const std::vector<Bytes>& Announcements() const { return announcements_; }
  /// Called with every frame that arrives, without its length.
  std::function<void(ByteSpan)> onFrame;

  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override;
  void ClearSend() override { pending_.clear(); }
  bool SkipsCompression() const override { return true; }
  bool IsReliable() const override { return true; }

 private:
  virtual void OnFrame(ByteSpan) {}
  void Service();
  void OnNewConnection();

  QTcpServer server_;
  QUdpSocket announcementSocket_;
  std::unique_ptr<QTcpSocket> socket_;
  std::uint16_t port_ = 0;
  std::vector<Bytes> announcements_;
  Bytes pending_;
  int connections_ = 0;
  bool stalled_ = false;
  PostedCalls posted_;
};

/// The simulated analyzer behind a real socket, never calibrated. It keeps its state, running analyses included, while
/// the program under test is restarted. Its scripts follow this process's clock.
class LoopbackAnalyzer final : public LoopbackPeer {
 public:
  /// `serial` is what the analyzer reports in its long status.
  explicit LoopbackAnalyzer(std::string_view serial);

  CScrSim5917& Analyzer() { return analyzer_; }

 private:
  void OnFrame(ByteSpan frame) override;

  CCommDataLink link_{*this};
  CScrSim5917 analyzer_{link_};
};

}  // namespace test
