#pragma once

#include "chemisorption_reports/ordane_report_type.h"

/// Lists everything that the sample file holds: information, method, report options and collected data.
class COrdaneOptionsReport final : public COrdaneReportType {
 public:
  COrdaneOptionsReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COrdaneOptionsReport(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;

  bool HasOptions() const override { return false; }
  bool PrepareReport(COrdaneReportGen&) override { return true; }
  int GetSubReportCount() const override { return 1; }
  CStr GetSubReportTitle(int) const override { return GetTitle(); }
  CReportDataItemBase* BuildSubReport(int index, COrdaneSample& sample, CReportTypeData* page,
                                      COrdaneReportGen& generator, CReportModel& model,
                                      CReportDataItemBase* previous) override;
};
