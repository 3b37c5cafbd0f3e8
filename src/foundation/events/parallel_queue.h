#pragma once

#include <deque>
#include <functional>

/// A long calculation that runs on the UI thread in slices.
class CInteruptFunc {
 public:
  virtual ~CInteruptFunc() = default;

  /// Runs one slice and returns the function to go on with: itself, another, or null once it has disposed of itself.
  virtual CInteruptFunc* Run() = 0;
  /// Called when the function is taken out of its queue unfinished.
  virtual void Cancel() { delete this; }
};

/// Only recorded; all queues advance side by side.
enum class EParallelPriority { Low = 2, Normal = 4, High = 8 };

/// Runs its functions one after another, a slice for each idle pass. It does not own them, but cancels those that are
/// left when it is destroyed.
class CParallelQueue {
 public:
  explicit CParallelQueue(EParallelPriority priority);
  CParallelQueue(const CParallelQueue&) = delete;
  CParallelQueue& operator=(const CParallelQueue&) = delete;
  ~CParallelQueue();

  void AddFunction(CInteruptFunc* function);
  /// False when the function is not queued.
  bool CancelFunction(CInteruptFunc* function);
  void CancelAll();

  /// Runs one slice, or drops one finished slot; false when the queue is empty. A slice cannot re-enter its queue.
  bool Idle();
  bool IsEmpty() const { return slots_.empty(); }
  EParallelPriority GetPriority() const { return priority_; }

 private:
  EParallelPriority priority_;
  std::deque<CInteruptFunc*> slots_;
  bool busy_ = false;
};

/// One step of every queue; false when all were empty.
bool RunParallelQueues();

/// `wake` is called whenever a function is queued, so that idle passes need to run only while there is work.
void SetParallelWorkHandler(std::function<void()> wake);
