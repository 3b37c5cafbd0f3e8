#pragma once

#include "instrument/status/manual_snk.h"
#include "link/records/analyzer_layout.h"
#include "ui_framework/frames/draw_view.h"

class CWizzardHandler;

/// Tells the operator which ports need their furnace, and holds the wizard back until those elevators are up.
class CSetupElevatorsView final : public CTextView, private CManualSnk {
 public:
  CSetupElevatorsView(CPanelHost* frame, CWizzardHandler& wizard, CManualState& manualState,
                      const PerPort<bool>& usesFurnace, const PerPort<bool>& inUse);

  /// Whether every elevator that is needed is up.
  bool IsReady() const;
  void UpdateControls() override { BuildText(); }
  void OnDataChanged() override { BuildText(); }

 private:
  void OnElevatorState(int port, bool locked, EElevatorPosition position) override;
  void BuildText();

  CWizzardHandler& wizard_;
  PerPort<bool> usesFurnace_;
  PerPort<bool> inUse_;
  PerPort<bool> raised_;
};
