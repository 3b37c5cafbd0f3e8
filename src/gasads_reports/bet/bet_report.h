#pragma once

#include <array>

#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/method_report_type.h"
#include "gasads_sample/conditions/pressure_table.h"
#include "numerics/bet_fit.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;

namespace subset_type {
inline constexpr SubsetType GasBetReport = 311;
}  // namespace subset_type

/// The BET surface area of each data set, fitted between the BET limits to the measured points or to points
/// interpolated at the pressures of a table, with a page of results, the BET plot and the isotherm with the model.
class CBETReportType : public TReportTypeOf<CBETReportType, CMethodReportType> {
 public:
  static constexpr int kEditorForm = 11003;
  static constexpr int kInteractiveForm = 12152;
  /// The flags of a point handed to the fit, beyond those of `CBETFit`.
  static constexpr std::uint16_t kPointPresent = 1;
  static constexpr std::uint16_t kPointInterpolated = 8;

  CBETReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CBETReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SMethodReportRow& Row();

  // Pages.

  /// Past the last page, the report's name.
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  void NoteOldSelection(bool selected) override;

  // Calculation.

  bool CalculateData(const GADList& dataSets, int count) override;
  /// Calculates, and gives the BET surface area of data set `index` in m²/g; 0 when it has none. Other report types
  /// ask for it, so it records no error: the BET pages list their failures themselves.
  double GetSurfaceArea(const GADList& dataSets, int index);
  /// Fills the fit of one data set with the limits and range of the data set's own sample.
  void CalculateDataSet(CBETFit& fit, const GAD& dataSet);
  /// False, with a message, when the interpolation table is in use and the data set does not cover it.
  bool CheckInterpolationRange(const GAD& dataSet);
  void ReportFitError(int detail);
  const CBETFit& GetFit(int index) const { return fits_.at(index); }
  bool IsCalculated() const { return calculated_; }
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  // Builders that the interactive editor shares with the pages.

  /// The results of a fit, with the cross-sectional area that it used.
  static void FillResultsList(CReportOptionsTable& list, const CBETFit& fit, double crossSection);
  /// The fitted points, the points outside the limits and, with `withLine`, the fit line, in the data set's colours.
  /// The plot of (1 - x)·Q takes these curves without the line, which belongs to the BET transform alone.
  CRSGraphCurveData* AddBetPlotCurves(CReportGraphData& graph, CReportModel& model, int index, const CStr& name,
                                      bool withLine = true) const;
  /// Fills the curves of `AddBetPlotCurves` again, after a calculation; with `withLine` also the fit line.
  void FillBetPlotCurves(CRSGraphCurveData& curve, int index, bool withLine) const;
  /// Fills such curves with (1 - x)·Q in place of the transform: the points of the Rouquerol plot.
  void FillRouquerolCurves(CRSGraphCurveData& curve, int index) const;
  /// The measured isotherm and the BET model.
  CRSGraphCurveData* AddIsothermCurves(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const;
  /// Gives the axes of the BET plot the scaling of its options.
  void SetUpBetAxes(CReportGraphData& graph) const;
  /// The same for the plot of (1 - x)·Q, which takes the scaling of the BET plot.
  void SetUpRouquerolAxes(CReportGraphData& graph) const;
  /// The name of data set `index` on the plots, and its legend entry for an overlay.
  CStr CurveName(const GADList& dataSets, int index) const;

  // Editing.

  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  /// Whether the run fitted data set `index`: the interactive page draws the overlays that it fitted.
  bool WasCalculated(int index) const { return index >= 0 && index < kDataSetCount && calculatedSets_[index]; }
  /// Whether the BET limits reach beyond the report's pressure range, which keeps the points there out of the fit.
  bool LimitsReachBeyondRange() const;
  /// Whether the last fit of the sample left out points that lie between the BET limits only because the report's
  /// pressure range does not reach them.
  bool LeftOutPointsBeyondRange() const;
  /// Says that points beyond the report's pressure range are not used, with the range; `howToWiden` is the text that
  /// says where the user widens it.
  CStr RangeNote(TextId howToWiden) const;

  bool Edit(CContainer* window) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options.

  bool reportSelected = true;
  bool betPlotSelected = true;
  bool isothermPlotSelected = false;
  bool includeInSummary = true;
  bool betAutoX = true;
  bool betAutoY = true;
  bool betOverlays = false;
  bool isothermOverlays = false;
  bool isothermAutoX = true;
  bool isothermAutoY = true;
  CKQPoint betMinimum{0, 0};
  CKQPoint betMaximum{1, 99.999999};
  CKQPoint isothermMinimum{0, 0};
  CKQPoint isothermMaximum{1, 9999.9999};
  CPressureTable interpolationTable;
  DPressureRel lowerLimit;
  DPressureRel upperLimit;
  bool useInterpolationTable = false;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, BetPlotPage = 1, IsothermPlotPage = 2 };
  SMethodPages ChosenPages() const override;
  /// Only a line when the sample's own fit has fewer than two points.
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;
  /// The older records' shorter layouts, which differ in their offsets.
  void ImportShortRecord(ByteSpan record, int reportAt, int plotAt, int summaryAt, int rangesAt);
  bool Interpolate(CBETFit& fit, const GAD& dataSet, CDoubleArray& x, CDoubleArray& y, CShortArray& flags, double lower,
                   double upper);

  CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                        CReportDataItemBase* previous) const;
  CReportDataItemBase* BuildBetPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                        CReportDataItemBase* previous) const;
  CReportDataItemBase* BuildIsothermPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                             CReportDataItemBase* previous) const;

  std::array<CBETFit, kDataSetCount> fits_;
  std::array<bool, kDataSetCount> calculatedSets_{};
  bool calculated_ = false;
};
