#pragma once

#include "instrument/status/manual_snk.h"
#include "ui_framework/views/form_dialog.h"

class CCalSystem;

/// Edits the full scales of the mass-flow controllers.
class CCalMFCFullScaleDlg final : public CMessageFormDlg {
 public:
  enum Control { FirstFullScale = 2621 };

  explicit CCalMFCFullScaleDlg(CCalSystem& system);

 private:
  bool CanAccept() override;

  CCalSystem& system_;
  PerPort<double> fullScales_;
};

/// Works out the constant of the gas that flows through a controller, from a flow measured outside. It stores nothing.
class CGasFlowConstCalDlg final : public CMessageFormDlg, private CManualSnk {
 public:
  enum Control {
    FirstController = 2627,
    NoController = 2633,
    MeasuredFlow = 2634,
    CalculateButton = 2635,
    Result = 2636
  };
  /// Otherwise the controller's port.
  enum class EWhichMFC : uint16_t { None = kAnalyzerPorts };

  explicit CGasFlowConstCalDlg(const CCalSystem& system);

 private:
  void OnMassFlowState(int controller, float flow, float, float, float) override { readings_.at(controller) = flow; }
  CStr Calculate();

  double measuredFlow_;
  EWhichMFC controller_ = EWhichMFC::None;
  PerPort<float> readings_{};
};
