#pragma once

#include <pthread.h>

#include <atomic>
#include <deque>
#include <memory>

#include "foundation/events/detached_thread.h"
#include "foundation/str.h"

/// Work for the interpreter. All three operations are called on its thread, so a job holds copies of its data.
class CPyScriptBase {
 public:
  virtual ~CPyScriptBase() = default;

  virtual bool Run() = 0;
  virtual void OnSucceeded() {}
  virtual void OnFailed() {}

  /// Guards what the job shares with the UI thread.
  NThread::CMutex& GetMutex() { return mutex_; }

 private:
  NThread::CMutex mutex_;
};

using PyJob = std::shared_ptr<CPyScriptBase>;

/// The one thread that talks to the interpreter. It starts at the first use, runs jobs one at a time in the order of
/// posting, and lives until the process ends.
class CPyManager final : public NThread::CDetachedThread {
 public:
  static CPyManager& Instance();

  /// Queues the job. When the interpreter's thread cannot be made, the job fails at once, on the calling thread, and
  /// the next job tries again.
  void Post(PyJob job);
  /// A job that waits never runs; one that runs goes on, but is not notified.
  void Cancel(const PyJob& job);
  /// If the job is running its script, makes its Python code raise at every line from now on. A blocking call that has
  /// begun ends; one that begins just as the signal comes may not, so a caller that waits calls this again.
  void Interrupt(const PyJob& job);

  /// For a job that has run its script and wants to tidy up: later interruptions leave it alone. Returns whether it had
  /// been interrupted.
  static bool EndInterruption();

 private:
  struct CPyJobQueue {
    NThread::CMutex mutex;
    NThread::CSemaphore posted;
    std::deque<PyJob> waiting;
    PyJob current;
  };

  CPyManager();
  /// Makes the interpreter's thread, unless it runs already. False when the system could not make it.
  bool StartWorker();
  int Run() override;
  PyJob TakeNextJob();
  void Finish(bool succeeded);

  CPyJobQueue queue_;
  pthread_t worker_{};
  /// Set and read on the thread that posts.
  bool workerStarted_ = false;
};

/// Where the interpreter's library lives. Only a first call before the first script counts; without one it is the
/// installation that the program was built with.
void SetPythonBaseFolder(const CStr& folder);
