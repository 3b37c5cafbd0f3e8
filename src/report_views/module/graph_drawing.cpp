#include "report_views/module/graph_drawing.h"

#include <QPaintEngine>
#include <numeric>

#include "platform/user_locale.h"
#include "report_views/graph/curve_shapes.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/module/graph_legend.h"
#include "report_views/module/plot_painter.h"

namespace {

constexpr int kTitleMargin = 6;
constexpr QMargins kLeastMargins{8, 10, 22, 6};
constexpr QColor kFrameColor{0x30, 0x36, 0x3D};

QPen GridPen(EGridMode mode, bool major) {
  if (mode == EGridMode::None) return {Qt::NoPen};
  if (mode == EGridMode::Dotted) return {major ? QColor(0x9A, 0xA2, 0xAC) : ink::kRule, 0.6, Qt::DotLine};
  return {major ? QColor(0xD3, 0xD8, 0xDE) : QColor(0xEA, 0xED, 0xF1), 0.6};
}

/// The library typesets powers of ten only from the portable form of a number, which then gets the user's decimal
/// point.
template <class Ticker>
class Localized final : public Ticker {
 protected:
  QString getTickLabel(double tick, const QLocale&, QChar format, int precision) override {
    if (tick == 0 && format != u'f') return QStringLiteral("0");
    return QString::number(tick, format.toLatin1(), precision)
        .replace(u'.', QChar(static_cast<char16_t>(DecimalPoint())));
  }
};

void SetTicks(QCPAxis& axis, const AxisScale& scale) {
  constexpr int kDigits = 12;
  axis.setNumberFormat(QStringLiteral("gb"));
  if (!scale.linear) {
    constexpr int kMostDecades = 9;
    constexpr int kPlainDecades = 6;
    auto ticker = QSharedPointer<Localized<QCPAxisTickerLog>>::create();
    const double decades = std::log10(scale.maximum / scale.minimum);
    ticker->setTickCount(decades < 2 ? 5 : kMostDecades);
    axis.setTicker(ticker);
    axis.setNumberPrecision(kPlainDecades);
    // Over more decades than that, plain labels such as 0.0001 and 0.001 run into each other: every label is a power
    // of ten.
    if (decades > kPlainDecades) {
      axis.setNumberFormat(QStringLiteral("eb"));
      axis.setNumberPrecision(0);
    }
    return;
  }
  auto ticker = QSharedPointer<Localized<QCPAxisTickerFixed>>::create();
  ticker->setTickStep(scale.step);
  axis.setTicker(ticker);
  const double largest = std::max(std::abs(scale.minimum), std::abs(scale.maximum));
  const int stepDecade = static_cast<int>(std::floor(std::log10(scale.step) + 1e-9));
  if (largest < 1e7 && largest > 1e-4) {
    axis.setNumberFormat(QStringLiteral("f"));
    axis.setNumberPrecision(std::max(-stepDecade, 0));
  } else {
    axis.setNumberFormat(QStringLiteral("ebc"));
    axis.setNumberPrecision(std::clamp(static_cast<int>(std::floor(std::log10(largest))) - stepDecade, 0, kDigits));
  }
}

/// On the screen, many markers are stamped from one picture: drawing each anew would make dragging a range sluggish.
class StampingCurve final : public QCPCurve {
 public:
  using QCPCurve::QCPCurve;

 protected:
  void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& points,
                       const QCPScatterStyle& style) const override {
    constexpr int kManyMarkers = 100;
    if (points.size() < kManyMarkers || painter->paintEngine()->type() != QPaintEngine::Raster) {
      return QCPCurve::drawScatterPlot(painter, points, style);
    }
    const double ratio = painter->device()->devicePixelRatioF();
    const QTransform toWindow = painter->worldTransform();
    const int half = qCeil(ratio * toWindow.m11() * (style.size() / 2 + 2));
    QImage stamp(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    {
      ReportCanvas canvas(&stamp);
      canvas.Painter().translate(half, half);
      canvas.Painter().scale(ratio * toWindow.m11(), ratio * toWindow.m11());
      style.applyTo(&PlotPainter(canvas), mPen);
      style.drawShape(&PlotPainter(canvas), 0, 0);
    }

    painter->save();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QPointF& point : points) {
      painter->drawImage((ratio * toWindow.map(point)).toPoint() - QPoint(half, half), stamp);
    }
    painter->restore();
  }
};

