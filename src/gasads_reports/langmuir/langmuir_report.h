#pragma once

#include <array>
#include <vector>

#include "foundation/records/point.h"
#include "gasads_reports/method_report_type.h"
#include "gasads_sample/conditions/pressure_table.h"
#include "numerics/linear_fit.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;
class GAD;

namespace subset_type {
inline constexpr SubsetType GasLangmuirReport = 312;
}  // namespace subset_type

/// The Langmuir surface area of each data set: a straight line through (P, P/Q) of the adsorption points whose
/// absolute pressure lies in the fit range, Qm = 1/slope and b = slope/intercept. Pages of results, the Langmuir plot
/// and the isotherm with the fitted model, and an interactive page on which the user drags the fit range.
class CLangmuirReportType : public TReportTypeOf<CLangmuirReportType, CMethodReportType> {
 public:
  static constexpr int kEditorForm = 11004;
  static constexpr int kInteractiveForm = 12153;
  static constexpr double kLowestCorrelation = 0.9975;

  /// What one data set gives, in internal units: mmHg and cm³/g STP.
  struct SResults {
    SLinearFit fit;
    double surfaceArea = 0;
    double surfaceAreaError = 0;
    double constant = 0;  ///< b, per mmHg.
    double monolayerCapacity = 0;
    double crossSection = 0;  ///< nm².
    PointTable isothermPoints;
    PointTable reportPoints;
    PointTable transformed;               ///< (P, P/Q) of each report point.
    std::vector<double> modelQuantities;  ///< The fitted isotherm at each isotherm point's pressure.
  };

  CLangmuirReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CLangmuirReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SMethodReportRow& Row();

  // Pages.

  /// Each page has a title of its own.
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  // Calculation.

  /// Calculates every data set, and last the first again, so that the results afterwards are the sample's own.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// Calculates one data set into the results, with the fit range of the data set's own sample. False when the data
  /// set does not cover the interpolation table; the results are then 0.
  bool CalculateDataSet(const GAD& dataSet);
  /// Whether the last `CalculateDataSet` gave a fit.
  bool DataSetSucceeded(bool answer) const;
  static double Transform(double pressure, double quantity) { return quantity == 0 ? 0 : pressure / quantity; }
  static double ModelQuantity(double pressure, double monolayer, double constant);
  /// Both in mmHg.
  void SetFitRange(double lower, double upper);
  const SResults& GetResults() const { return results_; }
  double GetLangmuirConstant() const { return results_.constant; }
  double GetCorrelation() const { return results_.fit.correlation; }
  /// In m²/g, of the sample's own data set after a calculation.
  double GetSurfaceArea() const { return results_.surfaceArea; }
  bool IsCalculated() const { return calculated_; }
  /// Whether the last run calculated, so that the surface area is the sample's own.
  bool IsResultValid() const { return calculated_; }
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  // Builders that the interactive page shares with the pages.

  /// The seven results, or the single row that says that the fit range holds too few points.
  void FillResultsList(CReportOptionsTable& list) const;
  /// The points in the fit range, those outside it as a sub-curve, and the fitted line.
  CRSGraphCurveData* AddTransformCurves(CReportGraphData& graph, CReportModel& model, int index,
                                        const CStr& name) const;
  /// Puts the results of the data set calculated last into curves of `AddTransformCurves`.
  void FillTransformCurves(CRSGraphCurveData& curve, const GAD& dataSet, bool failed) const;
  /// The axes of the Langmuir plot. On the `interactive` page the pressure axis follows the isotherm plot's options,
  /// and the P/Q axis those of the Langmuir plot.
  void SetUpLangmuirAxes(CReportGraphData& graph, const CStr& title, bool interactive = false) const;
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

  // Options. Plot ranges are in internal units: mmHg, cm³/g STP and mmHg/(cm³/g STP).

  bool reportSelected = true;
  bool langmuirPlotSelected = true;
  bool isothermPlotSelected = false;
  /// Its axis switches, overlay switch and ranges are kept; the other two switches stay at their defaults.
  CPlotData langmuirPlot;
  CPlotData isothermPlot;
  CPressureTable interpolationTable;
  DPressureReading lowerLimit;
  DPressureReading upperLimit;
  bool useInterpolationTable = false;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, LangmuirPlotPage = 1, IsothermPlotPage = 2 };
  SMethodPages ChosenPages() const override;
  /// Calculates the sample's own data set again, quietly; only a line when it has fewer than two points.
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;
  void ImportShortRecord(ByteSpan record, int reportAt, int plotAt, int rangesAt);
  /// Replaces the report points by the isotherm interpolated at the table's pressures. False when the isotherm does
  /// not cover the table.
  bool Interpolate(const GAD& dataSet);
  void ClearResults();
  /// Adds an error to the list unless errors are not being collected, as while a run is calculated again.
  void Note(const CStr& error);

  CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous, bool isotherm);
  void AddIsothermCurves(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const;

  SResults results_;
  bool calculated_ = false;
};
