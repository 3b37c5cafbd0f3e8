#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// The source of every time stamp, stopwatch and timer, so that a test can advance time instead of waiting for it.
class Clock {
 public:
  /// A running periodic call; destroying it stops the call.
  struct Schedule {
    virtual ~Schedule() = default;
    /// False once the clock that made it is gone.
    virtual bool IsActive() const { return true; }
  };

  virtual ~Clock() = default;

  /// Milliseconds that never run backwards, and wrap after 49.7 days.
  virtual uint32_t Ticks() const = 0;
  /// Milliseconds since 1970.
  virtual int64_t NowMilliseconds() const = 0;
  /// Makes `call` every `milliseconds` on the UI thread, also while an earlier call waits in a modal dialog.
  virtual std::unique_ptr<Schedule> Every(uint32_t milliseconds, std::function<void()> call) = 0;

  /// Seconds since 1970.
  int64_t Now() const { return NowMilliseconds() / 1000; }
};

Clock& GetClock();

/// `clock` (not owned; null for the system's) serves `GetClock()` from now on.
void ReplaceClock(Clock* clock);

/// Calls a function again and again, until it is stopped or destroyed; the function itself may do either.
class PeriodicTimer {
 public:
  void Start(uint32_t milliseconds, std::function<void()> call) {
    schedule_ = GetClock().Every(milliseconds, std::move(call));
  }
  void Stop() { schedule_.reset(); }
  bool IsRunning() const { return schedule_ && schedule_->IsActive(); }

 private:
  std::unique_ptr<Clock::Schedule> schedule_;
};
