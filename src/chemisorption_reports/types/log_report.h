#pragma once

#include "chemisorption_reports/ordane_report_type.h"

/// The sample's log.
class COrdaneLogReport final : public COrdaneReportType {
 public:
  COrdaneLogReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COrdaneLogReport(CCoordSubset* parent);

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
  bool UsesPoint(int, int, int, int) const override { return true; }
};
