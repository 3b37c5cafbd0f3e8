#include <QLoggingCategory>
#include <fstream>

#include "support/analysis_journey.h"
#include "support/figure.h"

namespace {

constexpr int kSettlingRuns = 20;
constexpr int kRuns = 200;

double ResidentPages() {
  double size = 0;
  double resident = 0;
  if (!(std::ifstream("/proc/self/statm") >> size >> resident)) qFatal("The memory in use cannot be read");
  return resident;
}

/// An operator who analyses six new samples again and again, under the same six names.
class Soak final : public AnalysisJourney {
 public:
  double MeasureGrowth() {
    Start();
    Menu({"Unit 1", "Sample Analysis"});
    double settled = 0;
    for (int run = 1; run <= kRuns; ++run) {
      Analyse();
      if (run == kSettlingRuns) settled = ResidentPages();
    }
    const double growth = ResidentPages() / settled;
    Stop();
    return growth;
  }

 private:
  void TestBody() override {}

  void Analyse() {
    const std::array<CStr, kAnalyzerPorts> names{L"a", L"b", L"c", L"d", L"e", L"f"};
    for (int port = 0; port < std::ssize(names); ++port) Assign(port, names[port]);
    StartRun();
    if (!RunToEnd()) qFatal("The analysis did not end");
    Window().Press("Next >");
    for (const CStr& name : names) {
      if (CountPoints(name) != 2 * kTargets) qFatal("A sample is incomplete");
      SampleFile(name).Delete();
    }
  }
};

}  // namespace

BENCH_FIGURE(soak_memory) {
  QLoggingCategory::setFilterRules("default.warning=false");  // The offscreen platform complains about every dialog.
  return Soak().MeasureGrowth();
}
