#include "shell/crash_handler.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

stack_t SpareStackOfThisThread() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  return stack;
}

// Each thread that asks for one has a spare stack of its own; the others keep the signal handlers on their stack, and
// a thread that ends leaves its spare stack behind.
TEST(CrashHandler, GivesASpareStackOnlyToTheThreadsThatAskForOne) {
  stack_t first{};
  stack_t second{};
  stack_t without{};
  std::thread([&] {
    CCrashHandler::InstallThreadHandlers();
    first = SpareStackOfThisThread();
    CCrashHandler::InstallThreadHandlers();
    EXPECT_EQ(SpareStackOfThisThread().ss_sp, first.ss_sp);
  }).join();
  std::thread([&] {
    CCrashHandler::InstallThreadHandlers();
    second = SpareStackOfThisThread();
  }).join();
  std::thread([&] { without = SpareStackOfThisThread(); }).join();

  for (const stack_t& stack : {first, second}) {
    EXPECT_EQ(stack.ss_flags & SS_DISABLE, 0);
    EXPECT_GE(stack.ss_size, 128U * 1024);
  }
  EXPECT_NE(first.ss_sp, nullptr);
  EXPECT_NE(second.ss_sp, nullptr);
#ifndef __SANITIZE_ADDRESS__
  // The address sanitizer gives every thread a spare stack of its own.
  EXPECT_NE(without.ss_flags & SS_DISABLE, 0);
#endif
}

}  // namespace
