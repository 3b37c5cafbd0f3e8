#pragma once

#include "degas/simulator/scr_sim_dsg.h"
#include "link/layers/comm_physical_local.h"

/// The physical layer of a demo degas unit: at its other end is the simulated unit.
class CDemoPhysical529 final : public CCommPhysicalLocal {
 public:
  CScrSimDSG& Unit() { return unit_; }

 private:
  CScrSimDSG unit_{GetLink()};
};
