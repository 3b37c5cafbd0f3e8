#include "foundation/events/parallel_queue.h"

#include <algorithm>
#include <utility>

#include "platform/observer_list.h"

namespace {

std::function<void()> workHandler;

ObserverList<CParallelQueue>& Queues() {
  static ObserverList<CParallelQueue> queues;
  return queues;
}

}  // namespace

CParallelQueue::CParallelQueue(EParallelPriority priority) : priority_(priority) { Queues().Add(this); }

CParallelQueue::~CParallelQueue() {
  Queues().Remove(this);
  CancelAll();
}

void CParallelQueue::AddFunction(CInteruptFunc* function) {
  slots_.push_back(function);
  if (workHandler) workHandler();
}

bool CParallelQueue::CancelFunction(CInteruptFunc* function) {
  const auto slot = std::ranges::find(slots_, function);
  if (!function || slot == slots_.end()) return false;
  std::exchange(*slot, nullptr)->Cancel();
  return true;
}

void CParallelQueue::CancelAll() {
  for (CInteruptFunc* function : std::exchange(slots_, {}))
    if (function) function->Cancel();
}

bool CParallelQueue::Idle() {
  if (IsEmpty()) return false;
  if (busy_) return true;

  CInteruptFunc* const function = slots_.front();
  if (!function) {
    slots_.pop_front();
    return true;
  }
  busy_ = true;
  CInteruptFunc* const next = function->Run();
  busy_ = false;
  if (!IsEmpty() && slots_.front() == function) slots_.front() = next;  // Unless it was cancelled meanwhile.
  return true;
}

bool RunParallelQueues() {
  bool anyWork = false;
  Queues().ForEach([&](CParallelQueue& queue) { anyWork |= queue.Idle(); });
  return anyWork;
}

void SetParallelWorkHandler(std::function<void()> wake) { workHandler = std::move(wake); }
