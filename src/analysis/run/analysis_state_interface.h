#pragma once

enum class EAnalysisOperation { Cancel = 0, Suspend = 1, Resume = 2, Skip = 3 };

/// What the operator can ask of something that runs on an analyzer's ports. The four operations act on the ports that
/// are marked in the run's sample table.
class CAnalysisStateInterface {
 public:
  virtual ~CAnalysisStateInterface() = default;

  virtual void Cancel() {}
  virtual void Suspend() {}
  virtual void Resume() {}
  virtual void Skip() {}

  /// Whether the operation makes sense for the port as it is now.
  virtual bool IsOperationAllowed(EAnalysisOperation, int /*port*/) const { return true; }
  /// Whether this kind of run knows the operation at all.
  virtual bool CanCancel() const { return true; }
  virtual bool CanSuspend() const { return true; }
};
