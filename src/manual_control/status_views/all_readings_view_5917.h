#pragma once

#include "instrument/status/manual_snk.h"
#include "manual_control/status_views/all_readings_view.h"

/// Every pressure and temperature of an analyzer's manifold and ports. It follows the state from its construction on.
class CAllReadingsView5917 final : public CAllReadingsView, private CManualSnk {
 public:
  CAllReadingsView5917(CPanelHost* frame, CManualState& state);

 private:
  void OnStatusRecord(const SManualStatusRecord& record) override { UpdateReadings(record); }
};
