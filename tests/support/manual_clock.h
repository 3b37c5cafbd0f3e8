#pragma once

#include <chrono>
#include <vector>

#include "platform/clock.h"

namespace test {

/// Lets the event loop do all that waits: posted calls, the calls that those post, and deferred deletions.
void RunPostedCalls();

/// Time that passes only when the test says so. It starts at 2024-03-15 10:00:00 UTC.
class ManualClock final : public ::Clock {
 public:
  using Duration = std::chrono::milliseconds;

  ~ManualClock() override;

  uint32_t Ticks() const override { return static_cast<uint32_t>(elapsed_) + tickOffset_; }
  int64_t NowMilliseconds() const override { return epoch_ + elapsed_; }
  std::unique_ptr<Schedule> Every(uint32_t milliseconds, std::function<void()> call) override;

  /// Lets the time pass, making every periodic call on time and running the posted calls after each.
  void Advance(Duration time);
  void Advance(int64_t milliseconds) { Advance(Duration(milliseconds)); }
  /// Advances in steps of 100 ms until `done` holds; false when it does not within `limit`.
  bool AdvanceUntil(const std::function<bool()>& done, Duration limit = std::chrono::minutes(10));
  /// Skips the time, as a suspended computer does: a periodic call that fell due is made once.
  void Jump(Duration time);

  void SetTicks(uint32_t ticks) { tickOffset_ += ticks - Ticks(); }
  /// Seconds since 1970.
  void SetNow(int64_t time) { epoch_ = time * 1000 - elapsed_; }

 private:
  struct Periodic;

  std::vector<Periodic*> periodic_;
  int64_t elapsed_ = 0;
  int64_t epoch_ = 1'710'496'800'000;
  uint32_t tickOffset_ = 1'000'000;
};

}  // namespace test
