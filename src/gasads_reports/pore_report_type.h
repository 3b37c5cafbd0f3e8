#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "chemisorption_reports/q41d_edit_report_type.h"
#include "foundation/records/point.h"
#include "gasads_reports/data_set_report_type.h"
#include "gasads_reports/report_type_row.h"

class GAD;
class CPressureRange;

/// The base of the pore-size report types: BJH and Dollimore-Heal, Horvath-Kawazoe, MP and Dubinin. Each calculates
/// the sample and every overlay with that data set's own copy of its options, marks the overlays that fail, and heads
/// each data set's errors only once while its list of errors stands. Each is edited in a sub-form or a window of its
/// own, and takes over its options from the older program's records. Its row gives its names, its record's version and
/// its option form.
class CPoreReportType : public TRowReportType<CDataSetReportType>, public CQ41DEditReportType {
 public:
  using TRowReportType::TRowReportType;

  CEditReportType* GetEditInterface() override { return this; }
  /// Builds output `output`: the validation report's warning first where the type shows it, then the error page for
  /// the output that is one; without data sets no page, the error reported; else the type's own page.
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;

 protected:
  /// Whether output `output` shows the error page.
  virtual bool IsErrorOutput(int output) const = 0;
  /// The page of output `output`, which is not the error page, over one data set or more.
  virtual CReportDataItemBase* BuildOutputPage(int output, CReportModel& model, CReportTypeData* page,
                                               const GADList& dataSets, CReportDataItemBase* previous) = 0;
  /// Whether the validation report's warning stands above each page.
  virtual bool WarnsAbovePages() const { return false; }

  /// Marks data set `index` as failed and the run as showing the error page, with `reason` in the list of errors
  /// unless it is none. Whether the calculation goes on: not after the sample, for which `sampleReason` follows.
  bool FailDataSet(int index, TextId reason, TextId sampleReason = TextId::None);
  /// The adsorption points of a data set within `range`, by relative and by absolute pressure.
  void ReadAdsorptionPoints(const GAD& dataSet, const CPressureRange& range, std::vector<CKQPoint>& relative,
                            std::vector<CKQPoint>& absolute) const;
};

/// A value of a result in its quantity, read by a member or a function of it; 0 of the quantity without a result. The
/// summary report reads each pore-size type's results of the sample so.
template <class Quantity, class Result, class Read>
Quantity ValueOf(const Result* result, Read read) {
  return Quantity(result ? std::invoke(read, *result) : 0);
}
