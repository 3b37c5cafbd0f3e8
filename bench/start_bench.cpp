#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string_view>
#include <thread>

#include "foundation/profile.h"
#include "platform/home_folder.h"
#include "start/start_stages.h"
#include "support/figure.h"

namespace {

using namespace std::chrono_literals;

constexpr char kProduct[] = "tarvex";
constexpr char kEmptyWindow[] = "empty_window";

/// A program of the build, run off screen and in real time until it has reached a stage of its start.
class StartedProgram {
 public:
  StartedProgram(const char* name, const char* stage) : product_(std::string_view(name) == kProduct) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", TARVEX_START_PROBE);
    process_.setProcessEnvironment(environment);

    QElapsedTimer watch;
    watch.start();
    process_.start(QCoreApplication::applicationDirPath() + '/' + name, {});
    if (!Reaches(stage)) {
      process_.kill();
      qFatal("%s did not reach the stage \"%s\"", name, stage);
    }
    startSeconds_ = static_cast<double>(watch.nsecsElapsed()) / 1e9;
  }

  ~StartedProgram() {
    // Asked to end while a unit still starts, the product would ask the operator first; the units start once the
    // window stands.
    if (product_ && said_.contains(start_stage::kWindowShown)) static_cast<void>(Reaches(start_stage::kDegasUnitReady));
    process_.terminate();
    process_.waitForFinished();
  }

  double StartSeconds() const { return startSeconds_; }

  double PeakKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes)) qFatal("The peak memory cannot be read");
    return kilobytes;
  }

  /// Of all its threads.
  double ProcessorSeconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 || clock_gettime(clock, &used) != 0)
      qFatal("The processor time cannot be read");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

 private:
  bool Reaches(const char* stage) {
    constexpr int kPatienceMs = 30'000;
    for (; !said_.contains(stage); said_ += process_.readAll()) {
      if (!process_.waitForReadyRead(kPatienceMs)) return false;
    }
    return true;
  }

  bool product_;
  QProcess process_;
  QByteArray said_;
  double startSeconds_ = 0;
};

/// The product at `stage` over the empty window, each at its best of a few starts. They take turns, so that both meet
/// the same load.
double OverEmptyWindow(const char* stage, double (StartedProgram::*measure)() const) {
  constexpr int kStarts = 5;
  double product = std::numeric_limits<double>::infinity();
  double empty = product;
  for (int start = 0; start < kStarts; ++start) {
    product = std::min(product, (StartedProgram(kProduct, stage).*measure)());
    empty = std::min(empty, (StartedProgram(kEmptyWindow, start_stage::kWindowShown).*measure)());
  }
  return product / empty;
}

}  // namespace

BENCH_FIGURE(start_window) { return OverEmptyWindow(start_stage::kWindowShown, &StartedProgram::StartSeconds); }

BENCH_FIGURE(start_time) { return OverEmptyWindow(start_stage::kUnitReady, &StartedProgram::StartSeconds); }

BENCH_FIGURE(start_memory) { return OverEmptyWindow(start_stage::kUnitReady, &StartedProgram::PeakKilobytes); }

BENCH_FIGURE(idle_cpu) {
  constexpr auto kSettling = 1s;
  constexpr std::chrono::duration<double> kWatched = 5s;
  // The size that the window has on a desk, so that the unit's windows are painted whole.
  if (!PrepareHomeFolder() ||
      !WriteProfileString(GetSettingsFile(), L"private", L"MainWinPos", L"1 0 1 -1 -1 -1 -1 0 0 1440 900"))
    qFatal("The home folder cannot be written");
  qputenv(start_stage::kOpenWindowsVariable, "1");

  const StartedProgram program(kProduct, start_stage::kUnitReady);
  std::this_thread::sleep_for(kSettling);
  const double before = program.ProcessorSeconds();
  std::this_thread::sleep_for(kWatched);
  return 100 * (program.ProcessorSeconds() - before) / kWatched.count();
}