/// The library's widget is never shown: it only lays out and draws.
class Plot : public QCustomPlot {
 public:
  struct Axis {
    QCPAxis* drawn = nullptr;
    ValueSpan values;
    AxisScale scale;
    std::uint32_t id = 0;
  };

  Plot() {
    setLocale(QLocale::c());
    axisRect()->setMinimumMargins(kLeastMargins);
    for (QCPAxis* axis : {xAxis, yAxis, xAxis2, yAxis2}) {
      axis->setVisible(true);
      axis->setBasePen(QPen(kFrameColor, 1, Qt::SolidLine, Qt::SquareCap));
      axis->setTickPen(QPen(kFrameColor, 0.8));
      axis->setSubTickPen(QPen(kFrameColor, 0.6));
      axis->grid()->setZeroLinePen(Qt::NoPen);
    }
    xAxis2->setTicks(false);
  }

  void Load(const CReportGraphData& graph, const QSize& newSize) {
    clearPlottables();
    size = newSize;
    laidOut_ = false;
    legend_.emplace(graph);
    const auto models = FindAxes(graph);
    const std::vector<Series> series = Collect(graph, models);

    QRectF room = SetTitles(graph, QRectF({}, size));
    setViewport(legend_->TakeRoom(room).toRect());
    for (size_t i = 0; i < axes_.size(); ++i) SetUpAxis(axes_[i], models[i]);
    yAxis2->setTicks(hasSecondY_);
    yAxis2->setTickLabels(hasSecondY_);

    for (const Series& one : series) AddSeries(one);
    for (const Series& one : series) AddOverlay(one.curve->GetLineOverlay());
    for (const auto& overlay : graph.GetOverlays()) AddOverlay(overlay.get());
  }

  void Paint(QCPPainter& painter) {
    painter.save();
    for (const Title& title : titles_) title.face.Draw(painter, title.box, title.lines, EReportAlignment::Center);
    if (legend_) legend_->Paint(painter);
    draw(&painter);
    laidOut_ = true;
    painter.restore();
  }

  /// Pixel positions are true only after this.
  Plot& LaidOut() {
    if (!std::exchange(laidOut_, true)) updateLayout();
    return *this;
  }

  Axis& XAxis() { return axes_[X]; }
  /// The y axis of that id; the first for an id that no y axis has.
  Axis& YAxis(std::uint32_t id) {
    if (id == axes_[Y].id) return axes_[Y];
    if (hasSecondY_ && id == axes_[SecondY].id) return axes_[SecondY];
    for (size_t i = AxisCount; i < axes_.size(); ++i)
      if (axes_[i].id == id) return axes_[i];
    return axes_[Y];
  }

  QSize size;

 private:
  /// The first axis of each kind; further y axes follow, each outside the one before on its side.
  enum AxisIndex { X, Y, SecondY, AxisCount };
  using AxisModels = std::vector<CRSGraphAxisData>;

  struct Series {
    const CRSGraphCurveData* curve;
    CurveLook look;
    CurvePoints points;
  };
  struct Title {
    Typeface face;
    QStringList lines;
    QRectF box;
  };

