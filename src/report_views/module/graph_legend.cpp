#include "report_views/module/graph_legend.h"

namespace {

constexpr double kSampleWidth = 26;
constexpr double kTextIndent = kSampleWidth + 6;
constexpr double kColumnGap = 18;
constexpr double kMargin = 6;
constexpr double kLargestShare = 0.35;

}  // namespace

void GraphLegend::Add(const CStr& name, const CurveLook& look) {
  const QString text = PrintableText(name).trimmed();
  if (mode_ != ELegendMode::None && !text.isEmpty()) entries_.push_back({text, look});
}

QSizeF GraphLegend::Arrange(double width, bool oneColumn) {
  double widest = 0;
  for (const Entry& entry : entries_) widest = std::max(widest, face_.Width(entry.name));
  widest = std::min(widest, std::max(width - kTextIndent, kSampleWidth));
  const double pitch = kTextIndent + widest + kColumnGap;
  const int fitting = oneColumn ? 1 : static_cast<int>((width + kColumnGap) / pitch);
  const int count = static_cast<int>(entries_.size());
  const int columns = std::clamp(fitting, 1, count);

  QSizeF size;
  QPointF next;
  for (int i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (i > 0 && i % columns == 0) next = {0, size.height()};
    entry.lines = face_.Wrap(entry.name, widest);
    entry.corner = next;
    // A single row needs no columns, and looks better closed up.
    next.rx() += columns == count ? kTextIndent + std::min(face_.Width(entry.name), widest) + kColumnGap : pitch;
    const double height = static_cast<double>(entry.lines.size()) * face_.LineHeight();
    size = size.expandedTo({next.x() - kColumnGap, next.y() + height});
  }
  return size;
}

QRectF GraphLegend::TakeRoom(const QRectF& room) {
  if (entries_.empty()) return room;
  const bool atSide = mode_ == ELegendMode::Left || mode_ == ELegendMode::Right;
  const double width = atSide ? kLargestShare * room.width() : room.width() - 2 * kMargin;
  const double height = atSide ? room.height() : kLargestShare * room.height();
  constexpr double kShrink = 0.9;
  constexpr double kSmallest = 0.3;
  QSizeF size = Arrange(width, atSide);
  while (size.height() > height && scale_ > kSmallest) {
    scale_ *= kShrink;
    size = scale_ * Arrange(width / scale_, atSide);
  }

  QRectF box({}, size);
  box.moveCenter(room.center());
  QRectF rest = room;
  if (mode_ == ELegendMode::Left) {
    box.moveLeft(room.left() + kMargin);
    rest.setLeft(box.right() + kMargin);
  } else if (mode_ == ELegendMode::Right) {
    box.moveRight(room.right() - kMargin);
    rest.setRight(box.left());
  } else if (mode_ == ELegendMode::Bottom) {
    box.moveBottom(room.bottom() - kMargin);
    rest.setBottom(box.top());
  } else {
    box.moveTop(room.top() + kMargin);
    rest.setTop(box.bottom());
  }
  corner_ = box.topLeft();
  return rest;
}

void GraphLegend::Paint(QCPPainter& painter) const {
  painter.save();
  painter.translate(corner_);
  painter.scale(scale_, scale_);
  for (const Entry& entry : entries_) {
    const QRectF sample(entry.corner, QSizeF(kSampleWidth, face_.LineHeight()));
    entry.look.PaintSample(painter, sample);
    face_.Draw(painter, sample.translated(kTextIndent, 0), entry.lines, EReportAlignment::Left);
  }
  painter.restore();
}
