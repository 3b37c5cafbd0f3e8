#pragma once

#include <array>
#include <vector>

#include "foundation/records/point.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/method_report_type.h"
#include "gasads_reports/thickness/thickness_set.h"
#include "numerics/range_ends.h"
#include "numerics/t_plot.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;
class GAD;

namespace subset_type {
inline constexpr SubsetType GasTPlotReport = 314;
}  // namespace subset_type

/// The t-plot: the quantity adsorbed of each adsorption point against the statistical thickness t that a thickness
/// curve gives at its relative pressure, with a straight line through the points of a thickness range. The slope gives
/// the external surface area, the intercept the micropore volume, and a total surface area (the BET or Langmuir one,
/// or the user's) less the external area the micropore area. Pages of results and points and the t-plot graph, and
/// an interactive page on which the user drags the thickness range.
class CTPlotReportType : public TReportTypeOf<CTPlotReportType, CMethodReportType> {
 public:
  static constexpr int kEditorForm = 11040;
  static constexpr int kInteractiveForm = 12150;
  /// The thickness limits, in Å.
  static constexpr double kLargestThickness = 999;
  static constexpr double kSmallestGap = 0.1;

  /// Where the total surface area comes from; stored as a 16-bit number.
  enum ETotalArea : std::uint16_t { AreaFromBet = 0, AreaFromLangmuir = 1, AreaFromUser = 2 };

  /// What one data set gives, in internal units: cm³/g STP and Å.
  struct SResult {
    /// Set after a calculation that found a line; the other fields are then those of this data set.
    bool valid = false;
    /// Of the sample's own data set only; -1 on the others.
    double totalArea = -1;
    /// (relative pressure, quantity) of the adsorption points in the report's pressure range.
    PointTable points;
    STPlot plot;
    STPlotAreas areas;
    /// The total area less the external one.
    double microporeArea = 0;

    /// Forgets the line and what follows from it; the points, their thicknesses and the total area stay.
    void Clear();
  };

  CTPlotReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CTPlotReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SMethodReportRow& Row();

  // Pages.

  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  void NoteOldSelection(bool selected) override;

  // Calculation.

  /// Calculates every data set with its own sample's thickness curve and range and this report's correction factor.
  /// An unusable total surface area puts an error page first, and the results still come. False when the sample's
  /// own data set fails.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// Calculates one data set into `result`; false, with the error listed and the result cleared, when it gives no
  /// line.
  bool CalculateDataSet(const GAD& dataSet, SResult& result);
  /// From the source chosen: the BET or Langmuir surface area of the sample's data set, or the user's. 0 when the
  /// source cannot give one.
  double GetTotalSurfaceArea(const GADList& dataSets);
  bool IsInThicknessRange(double t) const { return IsWithinRangeEnds(t, lowerThickness, upperThickness); }
  /// Both in Å.
  void SetThicknessRange(double lower, double upper);
  /// The lower and upper thickness limits and the correction factor, as option values 0, 1 and 2; another number
  /// gives the correction factor.
  double& GetOptionValue(int n) { return n == 0 ? lowerThickness : n == 1 ? upperThickness : correctionFactor; }
  double GetLowerThickness() const { return lowerThickness; }
  double GetUpperThickness() const { return upperThickness; }
  /// The plot's lower (0) or upper (1) ends, in Å and cm³/g STP.
  const CKQPoint& GetPlotRangePoint(int n) const { return n == 0 ? plot.lower : plot.upper; }
  /// The plot's flags, 1 or 0: 0 curve and 1 points (which the t-plot does not read), 2 x and 3 y scale by
  /// themselves, 4 overlays are drawn; 0 for another number.
  std::uint16_t GetPlotFlag(int n) const;
  /// The selected curve; a selection that names none gives the Halsey curve.
  const Equation& GetEquation() const;
  CStr GetEquationName() const;
  CStr GetTotalAreaSourceText() const;

  const SResult& GetResult(int index) const { return results_.at(index); }
  /// Of the sample's own data set after a calculation: m²/g, m²/g and cm³/g.
  double GetMicroporeArea() const { return results_[0].microporeArea; }
  double GetExternalSurfaceArea() const { return results_[0].areas.externalArea; }
  double GetMicroporeVolume() const { return results_[0].areas.microporeVolume; }
  /// The external surface area and the micropore volume of a data set that has a line; nothing for another.
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  // Builders that the interactive page shares with the pages.

  /// The eleven results of the sample's data set. `interactive` lists the single row that says that fewer than three
  /// points lie in the range in place of the figures; an unusable total area is named in place of its figure.
  void FillResultsList(CReportOptionsTable& list, double densityFactor, bool interactive) const;
  /// Whether the micropore area has a meaning: a positive micropore volume and an external area below the total.
  bool HasMicroporeArea() const;
  /// The axes of the graph, with their titles and ranges.
  void SetUpAxes(CReportGraphData& graph) const;
  /// The points in the thickness range with the fitted line, and those outside it as a sub-curve.
  CRSGraphCurveData* AddPlotCurves(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const;
  /// Fills those curves from the result of data set `index`, with the thickness range of the data set's own sample.
  void FillPlotCurves(CRSGraphCurveData& curve, const GAD& dataSet, int index) const;
  CStr CurveName(const GADList& dataSets, int index) const;

  // Editing.

  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  bool Edit(CContainer* window) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options. The plot's ranges are in Å and cm³/g STP.

  CThicknessSet thickness;
  CPlotData plot;
  double lowerThickness = 3.5;
  double upperThickness = 5.0;
  /// Divides the external surface area.
  double correctionFactor = 1.0;
  DSurfaceArea userTotalArea;
  std::uint16_t totalAreaSource = AreaFromBet;
  bool tablesSelected = true;
  bool graphSelected = true;

 private:
  enum EPage { ErrorPage = -1, TablesPage = 0, GraphPage = 1 };
  SMethodPages ChosenPages() const override;
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;
  /// After each older record: the curves that it did not know, and the total area from BET.
  void DefaultNewerOptions();
  /// The validation checks of the sample's result, each with its label and whether it failed.
  std::vector<std::pair<TextId, bool>> Checks() const;

  CReportDataItemBase* BuildTablesPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                       CReportDataItemBase* previous) const;
  CReportDataItemBase* BuildGraphPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                      CReportDataItemBase* previous) const;

  std::array<SResult, kDataSetCount> results_;
  bool calculated_ = false;
};
