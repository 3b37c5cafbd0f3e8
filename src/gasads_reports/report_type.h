#pragma once

#include <memory>

#include "report_model/pressure_range.h"
#include "report_model/report_type_base.h"

class CContainer;
class CKQBaseView;
class CPressureTableBase;
class CRSGraphCurveData;
class CExportOpts;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportTypeData;
class GADList;

/// Whether a stored 16-bit switch is on.
constexpr bool IsShortMemberSet(std::int16_t member) { return member != 0; }

/// The base of every gas-adsorption report type. A run calls `Calculate` once with its data sets, the sample's first,
/// and then `BuildReport` for each selected output; a type that could not calculate gets one page, from `DoError`.
///
/// Neither the pressure range nor the two display flags are stored here: a type that uses them stores them.
class CReportType : public CReportTypeBase {
 public:
  using CReportTypeBase::CReportTypeBase;

  /// Builds one output onto `page` below `previous`, which may be null, and returns the last item added. The base
  /// builds a page that names the sample's file.
  virtual CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                           const GADList& dataSets, CReportDataItemBase* previous);
  /// Lists the type's settings below `previous`; returns the last item, here `previous`.
  virtual CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                              CReportDataItemBase* previous, bool show);
  /// The listing of the sample's options shows each selected type's settings through `AddOptionsList`.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// How many data sets a calculation reads: all of them when overlays apply, else the sample's only.
  virtual int GetUsableDataSetCount(const GADList& dataSets) const;
  /// Whether the selected outputs show the overlay samples.
  virtual bool WantsOverlays() const { return false; }
  /// The title of one output's page: the report's title, and from the second output on its number.
  virtual CStr GetOutputTitle(int output) const;
  /// Called with true for each type that an old options record had selected.
  virtual void NoteOldSelection(bool /*selected*/) {}
  /// Of the summary report: takes its switches from what the other types noted of an old selection.
  virtual void ApplyLegacySelection() {}

  // Interactive pages: the sample's window offers them in the order of its report list, each named by `GetName`.

  /// How many interactive pages the type offers; none here.
  virtual int GetInteractivePageCount() const { return 0; }
  /// Opens the type's page `page` in `window`, an editor that may keep the data sets, which a run without a model has
  /// prepared. `isotherm` is the sample's isotherm report type. False when no page was opened; always so here.
  virtual bool OpenInteractivePage(CContainer* /*window*/, CReportType& /*isotherm*/,
                                   std::shared_ptr<GADList> /*dataSets*/, int /*page*/) {
    return false;
  }
  /// The same pages as the entries that every report type offers, named by `GetName`; the run must be a gas-adsorption
  /// one, and the isotherm a gas-adsorption report type.
  int GetEntryCount() const override { return GetInteractivePageCount(); }
  CStr GetEntryName(int /*index*/) const override { return GetName(); }
  bool RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run, CCoordSubset& sample,
                int index) override;
  /// Of the isotherm report type: draws the isotherms of the data sets into the graph of an interactive page, after
  /// `Calculate`. Curve 0 is the first data set's branch that the page edits; x is relative pressure, or with
  /// `relative` false absolute pressure in the user's unit. The overlays are drawn only with `overlays`. Nothing here.
  virtual void BuildInteractiveGraph(CReportModel& /*model*/, CReportGraphData& /*graph*/, const GADList& /*dataSets*/,
                                     bool /*adsorption*/, bool /*relative*/, bool /*overlays*/) const {}

  // The pressures dialog.

  /// Lets the user edit `range` and the points that the type excludes, from the sample's measured data; with an
  /// interpolation table also that table and whether it is used. After OK the exclusions go into the sample and the
  /// view is marked modified, and the answer is true; after Cancel everything is as it was. Nothing happens for a view
  /// without a window or a type without a sample.
  bool EditPressures(CKQBaseView& view, CPressureRange& range, CPressureTableBase* interpolation = nullptr,
                     bool* useInterpolation = nullptr);
  /// The same for the type's own range.
  bool EditPressureRange(CKQBaseView& view, CPressureTableBase* interpolation = nullptr,
                         bool* useInterpolation = nullptr) {
    return EditPressures(view, GetPressureRange(), interpolation, useInterpolation);
  }

  // Validation.

  /// Adds the type's validation table below `previous`, and returns the last item; here `previous`.
  virtual CReportDataItemBase* AddValidationDetails(CReportTypeData* /*page*/, CReportModel& /*model*/, int /*output*/,
                                                    const GADList& /*dataSets*/, CReportDataItemBase* previous) {
    return previous;
  }
  virtual bool SupportsValidation() const { return false; }
  /// Calculates, and tells whether one of the type's validation checks fails.
  virtual bool FailsValidation(const GADList& /*dataSets*/) { return false; }
  /// Of the validation report: whether it checks the report type at `index` (its id - 100).
  virtual bool IsReportChecked(int /*index*/) const { return false; }

  /// Calculates from the first `count` data sets; false when it could not.
  virtual bool CalculateData(const GADList& dataSets, int count) = 0;
  bool Calculate(const GADList& dataSets) { return Calculate(dataSets, GetUsableDataSetCount(dataSets)); }
  bool Calculate(const GADList& dataSets, int count) {
    lastCalculationSucceeded_ = CalculateData(dataSets, count);
    return lastCalculationSucceeded_;
  }

  // The results of one data set.

  /// Whether the last calculation left data set `index` (0 is the sample itself) without results of its own. A type
  /// may go on after its sample failed, and return true, for its overlays or its error page; its own pages then say
  /// why. None here.
  virtual bool HasFailed(int /*index*/) const { return false; }
  /// Whether the last `Calculate` gave data set `index` results of its own: it succeeded and did not mark the data
  /// set failed. Whatever reads a type's results from outside its pages, the summary, its criteria and the scripts,
  /// asks this first, so that a failure is never shown as figures.
  bool HasResultsFor(int index) const { return lastCalculationSucceeded_ && !HasFailed(index); }

  // Display.

  CPressureRange& GetPressureRange() { return range_; }
  const CPressureRange& GetPressureRange() const { return range_; }
  bool GetShowOverlays() const { return IsShortMemberSet(showOverlays_); }
  bool GetShowImportedPoreData() const { return IsShortMemberSet(showImportedPoreData_); }
  virtual void SetShowOverlays(std::int16_t on) { showOverlays_ = on; }
  virtual void SetShowImportedPoreData(std::int16_t on) { showImportedPoreData_ = on; }

  /// Adds a curve over two new columns of the model to `graph`, styled by its index among the curves: in an
  /// interactive editor the used and the excluded points differ. `subCurveMode` 1 adds a sub-curve for the excluded
  /// points; any other nonzero mode a plain sub-curve.
  CRSGraphCurveData* AddPlotCurve(CReportGraphData& graph, CReportModel& model, const CStr& name, int xAxis, int yAxis,
                                  int index, int subCurveMode, bool rangeOverlay, int alternateIndex) const;

  // Pages of failure.

  /// Lists the errors of the run below `previous`, and returns the list.
  CReportDataItemBase* DoError(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous) const;
  /// When the report could not be calculated, a line that says so; returns the last item.
  CReportDataItemBase* AddNotGeneratedNote(const GADList& dataSets, CReportTypeData* page,
                                           CReportDataItemBase* previous);
  /// When the validation report checks this type and one of its checks fails, a line that says so.
  CReportDataItemBase* AddValidationWarning(const GADList& dataSets, CReportTypeData* page,
                                            CReportDataItemBase* previous);
  /// Whether the validation report that the first data set's options select checks this type.
  bool IsValidationEnabled(const GADList& dataSets) const;

 private:
  CPressureRange range_;
  bool lastCalculationSucceeded_ = false;
  std::int16_t showOverlays_ = 1;
  std::int16_t showImportedPoreData_ = 1;
};
