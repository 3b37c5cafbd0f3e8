#include "report_model/items/graph_overlay_data.h"

#include "foundation/byte_stream.h"

namespace {

enum Version { First = 1, WithType = 2, WithPolynomial = 3, Current = WithPolynomial };

}  // namespace

CRSGraphOverlayData::CRSGraphOverlayData(const CBoundedPolynomial& polynomial, std::uint32_t xAxisId,
                                         std::uint32_t yAxisId)
    : polynomial_(polynomial), xAxisId_(xAxisId), yAxisId_(yAxisId) {}

CRSGraphOverlayData::CRSGraphOverlayData(double value, std::uint32_t xAxisId, std::uint32_t yAxisId)
    : type_(EOverlayType::Value), value_(value), xAxisId_(xAxisId), yAxisId_(yAxisId) {}

CBoundedPolynomial CRSGraphOverlayData::Line(double slope, double intercept) {
  return CBoundedPolynomial(CPolynomial(intercept, slope));
}

void CRSGraphOverlayData::Write(ByteWriter& out) const {
  out.U8(Current);
  out.Put(type_);
  polynomial_.Write(out);
  out.F64(value_);
  out.U8(visible_);
  for (std::uint32_t word : {color_, static_cast<std::uint32_t>(lineStyle_), xAxisId_, yAxisId_}) out.U32(word);
}

bool CRSGraphOverlayData::Read(ByteReader& in) {
  const int version = in.U8();
  if (version < First || version > Current) return in.Fail();
  type_ = version >= WithType ? in.Get<EOverlayType>() : EOverlayType::Polynomial;
  if (version >= WithPolynomial) {
    polynomial_.Read(in);
  } else {
    const double slope = in.F64();
    SetLine(slope, in.F64());
  }
  value_ = version >= WithType ? in.F64() : 0;
  visible_ = in.Flag8();
  color_ = in.U32();
  lineStyle_ = in.Get<ELineStyle>();
  xAxisId_ = in.U32();
  yAxisId_ = in.U32();
  return in.Good();
}