  /// The first axis of each kind, a plain one where the graph has none, then every further y axis, so that each
  /// curve is drawn against the scale of its own axis.
  AxisModels FindAxes(const CReportGraphData& graph) {
    AxisModels models{{EAxisKind::X, kXAxisId}, {EAxisKind::Y, kYAxisId}, {EAxisKind::SecondY, kSecondYAxisId}};
    std::vector<const CRSGraphAxisData*> firsts;
    for (CRSGraphAxisData& model : models) {
      const auto found = std::ranges::find(graph.GetAxes(), model.GetKind(), &CRSGraphAxisData::GetKind);
      if (found != graph.GetAxes().end()) {
        model = **found;
        firsts.push_back(found->get());
      }
      if (model.GetKind() == EAxisKind::SecondY) hasSecondY_ = found != graph.GetAxes().end();
    }
    for (QCPAxis* extra : std::exchange(extraAxes_, {})) axisRect()->removeAxis(extra);
    axes_ = {{xAxis}, {yAxis}, {yAxis2}};
    // A further axis is drawn only for a curve of its own: one that repeats an id, or that no curve uses, would be an
    // empty scale beside the graph.
    const auto hasCurve = [&](std::uint32_t id) {
      for (const auto& first : graph.GetCurves()) {
        for (const CRSGraphCurveData* curve = first.get(); curve; curve = curve->GetSubCurve())
          if (curve->IsVisible() && curve->GetYAxisId() == id) return true;
      }
      return false;
    };
    for (const auto& model : graph.GetAxes()) {
      if (model->GetKind() == EAxisKind::X || std::ranges::find(firsts, model.get()) != firsts.end()) continue;
      if (std::ranges::find(models, model->GetId(), &CRSGraphAxisData::GetId) != models.end() ||
          !hasCurve(model->GetId()))
        continue;
      QCPAxis* drawn = axisRect()->addAxis(model->GetKind() == EAxisKind::SecondY ? QCPAxis::atRight : QCPAxis::atLeft);
      drawn->setBasePen(yAxis->basePen());
      drawn->setTickPen(yAxis->tickPen());
      drawn->setSubTickPen(yAxis->subTickPen());
      drawn->grid()->setZeroLinePen(Qt::NoPen);
      extraAxes_.push_back(drawn);
      axes_.push_back({drawn});
      models.push_back(*model);
    }
    for (size_t i = 0; i < axes_.size(); ++i) {
      axes_[i].id = models[i].GetId();
      axes_[i].scale.linear = models[i].IsLinear();
    }
    return models;
  }

  /// The visible curves, which are entered in the legend and in the spans of their axes.
  std::vector<Series> Collect(const CReportGraphData& graph, const AxisModels& models) {
    std::vector<Series> series;
    const auto collect = [&](const CRSGraphCurveData& curve, bool listed) {
      if (!curve.IsVisible()) return;
      Axis& y = YAxis(curve.GetYAxisId());
      const Series& added =
          series.emplace_back(&curve, CurveLook(curve), CurvePoints(curve, models[X].IsLinear(), y.scale.linear));
      CurveLook sample = added.look;
      if (!added.points.selected.empty()) sample.marker = sample.selectedMarker;
      if (listed) legend_->Add(curve.GetName(), sample);
      for (const QPointF& point : added.look.bars ? BarOutline(added.points.all, XAxis().scale, 0) : added.points.all) {
        if (AxisScale::CanShow(point.x(), XAxis().scale.linear)) XAxis().values.Add(point.x());
        if (AxisScale::CanShow(point.y(), y.scale.linear)) y.values.Add(point.y());
      }
      for (size_t i = 0; i < added.points.errors.size(); ++i) {
        const double centre = added.points.all[i].y();
        const double error = added.points.errors[i];
        for (const double end : {centre - error, centre + error})
          if (AxisScale::CanShow(end, y.scale.linear)) y.values.Add(end);
      }
    };
    for (const auto& first : graph.GetCurves()) {
      collect(*first, !first->HasNoData(true));
      for (const CRSGraphCurveData* sub = first->GetSubCurve(); sub; sub = sub->GetSubCurve()) {
        collect(*sub, sub->GetOptionByte() != 0 && !sub->HasNoData(false));
      }
    }
    MakeSurfaceCurves(graph.GetSurface());
    for (const CRSGraphCurveData& curve : surfaceCurves_) collect(curve, true);
    return series;
  }

  /// A surface is drawn as a family of curves: each listed column against the first.
  void MakeSurfaceCurves(const CRSGraphSurfaceData* surface) {
    surfaceCurves_.clear();
    for (int i = 0; surface && i < surface->GetColumnCount(); ++i) {
      if (!surface->GetColumn(i)) continue;
      CRSGraphCurveData& curve = surfaceCurves_.emplace_back();
      curve.SetName(surface->GetColumn(i)->GetName());
      curve.SetXDataSet(surface->GetFirstColumn(), surface->GetAxisIds()[X]);
      curve.SetYDataSet(surface->GetColumn(i), surface->GetAxisIds()[Y]);
      curve.SetColor(CurveColorForIndex(i));
    }
  }

