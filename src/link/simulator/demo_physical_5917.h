#pragma once

#include "link/layers/comm_physical_local.h"
#include "link/simulator/scr_sim_5917.h"

/// The physical layer of a demo unit: at its other end is the simulated analyzer.
class CDemoPhysical5917 final : public CCommPhysicalLocal {
 public:
  CScrSim5917& Analyzer() { return analyzer_; }

 private:
  CScrSim5917 analyzer_{GetLink()};
};
