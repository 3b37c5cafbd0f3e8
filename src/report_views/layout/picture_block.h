#pragma once

#include <QImage>
#include <QSvgRenderer>

#include "report_views/layout/report_block.h"

class CReportImageData;

/// A picture, centred, as large as its item's rectangle allows without distortion.
class PictureBlock final : public ReportBlock {
 public:
  /// Null unless the item holds a PNG, SVG, BMP or other picture that can be drawn.
  static std::unique_ptr<PictureBlock> Of(const CReportImageData& item);
  /// The item's picture, else the program's own logo.
  static std::unique_ptr<PictureBlock> Logo(const CReportImageData& item);

  explicit PictureBlock(const CReportImageData& item);

  double LineHeight() const override { return box_.height(); }
  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF& visible) const override;

 private:
  QSizeF box_;
  QImage raster_;
  mutable QSvgRenderer drawing_;
};
