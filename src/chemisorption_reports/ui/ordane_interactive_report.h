#pragma once

#include "chemisorption_method/collected/ui/collected_data_follower.h"
#include "chemisorption_reports/ordane_pressure_range.h"
#include "chemisorption_reports/ui/interactive.h"

class COrdaneReportGen;
class COrdaneReportType;
class CReportTypeBase;

/// An interactive report with the sample's isotherms in its bottom right pane. There the user drags the report's range
/// and clicks points out, and both go into the sample at once. It follows a running analysis.
///
/// An editor derives from `CKQIEditor` and then from this class. Its constructor adds its own panes and calls
/// `ShowRange`, `LayoutWindows` and `InitView`. `FillGraph` and `UpdateGraph` must leave `kRangePane` alone.
class COrdaneInteractiveReport : public CInteractive {
 public:
  enum Command { ShowOverlays = 34025, HideOverlays = 34027 };
  static constexpr int kRangePane = BottomRight;

  /// Puts `type` into interactive mode until the report dies. `isotherm` is the sample's isotherm report type, which
  /// says what isotherms are drawn.
  COrdaneInteractiveReport(CKQBaseView& form, COrdaneReportType& type, CReportTypeBase& isotherm,
                           std::shared_ptr<COrdaneReportGen> generator);
  ~COrdaneInteractiveReport() override;

  /// Draws the isotherms with the type's pressure range. With `followDrag` the results follow while an end is still
  /// being dragged.
  void ShowRange(bool followDrag = false);
  /// Null before `ShowRange`.
  CReportGraphRangeWin* GetRangeWindow() const;

  void OnRangeSelection(int pane, bool force, double from, double to, const ExcludedPoints& excluded) override;
  int AddContextMenuItems(QMenu& menu) override;
  bool OnContextMenuCommand(int command) override;

 protected:
  bool ShowsWholeSample() const override;
  /// Calculates from `GetGenerator`, after `ResetErrors`, and ends with `Refresh`.
  virtual void Recalculate() = 0;
  /// The user has picked a range, in the internal unit, or other points. The base stores them as the type's own.
  virtual void ApplyRange(double lower, double upper, const ExcludedPoints& excluded);
  /// Stores them, recalculates and marks the form modified.
  void ApplyRangeTo(COrdanePressureRange& range, double lower, double upper, const ExcludedPoints& excluded);

  /// It is replaced when the sample's data changes, so keep no reference to it.
  COrdaneReportGen& GetGenerator() const { return *generator_; }

 private:
  void DrawIsotherms();
  void PlaceRange();
  void ShowNewData();

  COrdaneReportType& type_;
  CReportTypeBase& isotherm_;
  std::shared_ptr<COrdaneReportGen> generator_;
  COrdanePressureRange shownRange_;
  bool followDrag_ = false;
  CollectedDataFollower follower_;
};
