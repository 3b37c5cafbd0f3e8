#include "gasads_reports/isotherm/single_point_summary.h"

#include "platform/process_state.h"

namespace {

SinglePointSummaryFinder& Finder() {
  static SinglePointSummaryFinder finder;
  return finder;
}

}  // namespace

void SetSinglePointSummaryFinder(SinglePointSummaryFinder finder) {
  static const bool registered = [] {
    RegisterStateReset([] { Finder() = nullptr; });
    return true;
  }();
  (void)registered;
  Finder() = std::move(finder);
}

CSinglePointSummary* FindSinglePointSummary(const CReportListBase& reports) {
  return Finder() ? Finder()(reports) : nullptr;
}

bool IsSinglePointSummaryRegistered() { return static_cast<bool>(Finder()); }
