#pragma once

#include "report_model/items/report_data_item_base.h"
#include "report_model/items/report_font_spec.h"

/// The switches in a text item's option byte.
enum class ETextOption : std::uint8_t {
  AutoScrollVertical = 0x04,
  AutoScrollHorizontal = 0x08,
  HeightFollowsText = 0x10,
  ReadOnly = 0x20,
  UniformFormat = 0x40,
};

/// One block of styled text: a heading, a comment, a graph's title.
class CReportTextData final : public CReportDataItemBase {
 public:
  CReportTextData();

  const CStr& GetText() const { return text_; }
  void SetText(const CStr& text);

  const SReportFontSpec& GetFont() const { return font_; }
  /// Leaves the default style for this face and size.
  void SetFont(const CStr& face, int size);
  void SetStyle(const SReportFontSpec& font);

  EReportAlignment GetAlignment() const;
  void SetAlignment(EReportAlignment alignment);
  bool GetTextOption(ETextOption option) const { return (options_ & static_cast<std::uint8_t>(option)) != 0; }
  void SetTextOption(ETextOption option, bool on);

  /// Makes the item as high as that many lines of its font.
  void SetLineCount(int lines);
  /// Chooses the font size from the item's height.
  void FitFontToHeight();

  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const override;
  void Write(ByteWriter& out) const override;
  bool Read(ByteReader& in) override;

 private:
  std::uint8_t options_;
  std::uint32_t textSet_ = 1;
  CStr text_;
  SReportFontSpec font_;
};
