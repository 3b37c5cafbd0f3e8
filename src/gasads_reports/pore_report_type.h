#pragma once

#include <functional>
#include <memory>

#include "chemisorption_reports/q41d_edit_report_type.h"
#include "gasads_reports/data_set_report_type.h"
#include "gasads_reports/report_type_row.h"

/// The base of the pore-size report types: BJH and Dollimore-Heal, Horvath-Kawazoe, MP and Dubinin. Each calculates
/// the sample and every overlay with that data set's own copy of its options, marks the overlays that fail, and heads
/// each data set's errors only once while its list of errors stands. Each is edited in a sub-form or a window of its
/// own, and takes over its options from the older program's records. Its row gives its names, its record's version and
/// its option form.
class CPoreReportType : public TRowReportType<CDataSetReportType>, public CQ41DEditReportType {
 public:
  using TRowReportType::TRowReportType;

  CEditReportType* GetEditInterface() override { return this; }
};

/// A value of a result in its quantity, read by a member or a function of it; 0 of the quantity without a result. The
/// summary report reads each pore-size type's results of the sample so.
template <class Quantity, class Result, class Read>
Quantity ValueOf(const Result* result, Read read) {
  return Quantity(result ? std::invoke(read, *result) : 0);
}

/// What every pore-size type writes alike: its two constructors from its row and its copy for a sample's list.
/// `Base` is `CPoreReportType`, or a base of several types, such as the BJH or the kernel reports', that has its two
/// constructors; `Derived::Row()` gives what that base is made from. The type's own constructors set its defaults and
/// load, once its members exist.
template <class Derived, class Base = CPoreReportType>
class CPoreReportTypeOf : public Base {
 public:
  CPoreReportTypeOf(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : Base(manager, path, mode, Derived::Row()) {}
  explicit CPoreReportTypeOf(CCoordSubset* parent) : Base(parent, Derived::Row()) {}

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<Derived>(parent);
  }
};
