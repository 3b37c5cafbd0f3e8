#pragma once

#include "link/channels/scr_notify.h"

class CScrScriptBase;
class CWizConfMonWizard;

enum class EOperationResult {
  Over = 0,  ///< Nothing runs any more; it follows one of the other two.
  Completed = 1,
  Stopped = 2,
};

/// How a `CWizConfMonWizard` starts, watches and stops its operation.
class CWizConfMonOp {
 public:
  virtual ~CWizConfMonOp() = default;

  /// Whether the unit still holds the operation.
  virtual bool IsActive() const = 0;
  /// False when the unit could not be asked; the operator has been told.
  virtual bool Start() = 0;
  /// Starts listening for the outcome.
  virtual void Arm() = 0;
  virtual void Cancel() = 0;
  /// Tells the unit that the outcome has been taken.
  virtual void Release(bool completed) = 0;
  virtual void Disarm() = 0;

  /// `wizard` is not owned and may be null.
  void SetWizard(CWizConfMonWizard* wizard) { wizard_ = wizard; }
  void ReportResult(EOperationResult result);

 private:
  CWizConfMonWizard* wizard_ = nullptr;
};

namespace NWizConfMon {

/// An operation that is one command in a script.
class CWizOpScriptCal : public CWizConfMonOp, private CScrStateNotify {
 public:
  /// `transport` must outlive the operation.
  explicit CWizOpScriptCal(CScrCommTransport& transport) : CScrStateNotify(&transport) {}

  bool IsActive() const override;
  bool Start() override;
  void Arm() override { Register(); }
  void Cancel() override;
  void Release(bool completed) override;
  void Disarm() override { Unregister(); }

 protected:
  /// The buffer that the command goes into: a plain one, unless the unit has its own kind of script.
  virtual std::unique_ptr<CScrScriptBase> CreateScript() const;
  virtual void AppendCommand(CScrScriptBase& script) = 0;

 private:
  /// The calibration script's state (byte 4 of the state message).
  void OnValue4(EScriptState state) override;
};

}  // namespace NWizConfMon
