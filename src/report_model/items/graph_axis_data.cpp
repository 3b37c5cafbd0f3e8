#include "report_model/items/graph_axis_data.h"

#include "foundation/byte_stream.h"

namespace {

enum Version { First = 1, WithExtraValue = 2, WithMinorGrid = 3, Current = WithMinorGrid };

constexpr int kReadsUpwards = 900;  // Tenths of a degree.
constexpr int kReadsDownwards = 2700;

}  // namespace

CRSGraphAxisData::CRSGraphAxisData(EAxisKind kind, std::uint32_t id) : kind_(kind), id_(id) {
  if (kind == EAxisKind::Y) titleFont_.escapement = kReadsUpwards;
  if (kind == EAxisKind::SecondY) titleFont_.escapement = kReadsDownwards;
}

void CRSGraphAxisData::SetTitleColor(ReportColor color) {
  titleFont_.useDefaultStyle = false;
  titleFont_.color = color;
}

void CRSGraphAxisData::SetLabelColor(ReportColor color) {
  labelFont_.useDefaultStyle = false;
  labelFont_.color = color;
  labelColor_ = color;
}

void CRSGraphAxisData::SetTickFlags(bool autoMinimum, bool autoMaximum) {
  scale_.autoMinimum = autoMinimum;
  scale_.autoMaximum = autoMaximum;
}

void CRSGraphAxisData::SetRange(double minimum, double maximum) {
  scale_.minimum = minimum;
  scale_.maximum = maximum;
}

void CRSGraphAxisData::Write(ByteWriter& out) const {
  out.U8(Current);
  out.Put(kind_);
  out.U32(id_);
  title_.Write(out);
  titleFont_.Write(out);
  for (bool flag : {scale_.linear, scale_.autoMinimum, scale_.autoMaximum}) out.U8(flag);
  out.F64(scale_.minimum);
  out.F64(scale_.maximum);
  labelFont_.Write(out);
  out.Put(scaleMode_);
  out.Put(majorGrid_);
  out.Put(minorGrid_);
  out.U32(labelColor_);
  out.F64(extraValue_);
}

bool CRSGraphAxisData::Read(ByteReader& in) {
  const int version = in.U8();
  if (version < First || version > Current) return in.Fail();
  kind_ = in.Get<EAxisKind>();
  id_ = in.U32();
  title_.Read(in);
  titleFont_.Read(in);
  for (bool* flag : {&scale_.linear, &scale_.autoMinimum, &scale_.autoMaximum}) *flag = in.Flag8();
  scale_.minimum = in.F64();
  scale_.maximum = in.F64();
  labelFont_.Read(in);
  scaleMode_ = in.Get<EAxisScaleMode>();
  majorGrid_ = in.Get<EGridMode>();
  minorGrid_ = version >= WithMinorGrid ? in.Get<EGridMode>() : EGridMode::None;
  labelColor_ = in.U32();
  extraValue_ = version >= WithExtraValue ? in.F64() : 0;
  SaveRange();
  return in.Good();
}
