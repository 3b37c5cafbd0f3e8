#include "instrument/status/status_snk.h"

#include "instrument/status/status_src.h"

CStatusSnk::CStatusSnk(CStatusSrc& source) : source_(source), sourceAlive_(source.lifetime_.Watch()) {}

void CStatusSnk::Register(bool refreshNow) {
  if (!sourceAlive_) return;
  registered_ = true;
  source_.sinks_.Add(this);
  if (refreshNow) RequestRefresh();
}

void CStatusSnk::Unregister() {
  if (sourceAlive_) source_.sinks_.Remove(this);
  registered_ = false;
  listening_.Renew();
}

void CStatusSnk::RequestRefresh() {
  if (sourceAlive_) source_.Refresh(*this);
}

const SPortStatus& CStatusSnk::GetPortRecord(int port) const {
  static const SPortStatus kIdlePort;
  return sourceAlive_ ? source_.GetPortRecord(port) : kIdlePort;
}
