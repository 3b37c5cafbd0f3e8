#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

#include "manual_control/schematic/sketch.h"

std::unique_ptr<CMCControl> CMCCtrlBitmap::Copy(QPoint position, char parameter) const {
  constexpr int kDigitsAndLetters = 36;
  std::unique_ptr<CMCCtrlBitmap> copy = Clone();
  copy->SetPosition(position);
  bool valid = false;
  const int index = QString(QLatin1Char(parameter)).toInt(&valid, kDigitsAndLetters);
  copy->groupIndex_ = valid ? index : -1;
  return copy;
}

QColor CMCCtrlBitmap::GetColor() const {
  if (frame_ != 0) return sketch::kActive;
  return IsOperable() ? sketch::kOperable : sketch::kPaper;
}

SLabelPlace::SLabelPlace(const QRectF& symbol, ELabelSide side, double width) {
  constexpr double kLineHeight = 13;
  box.setSize({width, kLineHeight});
  box.moveCenter(symbol.center());
  switch (side) {
    case ELabelSide::Above:
      box.moveBottom(symbol.top());
      break;
    case ELabelSide::Below:
      box.moveTop(symbol.bottom());
      break;
    case ELabelSide::Left:
      box.moveRight(symbol.left() - 1);
      alignment = Qt::AlignRight;
      break;
    case ELabelSide::Right:
      box.moveLeft(symbol.right() + 1);
      alignment = Qt::AlignLeft;
      break;
  }
}
