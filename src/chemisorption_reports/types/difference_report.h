#pragma once

#include "chemisorption_reports/types/uptake_report_type.h"

/// The total and the strongly bound uptake: the lines through the first isotherm, and through its difference from the
/// repeat, taken back to zero pressure.
class COrdaneDifferenceReportType final : public CUptakeReportType {
 public:
  COrdaneDifferenceReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COrdaneDifferenceReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Difference; }

  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;

 private:
  SResultSection DescribeUptake(const CStr& title, const CStr& label, const SIsothermFit& fit, const CAD& data) const;
};
