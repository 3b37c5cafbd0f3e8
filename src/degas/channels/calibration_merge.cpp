#include "degas/channels/calibration_merge.h"

namespace {

/// One calibration: its time stamp and its values, in the stored block and in the received one.
template <std::size_t N>
void Merge(std::int32_t& storedTime, std::array<float*, N> storedValues, std::int32_t receivedTime,
           std::array<float, N> receivedValues, std::int32_t now, SCalMergeFlags& flags) {
  if (receivedTime == -1) {
    receivedTime = now;
    flags.unitTimeUnset = true;
  }
  const auto take = [&] {
    for (std::size_t i = 0; i < N; ++i) *storedValues[i] = receivedValues[i];
  };
  if (receivedTime < storedTime) {
    flags.storedNewer = true;
  } else if (receivedTime > storedTime) {
    take();
    storedTime = receivedTime;
    flags.unitNewer = true;
  } else {
    take();  // The same calibration; the unit's values count.
  }
}

}  // namespace

SCalMergeFlags MergeCalibration(SDSGCalibration& stored, const SDSGUnitConfig& received, std::int32_t now) {
  SCalMergeFlags flags;
  const SDSGCalibration& unit = received.calibration;
  if (received.readReason == degas_read_reason::Replace) {
    stored = unit;
    return flags;
  }
  SDSGCalGroup1& g1 = stored.group1;
  Merge<1>(g1.time1, {&g1.value1}, unit.group1.time1, {unit.group1.value1}, now, flags);
  Merge<1>(g1.time2, {&g1.value2}, unit.group1.time2, {unit.group1.value2}, now, flags);
  SDSGCalGroup& g2 = stored.group2;
  Merge<2>(g2.time1, {&g2.value1a, &g2.value1b}, unit.group2.time1, {unit.group2.value1a, unit.group2.value1b}, now,
           flags);
  SDSGCalGroup& g3 = stored.group3;
  Merge<2>(g3.time1, {&g3.value1a, &g3.value1b}, unit.group3.time1, {unit.group3.value1a, unit.group3.value1b}, now,
           flags);
  Merge<2>(g3.time2, {&g3.value2a, &g3.value2b}, unit.group3.time2, {unit.group3.value2a, unit.group3.value2b}, now,
           flags);
  return flags;
}
