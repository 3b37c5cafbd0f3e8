#include "shell/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <exception>
#include <memory>
#include <new>
#include <string_view>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "texts/shell.h"

// Everything that runs after a failure keeps to calls that are safe in a signal handler: no allocation, no locale, no
// lock. What needs those is prepared at installation.
//
// The address sanitizer is kept out of that code: before each call that does not return it measures the thread's
// stack, which on the spare stack reads a file through the allocator, whose lock the stopped code may hold.
#define SIGNAL_SAFE __attribute__((no_sanitize("address")))

namespace {

constexpr int kCrashExitCode = 1;
/// The first line of the note.
constexpr std::string_view kWritten = "written";
constexpr std::string_view kUnwritten = "not written";
constexpr int kMaxFrames = 128;
constexpr unsigned kMaxReportsAMinute = 99;

struct FatalSignal {
  int number;
  std::string_view name;
};
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "invalid memory access (SIGSEGV)"}, {SIGBUS, "bus error (SIGBUS)"}, {SIGFPE, "arithmetic error (SIGFPE)"},
    {SIGILL, "illegal instruction (SIGILL)"},     {SIGABRT, "aborted (SIGABRT)"},
};

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

class FixedText {
 public:
  FixedText& operator<<(std::string_view text) {
    for (const char c : text)
      if (length_ + 1 < buffer_.size()) buffer_[length_++] = c;
    return *this;
  }
  FixedText& TwoDigits(long value) {
    const char digits[] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    return *this << std::string_view(digits, sizeof digits);
  }
  FixedText& Number(unsigned value) {
    char digits[10];
    size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0 && count < sizeof digits);
    while (count > 0) *this << std::string_view(&digits[--count], 1);
    return *this;
  }
  const char* CString() const { return buffer_.data(); }

 private:
  std::array<char, PATH_MAX> buffer_{};
  size_t length_ = 0;
};

FixedText reportFolder;
FixedText notePath;
long secondsEastOfUtc = 0;
std::atomic_flag reporting;

