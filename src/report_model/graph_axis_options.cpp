#include "report_model/graph_axis_options.h"

#include "units/value_types.h"

namespace {

constexpr std::uint8_t kVersionWithScale = 2;

}  // namespace

CGraphAxisOptions::CGraphAxisOptions() : CGraphAxisOptions(DGeneric::Formatter()) {}

CGraphAxisOptions::CGraphAxisOptions(const TFormatter<double>& valueType) : lower(valueType), upper(valueType) {
  SetDefaults();
}

void CGraphAxisOptions::SetDefaults() {
  automatic = true;
  lower.SetValue(lower.GetMin());
  upper.SetValue(upper.GetMax());
  scale = ELogLinearAxis::Linear;
}

std::uint8_t CGraphAxisOptions::GetVersion() const { return kVersionWithScale; }

bool CGraphAxisOptions::ReadData(ByteReader& in) {
  in.Read(AsFlag16(automatic), lower, upper);
  scale = StoredVersion() >= kVersionWithScale ? in.Get<ELogLinearAxis>() : ELogLinearAxis::Linear;
  return in.Good();
}

bool CGraphAxisOptions::WriteData(ByteWriter& out) const { return out.Write(AsFlag16(automatic), lower, upper, scale); }
