#pragma once

#include <memory>

#include "calibration/wizards/wiz_conf_mon_type.h"

class CCalSystemDSG;
class CInstrumentDSG;
class CInstrumentSystem529;

/// A calibration that a degas unit makes by itself, on a one-record script: the zero of its pressure transducer, or
/// its servo valve. While it runs the wizard shows the unit's pressure; when it has succeeded, the calibration is
/// logged and announced, and the unit's new calibration is read into the program's copy.
class CWizConfMonTypeDSG final : public CWizConfMonType {
 public:
  enum class EKind { Zero, Servo };

  /// Both must outlive the type.
  CWizConfMonTypeDSG(EKind kind, CCalSystemDSG& calibration, std::shared_ptr<CInstrumentDSG> instrument);

  std::unique_ptr<CWizConfMonOp> CreateOperation() override;
  /// While the unit is idle and none of its ports is at work.
  bool IsAvailable() const override;
  CStr GetCancelLogText() const override;
  bool CanStart() override;
  bool RequestCancel(CWizConfMonWizard& wizard) override;
  void OnOperationCompleted() override;
  /// A calibration that the unit gave up by itself is told; one that the operator cancelled is not.
  void OnOperationStopped() override;
  CKQFrameInterface* CreateRunningView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) override;

 private:
  EKind kind_;
  CCalSystemDSG& calibration_;
  std::shared_ptr<CInstrumentDSG> instrument_;
  bool cancelled_ = false;
};

/// The zero and servo calibrations of a unit that is ready, in its menu.
void AddDegasCalibrationWizards(CInstrumentSystem529& unit);
