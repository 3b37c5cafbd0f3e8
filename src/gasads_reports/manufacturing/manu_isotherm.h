#pragma once

#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/manufacturing/manu_isotherm_report.h"

/// The manufacturing isotherm as the catalogue offers it, with the form of its sections and calibration volume.
class CManuIsotherm final : public TFormReportType<CManuIsotherm, CManuIsothermReport, 11063> {
 public:
  /// The calibration volume that the form accepts, cm³.
  static constexpr double kLeastVolume = 10;
  static constexpr double kMostVolume = 2000;

  using TFormReportType::TFormReportType;

  bool Edit(CContainer* window) override;
};
