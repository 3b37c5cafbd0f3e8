#pragma once

#include <vector>

#include "foundation/str.h"

class CFileSpec;
class CReportModel;

/// While one lives, a report that cannot be saved is not told of at once: the reason is kept, so that whoever makes a
/// batch of reports tells of every failure in one message.
class CHeldReportFailures final {
 public:
  CHeldReportFailures();
  ~CHeldReportFailures();
  CHeldReportFailures(const CHeldReportFailures&) = delete;
  CHeldReportFailures& operator=(const CHeldReportFailures&) = delete;

  /// One line for each report that was not saved since the last call, with its file and the reason.
  std::vector<CStr> Take() {
    diskFull_ = false;
    return std::exchange(failures_, {});
  }
  /// Whether one of the failures since the last `Take` was a full disk.
  bool HasFullDisk() const { return diskFull_; }
  /// Where `SaveReport` keeps its failures now; null when it tells them.
  static CHeldReportFailures* Active() { return active_; }
  /// `error` is the C library's number of the failure.
  void Add(const CStr& failure, int error);

 private:
  std::vector<CStr> failures_;
  bool diskFull_ = false;
  CHeldReportFailures* outer_;
  static inline CHeldReportFailures* active_ = nullptr;
};

/// Whether the extension is one that SaveReport writes: REP, RPT, PDF, XLS, TXT or ECD, in any case.
bool IsReportFileName(const CFileSpec& file);

/// Writes the kind of file that the extension names, and a report file for any other. On failure the operator has been
/// told, or the failure is held, and a file that had the name is as it was.
[[nodiscard]] bool SaveReport(const CReportModel& model, const CFileSpec& file);
