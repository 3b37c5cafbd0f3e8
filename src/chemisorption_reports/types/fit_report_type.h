#pragma once

#include "chemisorption_reports/sample_isotherm.h"
#include "chemisorption_reports/types/plotted_report_type.h"
#include "numerics/isotherm_fits.h"

/// A report type that fits the points of a pressure range. It adds the range editor to its sample's window.
class CFitReportType : public CPlottedReportType {
 public:
  using CPlottedReportType::CPlottedReportType;

  CStr GetTableTitle() const override;

  int GetEntryCount() const override { return 1; }
  bool RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run, CCoordSubset& sample,
                int index) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// What keeps a model's line from being fitted: too few points, a pressure not above 0, or no line through them.
  static CStr DescribeFailure(EFitStatus status);

 protected:
  /// One model, as the shared parts of its report need it.
  struct SModel {
    const SIsothermFit& fit;
    std::function<CKQPoint(const CKQPoint&)> transform;
    std::function<double(double pressure)> quantityAt;
  };

  /// Every sample, an overlay too, is fitted over its own range and without its own excluded points.
  SampleIsotherm GetIsotherm(const CAD& data, EIsotherm kind) const;
  /// The section that opens the results, with the range.
  SResultSection BeginResults() const;
  /// The plot of the transformed points with their line, and that of the isotherm with the fitted one.
  std::vector<SPlotLayout> DescribeModelPlots(const SPlotAxis& x, const SPlotAxis& y) const;
  /// Completes the results of a model with the statistics of its line, its table and those two plots.
  SSampleResults FinishModel(SResultSection section, const SampleIsotherm& isotherm, const SModel& model) const;
  void ListOwnOptions(CReportOptionsTable& list) const override;

  /// Nothing when the fit has too few points to estimate errors.
  static std::optional<double> ErrorOf(const SIsothermFit& fit, double error);
};
