#pragma once

#include <QPixmap>
#include <optional>

#include "report_model/items/graph_axis_data.h"
#include "report_views/windows/report_data_item_view_base.h"

class CReportGraphData;
class GraphPlot;

/// Shows a graph item. Dragging a rectangle zooms in; a double click goes back to the ranges that the axes last saved.
///
///     auto* window = new CReportGraphWin(graph, this);
///     Embed(GraphHost, window);
///     ...change the columns...
///     window->Update(EReportUpdate::Reload);
class CReportGraphWin : public CReportDataItemViewBase {
 public:
  /// A window that CreateView will give its graph.
  explicit CReportGraphWin(QWidget* parent = nullptr);
  CReportGraphWin(CReportGraphData& graph, QWidget* parent);
  ~CReportGraphWin() override;

  /// Null while there is none.
  CReportGraphData* GetGraph() const;
  /// Every code has the graph read anew before it is next painted or asked about.
  void Update(EReportUpdate code) override;

  /// Fixes the ranges of all axes to what a rectangle of the window covers.
  void ZoomTo(const QRectF& pixels);
  /// Undoes all zooming.
  void RestoreRange();
  bool IsZoomed() const { return unzoomed_ != nullptr; }

  /// Where a point lies in the window, and the x under a pixel.
  QPointF ToPixel(double x, double y, std::uint32_t yAxisId = kYAxisId);
  double ToX(double pixel);
  /// The rectangle between the axes.
  QRectF GetPlotArea();

  /// Makes the window part of a sheet of paper: no edge, and `scale` pixels to a page unit.
  void ShowOnSheet(double scale);

  /// A locked window still shows, zooms and goes back, but the mouse takes hold of nothing of a derived window: no end
  /// of a range, no marker and no point. So a user whom the options are locked for cannot change one on a graph.
  void SetLocked(bool locked) { locked_ = locked; }
  bool IsLocked() const { return locked_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  /// Paints over the finished graph, which is not drawn again for it.
  virtual void DrawOverlay(QPainter& /*painter*/) {}
  /// Whether a press here takes hold of something of the derived window, in place of starting a zoom.
  virtual bool HasHandleAt(const QPointF& /*position*/) { return false; }
  virtual void BeginDrag(const QPointF& /*position*/) {}
  /// `x` is the value under the mouse, kept within the plot area.
  virtual void DragTo(double /*x*/, bool /*dropped*/) {}
  /// A click that neither dragged nor zoomed.
  virtual void OnClick(const QPointF& /*position*/) {}

  /// A vertical line with a grip, across the plot area. A value beyond the axis stands at its end, within reach.
  void DrawHandle(QPainter& painter, double x);
  double HandlePixel(double x);
  bool IsOnHandle(const QPointF& position, double x);

  void AddOwnMenuItems(QMenu& menu) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  enum class EGesture { None, Pressed, Dragging, Zooming };
  struct Unzoomed;

  /// The plot, up to date and laid out for the window's size.
  GraphPlot& Plot();
  double Scale() const { return sheetScale_.value_or(1); }
  double XWithinPlot(double pixel);

  std::unique_ptr<GraphPlot> plot_;
  std::unique_ptr<Unzoomed> unzoomed_;
  QPixmap picture_;
  bool stale_ = true;
  std::optional<double> sheetScale_;
  EGesture gesture_ = EGesture::None;
  bool holdsHandle_ = false;
  bool locked_ = false;
  QPointF pressedAt_;
  QPointF mouseAt_;
};
