#pragma once

#include "foundation/str.h"
#include "link/records/analyzer_status.h"
#include "platform/lifetime.h"

class CStatusSrc;

/// Hears what changes in an analyzer's operating status. Ports count from 0. A handler may register, unregister and
/// destroy any sink; a sink may outlive its source.
class CStatusSnk {
 public:
  explicit CStatusSnk(CStatusSrc& source);
  CStatusSnk(const CStatusSnk&) = delete;
  CStatusSnk& operator=(const CStatusSnk&) = delete;
  virtual ~CStatusSnk() { Unregister(); }

  /// With `refreshNow`, the whole present status is delivered at once.
  void Register(bool refreshNow);
  void Unregister();
  bool IsRegistered() const { return registered_; }
  /// Delivers the whole present status again.
  void RequestRefresh();
  const SPortStatus& GetPortRecord(int port) const;

  /// The port's state, phase, suspension, free space or one of its result counts has changed.
  virtual void OnPortStatus(int /*port*/) {}
  virtual void OnFirstReading(int /*port*/, bool /*valid*/, float /*pressure*/) {}
  /// The quantity is that of the whole sample.
  virtual void OnSecondReading(int /*port*/, bool /*valid*/, float /*quantity*/, float /*sampleMass*/) {}
  virtual void OnPortState(int /*port*/, int /*phase*/, int /*taskNumber*/, int /*taskTotal*/, bool /*suspended*/,
                           int /*percentDone*/) {}
  virtual void OnOperation(int /*port*/, int /*gasNumber*/) {}
  virtual void OnPortValues(int /*port*/, int /*firstSeriesCount*/, int /*secondSeriesCount*/) {}
  virtual void OnPortFlagValue(int /*port*/, bool /*valid*/, int /*elapsedTime*/) {}
  virtual void OnPortFlagValues(int /*port*/, bool /*valid*/, int /*pointNumber*/, int /*pointTotal*/) {}
  virtual void OnPortSample(int /*port*/, const CStr& /*sample*/, float /*sampleMass*/) {}
  virtual void OnAnalysisValues(int /*step*/, int /*stepCount*/) {}
  virtual void OnPortMessage(int /*port*/, const CStr& /*message*/) {}
  virtual void OnUnitMessage(const CStr& /*message*/) {}

 private:
  friend class CStatusSrc;

  CStatusSrc& source_;
  Lifetime::Watcher sourceAlive_;
  bool registered_ = false;
  /// Ends, for a delivery under way, when the sink unregisters.
  Lifetime listening_;
};
