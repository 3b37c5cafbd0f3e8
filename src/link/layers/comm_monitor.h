#pragma once

#include "platform/lifetime.h"

class CCommDataLink;

/// Watches over one data link. It must not destroy the link from inside these calls.
class CCommMonitor {
 public:
  CCommMonitor() = default;
  CCommMonitor(const CCommMonitor&) = delete;
  CCommMonitor& operator=(const CCommMonitor&) = delete;
  virtual ~CCommMonitor() = default;

  /// Makes this the link's one monitor, for as long as it lives.
  void Register(CCommDataLink& link);

  /// The handshake is complete.
  virtual void OnConnected() = 0;
  /// Asked at every third time-out in a row, and while the physical layer has an error. True gives up: the link does
  /// nothing more until it is restarted.
  virtual bool OnRetry(unsigned retryCount) = 0;

 private:
  Lifetime lifetime_;
};
