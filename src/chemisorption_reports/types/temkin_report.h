#pragma once

#include "chemisorption_reports/types/fit_report_type.h"

/// The Temkin isotherm through the first analysis.
class CLigarTemkinReportType final : public CFitReportType {
 public:
  CLigarTemkinReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarTemkinReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Temkin; }

  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;
};
