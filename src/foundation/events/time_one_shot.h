#pragma once

#include <cstdint>
#include <functional>

/// Whether the tick count `a` lies before `b`, also across the wrap of the counter.
constexpr bool IsTimeBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

/// Measures milliseconds, from its construction on.
class CTickStopwatch {
 public:
  CTickStopwatch() { Restart(); }

  void Restart();
  void Stop();
  void Resume();
  uint32_t Elapsed() const;
  bool IsStopped() const { return stopped_; }

 private:
  uint32_t start_ = 0;
  uint32_t stop_ = 0;
  bool stopped_ = false;
};

class CTimeOneShotEvH {
 public:
  virtual ~CTimeOneShotEvH() = default;
  virtual void OnTimer() {}
};

/// Calls its handler once, on the first 100 ms tick at or after the due time; of timers that are due together, the one
/// started last fires first. A handler may start, cancel or destroy any timer. UI thread only.
class CTimeOneShot {
 public:
  CTimeOneShot() = default;
  explicit CTimeOneShot(std::function<void()> handler) : handler_(std::move(handler)) {}
  CTimeOneShot(const CTimeOneShot&) = delete;
  CTimeOneShot& operator=(const CTimeOneShot&) = delete;
  virtual ~CTimeOneShot() { Cancel(); }

  /// `handler` is not owned, and may be null.
  void SetHandler(CTimeOneShotEvH* handler);
  void SetCallback(std::function<void()> handler) { handler_ = std::move(handler); }
  virtual bool HasHandler() const { return handler_ != nullptr; }

  /// Starts anew, whatever the state.
  void Start(uint32_t milliseconds);
  void Cancel();
  /// Keeps the remaining time for `Resume`.
  void Pause();
  void Resume();
  bool IsRunning() const { return state_ == EState::Running; }
  bool IsPaused() const { return state_ == EState::Paused; }

  /// Expires at once.
  virtual void Fire();

 private:
  enum class EState { Idle, Running, Paused };

  static void OneShotTimerProc();

  std::function<void()> handler_;
  EState state_ = EState::Idle;
  uint32_t due_ = 0;
  uint32_t duration_ = 0;
  CTickStopwatch watch_;
};

/// A timer that calls `OnTimerId` of its target, for an object that has many.
template <class Target, class Id = uint32_t>
class CTimeIDOneShot : public CTimeOneShot {
 public:
  void SetTarget(Target* target, Id id) {
    SetCallback(target ? std::function<void()>([target, id] { target->OnTimerId(id); }) : nullptr);
  }
};
