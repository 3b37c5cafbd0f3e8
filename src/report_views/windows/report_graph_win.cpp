#include "report_views/windows/report_graph_win.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "report_model/items/report_graph_data.h"
#include "report_views/graph/graph_plot.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/ui/graph_dialogs.h"

namespace {

constexpr double kHandleReach = 5;
constexpr double kSmallestZoom = 8;
constexpr QColor kHandleColor{0, 0, 255};

QString AxisCaption(EAxisKind kind) {
  if (kind == EAxisKind::X) return QStringLiteral("&X Axis...");
  return kind == EAxisKind::SecondY ? QStringLiteral("&Second Y Axis...") : QStringLiteral("&Y Axis...");
}

}  // namespace

/// The axes as they were. Owners save the ranges at every refresh, zoomed or not, so the axes' own memory is not
/// enough.
struct CReportGraphWin::Unzoomed {
  std::vector<CRSGraphAxisData> axes;
};

CReportGraphWin::CReportGraphWin(QWidget* parent) : CReportDataItemViewBase(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

CReportGraphWin::CReportGraphWin(CReportGraphData& graph, QWidget* parent) : CReportGraphWin(parent) {
  CreateView(graph, parent);
}

CReportGraphWin::~CReportGraphWin() = default;

CReportGraphData* CReportGraphWin::GetGraph() const { return dynamic_cast<CReportGraphData*>(GetLinked()); }

void CReportGraphWin::Update(EReportUpdate) {
  stale_ = true;
  update();
}

GraphPlot& CReportGraphWin::Plot() {
  if (!plot_) plot_ = std::make_unique<GraphPlot>();
  const QSize wanted = size() / Scale();
  if (stale_ || wanted != plot_->GetSize()) {
    const CReportGraphData none;
    plot_->Load(GetGraph() ? *GetGraph() : none, wanted);
    picture_ = {};
    stale_ = false;
  }
  return *plot_;
}

void CReportGraphWin::ShowOnSheet(double scale) {
  if (std::exchange(sheetScale_, scale) != scale) Update(EReportUpdate::Resized);
}

QSize CReportGraphWin::sizeHint() const { return {480, 320}; }

QSize CReportGraphWin::minimumSizeHint() const { return {240, 180}; }

QPointF CReportGraphWin::ToPixel(double x, double y, std::uint32_t yAxisId) {
  return Scale() * Plot().ToPosition(x, y, yAxisId);
}

double CReportGraphWin::ToX(double pixel) { return Plot().ToValues({pixel / Scale(), 0}, kYAxisId).x(); }

QRectF CReportGraphWin::GetPlotArea() { return QTransform::fromScale(Scale(), Scale()).mapRect(Plot().GetPlotArea()); }

void CReportGraphWin::ZoomTo(const QRectF& pixels) {
  const QRectF area = pixels.normalized() & GetPlotArea();
  if (!GetGraph() || area.isEmpty()) return;
  const bool first = !unzoomed_;
  if (first) unzoomed_ = std::make_unique<Unzoomed>();
  for (const auto& axis : GetGraph()->GetAxes()) {
    if (first) {
      // The axis may still be zoomed from an earlier window.
      const bool linear = axis->IsLinear();
      axis->RestoreRange();
      linear ? axis->SetLinear() : axis->SetLogarithmic();
      axis->SaveRange();
      unzoomed_->axes.push_back(*axis);
    }
    const QPointF a = plot_->ToValues(area.topLeft() / Scale(), axis->GetId());
    const QPointF b = plot_->ToValues(area.bottomRight() / Scale(), axis->GetId());
    const auto [one, other] = axis->GetKind() == EAxisKind::X ? std::pair(a.x(), b.x()) : std::pair(a.y(), b.y());
    axis->SetRange(std::min(one, other), std::max(one, other));
    axis->SetTickFlags(false, false);
  }
  Update(EReportUpdate::Reload);
}

void CReportGraphWin::RestoreRange() {
  const std::unique_ptr<Unzoomed> unzoomed = std::move(unzoomed_);
  if (!GetGraph()) return;
  if (unzoomed) {
    for (const CRSGraphAxisData& before : unzoomed->axes) {
      CRSGraphAxisData* axis = GetGraph()->FindAxis(before.GetId());
      if (!axis) continue;
      axis->SetRange(before.GetMinimum(), before.GetMaximum());
      axis->SetTickFlags(before.IsAutoMinimum(), before.IsAutoMaximum());
      axis->SaveRange();
    }
  } else {
    for (const auto& axis : GetGraph()->GetAxes()) axis->RestoreRange();
  }
  Update(EReportUpdate::Reload);
}

void CReportGraphWin::AddOwnMenuItems(QMenu& menu) {
  CReportGraphData* graph = GetGraph();
  if (!graph) return;
  // The program may close the window while one of its dialogs is open.
  const auto add = [this](QMenu& parent, const QString& caption, std::function<bool(CReportGraphData&)> edit) {
    connect(parent.addAction(caption), &QAction::triggered, this, [self = QPointer(this), edit] {
      if (self->GetGraph() && edit(*self->GetGraph()) && self) self->Update(EReportUpdate::Reload);
    });
  };

  connect(menu.addAction(QStringLiteral("&Reset Zoom")), &QAction::triggered, this, [this] { RestoreRange(); });
  menu.addSeparator();
  for (const auto& axis : graph->GetAxes()) {
    const bool horizontal = axis->GetKind() == EAxisKind::X;
    add(menu, AxisCaption(axis->GetKind()), [this, horizontal, id = axis->GetId()](CReportGraphData& edited) {
      const QPointer self(this);
      const QRectF area = Plot().GetPlotArea();
      const QPointF a = plot_->ToValues(area.bottomLeft(), id);
      const QPointF b = plot_->ToValues(area.topRight(), id);
      if (!EditGraphAxis(this, edited, id, horizontal ? a.x() : a.y(), horizontal ? b.x() : b.y())) return false;
      if (self && unzoomed_) std::erase_if(unzoomed_->axes, [id](const auto& before) { return before.GetId() == id; });
      return true;
    });
  }
  QMenu* curves = menu.addMenu(QStringLiteral("&Curves"));
  for (int index = 0; const CRSGraphCurveData* first = graph->GetCurve(index); ++index) {
    CurvePlace place{index};
    for (const CRSGraphCurveData* curve = first; curve; curve = curve->GetSubCurve(), ++place.depth) {
      if (curve->HasNoData(false)) continue;
      QString name = (curve->GetName().IsEmpty() ? first->GetName() : curve->GetName()).ToQString();
      if (name.isEmpty()) name = QStringLiteral("Curve %1").arg(curves->actions().size() + 1);
      if (curve != first) name.prepend(QStringLiteral("    "));
      add(*curves, name.replace(u'&', QStringLiteral("&&")) + QStringLiteral("..."),
          [this, place](CReportGraphData& edited) { return EditGraphCurve(this, edited, place); });
    }
  }
  curves->setEnabled(!curves->isEmpty());
  add(menu, QStringLiteral("&Legend..."), [this](CReportGraphData& edited) { return EditGraphLegend(this, edited); });
}

double CReportGraphWin::HandlePixel(double x) {
  const QRectF area = GetPlotArea();
  const double pixel = ToPixel(x, 1).x();
  return std::isnan(pixel) ? area.left() : std::max(std::min(pixel, area.right()), area.left());
}

bool CReportGraphWin::IsOnHandle(const QPointF& position, double x) {
  const QRectF area = GetPlotArea();
  return std::abs(position.x() - HandlePixel(x)) <= kHandleReach && position.y() >= area.top() - 2 * kHandleReach &&
         position.y() <= area.bottom();
}

void CReportGraphWin::DrawHandle(QPainter& painter, double x) {
  const QRectF area = GetPlotArea();
  const double at = std::round(HandlePixel(x));
  painter.fillRect(QRectF(at - 1, area.top(), 2, area.height()), kHandleColor);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHandleColor);
  const double top = area.top() - kHandleReach - 2;
  painter.drawPolygon(QPolygonF({{at - kHandleReach, top}, {at + kHandleReach, top}, {at, area.top() + 2}}));
}

