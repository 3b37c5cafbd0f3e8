#include "shell/crash_handler.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime calls these hooks at each allocation and release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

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

#ifdef __SANITIZE_ADDRESS__
volatile sig_atomic_t signalled = 0;

// Not instrumented itself: the sanitizer's preparation for a call that does not return would allocate again.
__attribute__((no_sanitize("address"))) void EndIfSignalled(const volatile void*, size_t) {
  if (signalled) _exit(7);
}
#endif

// A fatal signal can come while the thread that it stops holds the allocator's lock, so the report is written
// without allocating; otherwise the process would wait for itself for ever, its report unwritten. Under the address
// sanitizer, whose allocator tells of each allocation, any allocation made after the signal ends the process with
// another code.
TEST(CrashHandlerDeathTest, AFatalSignalIsReportedWithoutAllocating) {
  const std::string folder = ToUtf8(HomeFolder() + L"Log");
  EXPECT_EXIT(
      {
        CCrashHandler::InstallProcessHandlers(folder, ToUtf8(CCrashHandler::NoteFile()));
        CCrashHandler::InstallThreadHandlers();
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_install_malloc_and_free_hooks(EndIfSignalled, [](const volatile void*) {});
        signalled = 1;
#endif
        raise(SIGSEGV);
      },
      testing::ExitedWithCode(1), "The program failed. A report was written to .*/Log/log_");
}

// No window can be shown safely once the program has failed, so the handler leaves a note that says whether the
// report was written, where, and why, and the next start takes it: once, so that a further start says nothing.
TEST(CrashHandlerDeathTest, AFailureLeavesANoteThatIsTakenOnce) {
  struct SCase {
    const wchar_t* folder;
    bool blockFolder;
    std::function<void()> fail;
    const wchar_t* cause;
  };
  const SCase cases[] = {
      {L"Log", false, [] { raise(SIGSEGV); }, L"invalid memory access (SIGSEGV)"},
      {L"Reports", false, [] { std::terminate(); }, L"unhandled exception or pure virtual call"},
      {L"Blocked", true, [] { raise(SIGBUS); }, L"bus error (SIGBUS)"},
  };
  for (const SCase& c : cases) {
    const std::wstring folder = HomeFolder() + c.folder;
    SCOPED_TRACE(ToUtf8(folder));
    if (c.blockFolder) {
      ASSERT_TRUE(WriteTextFile(folder, L"a file where the folder would be"));
    }
    EXPECT_TRUE(CCrashHandler::TakeFaults(CCrashHandler::NoteFile()).empty());
    EXPECT_EXIT(
        {
          CCrashHandler::InstallProcessHandlers(ToUtf8(folder), ToUtf8(CCrashHandler::NoteFile()));
          CCrashHandler::InstallThreadHandlers();
          c.fail();
        },
        testing::ExitedWithCode(1), "The program failed");
    const std::vector<CCrashHandler::SFault> faults = CCrashHandler::TakeFaults(CCrashHandler::NoteFile());
    ASSERT_EQ(faults.size(), 1U);
    const CCrashHandler::SFault* fault = &faults.front();
    EXPECT_EQ(fault->cause, c.cause);
    EXPECT_EQ(fault->reportWritten, !c.blockFolder);
    EXPECT_EQ(fault->error, c.blockFolder ? ENOTDIR : 0);
    EXPECT_THAT(ToUtf8(fault->report), testing::MatchesRegex(ToUtf8(folder) + "/log_.*\\.dmp"));
    EXPECT_EQ(GetFileStatus(fault->report).has_value(), !c.blockFolder);
    EXPECT_TRUE(CCrashHandler::TakeFaults(CCrashHandler::NoteFile()).empty()) << "it is told once";
  }
}

// Two failures before the next start, as one at a start that comes before it tells the first, in the same minute or
// not: each keeps a report of its own, and the note holds both, the first first.
TEST(CrashHandlerDeathTest, TwoFailuresBeforeAStartKeepEachReportAndAreBothTold) {
  const std::string folder = ToUtf8(HomeFolder() + L"Twice");
  const std::pair<int, const wchar_t*> failures[] = {{SIGSEGV, L"invalid memory access (SIGSEGV)"},
                                                     {SIGABRT, L"aborted (SIGABRT)"}};
  for (const auto& [signal, cause] : failures) {
    EXPECT_EXIT(
        {
          CCrashHandler::InstallProcessHandlers(folder, ToUtf8(CCrashHandler::NoteFile()));
          CCrashHandler::InstallThreadHandlers();
          raise(signal);
        },
        testing::ExitedWithCode(1), "The program failed. A report was written to ");
  }
  const std::vector<CCrashHandler::SFault> faults = CCrashHandler::TakeFaults(CCrashHandler::NoteFile());
  ASSERT_EQ(faults.size(), 2U);
  EXPECT_NE(faults[0].report, faults[1].report);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(faults[i].cause, failures[i].second);
    EXPECT_TRUE(faults[i].reportWritten);
    EXPECT_THAT(ToUtf8(faults[i].report), testing::MatchesRegex(folder + "/log_[^/]*\\.dmp"));
    const std::optional<std::wstring> report = ReadTextFile(faults[i].report);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->starts_with(L"The program failed: " + std::wstring(failures[i].second)));
  }
  EXPECT_EQ(ListFolder(HomeFolder() + L"Twice").size(), 2U);
  EXPECT_TRUE(CCrashHandler::TakeFaults(CCrashHandler::NoteFile()).empty());
}

}  // namespace
