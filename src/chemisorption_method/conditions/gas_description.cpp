#include "chemisorption_method/conditions/gas_description.h"

namespace {

constexpr std::uint8_t kTag = 0xE0;
enum Version : std::uint8_t { WithManifoldPressure = 2, WithSealFlag = 3, Current = 3 };

constexpr size_t kOldNameBytes = 41;
constexpr size_t kOldKeyBytes = 4;

}  // namespace

GasDescription::GasDescription(const CStr& gasName, const CStr& gasKey, double massFlowConstant,
                               double maxManifoldPressure, bool needsKalrez)
    : name(gasName),
      key(gasKey),
      flowConstant(massFlowConstant),
      manifoldPressure(maxManifoldPressure),
      kalrez(needsKalrez) {}

void GasDescription::SetDefaults() {
  name.Empty();
  key.Empty();
  flowConstant.SetDefault();
  manifoldPressure.SetDefault();
  kalrez = false;
}

bool GasDescription::ReadData(ByteReader& in) {
  if (in.Peek() != kTag) {
    SetDefaults();
    name = in.FixedNarrow(kOldNameBytes).Trim();
    key = in.FixedNarrow(kOldKeyBytes).Trim();
    return in.Good();
  }
  in.Skip(sizeof kTag);
  const int version = in.U8();
  in.Read(name, key, flowConstant, diameter);
  manifoldPressure.SetDefault();
  if (version >= WithManifoldPressure) in.Read(manifoldPressure);
  if (version >= WithSealFlag) in.Read(AsFlag16(kalrez));
  return in.Good();
}

bool GasDescription::WriteData(ByteWriter& out) const {
  return out.Write(kTag, Current, name, key, flowConstant, diameter, manifoldPressure, AsFlag16(kalrez));
}
