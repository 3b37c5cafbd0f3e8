#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace NThread {

inline constexpr uint32_t kForever = UINT32_MAX;

/// A worker thread that is made with `new` and deletes itself: when `Run` ends, or else in `Stop`. Call `Stop` only on
/// a thread that cannot end by itself.
class CDetachedThread {
 public:
  enum class EPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };
  enum class EStartResult { Started = 0, NotCreated = 1 };
  enum class EStopResult { Ended = 0, Failed = 2 };
  /// The exit code of a `Run` that threw.
  static constexpr int kFailed = -1;

  CDetachedThread() = default;
  CDetachedThread(const CDetachedThread&) = delete;
  CDetachedThread& operator=(const CDetachedThread&) = delete;

  /// The priority is a wish, which the system may refuse. The stack has the system's size.
  EStartResult Start(EPriority priority = EPriority::Normal);
  /// Asks the thread to end, waits for it, and deletes the object.
  EStopResult Stop(int* exitCode = nullptr);
  bool IsStopRequested() const;

 protected:
  virtual ~CDetachedThread();

  virtual int Run() = 0;
  /// On the stopping thread; lets a subclass wake its worker.
  virtual void OnStopRequested() {}
  /// On the worker, after `Run` has returned or thrown.
  virtual void OnThreadExit() {}

 private:
  void ThreadProcedure(EPriority priority);

  mutable std::mutex mutex_;
  std::thread thread_;
  bool stopRequested_ = false;
  int exitCode_ = kFailed;
};

using CCriticalSectionLock = std::lock_guard<std::recursive_mutex>;

class CSemaphore {
 public:
  enum class EResult { Done = 0, Busy = 2, TimedOut = 3, AtMaximum = 4 };

  /// A maximum of 0 means as many as 32 bits hold.
  explicit CSemaphore(int initial = 0, int maximum = 0) : count_(initial), maximum_(maximum ? maximum : INT32_MAX) {}

  EResult Wait(uint32_t milliseconds = kForever);
  EResult TryWait() { return Wait(0) == EResult::Done ? EResult::Done : EResult::Busy; }
  EResult Release();

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  int count_;
  int maximum_;
};

/// A mutex that tells its owner so, instead of deadlocking.
class CMutex {
 public:
  enum class EResult { Done = 0, AlreadyHeld = 2, Busy = 3, TimedOut = 4, Failed = 5 };

  EResult Lock(uint32_t milliseconds = kForever);
  EResult TryLock();
  /// Fails on a thread that does not hold it.
  EResult Unlock();

 private:
  std::timed_mutex mutex_;
  std::atomic<std::thread::id> owner_;
};

/// Holds a mutex for a scope, if locking it succeeded.
class CMutexLock {
 public:
  explicit CMutexLock(CMutex& mutex, uint32_t milliseconds = kForever)
      : mutex_(mutex), result_(mutex.Lock(milliseconds)) {}
  CMutexLock(const CMutexLock&) = delete;
  CMutexLock& operator=(const CMutexLock&) = delete;
  ~CMutexLock() {
    if (result_ == CMutex::EResult::Done) mutex_.Unlock();
  }

  CMutex::EResult GetResult() const { return result_; }

 private:
  CMutex& mutex_;
  CMutex::EResult result_;
};

}  // namespace NThread
