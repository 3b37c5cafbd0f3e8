#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

#include "manual_control/schematic/sketch.h"

namespace {

/// '0' to '9', then 'a' or 'A' for 10 and so on; -1 for any other character.
int GroupIndexOf(char parameter) {
  if (parameter >= '0' && parameter <= '9') return parameter - '0';
  if (parameter >= 'a' && parameter <= 'z') return parameter - 'a' + 10;
  if (parameter >= 'A' && parameter <= 'Z') return parameter - 'A' + 10;
  return -1;
}

}  // namespace

std::unique_ptr<CMCControl> CMCCtrlBitmap::Copy(QPoint position, char parameter) const {
  std::unique_ptr<CMCCtrlBitmap> copy = Clone();
  copy->SetPosition(position);
  copy->groupIndex_ = GroupIndexOf(parameter);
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
