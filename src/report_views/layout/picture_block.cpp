#include "report_views/layout/picture_block.h"

#include <QPainter>

#include "report_model/items/report_image_data.h"
#include "report_views/layout/report_canvas.h"
#include "ui_framework/menus/icons.h"

namespace {

constexpr IconId kOwnLogo{53500};
constexpr int kTallest = 900;

}  // namespace

PictureBlock::PictureBlock(const CReportImageData& item)
    : box_(std::max(item.GetRect().Width(), 1), std::clamp(item.GetRect().Height(), 1, kTallest)) {
  const ByteSpan bytes = item.GetBytes();
  const QByteArray data(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  constexpr int kPrologue = 4096;
  if (data.left(kPrologue).contains("<svg")) {
    drawing_.load(data);
  } else if (!data.isEmpty()) {
    raster_.loadFromData(data);
  }
}

std::unique_ptr<PictureBlock> PictureBlock::Of(const CReportImageData& item) {
  auto block = std::make_unique<PictureBlock>(item);
  return block->drawing_.isValid() || !block->raster_.isNull() ? std::move(block) : nullptr;
}

std::unique_ptr<PictureBlock> PictureBlock::Logo(const CReportImageData& item) {
  auto block = std::make_unique<PictureBlock>(item);
  if (!block->drawing_.isValid() && block->raster_.isNull()) block->drawing_.load(GetImagePath(kOwnLogo));
  return block;
}

void PictureBlock::Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF&) const {
  const QSizeF natural = raster_.isNull() ? drawing_.defaultSize() : raster_.size();
  QRectF target({}, natural.scaled(box_.boundedTo(slice.rect.size()), Qt::KeepAspectRatio));
  target.moveCenter(slice.rect.center());
  if (raster_.isNull()) {
    drawing_.render(&canvas.Painter(), target);
  } else {
    canvas.Painter().drawImage(target, raster_);
  }
}
