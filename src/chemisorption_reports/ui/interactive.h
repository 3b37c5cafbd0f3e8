#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "report_model/report_model.h"
#include "report_views/windows/report_graph_range_win.h"

class CKQBaseView;
class CReportGraphData;
class CReportOptionsTable;
class CReportStdTable;
class CReportTypeWin;
class CRSGraphCurveData;
class QGridLayout;

/// What the editors share that show a report's results while the user changes its range: up to four panes, each with a
/// graph, a list of values or a table, and the protocol by which they are filled again.
///
/// The editor's form holds `Host{CInteractive::kPanesControl}`. Its constructor adds the panes, and then calls
/// `LayoutWindows` and `Refresh`.
///
/// For a restricted user the options are locked, and so are the graphs, whatever page they are on: no end of a range,
/// marker or point answers the mouse, and no graph has a menu (`IsLocked`). What the program itself applies, such as
/// the stored range when a page opens, goes on as before.
class CInteractive : public CReportGraphRangeWinNotify, public CContext {
 public:
  enum Pane { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
  static constexpr int kPaneCount = 4;
  static constexpr int kPanesControl = 14900;
  using PaneWindows = std::array<QWidget*, kPaneCount>;

  explicit CInteractive(CKQBaseView& form);
  CInteractive(const CInteractive&) = delete;
  CInteractive& operator=(const CInteractive&) = delete;
  ~CInteractive() override;

  /// A graph with a range to drag, in place of the pane's earlier graph. Without `autoUpdate`, `RangeChanged` waits
  /// until the user lets go.
  void AddGraph(int pane, bool autoUpdate);
  void AddStaticGraph(int pane, bool autoUpdate = true);
  /// A graph with markers that the user drags; they are set on its window (`CReportGraphPointWin`).
  void AddPointGraph(int pane);
  /// Shows the range in the pane's graph, and has its changes reported here.
  void SetGraphRange(int pane, double from, double to);
  void AddValueList(int pane, double labelFraction);
  void AddValueList(int pane, double labelFraction, const CStr& title);
  void AddTable(int pane);
  /// Arranges the panes, which follow the form's size from then on. `others` stand in the panes that have nothing of
  /// their own; a pane that stays empty leaves its room to the one above or below it.
  void LayoutWindows(const PaneWindows& others = {});

  /// Fills the value list, the table and the graphs again.
  virtual void Refresh();

  /// Whether the user may change nothing on the graphs: set once, when the page opens, for a restricted user.
  bool IsLocked() const { return locked_; }

  /// Gives the curve the mask by which it is drawn: 1 for each point from `from` to `to` that is not excluded. False
  /// for a curve without points.
  bool BuildRangeMask(CRSGraphCurveData& curve, double from, double to, const ExcludedPoints& excluded);

  /// Both are null for a pane without a graph.
  CReportGraphData* GetGraph(int pane) const { return graphs_.at(pane).item.get(); }
  CReportGraphWin* GetGraphWindow(int pane) const { return graphs_.at(pane).window; }
  /// Holds the pages of the value list and the table.
  CReportModel& GetReportModel() { return model_; }

  void OnRangeChanged(int pane, bool force, double from, double to) override;
  int AddContextMenuItems(QMenu& /*menu*/) override { return 0; }
  bool OnContextMenuCommand(int /*command*/) override { return true; }

 protected:
  virtual void RangeChanged(int /*pane*/, double /*from*/, double /*to*/) {}
  /// Sets up a new graph.
  virtual void FillGraph(int /*pane*/, CReportModel& /*model*/, CReportGraphData& /*graph*/) {}
  /// These three bring the content up to date; the two tables have just been emptied.
  virtual void UpdateGraph(int /*pane*/, CReportGraphData& /*graph*/) {}
  virtual void FillValueList(CReportOptionsTable& /*values*/) {}
  /// Whether `Refresh` is to draw the pane's graph again; a graph that the change leaves as it was is skipped.
  virtual bool HasGraphChanged(int /*pane*/) const { return true; }
  virtual void FillTable(CReportStdTable& /*table*/) {}
  /// Makes the table of `AddTable` on a page of `GetReportModel`.
  virtual std::unique_ptr<CReportStdTable> CreateTableBuilder();
  /// A window for the bottom right pane, when `LayoutWindows` is given none.
  virtual QWidget* GetExtraWindow() { return nullptr; }
  /// For a report that can take its range from either of two sources.
  virtual void SetRangeSource(bool /*second*/) {}
  /// Whether the quantities shown are those of a whole sample, one without a mass, and so are not labelled per gram.
  /// The panes are filled, and a range is followed, with the labels that it gives (`WholeSampleLabels`).
  virtual bool ShowsWholeSample() const { return false; }

  /// While an end is being dragged, `Refresh` leaves a long table alone: setting it in type would make the drag jerky.
  void SetDragging(bool dragging) { dragging_ = dragging; }
  CKQBaseView& GetForm() const { return form_; }
  /// Removes the curves of the pane's graph, and returns an empty list for the columns of its new ones.
  CDataSetList& ClearCurves(int pane);

  /// The width of the value list and the table, in page units.
  static constexpr int kTableWidth = 450;

 private:
  struct Graph {
    bool autoUpdate = true;
    CDataSetList columns;
    std::unique_ptr<CReportGraphData> item;
    QPointer<CReportGraphWin> window;
  };
  template <class Builder>
  struct Table {
    int pane = 0;
    std::unique_ptr<Builder> builder;
    QPointer<CReportTypeWin> window;
  };

  void InitGraphPane(int pane, bool autoUpdate, CReportGraphWin* window);
  template <class Builder>
  void InitTablePane(Table<Builder>& table, int pane, std::unique_ptr<Builder> builder);

  CKQBaseView& form_;
  QPointer<QWidget> panes_;
  QGridLayout* grid_;
  CReportModel model_;
  std::array<Graph, kPaneCount> graphs_;
  Table<CReportOptionsTable> values_;
  Table<CReportStdTable> table_;
  bool dragging_ = false;
  bool locked_;
};