void Write(int file, std::string_view text) {
  [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

/// The report of a failure in the minute of the time; `nth` above 1 is that of a later one in the same minute.
FixedText ReportPath(unsigned nth) {
  using namespace std::chrono;
  const sys_seconds now{seconds{time(nullptr) + secondsEastOfUtc}};
  const year_month_day date{floor<days>(now)};
  const hh_mm_ss clock{now - floor<days>(now)};
  const int year = static_cast<int>(date.year());

  FixedText path = reportFolder;
  (path << "/log_").TwoDigits(clock.hours().count()) << ".";
  path.TwoDigits(clock.minutes().count()) << "_" << kMonths[static_cast<unsigned>(date.month()) - 1] << "-";
  path.TwoDigits(static_cast<unsigned>(date.day())) << "-";
  path.TwoDigits(year / 100).TwoDigits(year);
  if (nth > 1) (path << "_").Number(nth);
  return path << ".dmp";
}

[[noreturn]] SIGNAL_SAFE void WriteCrashDump(std::string_view cause) {
  if (reporting.test_and_set()) _exit(kCrashExitCode);

  mkdir(reportFolder.CString(), S_IRWXU | S_IRWXG | S_IRWXO);
  // A failure in the same minute as an earlier one, as at the start that would tell it, keeps the earlier report.
  FixedText path;
  int file = -1;
  for (unsigned nth = 1; nth <= kMaxReportsAMinute && (nth == 1 || errno == EEXIST); ++nth) {
    path = ReportPath(nth);
    file = open(path.CString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (file >= 0) break;
  }
  const int openError = file >= 0 ? 0 : errno;
  if (file >= 0) {
    Write(file, "The program failed: ");
    Write(file, cause);
    Write(file, "\n\n");
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
    close(file);
  }
  Write(STDERR_FILENO, file >= 0 ? "The program failed. A report was written to "
                                 : "The program failed, and could not write its report to ");
  Write(STDERR_FILENO, path.CString());
  Write(STDERR_FILENO, "\n");
  // For the next start, which can show it: whether the report was written, where, why the program failed, and why
  // the report could not be written. Added to what an earlier failure that no start has told yet left there.
  const int note = open(notePath.CString(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (note >= 0) {
    FixedText error;
    error.Number(static_cast<unsigned>(openError));
    for (const std::string_view line : {file >= 0 ? kWritten : kUnwritten, std::string_view(path.CString()), cause,
                                        std::string_view(error.CString())}) {
      Write(note, line);
      Write(note, "\n");
    }
    close(note);
  }
  _exit(kCrashExitCode);
}

SIGNAL_SAFE void OnFatalSignal(int number) {
  for (const FatalSignal& signal : kFatalSignals)
    if (signal.number == number) WriteCrashDump(signal.name);
}

/// A thread's stack for the signal handlers, kept on the heap for as long as the thread runs. As a thread-local array
/// it would be cleared for every thread that the process and its libraries begin, most of which never use it.
class SpareStack {
 public:
  SpareStack() : bytes_(std::make_unique_for_overwrite<char[]>(kSize)) {
    const stack_t stack{bytes_.get(), 0, kSize};
    sigaltstack(&stack, nullptr);
  }

  ~SpareStack() {
    const stack_t none{nullptr, SS_DISABLE, 0};
    sigaltstack(&none, nullptr);
  }

  SpareStack(const SpareStack&) = delete;
  SpareStack& operator=(const SpareStack&) = delete;

 private:
  static constexpr size_t kSize = 128 * 1024;

  std::unique_ptr<char[]> bytes_;
};

}  // namespace

void CCrashHandler::InstallProcessHandlers(const std::string& folder, const std::string& note) {
  reportFolder = {};
  reportFolder << folder;
  notePath = {};
  notePath << note;
  const time_t now = time(nullptr);
  tm local{};
  if (localtime_r(&now, &local)) secondsEastOfUtc = local.tm_gmtoff;
  void* frame = nullptr;
  backtrace(&frame, 1);  // The first call loads the unwinder, which a signal handler must not do.

  std::set_terminate([] { WriteCrashDump("unhandled exception or pure virtual call"); });
  std::set_new_handler([] { WriteCrashDump("out of memory"); });

  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_ONSTACK;
  for (const FatalSignal& signal : kFatalSignals) sigaction(signal.number, &action, nullptr);
}

void CCrashHandler::InstallThreadHandlers() { thread_local const SpareStack spareStack; }

std::wstring CCrashHandler::ReportFolder() { return HomeFolder() + L"Log"; }

std::wstring CCrashHandler::NoteFile() { return HomeFolder() + L"LastFault.txt"; }

std::vector<CCrashHandler::SFault> CCrashHandler::TakeFaults(std::wstring_view note) {
  const std::optional<Bytes> bytes = ReadWholeFile(note);
  if (!bytes) return {};
  // A note that cannot be removed would tell the failures at every start.
  if (!Files().Remove(note)) CMsgBox::LogOnly(LoadFormat(text::FaultNoteNotRemoved) % CStr(std::wstring(note)));
  // Four lines a failure, each ended: whether the report was written, its path, the cause, and the error that kept it
  // unwritten.
  std::vector<SFault> faults;
  std::string_view rest(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  while (!rest.empty()) {
    std::string_view lines[4];
    for (std::string_view& line : lines) {
      const size_t end = rest.find('\n');
      if (end == std::string_view::npos) {
        faults.emplace_back();
        return faults;
      }
      line = rest.substr(0, end);
      rest.remove_prefix(end + 1);
    }
    SFault& fault = faults.emplace_back();
    fault.reportWritten = lines[0] == kWritten;
    fault.report = FromUtf8(lines[1]);
    fault.cause = FromUtf8(lines[2]);
    std::from_chars(lines[3].data(), lines[3].data() + lines[3].size(), fault.error);
  }
  return faults;
}
