#pragma once

#include "chemisorption_reports/q41d_edit_report_type.h"
#include "gasads_reports/manufacturing/manu_isotherm_report.h"

/// The manufacturing isotherm as the catalogue offers it, with the form of its sections and calibration volume.
class CManuIsotherm final : public CManuIsothermReport, public CQ41DEditReportType {
 public:
  static constexpr int kEditorForm = 11063;
  /// The calibration volume that the form accepts, cm³.
  static constexpr double kLeastVolume = 10;
  static constexpr double kMostVolume = 2000;

  using CManuIsothermReport::CManuIsothermReport;

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<CManuIsotherm>(parent);
  }

  CEditReportType* GetEditInterface() override { return this; }
  int GetEditorTemplateId() const override { return kEditorForm; }
  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
};
