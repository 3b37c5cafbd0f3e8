#include "degas/ports/evac_backfill_cond.h"

namespace NEvacBackfill {

namespace {

constexpr wchar_t kDefaultGas[] = L"N2";

}  // namespace

void CCond::SetDefaults() {
  evacuationRate = {};
  unrestrictedPressure = {};
  vacuumLevel = {};
  backfillTarget = {};
  gas = kDefaultGas;
}

bool CCond::ReadData(ByteReader& in) {
  SetDefaults();
  if (!in.Read(evacuationRate, unrestrictedPressure, vacuumLevel, backfillTarget)) return false;
  if (StoredVersion() >= 2) gas = in.Str();
  return in.Good();
}

bool CCond::WriteData(ByteWriter& out) const {
  return out.Write(evacuationRate, unrestrictedPressure, vacuumLevel, backfillTarget) && (out.Str(gas), out.Good());
}

}  // namespace NEvacBackfill
