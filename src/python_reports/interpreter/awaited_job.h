#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "python_reports/interpreter/py_manager.h"

class QAbstractEventDispatcher;

/// What the operator sees of a job that takes long: it tells what runs and offers Cancel. It lives until the job has
/// ended.
class CJobWait {
 public:
  virtual ~CJobWait() = default;
};

/// Makes the view of a wait that says `text` and calls `cancel` on Cancel. While the view lives the operator's input
/// reaches it, and no other window.
using JobWaitMaker = std::function<std::unique_ptr<CJobWait>(const CStr& text, std::function<void()> cancel)>;
/// A program without windows, and a test, may leave it unset; then a wait shows nothing and cannot be cancelled.
void SetJobWaitMaker(JobWaitMaker maker);

/// A job that the UI thread waits for.
class CAwaitedJob : public CPyScriptBase, public std::enable_shared_from_this<CAwaitedJob> {
 public:
  enum class EOutcome { Succeeded, Failed, Abandoned };

  /// A job that has run this long shows its wait.
  static constexpr int kShowWaitAfterMs = 1000;

  CAwaitedJob();

  /// Waits for the posted job. Timers and the instrument link are served meanwhile; the user's input and other reports
  /// wait, but a job that takes longer than `kShowWaitAfterMs` shows its wait, whose Cancel interrupts it. After
  /// `GetScriptTimeLimit` the job is interrupted as well, and when even that has not ended it after five seconds more,
  /// abandoned.
  EOutcome WaitForCompletion();
  /// Whether the operator interrupted the job; its thread may ask, once it has seen the interruption.
  bool WasCancelled() const { return cancelled_; }

  void OnSucceeded() override { Complete(EOutcome::Succeeded); }
  void OnFailed() override { Complete(EOutcome::Failed); }

 protected:
  /// What the wait says is running; empty for a job that shows no wait.
  virtual CStr GetWaitText() const;

 private:
  void Complete(EOutcome outcome);
  void InterruptUntilGivenUp();
  void WaitForEvents(bool withInput = false);

  QAbstractEventDispatcher* uiThread_;
  std::atomic<bool> completed_ = false;
  std::atomic<bool> cancelled_ = false;
  EOutcome outcome_ = EOutcome::Abandoned;
};

/// The seconds that a script may take: the setting "ScriptTimeLimit".
int GetScriptTimeLimit();

/// The modules that the scripts need and `CheckPythonPackages` imports: NumPy and SciPy. Tests name one that is
/// missing to see what the reports do without them.
std::vector<std::string>& RequiredPythonPackages();

/// Whether the interpreter starts and can import every module of `RequiredPythonPackages`.
bool CheckPythonPackages();
