#pragma once

#include <optional>

#include "link/records/wire.h"

/// A record of the log that a unit keeps. On the wire its values follow the fixed fields.
struct CUnitLogRecord {
  static constexpr std::uint16_t kShowNotice = 0x40;
  static constexpr std::uint16_t kLogForUnit = 0x80;

  std::uint16_t length = 0;  ///< In bytes, the values included.
  std::uint16_t number = 0;
  std::uint32_t timeMs = 0;
  std::uint16_t messageCode = 0;
  std::uint16_t flags = 0;  ///< Bits 0 to 5 select ports.
  std::uint16_t kind = 0;
  WIRE_LAYOUT(16, length, number, timeMs, messageCode, flags, kind, wire::Reserved<2>{})

  std::vector<float> values{};

  bool HasMessage() const { return kind <= 1; }
  bool ConcernsPort(unsigned port) const { return (flags >> port & 1) != 0; }
};

/// Splits a message into its records. Nothing when a record's length is too small or reaches past the end.
std::optional<std::vector<CUnitLogRecord>> DecodeUnitLog(ByteSpan bytes);