  /// Answers the room that is left below the titles.
  QRectF SetTitles(const CReportGraphData& graph, QRectF room) {
    titles_.clear();
    for (const CReportTextData* item : {&graph.GetTitleItem(), &graph.GetSubtitleItem()}) {
      const QString text = PrintableText(item->GetText()).trimmed();
      if (text.isEmpty()) continue;
      if (titles_.empty()) room.setTop(room.top() + kTitleMargin);
      const Typeface face = Typeface(item->GetFont()).Tint(item == &graph.GetTitleItem() ? ink::kAccent : ink::kMuted);
      titles_.push_back({face, face.Wrap(text, room.width() - 2 * kTitleMargin), room});
      room.setTop(room.top() + static_cast<double>(titles_.back().lines.size()) * face.LineHeight());
    }
    return room;
  }

  void SetUpAxis(Axis& axis, const CRSGraphAxisData& model) {
    QCPAxis& drawn = *axis.drawn;
    const bool horizontal = drawn.orientation() == Qt::Horizontal;
    constexpr int kOtherAxis = 60;
    const int length = std::max((horizontal ? viewport().width() : viewport().height()) - kOtherAxis, kOtherAxis);
    const int roomForALabel = horizontal ? 62 : 36;
    axis.scale = AxisScale::For(model, axis.values, std::clamp(length / roomForALabel, 2, 10));

    // The range goes in while the axis is linear: a logarithmic one would correct what it had before.
    drawn.setScaleType(QCPAxis::stLinear);
    drawn.setRange(axis.scale.minimum, axis.scale.maximum);
    if (!axis.scale.linear) drawn.setScaleType(QCPAxis::stLogarithmic);
    drawn.setRangeReversed(model.GetScaleMode() == EAxisScaleMode::Reversed);
    SetTicks(drawn, axis.scale);

    // A short graph wraps a title between its words, but never inside one: "temperature" stays whole.
    const Typeface title(model.GetTitleFont());
    const QString text = PrintableText(model.GetTitle()).trimmed();
    drawn.setLabel(title.Wrap(text, std::max<double>(length, title.WordWidth(text))).join(u'\n'));
    drawn.setLabelFont(title.Font());
    drawn.setLabelColor(title.Color());
    const Typeface labels(model.GetLabelFont());
    drawn.setTickLabelFont(labels.Font());
    drawn.setTickLabelColor(labels.Color());

    // Only the first axis of each direction draws grid lines: those of further ones would cross them.
    drawn.grid()->setVisible(&drawn == xAxis || &drawn == yAxis || &drawn == yAxis2);
    drawn.grid()->setPen(GridPen(model.GetMajorGrid(), true));
    drawn.grid()->setSubGridPen(GridPen(model.GetMinorGrid(), false));
    drawn.grid()->setSubGridVisible(model.GetMinorGrid() != EGridMode::None);
  }

  QCPCurve* AddShape(const Polyline& points, const Axis& y, const QPen& pen, const QCPScatterStyle& marker = {}) {
    QVector<QCPCurveData> data;
    data.reserve(std::ssize(points));
    for (const QPointF& point : points) data.append({static_cast<double>(data.size()), point.x(), point.y()});
    auto* shape = new StampingCurve(xAxis, y.drawn);  // The plot owns it.
    shape->data()->set(data, true);
    shape->setPen(pen);
    shape->setScatterStyle(marker);
    return shape;
  }

