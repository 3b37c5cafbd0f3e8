#pragma once

#include <array>

#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/report_type.h"

/// A report type that calculates the sample's data set and each overlay on its own: it marks the data sets that fail,
/// knows whether an error page comes first, and heads each data set's errors in its list of errors. The method reports
/// and the pore-size reports derive from it.
class CDataSetReportType : public CReportType {
 public:
  /// The sample's data set and up to 25 overlays.
  static constexpr int kDataSetCount = 26;

  using CReportType::CReportType;

  /// Whether the last calculation marked data set `index` as failed.
  bool HasFailed(int index) const override { return index >= 0 && index < kDataSetCount && failed_[index]; }
  bool IsErrorPagePending() const { return errorPage_; }
  /// Also forgets which headings the list holds, so that they are given again with each new list of errors.
  void ResetErrors() override;

 protected:
  /// Begins a calculation: clears the failed marks and the error page, and gives how many data sets to calculate; 0,
  /// with the error reported, when there is none.
  int StartDataSets(int count);
  /// The options' defaults, and then those of the record, if there is one: what each type's constructors do once its
  /// own members exist.
  void SetDefaultsAndLoad() {
    SetDefaults();
    Load();
  }

  std::array<bool, kDataSetCount> failed_{};
  /// Whether the run shows the error page.
  bool errorPage_ = false;
  CDataSetHeadings headings_;
};
