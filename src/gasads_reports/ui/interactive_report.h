#pragma once

#include <memory>

#include "chemisorption_reports/ui/interactive.h"
#include "report_model/report_ids.h"

class CPressureRange;
class CReportOptionsBase;
class CReportType;
class GADList;

/// What every interactive editor of a gas-adsorption report shares: the sample's isotherm in the bottom right pane, on
/// which the user drags the report's pressure range and clicks points out. Both go at once into the report type and,
/// through the first data set, into the sample's measured points; then the report is calculated again and the editor
/// is marked modified, whether the range changed or not. The graph's context menu selects the report for output,
/// shows or chooses the overlay samples and, for pore-size reports, pastes and shows imported pore data. A restricted
/// user has none of this: the graphs are locked (`CInteractive::IsLocked`).
///
/// An editor derives from its form (a `CKQIEditor` whose template holds `Host{CInteractive::kPanesControl}`) and then
/// from this class. Its constructor adds its own panes and ends with `RefreshGraph`, which lays the panes out; one
/// that places windows of its own calls `LayoutWindows` again afterwards. `FillGraph` and `UpdateGraph` leave
/// `kRangePane` alone.
class CInteractiveReport : public CInteractive {
 public:
  enum Command {
    ShowOverlays = 34025,
    SelectForOutput = 34026,
    ChooseOverlays = 34027,
    PastePoreData = 34028,
    ShowPoreData = 34029,
  };
  static constexpr int kRangePane = BottomRight;

  /// Puts `type` into interactive mode until the report dies. `isotherm` is the sample's isotherm report type, which
  /// draws the isotherms (`CReportType::BuildInteractiveGraph`); `dataSets` are those of a run without a model, the
  /// sample's first. The two types and the form must outlive the report. With a single data set the type's overlays
  /// are switched off, and its imported pore data unless it is a pore-size report whose options hold some.
  CInteractiveReport(CKQBaseView& form, CReportType& type, CReportType& isotherm, std::shared_ptr<GADList> dataSets);
  ~CInteractiveReport() override;

  /// Draws the isotherm with the type's range and exclusions, applies them, which calculates the report, and lays the
  /// panes out. With `autoApply` every move of a dragged end is applied; without, only the drop. Call it once.
  void RefreshGraph(bool autoApply);

  /// Null before `RefreshGraph`.
  CReportGraphRangeWin* GetRangeWindow() const;
  CReportType& GetReportType() const { return type_; }
  const GADList& GetDataSets() const { return *dataSets_; }
  /// The options of the sample that owns the report type, or null.
  CReportOptionsBase* GetReportOptions() const;

  /// The BJH and Dollimore-Heal desorption reports work on the desorption branch, the others on the adsorption one.
  bool IsDesorption() const { return desorption_; }
  /// The Langmuir report's ends are absolute pressures, which the window shows in the user's unit.
  bool IsAbsolute() const { return absolute_; }
  /// The reports that may show imported pore data.
  static bool IsPoreSizeReport(ReportId id);
  bool IsPoreSizeReport() const;

  void OnRangeSelection(int pane, bool force, double from, double to, const ExcludedPoints& excluded) override;
  int AddContextMenuItems(QMenu& menu) override;
  bool OnContextMenuCommand(int command) override;

 protected:
  bool ShowsWholeSample() const override;
  /// The user has picked a range, as the window shows it, or other points. The base stores them with the type's own
  /// range.
  virtual void ApplyRange(double from, double to, const ExcludedPoints& excluded);
  /// Stores the ends, converted from the window's unit, in `range` and the exclusions in the first data set and the
  /// sample; recalculates and marks the form modified.
  void StoreRange(CPressureRange& range, double from, double to, const ExcludedPoints& excluded);
  /// Calculates the report again and shows its results. The base has the type calculate, after `ResetErrors`, and ends
  /// with `Refresh`.
  virtual void Recalculate();

  /// Rebuilds the document window's views, once the running handler has returned: this editor goes with them.
  void Regenerate();

 private:
  void DrawIsotherm();
  void MarkRange(double from, double to, const ExcludedPoints& excluded);

  CReportType& type_;
  CReportType& isotherm_;
  std::shared_ptr<GADList> dataSets_;
  bool autoApply_ = true;
  bool desorption_;
  bool absolute_;
};
