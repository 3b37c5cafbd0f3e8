#pragma once

#include "chemisorption_reports/types/plotted_report_type.h"

/// The plot of the measured isotherms alone, for testing an analyzer. It is offered in service mode only.
class CLigarManuIsotherm final : public CPlottedReportType {
 public:
  CLigarManuIsotherm(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarManuIsotherm(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override;
  CStr GetDisplayName() const override;
  int GetEditorTemplateId() const override { return report_form::ManufacturingIsotherm; }

  CStr GetTableTitle() const override { return {}; }
  std::vector<SPlotLayout> DescribePlots() const override;
  SSampleResults Evaluate(const CAD& data) const override;
};
