#include "support/figure.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "support/environment.h"

namespace {

std::map<std::string, double (*)()>& Figures() {
  static std::map<std::string, double (*)()> figures;
  return figures;
}

class BestTime final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
  }

  double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

bool RegisterFigure(const char* name, double (*measure)()) { return Figures().emplace(name, measure).second; }

double SecondsPerRun(const std::function<void()>& work) {
  const auto series = [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark("work", series)->MinTime(0.2)->Repetitions(3)->UseRealTime();
  BestTime best;
  benchmark::RunSpecifiedBenchmarks(&best);
  benchmark::ClearRegisteredBenchmarks();
  return best.seconds;
}

/// With a figure's name, measures and prints it; without, lists the names.
int main(int argc, char** argv) {
  if (argc < 2) {
    for (const auto& [name, measure] : Figures()) std::printf("%s\n", name.c_str());
    return 0;
  }
  const auto figure = Figures().find(argv[1]);
  if (figure == Figures().end()) return 2;

  test::PrepareProcess();
  const QApplication application(argc, argv);
  const test::Environment environment;
  std::printf("%s %.3g\n", figure->first.c_str(), figure->second());
}
