#pragma once

#include "chemisorption_reports/types/fit_report_type.h"
#include "units/value_types/result_values.h"

/// A fit that gives an uptake, from which the active-metal results follow.
class CUptakeReportType : public CFitReportType {
 public:
  static constexpr double kDefaultGeometryFactor = 6;

  using CFitReportType::CFitReportType;

  void BindOwnOptions(CKQBaseView& form) override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  DCrystalliteGeometryFactor geometryFactor;

 protected:
  /// The straight line through an isotherm's used points. Its intercept and that error are those at `pressure`.
  static SIsothermFit FitLine(const SampleIsotherm& isotherm, double pressure);
  /// The isotherm with such a line, drawn from `pressure` across the used points.
  static SPlotSeries MakeLineSeries(const SampleIsotherm& isotherm, const SIsothermFit& fit, double pressure);
  static void AppendColumns(std::vector<SReportColumn>& table, const SampleIsotherm& isotherm);

  /// `uptake` is in the user's unit. One too small to measure gives no results, for the reason `noUptake`.
  void AddMetalResults(SResultSection& section, const CAD& data, double uptake, TextId noUptake) const;
  /// The same, where such an uptake means that the sample took up nothing that can be measured.
  void AddMetalResults(SResultSection& section, const CAD& data, double uptake) const;
  void ListOwnOptions(CReportOptionsTable& list) const override;
  CReportDataItemBase* AddSampleDetails(const CAD& data, CReportTypeData* page, CReportModel& model,
                                        CReportDataItemBase* previous) const override;
};
