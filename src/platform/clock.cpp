#include "platform/clock.h"

#include <QTimer>
#include <chrono>

#include "platform/posted_calls.h"

namespace {

Clock* replacement = nullptr;

template <class StdClock>
int64_t Milliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(StdClock::now().time_since_epoch()).count();
}

class TimerSchedule final : public Clock::Schedule {
 public:
  TimerSchedule(uint32_t milliseconds, std::function<void()> call) {
    // Qt holds a timer back while its handler runs, so a message box opened from there would stop the instrument link.
    QObject::connect(&timer_, &QTimer::timeout, [this, call = std::move(call)] { posted_.Post(call); });
    timer_.start(std::chrono::milliseconds(milliseconds));
  }

 private:
  PostedCalls posted_;
  QTimer timer_;
};

class SystemClock final : public Clock {
 public:
  uint32_t Ticks() const override { return static_cast<uint32_t>(Milliseconds<std::chrono::steady_clock>()); }
  int64_t NowMilliseconds() const override { return Milliseconds<std::chrono::system_clock>(); }
  std::unique_ptr<Schedule> Every(uint32_t milliseconds, std::function<void()> call) override {
    return std::make_unique<TimerSchedule>(milliseconds, std::move(call));
  }
};

}  // namespace

Clock& GetClock() {
  static SystemClock system;
  return replacement ? *replacement : system;
}

void ReplaceClock(Clock* clock) { replacement = clock; }
