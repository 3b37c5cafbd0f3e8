#pragma once

#include <array>
#include <optional>

#include "foundation/records/point.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/method_report_type.h"
#include "numerics/comparison_plots.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;
class GAD;

namespace subset_type {
inline constexpr SubsetType GasAlphaSReport = 326;
}  // namespace subset_type

/// The alpha-S method: each adsorption point's alpha-S is read off a reference curve of (relative pressure, alpha-S),
/// and a straight line through (alpha-S, quantity) over an interval of alpha-S gives the surface area, from the
/// reference material's area, and the micropore volume, from the intercept. Pages of results and a plot, and an
/// interactive page that is the option form beside the plot, on which the user drags the interval. The area is the
/// reference's area times the slope over the reference's own quantity at relative pressure 0.4, which a curve of
/// alpha-S values does not hold, so that it comes with the curve; without it there is no area.
class CAlphaSReportType : public TReportTypeOf<CAlphaSReportType, CMethodReportType> {
 public:
  static constexpr int kEditorForm = 11152;
  static constexpr int kInteractiveForm = 12163;
  /// The curve that a new report type holds, which covers no isotherm: one point.
  static constexpr double kFirstPressure = 1e-9;
  static constexpr double kFirstValue = 0.0001;

  CAlphaSReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CAlphaSReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SMethodReportRow& Row();

  // Pages.

  /// The alpha-S method has no validation checks.
  bool SupportsValidation() const override { return false; }
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  // Calculation.

  /// Calculates every data set, each with its own sample's reference curve and interval, and last the first again,
  /// so that the results afterwards are the sample's own. False when the first fails.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// Calculates one data set into the results; true when it has a fit. Fewer than two points in the interval are
  /// listed as an error.
  bool CalculateDataSet(const GAD& dataSet);
  /// The surface area of the data set calculated last, in m²/g; none while the reference's quantity at relative
  /// pressure 0.4 is not known.
  std::optional<double> GetSurfaceArea() const;
  const SLinearFit& GetFit() const { return plot_.fit; }
  double GetReferenceArea() const { return referenceArea.GetValue(); }
  /// In cm³/g STP of the reference material; 0 when not known.
  double GetReferenceQuantity() const { return referenceQuantity.GetValue(); }
  /// The micropore volume of the data set calculated last, in cm³/g of liquid.
  double GetMicroporeVolume() const { return plot_.fit.intercept * densityFactor_; }
  /// Of the data set calculated last: (relative pressure, quantity) and, for each point, its alpha-S.
  const PointTable& GetPoints() const { return points_; }
  const SAlphaSPlot& GetPlot() const { return plot_; }
  void SetFitRange(double lower, double upper);

  // Builders that the interactive page shares with the pages.

  /// The results of the data set calculated last.
  void FillResultsList(CReportOptionsTable& list) const;
  /// Title and axes of the alpha-S plot.
  void SetUpAxes(CReportGraphData& graph) const;
  /// The axes' ranges from the plot options, on a graph of `SetUpAxes`.
  void ApplyAxisRanges(CReportGraphData& graph) const;
  /// The points in the interval with the fitted line, and the other points that have an alpha-S as a sub-curve.
  CRSGraphCurveData* AddAlphaSCurves(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const;
  /// Puts the data set calculated last into curves of `AddAlphaSCurves` for data set `index`. Without a valid fit
  /// there is no line, and on a page the points of the interval are left out and the curve holds the others, greyed;
  /// the `interactive` page still shows the points of the interval.
  void FillAlphaSCurves(CRSGraphCurveData& curve, int index, bool interactive = false) const;
  CStr CurveName(const GADList& dataSets, int index) const;

  // Editing.

  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  bool Edit(CContainer* window) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options.

  /// (relative pressure, alpha-S), in the order in which they were entered or read.
  PointTable referenceCurve;
  DAlphaS lowerLimit;
  DAlphaS upperLimit;
  bool tableSelected = true;
  bool plotSelected = true;
  /// x is alpha-S, y the quantity adsorbed in cm³/g STP.
  CPlotData plot;
  /// The file that the reference curve came from, shortened for display.
  CStr referenceName;
  /// Of the reference material, m²/g.
  DSurfaceArea0 referenceArea;
  /// What the reference material adsorbs at relative pressure 0.4, in cm³/g STP: the quantity by which its alpha-S
  /// values were divided. 0 when not known, as in every record before version 5.
  DVolumeAds referenceQuantity;

 private:
  enum EPage { ErrorPage = -1, TablePage = 0, PlotPage = 1 };
  SMethodPages ChosenPages() const override;
  /// Calculates the sample's own data set again first, quietly.
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;
  /// Calculates data set 0 again without listing its errors.
  void RecalculateFirst(const GADList& dataSets);
  /// Every old layout gives the defaults.
  void TakeLegacyDefaults() override { SetDefaults(); }

  CReportDataItemBase* BuildTablePage(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous);

  PointTable points_;
  SAlphaSPlot plot_;
  double densityFactor_ = 0;
};
