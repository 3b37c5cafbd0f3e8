#pragma once

#include <QPointer>
#include <memory>

#include "foundation/str.h"

class CalibrationWizard;
class CInstLog;
class CKQFormDialog;

/// Asks the operator, without blocking, whether a running operation is really to be cancelled.
class CCalibConfirmCancel {
 public:
  enum Control { Message = 100 };

  /// `log` may be null. An empty `message` and `caption` speak of a calibration.
  CCalibConfirmCancel(CalibrationWizard& wizard, std::shared_ptr<CInstLog> log, CStr logText, CStr message = {},
                      CStr caption = {});
  CCalibConfirmCancel(const CCalibConfirmCancel&) = delete;
  CCalibConfirmCancel& operator=(const CCalibConfirmCancel&) = delete;
  ~CCalibConfirmCancel();

  /// True, and logged, once the operator has agreed. Until then it shows the question, one at a time; agreeing calls
  /// the wizard's `OnCancel` again.
  bool Confirm();

 private:
  class CCalibConfirmCancelDlg;

  CalibrationWizard& wizard_;
  std::shared_ptr<CInstLog> log_;
  CStr logText_;
  CStr message_;
  CStr caption_;
  QPointer<CKQFormDialog> dialog_;
  bool confirmed_ = false;
};
