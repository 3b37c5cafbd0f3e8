#pragma once

#include <memory>

#include "instrument/status/status_snk.h"
#include "manual_control/status_views/ordane_status_view.h"

class CInstConfig5917;

/// The status table of an analyzer's six ports, in the unit's colours. It follows the source from its construction on.
class CStatusView final : public COrdaneStatusView, private CStatusSnk {
 public:
  CStatusView(CPanelHost* frame, CStatusSrc& source, std::shared_ptr<const CInstConfig5917> config);

  void OnUnitsChanged() override;

 private:
  void OnPortStatus(int port) override;
  void OnFirstReading(int port, bool valid, float pressure) override;
  void OnSecondReading(int port, bool valid, float quantity, float sampleMass) override;
  void OnPortState(int port, int phase, int taskNumber, int taskTotal, bool suspended, int percentDone) override;
  void OnOperation(int port, int gasNumber) override;
  void OnPortFlagValue(int port, bool valid, int elapsedTime) override;
  void OnPortFlagValues(int port, bool valid, int pointNumber, int pointTotal) override;
  void OnPortSample(int port, const CStr& sample, float sampleMass) override;
  void OnPortMessage(int port, const CStr& message) override;

  std::shared_ptr<const CInstConfig5917> config_;
};
