#pragma once

#include <QColor>

#include "manual_control/schematic/elements/mc_control.h"

/// An element that shows one of several pictures, its frames, and that a layout numbers by the character after its key:
/// '0' to '9', then 'a' or 'A' for 10 and so on.
class CMCCtrlBitmap : public CMCControl {
 public:
  bool TakesParameter() const override { return true; }
  std::unique_ptr<CMCControl> Copy(QPoint position, char parameter) const final;
  int GetGroupIndex() const override { return groupIndex_; }

  int GetFrame() const { return frame_; }
  void SetFrame(int frame) { frame_ = frame; }
  /// The fill of the picture: green in any frame but the first, else yellow while it can be worked, else white.
  virtual QColor GetColor() const;

 protected:
  CMCCtrlBitmap(char key, QSize size, unsigned menuId = element_menu::None) : CMCControl(key, size, menuId) {}

  /// Every class that a layout places overrides it with `CloneOf(*this)`.
  virtual std::unique_ptr<CMCCtrlBitmap> Clone() const = 0;
  template <class Element>
  static std::unique_ptr<CMCCtrlBitmap> CloneOf(const Element& prototype) {
    return std::make_unique<Element>(prototype);
  }

 private:
  int groupIndex_ = -1;
  int frame_ = 0;
};

enum class ELabelSide { Above, Below, Left, Right };

/// The place of a one-line label of up to `width` beside `symbol`, and how the text stands in it.
struct SLabelPlace {
  SLabelPlace(const QRectF& symbol, ELabelSide side, double width);

  QRectF box;
  Qt::Alignment alignment = Qt::AlignHCenter;
};
