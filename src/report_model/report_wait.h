#pragma once

#include <functional>

/// While one of these lives, a report is waiting for something with the event loop still running, and no second report
/// may start. The user cannot start one, because input is held back; timers and the instrument still could.
class ReportWait {
 public:
  ReportWait();
  ReportWait(const ReportWait&) = delete;
  ReportWait& operator=(const ReportWait&) = delete;
  ~ReportWait();

  static bool IsActive();
};

/// Calls `report` at once, or from the event loop when the wait is over. It must own, or look up, all that it needs.
void RunWhenNoReportWaits(std::function<void()> report);
