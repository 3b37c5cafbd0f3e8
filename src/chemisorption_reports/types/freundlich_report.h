#pragma once

#include "chemisorption_reports/types/fit_report_type.h"

/// The Freundlich isotherm through the first analysis.
class CLigarFreundlichReportType final : public CFitReportType {
 public:
  CLigarFreundlichReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarFreundlichReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::Freundlich; }

  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;
};
