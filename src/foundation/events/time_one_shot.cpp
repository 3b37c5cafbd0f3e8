#include "foundation/events/time_one_shot.h"

#include <algorithm>
#include <vector>

#include "platform/clock.h"

namespace {

constexpr uint32_t kTickMilliseconds = 100;

struct Pending {
  std::vector<CTimeOneShot*> timers;  ///< By due time.
  PeriodicTimer tick;                 ///< Rests while no timer waits.
};

/// Never destroyed: timers that are parts of static objects still cancel themselves at exit.
Pending& GetPending() {
  static Pending& pending = *new Pending;
  return pending;
}

uint32_t Now() { return GetClock().Ticks(); }

}  // namespace

void CTickStopwatch::Restart() {
  start_ = Now();
  stopped_ = false;
}

void CTickStopwatch::Stop() {
  if (!stopped_) stop_ = Now();
  stopped_ = true;
}

void CTickStopwatch::Resume() {
  if (stopped_) start_ += Now() - stop_;
  stopped_ = false;
}

uint32_t CTickStopwatch::Elapsed() const { return (stopped_ ? stop_ : Now()) - start_; }

void CTimeOneShot::SetHandler(CTimeOneShotEvH* handler) {
  SetCallback(handler ? std::function<void()>([handler] { handler->OnTimer(); }) : nullptr);
}

void CTimeOneShot::Start(uint32_t milliseconds) {
  Cancel();
  state_ = EState::Running;
  duration_ = milliseconds;
  watch_.Restart();
  due_ = Now() + milliseconds;

  auto& [timers, tick] = GetPending();
  timers.insert(std::ranges::find_if_not(timers, [&](auto* other) { return IsTimeBefore(other->due_, due_); }), this);
  if (!tick.IsRunning()) tick.Start(kTickMilliseconds, OneShotTimerProc);
}

void CTimeOneShot::Cancel() {
  if (IsRunning()) std::erase(GetPending().timers, this);
  state_ = EState::Idle;
}

void CTimeOneShot::Pause() {
  if (!IsRunning()) return;
  duration_ -= std::min(watch_.Elapsed(), duration_);
  Cancel();
  state_ = EState::Paused;
}

void CTimeOneShot::Resume() {
  if (IsPaused()) Start(duration_);
}

void CTimeOneShot::Fire() {
  Cancel();
  // A copy, because the handler may destroy the timer.
  if (const auto handler = handler_) handler();
}

void CTimeOneShot::OneShotTimerProc() {
  auto& [timers, tick] = GetPending();
  const uint32_t now = Now();
  const auto isDue = [&](const CTimeOneShot* timer) { return !IsTimeBefore(now, timer->due_); };
  // Bounded, so that a handler that restarts its timer with no delay cannot hold the thread.
  for (auto due = std::ranges::count_if(timers, isDue); due > 0 && !timers.empty() && isDue(timers.front()); --due)
    timers.front()->Fire();
  if (timers.empty()) tick.Stop();
}
