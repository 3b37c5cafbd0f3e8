#pragma once

#include "foundation/str.h"
#include "manual_control/schematic/elements/mc_ctrl_bitmap.h"

/// A text in a schematic.
class CMCCtrlBorderText final : public CMCCtrlBitmap {
 public:
  enum class EStyle {
    Caption,         ///< Without a frame, from the left.
    Tag,             ///< Centred in a frame.
    Warning,         ///< Centred on red.
    Readout,         ///< A number and, after the first white space, its unit; framed, to the right.
    TwoLineReadout,  ///< The same with the unit below the number.
  };

  /// The frame keeps `inset` away from the element's edges.
  CMCCtrlBorderText(char key, QSize size, EStyle style, QPoint inset = {})
      : CMCCtrlBitmap(key, size), style_(style), inset_(inset) {}

  const CStr& GetText() const { return text_; }
  void SetText(const CStr& text) { text_ = text; }
  /// False when the element shows this text already.
  bool SetTextIfChanged(const CStr& text) { return std::exchange(text_, text) != text; }

  void Draw(QPainter& painter) const override;

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void DrawReading(QPainter& painter, const QRectF& inside) const;

  EStyle style_;
  QPoint inset_;
  CStr text_;
};
