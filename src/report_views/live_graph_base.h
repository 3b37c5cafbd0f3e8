#pragma once

#include <memory>
#include <span>

#include "report_model/report_model.h"
#include "ui_framework/frames/draw_view.h"

class CReportGraphData;
class CReportGraphWin;
class CRSGraphCurveData;

/// The graph of a running analysis: for each port one curve, and a companion curve for its second series. The graph
/// fills the view. Operations on a curve beyond the count do nothing.
class CLiveGraphBase : public CKQDrawView {
 public:
  /// An empty rectangle stands for the whole of the frame. `frame` may be null.
  CLiveGraphBase(CPanelHost* frame, int curveCount, const QRect& rect = {});
  ~CLiveGraphBase() override;

  /// Calls Refresh on every live graph that exists.
  static void RefreshAll();

  /// Also runs when the main frame announces that the graph settings have changed.
  virtual void Refresh() {}
  /// The graph's context menu offers this too.
  virtual void EditOptions() {}
  virtual void LoadSettings() {}
  virtual void SaveSettings() {}
  virtual void Rebuild() {}

  /// Stores the unit's number, then runs LoadSettings and Rebuild.
  void SetUnit(int unit);
  /// "Unit 1"; the number is 0 until SetUnit.
  CStr GetSettingsSection() const;

  /// Creates the curves, still empty and styled by their index; a second call changes nothing.
  void CreateCurves();
  /// Replaces or extends the curve's points. No points leave it as it is.
  void SetCurveData(int index, std::span<const double> x, std::span<const double> y, bool append = false);
  void SetCompanionCurveData(int index, std::span<const double> x, std::span<const double> y, bool append = false);
  /// Curves with a title and with points are listed in the legend.
  void SetCurveTitle(int index, const CStr& title);

  /// These two also give the axis the grid lines of the application's defaults.
  void SetPressureAxisTitle(const CStr& title);
  void SetAmountAxisTitle(const CStr& title);
  void SetPressureAxisLinear(bool linear);
  /// Whether the graph has an edge and offers its context menu.
  void SetGraphItemFlag(bool on);

  /// Draws the graph anew. Styles that the user has given the curves stay.
  void Redraw();

  CReportGraphData& GetGraph() const { return *graph_; }
  CReportGraphWin& GetGraphWin() const { return *window_; }

 private:
  class OptionsMenu;

  void SetPoints(CRSGraphCurveData* curve, std::span<const double> x, std::span<const double> y, bool append);

  CReportModel model_;
  CReportGraphData* graph_;
  CReportGraphWin* window_;
  std::unique_ptr<OptionsMenu> optionsMenu_;
  int curveCount_;
  int unit_ = 0;
};
