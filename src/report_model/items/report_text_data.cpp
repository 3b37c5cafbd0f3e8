#include "report_model/items/report_text_data.h"

#include <cmath>

#include "foundation/byte_stream.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7427, 16};
constexpr std::uint8_t kAlignmentBits = 0x03;

/// An empirical fit of the line pitch to the font size.
double LineHeight(double size) {
  if (size > 15) return 1.25 * size + 8;
  return (((-0.0008 * size + 0.0313) * size - 0.42) * size + 3.3289) * size + 8;
}

}  // namespace

CReportTextData::CReportTextData() : CReportDataItemBase(EReportItemKind::Text), options_(0) {
  SetTextOption(ETextOption::AutoScrollVertical, true);
  SetTextOption(ETextOption::AutoScrollHorizontal, true);
}

void CReportTextData::SetText(const CStr& text) {
  textSet_ = 1;
  text_ = text;
  Notify(EReportUpdate::TextChanged);
}

void CReportTextData::SetFont(const CStr& face, int size) {
  font_.SetFace(face, size);
  font_.style = EReportStyle::Text;
  Notify(EReportUpdate::TextStyleChanged);
}

void CReportTextData::SetStyle(const SReportFontSpec& font) {
  font_ = font;
  Notify(EReportUpdate::TextStyleChanged);
}

EReportAlignment CReportTextData::GetAlignment() const {
  return static_cast<EReportAlignment>(options_ & kAlignmentBits);
}

void CReportTextData::SetAlignment(EReportAlignment alignment) {
  options_ = (options_ & ~kAlignmentBits) | static_cast<std::uint8_t>(alignment);
  Notify(EReportUpdate::TextAlignmentChanged);
}

void CReportTextData::SetTextOption(ETextOption option, bool on) {
  const auto bit = static_cast<std::uint8_t>(option);
  options_ = on ? options_ | bit : options_ & ~bit;
  Notify(EReportUpdate::TextOptionChanged);
}

void CReportTextData::SetLineCount(int lines) {
  SetSize(GetRect().Width(), static_cast<int>(std::lround(lines * LineHeight(font_.size))));
}

void CReportTextData::FitFontToHeight() {
  int size = 1;
  while (std::lround(LineHeight(size)) < GetRect().Height()) ++size;
  font_.size = size + 1;
}

SSheetExtent CReportTextData::ExportToSheet(CReportSheet& sheet, int row, int column) const {
  sheet.SetText(row, column, text_);
  return {1, 1};
}

void CReportTextData::Write(ByteWriter& out) const {
  WriteBase(out);
  kVersion.Write(out);
  out.U8(options_);
  out.U32(textSet_);
  text_.Write(out);
  font_.Write(out);
}

bool CReportTextData::Read(ByteReader& in) {
  ReadBase(in);
  CReportVersionCtrl::Read(in);
  options_ = in.U8();
  textSet_ = in.U32();
  text_.Read(in);
  font_.Read(in);
  return in.Good();
}
