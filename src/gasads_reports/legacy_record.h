#pragma once

#include <cstring>

#include "platform/bytes.h"

/// A little-endian value at `offset` of an old options record, 0 beyond its end. The records that older programs kept
/// for all reports are read by offset, not in order.
template <class T>
T LegacyValueAt(ByteSpan record, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= record.size()) std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

/// The range of an axis as two floats at `offset`. Both 0 leave the axis to scale itself and the range as it was.
inline void ImportLegacyRange(ByteSpan record, std::size_t offset, bool& automatic, double& lower, double& upper) {
  const auto from = LegacyValueAt<float>(record, offset);
  const auto to = LegacyValueAt<float>(record, offset + 4);
  automatic = from == 0 && to == 0;
  if (automatic) return;
  lower = from;
  upper = to;
}
