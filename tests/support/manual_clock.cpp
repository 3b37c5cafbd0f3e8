#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include "platform/posted_calls.h"

namespace test {

void RunPostedCalls() {
  constexpr int kEndless = 1'000'000;
  int rounds = 0;
  do {
    QCoreApplication::processEvents();
    FlushDeferredDeletes();
    ASSERT_LT(++rounds, kEndless) << "Posted calls keep posting each other";
  } while (HasPostedCalls());
}

struct ManualClock::Periodic final : Schedule {
  ~Periodic() override {
    if (clock) std::erase(clock->periodic_, this);
  }

  bool IsActive() const override { return clock != nullptr; }

  ManualClock* clock = nullptr;
  int64_t period = 0;
  int64_t due = 0;
  std::function<void()> call;
};

ManualClock::~ManualClock() {
  for (Periodic* periodic : periodic_) periodic->clock = nullptr;
}

std::unique_ptr<::Clock::Schedule> ManualClock::Every(uint32_t milliseconds, std::function<void()> call) {
  auto periodic = std::make_unique<Periodic>();
  periodic->clock = this;
  periodic->period = std::max<int64_t>(milliseconds, 1);
  periodic->due = elapsed_ + periodic->period;
  periodic->call = std::move(call);
  periodic_.push_back(periodic.get());
  return periodic;
}

void ManualClock::Advance(Duration time) {
  const int64_t end = elapsed_ + time.count();
  RunPostedCalls();
  while (!periodic_.empty()) {
    Periodic& next = **std::ranges::min_element(periodic_, {}, &Periodic::due);
    if (next.due > end) break;
    elapsed_ = std::max(elapsed_, next.due);
    next.due = elapsed_ + next.period;
    // Posted, as the system's clock does it: what the call deletes later then outlives the dialogs that it opens.
    PostedCalls posted;
    posted.Post(next.call);
    RunPostedCalls();
  }
  elapsed_ = std::max(elapsed_, end);
}

bool ManualClock::AdvanceUntil(const std::function<bool()>& done, Duration limit) {
  constexpr Duration kStep(100);
  RunPostedCalls();
  for (Duration passed(0); !done(); passed += kStep) {
    if (passed >= limit) return false;
    Advance(kStep);
  }
  return true;
}

void ManualClock::Jump(Duration time) {
  elapsed_ += time.count();
  Advance(0);
}

}  // namespace test
