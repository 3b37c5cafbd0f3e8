#pragma once

#include "degas/simulator/scr_sim_dsg.h"
#include "support/loopback_analyzer.h"

/// The simulated degas unit behind a real socket on 127.0.0.1.
class LoopbackDegasUnit final : public test::LoopbackPeer {
 public:
  /// `serial` is what the unit reports in its long status.
  explicit LoopbackDegasUnit(std::string_view serial) {
    unit_.Startup().Status().inventory.backplane.serial = wire::Text<4>(serial);
  }

  CScrSimDSG& Unit() { return unit_; }

 private:
  void OnFrame(ByteSpan frame) override {
    // The unit's link takes each frame at once, so there is always a free slot.
    AcquireRxSlot()->assign(frame.begin(), frame.end());
    CommitRx();
  }

  CCommDataLink link_{*this};
  CScrSimDSG unit_{link_};
};
