#pragma once

#include "calibration/wizards/calibration_wizard.h"
#include "ui_framework/activity/instrument_controller.h"

namespace icon {
inline constexpr IconId Calibration{4071};
}

/// The window of a `CalibrationWizard`.
class CWizConfMonFrame final : public CInstrumentSystemFrame {
 public:
  /// `size` is in characters and lines.
  CWizConfMonFrame(CInstrumentControllerBase& controller, CalibrationWizard& wizard, QSize size);
};

/// Serves the menu command of a `CalibrationWizard`. Its window opens at a start only for a run that was taken up.
class CalibrationController : public CInstrumentControllerBase {
 public:
  /// In characters and lines.
  static constexpr QSize kUsualSize{84, 22};

  /// Also leaves the wizard, unless that outlasts its window.
  void CloseFrame() override;

 protected:
  using CInstrumentControllerBase::CInstrumentControllerBase;

  /// The last step of a derived constructor.
  void StartWith(std::unique_ptr<CalibrationWizard> wizard);

  /// Whether the command may start the wizard.
  virtual bool IsAvailable() const = 0;
  virtual QSize GetPreferredSize() const { return kUsualSize; }

  CInstrumentSystemFrame* CreateFrame() override;
  void UpdateMenuItem(CommandId command) override;

 private:
  CalibrationWizard& Wizard() const { return static_cast<CalibrationWizard&>(*GetWizard()); }

  bool started_ = false;
};
