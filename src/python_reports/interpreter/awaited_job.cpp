#include "python_reports/interpreter/awaited_job.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "foundation/events/time_one_shot.h"
#include "foundation/profile.h"
#include "platform/process_state.h"
#include "python_reports/interpreter/py_object.h"
#include "python_reports/interpreter/python_library.h"
#include "report_model/report_wait.h"
#include "texts/python_reports.h"

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kMostSeconds = 24 * 60 * 60;
/// A script inside one long call of compiled code sees the interruption only when that returns.
constexpr std::chrono::milliseconds kGrace(5000);
/// How often an interruption is sent again until the script ends.
constexpr std::chrono::milliseconds kRepeat(50);

class PackageCheck final : public CAwaitedJob {
 public:
  explicit PackageCheck(std::vector<std::string> names) : names_(std::move(names)) {}

 private:
  bool Run() override {
    return std::ranges::all_of(names_, [](const std::string& name) {
      return NPython::CPyObject(PyImport_ImportModule(name.c_str()), false).IsValid();
    });
  }

  // Cancelling it would leave the reports to say that the packages are missing; it takes a few seconds at most.
  CStr GetWaitText() const override { return {}; }

  const std::vector<std::string> names_;
};

JobWaitMaker& WaitMaker() {
  static JobWaitMaker maker;
  return maker;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { WaitMaker() = nullptr; });

}  // namespace

void SetJobWaitMaker(JobWaitMaker maker) { WaitMaker() = std::move(maker); }

CAwaitedJob::CAwaitedJob() : uiThread_(QAbstractEventDispatcher::instance()) {}

CStr CAwaitedJob::GetWaitText() const { return text::ScriptRunningWait; }

CAwaitedJob::EOutcome CAwaitedJob::WaitForCompletion() {
  const ReportWait otherReportsWait;
  bool pastTheLimit = false;
  CTimeOneShot limit([&] { pastTheLimit = true; });
  limit.Start(GetScriptTimeLimit() * 1000);
  std::unique_ptr<CJobWait> wait;
  CTimeOneShot showWait([&] {
    if (const JobWaitMaker& make = WaitMaker(); make && !GetWaitText().IsEmpty()) {
      wait = make(GetWaitText(), [this] {
        cancelled_ = true;
        uiThread_->wakeUp();
      });
    }
  });
  showWait.Start(kShowWaitAfterMs);
  while (!completed_ && !pastTheLimit && !cancelled_) WaitForEvents(wait != nullptr);
  if (!completed_) InterruptUntilGivenUp();
  wait.reset();

  // The worker notifies under the queue's lock: once that is ours, it has let go of the UI thread.
  CPyManager::Instance().Cancel(shared_from_this());
  return outcome_;
}

void CAwaitedJob::InterruptUntilGivenUp() {
  // The one wait on the steady clock rather than the program's: once the limit has passed, it ends whatever else
  // happens, also where nobody advances that clock.
  const auto giveUp = std::chrono::steady_clock::now() + kGrace;
  const auto interrupt = [this] { CPyManager::Instance().Interrupt(shared_from_this()); };
  QTimer again;
  QObject::connect(&again, &QTimer::timeout, interrupt);
  again.start(kRepeat);
  interrupt();
  while (!completed_ && std::chrono::steady_clock::now() < giveUp) WaitForEvents();
}

void CAwaitedJob::WaitForEvents(bool withInput) {
  // The view of the wait keeps the operator's input from every other window.
  uiThread_->processEvents(withInput ? QEventLoop::WaitForMoreEvents
                                     : QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void CAwaitedJob::Complete(EOutcome outcome) {
  outcome_ = outcome;
  completed_ = true;
  uiThread_->wakeUp();
}

int GetScriptTimeLimit() {
  const int seconds = ReadProfileValueAt(GetSettingsFile(), EProfileSection::Public, L"ScriptTimeLimit");
  return seconds > 0 ? std::min(seconds, kMostSeconds) : kDefaultSeconds;
}

std::vector<std::string>& RequiredPythonPackages() {
  static std::vector<std::string> names{"numpy", "scipy"};
  return names;
}

bool CheckPythonPackages() {
  // Once found, a module stays; one that is missing may be installed while the program runs.
  static std::vector<std::string> found;
  const std::vector<std::string>& names = RequiredPythonPackages();
  if (!found.empty() && found == names) return true;
  const auto check = std::make_shared<PackageCheck>(names);
  CPyManager::Instance().Post(check);
  if (check->WaitForCompletion() != CAwaitedJob::EOutcome::Succeeded) return false;
  found = names;
  return true;
}
