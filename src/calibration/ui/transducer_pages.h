#pragma once

#include "calibration/transducer_calibrations.h"
#include "instrument/status/manual_snk.h"
#include "instrument/status/status_snk.h"
#include "ui_framework/views/form_view.h"
#include "units/base_units.h"

inline constexpr int kZeroSetupForm = 15044;
inline constexpr int kMatchSetupForm = 15045;

/// A page that edits `selection`, which must outlive it.
CKQFrameInterface* CreateTransducerSetupPage(CPanelHost& frame, int templateId, STransducerSelection& selection,
                                             uint32_t positions);
CKQFrameInterface* CreateServoSetupPage(CPanelHost& frame);

/// Shows the readings of the transducers that the analyzer is calibrating.
class CCalMonitor final : public CKQFormView, private CManualSnk, private CStatusSnk, private CBaseUnitsNotify {
 public:
  /// Each but the last is the first of seven, one for each position.
  enum Control {
    HighCaption = 2300,
    LowCaption = 2307,
    HighReading = 2314,
    LowReading = 2321,
    HighUnit = 2328,
    LowUnit = 2335,
    Status = 2344,
  };

  CCalMonitor(CPanelHost& frame, const CCalSystem& system, const STransducerSelection& shown, bool showManifold);

 private:
  void OnPressures(int position, float highRange, float lowRange) override;
  void OnUnitMessage(const CStr& message) override { SetFieldText(Status, message); }
  void OnUnitsChanged() override;
  void ShowUnits();

  STransducerSelection shown_;
};
