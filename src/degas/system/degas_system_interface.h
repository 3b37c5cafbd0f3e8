#pragma once

#include <memory>
#include <vector>

#include "degas/channels/oper_records.h"

class CDegasCond;

namespace NEvacBackfill {
class CCond;
}

/// What a degas run is to do: the conditions for each port that it degasses, none for the others.
struct SDegasRunRequest {
  PerDegasPort<std::shared_ptr<const CDegasCond>> conditions{};
  /// The operator started it on the unit's panel.
  bool quickStart = false;
};

/// How the wizards of a degas unit have it work.
class CDegasSystemInterface529 {
 public:
  using Ports = std::vector<std::uint32_t>;

  /// While a wizard is open, no other that starts a run can be.
  virtual void SetWizardActive(bool active) = 0;
  /// Whether a port is free, no wizard is open, and no test or calibration has the unit.
  virtual bool CanStart() const = 0;
  /// Ports already at work are left out; the request goes to the unit all the same. False when the request could not
  /// be sent, or a test or a calibration has the unit: then the operator has been told, and every port is as it was.
  virtual bool StartDegasRun(const SDegasRunRequest& request) = 0;
  /// As `StartDegasRun`.
  virtual bool Evacuate(const Ports& ports, const NEvacBackfill::CCond& conditions) = 0;
  virtual bool Backfill(const Ports& ports, const NEvacBackfill::CCond& conditions) = 0;

 protected:
  ~CDegasSystemInterface529() = default;
};
