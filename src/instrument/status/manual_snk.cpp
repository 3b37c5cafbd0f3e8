#include "instrument/status/manual_snk.h"

#include "instrument/status/manual_state.h"

CManualSnk::CManualSnk(CManualState& state) : state_(state), stateAlive_(state.lifetime_.Watch()) {}

CManualSnk::~CManualSnk() {
  if (stateAlive_) state_.sinks_.Remove(this);
}

void CManualSnk::Register() {
  if (stateAlive_) state_.sinks_.Add(this);
  Refresh();
}

void CManualSnk::Refresh() {
  if (stateAlive_) state_.Replay(*this);
}
