#include "foundation/auto_restart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "foundation/file_spec.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "platform/process_state.h"

namespace {

int operations = 0;
/// Whether a change of the entry has been asked for since the program began.
bool changed = false;

/// The entry's changes, made in turn on a thread of their own: making a file waits for the disk, which the start of a
/// unit need not. They touch nothing but the entry, so the thread goes straight to the system for them.
class EntryChanges {
 public:
  EntryChanges() : worker_([this] { Run(); }) {}

  /// Waits for the changes that wait.
  ~EntryChanges() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }

  void Add(std::function<void()> change) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(change));
    }
    wake_.notify_one();
  }

  void WaitUntilMade() {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [this] { return waiting_.empty() && !making_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const std::function<void()> change = std::move(waiting_.front());
      waiting_.pop_front();
      making_ = true;
      lock.unlock();
      change();
      lock.lock();
      making_ = false;
      if (waiting_.empty()) made_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable made_;
  std::deque<std::function<void()>> waiting_;
  bool making_ = false;
  bool ending_ = false;
  std::thread worker_;
};

EntryChanges& Changes() {
  static EntryChanges changes;
  return changes;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] {
  Changes().WaitUntilMade();
  operations = 0;
  changed = false;
});

void Change(std::function<void()> change) {
  changed = true;
  Changes().Add(std::move(change));
}

std::string EntryPath() {
  return ToUtf8(CStr(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).Str() +
                L"/autostart/tarvex.desktop");
}

/// One argument of a desktop entry's command, which is unescaped twice: as a value and as a command line.
CStr Quoted(const CStr& argument) {
  CStr quoted = L"\"";
  for (const wchar_t c : argument) {
    if (c == L'\\')
      quoted += L"\\\\\\\\";
    else if (c == L'"' || c == L'`' || c == L'$')
      quoted += CStr(L"\\\\") + c;
    else if (c == L'\n')
      quoted += L"\\n";
    else
      quoted.AppendChars(c, c == L'%' ? 2 : 1);
  }
  return quoted + L'"';
}

/// Replaces the entry as a whole; a failure leaves it as it was.
void Write(const std::string& path, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const std::string work = path + ".new" + std::to_string(getpid());
  const int file = open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  bool written = true;
  for (size_t done = 0; written && done < text.size();) {
    const ssize_t now = write(file, text.data() + done, text.size() - done);
    written = now > 0 || (now < 0 && errno == EINTR);
    if (now > 0) done += static_cast<size_t>(now);
  }
  written = written && fdatasync(file) == 0;
  if (close(file) != 0 || !written || rename(work.c_str(), path.c_str()) != 0) unlink(work.c_str());
}

void WriteEntry() {
  const CStr command = L"env " + Quoted(L"TARVEX_HOME=" + HomeFolder()) + L" " + Quoted(ExecutablePath());
  const CStr entry = L"[Desktop Entry]\nType=Application\nName=Tarvex 5917\nExec=" + command + L"\n";
  Change([path = EntryPath(), text = ToUtf8(entry)] { Write(path, text); });
}

void RemoveEntry() {
  Change([path = EntryPath()] { unlink(path.c_str()); });
}

/// Until a change is asked for, the entry on the disk is all there is.
bool IsEntryAbsent() {
  struct stat status {};
  return !changed && lstat(EntryPath().c_str(), &status) != 0 && errno == ENOENT;
}

}  // namespace

int BeginAutoRestart() {
  if (operations == 0) WriteEntry();
  return ++operations;
}

void EndAutoRestart() {
  if (operations <= 0) return;
  if (--operations == 0) RemoveEntry();
}

void InterruptAutoRestart() {
  if (operations > 0) --operations;
}

bool IsAutoRestartActive() { return operations > 0; }

void ForgetEarlierAutoRestart() {
  // Nearly every start finds no entry, and then needs no thread to remove it.
  if (operations == 0 && !IsEntryAbsent()) RemoveEntry();
}

void WaitForAutoRestartEntry() { Changes().WaitUntilMade(); }
