#pragma once

#include "report_model/items/report_bitmap_cache.h"
#include "report_model/items/report_data_item_base.h"

enum class EReportImageKind : std::uint8_t { None = 0, EmbeddedBitmap = 1, BitmapFile = 2, OtherFile = 3 };

/// A picture on a page: a bitmap held inside the report, or a picture file named by its path.
class CReportImageData final : public CReportDataItemBase {
 public:
  CReportImageData();

  EReportImageKind GetImageKind() const { return imageKind_; }
  const CStr& GetPath() const { return path_; }
  /// When the file cannot be opened the item shows nothing, keeps the path and answers false.
  bool SetFile(const CStr& path);

  /// The whole picture file, whatever its format; a named file is read on first use. Empty when there is none.
  ByteSpan GetBytes() const;
  /// A bitmap's bytes from its information header on, and from its pixels on; empty for any other picture.
  ByteSpan GetBitmapInfo() const;
  ByteSpan GetBitmapBits() const;

  void Write(ByteWriter& out) const override;
  bool Read(ByteReader& in) override;

 private:
  EReportImageKind imageKind_ = EReportImageKind::None;
  CStr path_;
  mutable std::shared_ptr<const Bytes> bytes_;
};
