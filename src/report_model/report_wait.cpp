#include "report_model/report_wait.h"

#include <utility>
#include <vector>

#include "platform/posted_calls.h"

namespace {

int waits = 0;
std::vector<std::function<void()>> heldBack;
PostedCalls posted;

}  // namespace

ReportWait::ReportWait() { ++waits; }

ReportWait::~ReportWait() {
  if (--waits > 0) return;
  // The report that waited may wait again before it is done; then these are held back again.
  for (auto& report : std::exchange(heldBack, {})) posted.Post([report] { RunWhenNoReportWaits(report); });
}

bool ReportWait::IsActive() { return waits > 0; }

void RunWhenNoReportWaits(std::function<void()> report) {
  if (ReportWait::IsActive())
    heldBack.push_back(std::move(report));
  else
    report();
}
