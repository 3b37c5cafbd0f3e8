#pragma once

#include "gasads_reports/report_type.h"
#include "report_model/report_list_base.h"

/// The gas-adsorption report types in catalogue order: the catalogue itself, or the copies of it that a sample's
/// report options own.
class ReportList : public CReportListBase {
 public:
  ReportList() = default;
  /// New report types of the source's classes, children of `parent`, owned by the list.
  ReportList(const CReportListBase& source, CCoordSubset* parent) : CReportListBase(source, parent) {}

  /// Null outside the list, and for a report type that is no gas-adsorption one.
  CReportType* GetItem(int position) const { return dynamic_cast<CReportType*>(GetAt(position)); }
  CReportType* FindGasReportType(ReportId id) const { return GetItem(FindReportTypeIndex(id)); }

  std::unique_ptr<CReportListBase> NewClone(CCoordSubset* parent) const override {
    return std::make_unique<ReportList>(*this, parent);
  }
};
