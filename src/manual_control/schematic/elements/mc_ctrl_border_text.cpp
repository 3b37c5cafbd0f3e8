#include "manual_control/schematic/elements/mc_ctrl_border_text.h"

#include <QFontMetricsF>

#include "manual_control/schematic/sketch.h"

using namespace sketch;

void CMCCtrlBorderText::Draw(QPainter& painter) const {
  constexpr double kRadius = 3;
  constexpr double kPadding = 4;
  const QRectF frame = GetBounds().adjusted(inset_.x(), inset_.y(), -inset_.x(), -inset_.y());
  const QRectF inside = frame.adjusted(kPadding, 0, -kPadding, 0);
  const QString text = text_.ToQString();
  switch (style_) {
    case EStyle::Caption:
      return DrawText(painter, frame, Qt::AlignLeft, text, PlainFont(), kMutedInk);
    case EStyle::Tag:
      DrawBox(painter, frame, frame.height() / 2, text.isEmpty() ? kPaper : kPanel,
              text.isEmpty() ? kFaintLine : kPipe);
      return DrawText(painter, inside, Qt::AlignHCenter, text, BoldFont(), kInk);
    case EStyle::Warning:
      DrawBox(painter, frame, kRadius, Qt::red);
      return DrawText(painter, inside, Qt::AlignHCenter, text, BoldFont(), kOperable);
    case EStyle::Readout:
    case EStyle::TwoLineReadout:
      DrawBox(painter, frame, kRadius, text.isEmpty() ? kPanel : kPaper, text.isEmpty() ? kFaintLine : kHairline);
      return DrawReading(painter, inside);
  }
}

void CMCCtrlBorderText::DrawReading(QPainter& painter, const QRectF& inside) const {
  constexpr double kLineOffset = 7;
  constexpr double kUnitGap = 3;
  const QString text = text_.ToQString().simplified();
  const QString number = text.section(u' ', 0, 0);
  const QString unit = text.section(u' ', 1);

  QRectF numberBox = inside;
  QRectF unitBox = inside;
  if (style_ == EStyle::TwoLineReadout) {
    numberBox.translate(0, -kLineOffset);
    unitBox.translate(0, kLineOffset);
  } else if (!unit.isEmpty()) {
    numberBox.setRight(inside.right() - QFontMetricsF(SmallFont()).horizontalAdvance(unit) - kUnitGap);
  }
  DrawText(painter, numberBox, Qt::AlignRight, number, BoldFont(), kInk);
  DrawText(painter, unitBox, Qt::AlignRight, unit, SmallFont(), kMutedInk);
}