void CReportGraphWin::paintEvent(QPaintEvent*) {
  GraphPlot& plot = Plot();
  if (picture_.size() != size() * devicePixelRatioF()) {
    picture_ = QPixmap(size() * devicePixelRatioF());
    picture_.setDevicePixelRatio(devicePixelRatioF());
    picture_.fill(Qt::white);
    ReportCanvas canvas(&picture_);
    canvas.Painter().scale(Scale(), Scale());
    plot.Paint(canvas);
  }

  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (!sheetScale_ && GetLinked() && GetLinked()->GetFlag(EReportItemFlag::Frame)) {
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (gesture_ == EGesture::Zooming) {
    painter.setPen(QPen(ink::kAccent, 1, Qt::DashLine));
    painter.setBrush(QColor(ink::kAccent.red(), ink::kAccent.green(), ink::kAccent.blue(), 30));
    painter.drawRect(QRectF(pressedAt_, mouseAt_).normalized() & GetPlotArea());
  }
  painter.setRenderHint(QPainter::Antialiasing);
  DrawOverlay(painter);
}

double CReportGraphWin::XWithinPlot(double pixel) {
  const QRectF area = GetPlotArea();
  return ToX(std::max(std::min(pixel, area.right()), area.left()));
}

void CReportGraphWin::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  gesture_ = EGesture::Pressed;
  pressedAt_ = event->position();
  holdsHandle_ = !locked_ && HasHandleAt(pressedAt_);
}

void CReportGraphWin::mouseMoveEvent(QMouseEvent* event) {
  mouseAt_ = event->position();
  if (!(event->buttons() & Qt::LeftButton)) gesture_ = EGesture::None;
  if (gesture_ == EGesture::Pressed) {
    constexpr double kTremor = 2;
    const double moved = (mouseAt_ - pressedAt_).manhattanLength();
    if (holdsHandle_ && moved > kTremor) {
      gesture_ = EGesture::Dragging;
      BeginDrag(pressedAt_);
    } else if (!holdsHandle_ && moved > kSmallestZoom) {
      gesture_ = EGesture::Zooming;
    }
  }

  if (gesture_ == EGesture::None) {
    const bool inPlot = GetPlotArea().contains(mouseAt_);
    setCursor(!locked_ && HasHandleAt(mouseAt_) ? Qt::SplitHCursor : inPlot ? Qt::CrossCursor : Qt::ArrowCursor);
    return;
  }
  update();
  if (gesture_ == EGesture::Dragging) DragTo(XWithinPlot(mouseAt_.x()), false);
}

void CReportGraphWin::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  const EGesture gesture = std::exchange(gesture_, EGesture::None);
  const QRectF band = QRectF(pressedAt_, event->position()).normalized();
  update();
  if (gesture == EGesture::Pressed) {
    if (!locked_) OnClick(pressedAt_);
  } else if (gesture == EGesture::Dragging) {
    DragTo(XWithinPlot(event->position().x()), true);
  } else if (gesture == EGesture::Zooming && std::min(band.width(), band.height()) >= kSmallestZoom) {
    ZoomTo(band);
  }
}

void CReportGraphWin::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  RestoreRange();
}
