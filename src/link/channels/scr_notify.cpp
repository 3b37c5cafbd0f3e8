#include "link/channels/scr_notify.h"

#include "link/channels/scr_comm_transport.h"

void CScrSink::Bind(CScrCommTransport* transport) {
  transport_ = transport;
  transportAlive_ = transport ? transport->lifetime_.Watch() : Lifetime::Watcher();
}

CScrStateNotify::~CScrStateNotify() { Unregister(); }

void CScrStateNotify::Register() {
  if (CScrCommTransport* transport = GetTransport()) transport->AddSink(*this);
}

void CScrStateNotify::Unregister() {
  if (CScrCommTransport* transport = GetTransport()) transport->stateSinks_.Remove(this);
}

void CScrStateNotify::Rebind(CScrCommTransport* transport) {
  const bool wasRegistered = GetTransport() && GetTransport()->stateSinks_.Contains(this);
  Unregister();
  Bind(transport);
  if (wasRegistered) Register();
}

CScrDataNotify::~CScrDataNotify() { Unregister(); }

void CScrDataNotify::Register() {
  if (CScrCommTransport* transport = GetTransport()) transport->AddSink(*this);
}

void CScrDataNotify::Unregister() {
  if (CScrCommTransport* transport = GetTransport()) transport->RemoveSink(*this);
}
