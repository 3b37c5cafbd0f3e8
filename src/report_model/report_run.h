#pragma once

/// The prepared data of one report run of a sample: the data of the sample and its overlays. Each kind of sample's
/// report generator is one; the interactive editors of the report types share it while they are open, and find their
/// own kind in it.
class CReportRun {
 public:
  CReportRun() = default;
  CReportRun(const CReportRun&) = delete;
  CReportRun& operator=(const CReportRun&) = delete;
  virtual ~CReportRun() = default;
};
