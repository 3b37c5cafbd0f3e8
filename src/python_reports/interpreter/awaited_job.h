#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "python_reports/interpreter/py_manager.h"

class QAbstractEventDispatcher;

/// A job that the UI thread waits for.
class CAwaitedJob : public CPyScriptBase, public std::enable_shared_from_this<CAwaitedJob> {
 public:
  enum class EOutcome { Succeeded, Failed, Abandoned };

  CAwaitedJob();

  /// Waits for the posted job. Timers and the instrument link are served meanwhile; the user's input and other reports
  /// wait. After `GetScriptTimeLimit` the job is interrupted, and when even that has not ended it after five seconds
  /// more, abandoned.
  EOutcome WaitForCompletion();

  void OnSucceeded() override { Complete(EOutcome::Succeeded); }
  void OnFailed() override { Complete(EOutcome::Failed); }

 private:
  void Complete(EOutcome outcome);
  void InterruptUntilGivenUp();
  void WaitForEvents();

  QAbstractEventDispatcher* uiThread_;
  std::atomic<bool> completed_ = false;
  EOutcome outcome_ = EOutcome::Abandoned;
};

/// The seconds that a script may take: the setting "ScriptTimeLimit".
int GetScriptTimeLimit();

/// The modules that the scripts need and `CheckPythonPackages` imports: NumPy and SciPy. Tests name one that is
/// missing to see what the reports do without them.
std::vector<std::string>& RequiredPythonPackages();

/// Whether the interpreter starts and can import every module of `RequiredPythonPackages`.
bool CheckPythonPackages();
