#pragma once

#include <optional>

#include "link/records/wire.h"

/// The record types that structure a command script. Every kind of unit understands them.
enum class EScriptControl : std::uint32_t {
  ScriptStart = 0x7FF0,
  StepMark = 0x7FF1,
  RepeatStart = 0x7FF2,
  RepeatStop = 0x7FF3,
  Reserved = 0x7FF4,
  RepeatUntil = 0x7FF5,
  DoIfStart = 0x7FF6,
  DoIfStop = 0x7FF7,
  StreamCount = 0x7FF8,
  StreamStart = 0x7FF9,
  RecordPeriodically = 0x7FFA,
  RecordStop = 0x7FFB,
  RecordOnce = 0x7FFC,
  StepNumber = 0x7FFD,
};

struct SScriptRecordHeader {
  std::uint32_t type = 0;
  std::uint32_t length = 0;  ///< Of the payload that follows, padded to a multiple of 8.
  WIRE_LAYOUT(8, type, length)
};

/// What the payload of most control records starts with.
struct SScriptArguments {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  WIRE_LAYOUT(8, first, second, wire::Reserved<4>{})
};

/// One record of a script, pointing into the script's bytes.
struct SScriptRecord {
  std::uint32_t type = 0;
  ByteSpan payload;
};

/// Takes the first record off `script`. Nothing at the end, or when the record reaches past it.
inline std::optional<SScriptRecord> TakeScriptRecord(ByteSpan& script) {
  SScriptRecordHeader header;
  if (!wire::Take(script, header) || header.length > script.size()) return std::nullopt;
  const SScriptRecord record{header.type, script.first(header.length)};
  script = script.subspan(header.length);
  return record;
}
