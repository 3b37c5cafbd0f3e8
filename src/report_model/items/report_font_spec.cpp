#include "report_model/items/report_font_spec.h"

#include "foundation/byte_stream.h"
#include "platform/encoding.h"

namespace {

constexpr size_t kFaceBytes = 32;
enum StyleBit : std::uint8_t { Bold = 0x01, Italic = 0x02, Underline = 0x04 };

}  // namespace

SReportFontSpec SReportFontSpec::OfStyle(EReportStyle style) {
  SReportFontSpec font;
  font.style = style;
  return font;
}

void SReportFontSpec::SetFace(const CStr& newFace, int newSize) {
  useDefaultStyle = false;
  face = newFace;
  size = newSize;
}

void SReportFontSpec::Write(ByteWriter& out) const {
  std::string narrowFace = ToWindows1252(face);
  narrowFace.resize(kFaceBytes);
  out.Raw(AsBytes(narrowFace));
  out.I32(size);
  out.I32(escapement);
  out.U32(color);
  for (std::uint8_t hint : hints) out.U8(hint);
  out.U8((bold ? Bold : 0) | (italic ? Italic : 0) | (underline ? Underline : 0));
  out.U8(useDefaultStyle);
  out.Put(style);
}

void SReportFontSpec::Read(ByteReader& in) {
  face.ReadNarrow(in, kFaceBytes);
  size = in.I32();
  escapement = in.I32();
  color = in.U32();
  for (std::uint8_t& hint : hints) hint = in.U8();
  const std::uint8_t bits = in.U8();
  bold = bits & Bold;
  italic = bits & Italic;
  underline = bits & Underline;
  useDefaultStyle = in.Flag8();
  style = in.Get<EReportStyle>();
}
