#pragma once

#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

/// The U-shaped tube that holds a port's sample. It glows while it is too hot to touch.
class CMCCtrl5917SampleTube final : public CMCCtrlBitmap {
 public:
  explicit CMCCtrl5917SampleTube(char key);

  bool IsHot() const { return GetFrame() != 0; }
  void SetHot(bool hot) { SetFrame(hot ? 1 : 0); }

  QColor GetColor() const override;
  void Draw(QPainter& painter) const override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
};
