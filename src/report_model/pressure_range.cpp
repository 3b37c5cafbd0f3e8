#include "report_model/pressure_range.h"

#include "numerics/range_ends.h"

namespace {

constexpr std::uint8_t kVersionWithFlag = 2;
/// Older records do not say which kind of pressure they hold; no relative pressure is larger than this.
constexpr double kLargestRelativePressure = 1.5;

}  // namespace

CPressureRange& CPressureRange::operator=(const CPressureRange& other) {
  CPressureRange::Set(other.from_, other.to_, other.relative_);
  return *this;
}

void CPressureRange::Set(double from, double to, bool relative) {
  from_ = from;
  to_ = to;
  relative_ = relative;
}

bool CPressureRange::Contains(double pressure) const {
  return IsWithinRangeEnds(pressure, from_, to_) || IsWithinRangeEnds(pressure, to_, from_);
}

std::uint8_t CPressureRange::GetVersion() const { return kVersionWithFlag; }

bool CPressureRange::ReadData(ByteReader& in) {
  in.Read(from_, to_);
  if (StoredVersion() >= kVersionWithFlag) return in.Read(AsFlag16(relative_));
  relative_ = to_ <= kLargestRelativePressure;
  return in.Read(Padding{2 * sizeof(std::uint16_t)});
}

bool CPressureRange::WriteData(ByteWriter& out) const { return out.Write(from_, to_, AsFlag16(relative_)); }