  void AddSeries(const Series& series) {
    const auto& [curve, look, points] = series;
    if (points.all.empty()) return;
    const Axis& y = YAxis(curve->GetYAxisId());
    if (look.bars) {
      const double base = y.scale.linear ? 0 : y.scale.minimum;
      AddShape(BarOutline(points.all, XAxis().scale, base), y, look.line)->setBrush(look.fill);
    } else if (look.line.style() != Qt::NoPen) {
      AddShape(curve->GetLineFlag() ? SmoothLine(points.all, XAxis().scale, y.scale) : points.all, y, look.line);
    }

    const auto addMarkers = [&](const Polyline& at, const QCPScatterStyle& marker) {
      if (!at.empty() && !marker.isNone()) AddShape(at, y, Qt::NoPen, marker)->setLineStyle(QCPCurve::lsNone);
    };
    if (points.selected.empty() && points.unselected.empty()) addMarkers(points.all, look.marker);
    addMarkers(points.unselected, look.unselectedMarker);
    addMarkers(points.selected, look.selectedMarker);
    AddErrorBars(points, y, MakeLinePen(ToQColor(curve->GetColor()), ELineStyle::Solid), look.marker.size());
  }

  /// Each point's error as a bar from y - error to y + error, with whiskers, and a gap for the marker.
  void AddErrorBars(const CurvePoints& points, const Axis& y, const QPen& pen, double markerSize) {
    constexpr double kWhiskerWidth = 7;
    if (std::ranges::all_of(points.errors, [](double error) { return error == 0; })) return;
    // The bars follow the points of a graph, which keeps them in the order of x.
    std::vector<size_t> order(points.all.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return points.all[i].x(); });
    QVector<double> xs;
    QVector<double> ys;
    QVector<double> errors;
    for (const size_t i : order) {
      xs.append(points.all[i].x());
      ys.append(points.all[i].y());
      errors.append(points.errors[i]);
    }
    auto* carrier = new QCPGraph(xAxis, y.drawn);  // The plot owns both.
    carrier->setLineStyle(QCPGraph::lsNone);
    carrier->setScatterStyle(QCPScatterStyle::ssNone);
    carrier->setData(xs, ys, true);
    auto* bars = new QCPErrorBars(xAxis, y.drawn);
    bars->setDataPlottable(carrier);
    bars->setData(errors);
    bars->setPen(pen);
    bars->setWhiskerWidth(kWhiskerWidth);
    bars->setSymbolGap(markerSize);
  }

  void AddOverlay(const CRSGraphOverlayData* overlay) {
    if (!overlay || !overlay->IsVisible()) return;
    const Axis& y = YAxis(overlay->GetYAxisId());
    AddShape(OverlayLine(*overlay, XAxis().scale, y.scale), y,
             MakeLinePen(ToQColor(overlay->GetColor()), overlay->GetLineStyle()));
  }

  std::vector<Axis> axes_{{xAxis}, {yAxis}, {yAxis2}};
  std::vector<QCPAxis*> extraAxes_;  ///< Made for the graph now loaded, beyond the library's own four.
  bool hasSecondY_ = false;
  std::vector<Title> titles_;
  std::optional<GraphLegend> legend_;
  std::deque<CRSGraphCurveData> surfaceCurves_;
  bool laidOut_ = false;
};

class DrawnGraph final : public GraphPlot::Drawing {
 public:
  void Load(const CReportGraphData& graph, const QSize& size) override { plot_.Load(graph, size); }

  QSize GetSize() const override { return plot_.size; }

  void Paint(ReportCanvas& canvas) override { plot_.Paint(PlotPainter(canvas)); }

  QRectF GetPlotArea() override {
    // The library measures upwards from the last row of its rectangle.
    return QRectF(plot_.LaidOut().axisRect()->rect()).translated(0, -1);
  }

  QPointF ToPosition(double x, double y, std::uint32_t yAxisId) override {
    Plot& plot = plot_.LaidOut();
    return {plot.XAxis().drawn->coordToPixel(x), plot.YAxis(yAxisId).drawn->coordToPixel(y)};
  }

  QString GetAxisTitle(std::uint32_t yAxisId) override { return plot_.YAxis(yAxisId).drawn->label(); }

  QPointF ToValues(const QPointF& position, std::uint32_t yAxisId) override {
    Plot& plot = plot_.LaidOut();
    return {plot.XAxis().drawn->pixelToCoord(position.x()), plot.YAxis(yAxisId).drawn->pixelToCoord(position.y())};
  }

 private:
  Plot plot_;
};

}  // namespace

std::unique_ptr<GraphPlot::Drawing> NewGraphDrawing() { return std::make_unique<DrawnGraph>(); }
