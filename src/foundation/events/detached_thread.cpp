#include "foundation/events/detached_thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>

namespace NThread {

CDetachedThread::~CDetachedThread() {
  if (thread_.joinable()) thread_.detach();
}

CDetachedThread::EStartResult CDetachedThread::Start(EPriority priority) {
  const std::lock_guard lock(mutex_);
  try {
    thread_ = std::thread(&CDetachedThread::ThreadProcedure, this, priority);
  } catch (const std::system_error&) {
    return EStartResult::NotCreated;
  }
  return EStartResult::Started;
}

CDetachedThread::EStopResult CDetachedThread::Stop(int* exitCode) {
  {
    const std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  OnStopRequested();
  if (thread_.joinable()) thread_.join();

  const int code = exitCode_;
  delete this;
  if (exitCode) *exitCode = code;
  return code == kFailed ? EStopResult::Failed : EStopResult::Ended;
}

bool CDetachedThread::IsStopRequested() const {
  const std::lock_guard lock(mutex_);
  return stopRequested_;
}

void CDetachedThread::ThreadProcedure(EPriority priority) {
  mutex_.lock();  // Waits until `Start` has finished with the object.
  mutex_.unlock();
  if (priority != EPriority::Normal && priority <= EPriority::Highest)
    setpriority(PRIO_PROCESS, gettid(), static_cast<int>(EPriority::Normal) - static_cast<int>(priority));

  try {
    exitCode_ = Run();
  } catch (...) {
    exitCode_ = kFailed;
  }
  try {
    OnThreadExit();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the thread ends either way, and nobody is left to tell.
  }
  if (!IsStopRequested()) delete this;
}

CSemaphore::EResult CSemaphore::Wait(uint32_t milliseconds) {
  std::unique_lock lock(mutex_);
  const auto available = [this] { return count_ > 0; };
  if (milliseconds == kForever)
    released_.wait(lock, available);
  else if (!released_.wait_for(lock, std::chrono::milliseconds(milliseconds), available))
    return EResult::TimedOut;
  --count_;
  return EResult::Done;
}

CSemaphore::EResult CSemaphore::Release() {
  const std::lock_guard lock(mutex_);
  if (count_ >= maximum_) return EResult::AtMaximum;
  ++count_;
  released_.notify_one();
  return EResult::Done;
}

CMutex::EResult CMutex::Lock(uint32_t milliseconds) {
  if (owner_ == std::this_thread::get_id()) return EResult::AlreadyHeld;
  if (milliseconds == kForever)
    mutex_.lock();
  else if (!mutex_.try_lock_for(std::chrono::milliseconds(milliseconds)))
    return EResult::TimedOut;
  owner_ = std::this_thread::get_id();
  return EResult::Done;
}

CMutex::EResult CMutex::TryLock() {
  const EResult result = Lock(0);
  return result == EResult::TimedOut ? EResult::Busy : result;
}

CMutex::EResult CMutex::Unlock() {
  if (owner_ != std::this_thread::get_id()) return EResult::Failed;
  owner_ = std::thread::id();
  mutex_.unlock();
  return EResult::Done;
}

}  // namespace NThread
