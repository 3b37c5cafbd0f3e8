#pragma once

#include "report_model/ptr_table.h"
#include "report_model/report_type_base.h"

/// Report types in a fixed order: a product's catalogue, or the copies of it that a sample's report options own.
class CReportListBase : public PtrTable<CReportTypeBase> {
 public:
  static constexpr int kNotFound = -1;

  /// Empty, and not owning.
  CReportListBase() = default;
  CReportListBase(const CReportListBase& source, CCoordSubset* parent) { source.CloneTo(*this, parent); }

  /// Null outside the list.
  virtual CReportTypeBase* GetReportType(int position) const { return GetAt(position); }
  /// The position of the first report type with that id, or `kNotFound`.
  int FindReportTypeIndex(ReportId id) const;
  /// Both answer null when the list has no such report type.
  CReportTypeBase* FindById(ReportId id) const { return GetAt(FindReportTypeIndex(id)); }
  virtual CReportTypeBase* FindReportType(ReportId id) const { return GetReportType(FindReportTypeIndex(id)); }

  /// Replaces the contents by new report types of the source's classes, children of `parent`.
  void FillFrom(const CReportListBase& source, CCoordSubset* parent);
  /// Appends such new report types to `target`, which owns them.
  CReportListBase& CloneTo(CReportListBase& target, CCoordSubset* parent) const;
  virtual std::unique_ptr<CReportListBase> NewClone(CCoordSubset* parent) const;
  /// Appends these very report types to `target`, which only borrows them.
  CReportListBase& CopyTo(CReportListBase& target) const;
  std::unique_ptr<CReportListBase> NewCopy() const;

  /// Starts a run: every report type forgets the errors of the last one.
  void ResetErrors() const;
};
