#include <gmock/gmock.h>

#include "foundation/events/detached_thread.h"
#include "foundation/events/event_server.h"
#include "foundation/events/parallel_queue.h"
#include "foundation/events/time_one_shot.h"
#include "foundation/option_flags.h"
#include "support/environment.h"

using testing::ElementsAre;
using testing::Pair;

TEST(EventServer, AsksTheNewestMatchingSubscriptionFirst) {
  CEventServer server;
  std::vector<std::pair<uint32_t, int>> seen;
  const auto note = [&](zEvent* event) { seen.emplace_back(event->id, event->code); };
  server.Subscribe(EEventKind::MenuCommand, this, note, 100, 200);
  server.Subscribe(EEventKind::ButtonClicked, this, note);
  const auto claim = [](zEvent* event) { return event->id == 150 && event->code == 1; };
  server.Subscribe(EEventKind::MenuCommand, &seen, claim, 150);

  for (const uint32_t id : {99, 100, 150, 200, 201, 0}) server.Fire(nullptr, EEventKind::MenuCommand, id, 1);
  EXPECT_THAT(seen, ElementsAre(Pair(100, 1), Pair(200, 1), Pair(100, 200)));

  server.SetFlagReturnOld(false);
  server.Fire(nullptr, EEventKind::ButtonClicked, 1);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(EventServer, AHandlerMayUnsubscribeOthers) {
  CEventServer server;
  int calls = 0;
  const auto count = [&] { ++calls; };
  const auto unsubscribe = [&] { server.Unsubscribe(EEventKind::WindowClosing, this, window_event::Close); };
  server.Subscribe(EEventKind::WindowClosing, this, count, window_event::Destroyed);
  server.Subscribe(EEventKind::WindowClosing, this, count, window_event::Close);
  server.Subscribe(EEventKind::WindowClosing, this, unsubscribe, window_event::Close);
  server.Fire(nullptr, EEventKind::WindowClosing, 0);
  EXPECT_EQ(calls, 1);
}

TEST(TimeOneShot, FiresInOrderAcrossTheWrapOfTheCounter) {
  test::Clock().SetTicks(UINT32_MAX - 150);
  std::string fired;
  CTimeOneShot a([&] { fired += 'a'; }), b([&] { fired += 'b'; }), c([&] { fired += 'c'; });
  std::unique_ptr<CTimeOneShot> d = std::make_unique<CTimeOneShot>([&] { d.reset(), fired += 'd'; });
  a.Start(180);
  b.Start(180);
  c.Start(120);
  d->Start(0);
  test::Clock().Advance(199);
  EXPECT_EQ(fired, "d");
  test::Clock().Advance(1);
  EXPECT_EQ(fired, "dcba");
}

TEST(TimeOneShot, KeepsItsRemainingTimeWhilePaused) {
  CTimeOneShot timer;
  timer.Start(1000);
  test::Clock().Advance(700);
  timer.Pause();
  test::Clock().Advance(5000);
  timer.Resume();
  test::Clock().Advance(200);
  EXPECT_TRUE(timer.IsRunning());
  test::Clock().Advance(100);
  EXPECT_FALSE(timer.IsRunning());
}

TEST(ParallelQueue, RunsAnyNumberOfFunctionsInOrderAndCancelsTheRest) {
  struct TwoSlices final : CInteruptFunc {
    TwoSlices(std::string& trace, char name) : trace(trace), name(name) {}
    CInteruptFunc* Run() override {
      trace += name;
      RunParallelQueues();  // As a modal dialog would.
      if (!std::exchange(started, true)) return this;
      delete this;
      return nullptr;
    }
    void Cancel() override {
      trace += '-';
      delete this;
    }
    std::string& trace;
    char name;
    bool started = false;
  };

  std::string trace;
  {
    CParallelQueue queue(EParallelPriority::Normal);
    for (char name = 'a'; name <= 'l'; ++name) queue.AddFunction(new TwoSlices(trace, name));
    for (int step = 0; step < 10 * 3; ++step) ASSERT_TRUE(RunParallelQueues());
  }
  EXPECT_EQ(trace, "aabbccddeeffgghhiijj--");
  EXPECT_FALSE(RunParallelQueues());
}

TEST(DetachedThread, ReportsHowItEndedAndDeletesItself) {
  using namespace NThread;
  struct Worker final : CDetachedThread {
    Worker(std::function<int()> work, CSemaphore& wake, CSemaphore& gone) : work(work), wake(wake), gone(gone) {}
    ~Worker() override { gone.Release(); }
    int Run() override { return wake.Wait(), work(); }
    void OnStopRequested() override { wake.Release(); }
    std::function<int()> work;
    CSemaphore &wake, &gone;
  };
  CSemaphore wake, gone;
  const auto start = [&](std::function<int()> work) {
    auto* worker = new Worker(work, wake, gone);
    EXPECT_EQ(worker->Start(), CDetachedThread::EStartResult::Started);
    return worker;
  };

  int code = 0;
  EXPECT_EQ(start([] { return 5; })->Stop(&code), CDetachedThread::EStopResult::Ended);
  EXPECT_EQ(code, 5);
  // Its Run ended by itself, without asking, while Stop waited: the worker left the object to Stop, which deleted it
  // once.
  EXPECT_EQ(gone.TryWait(), CSemaphore::EResult::Done);
  EXPECT_EQ(gone.TryWait(), CSemaphore::EResult::Busy);
  EXPECT_EQ(start([]() -> int { throw 1; })->Stop(), CDetachedThread::EStopResult::Failed);
  start([] { return 0; });
  wake.Release();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(gone.Wait(60'000), CSemaphore::EResult::Done);
}

TEST(Locks, ReportInsteadOfBlocking) {
  using namespace NThread;
  CSemaphore semaphore(1, 1);
  EXPECT_EQ(semaphore.Release(), CSemaphore::EResult::AtMaximum);
  EXPECT_EQ(semaphore.TryWait(), CSemaphore::EResult::Done);
  EXPECT_EQ(semaphore.TryWait(), CSemaphore::EResult::Busy);

  CMutex mutex;
  const CMutexLock outer(mutex);
  EXPECT_EQ(CMutexLock(mutex).GetResult(), CMutex::EResult::AlreadyHeld);
  std::thread([&] { EXPECT_EQ(mutex.TryLock(), CMutex::EResult::Busy); }).join();
}

TEST(OptionFlags, ObserversSeeTheNewStateEveryTime) {
  struct Observer final : COptionKeyNotify {
    void OnOptionChanged(EOption option, bool state) override { seen.push_back(state && IsOptionSet(option)); }
    std::vector<bool> seen;
  } observer;
  SetOption(EOption::ServiceMode);
  SetOption(EOption::ServiceMode);
  ClearOption(EOption::ServiceMode);
  EXPECT_THAT(observer.seen, ElementsAre(true, true, false));
}
