#include "chemisorption_method/conditions/free_space_options.h"

#include <chrono>

#include "chemisorption_method/tasks/evacuation_options.h"

namespace {

using Hours = std::chrono::duration<double, std::chrono::hours::period>;

}  // namespace

CFreeSpaceOptions& CFreeSpaceOptions::operator=(const CFreeSpaceOptions& other) {
  SFreeSpaceValues::operator=(other);
  return *this;
}

void CFreeSpaceOptions::SetDefaults() { SFreeSpaceValues::operator=({}); }

bool CFreeSpaceOptions::ReadData(ByteReader& in) {
  if (StoredVersion() >= 4)
    return in.Read(type, estimated.warm, estimated.cold, entered.warm, entered.cold, evacuationTime);
  SetDefaults();
  in.Read(type, estimated.warm, entered.warm);
  evacuationTime.Value() = ReadOlderEvacuationHours(in);
  return in.Good();
}

// Older records hold a whole evacuation of their own, of which only the time is still used.
double CFreeSpaceOptions::ReadOlderEvacuationHours(ByteReader& in) const {
  using namespace std::chrono;
  if (StoredVersion() == 3) {
    CEvacuationOptions evacuation(nullptr, EEvacuationTimeUnit::Minutes);
    ReadNestedRecord(in, evacuation);
    return Hours(floor<seconds>(milliseconds(evacuation.GetDuration()))).count();
  }
  if (StoredVersion() == 2) {
    std::uint16_t count = 0;
    in.Read(Padding{sizeof(double)}, count, Padding{2 * sizeof(double)});
    return Hours(minutes(count)).count();
  }
  in.Skip(sizeof(std::uint16_t) + sizeof(double));
  return evacuationTime.GetDefault();
}

bool CFreeSpaceOptions::WriteData(ByteWriter& out) const {
  return out.Write(type, estimated.warm, estimated.cold, entered.warm, entered.cold, evacuationTime);
}
