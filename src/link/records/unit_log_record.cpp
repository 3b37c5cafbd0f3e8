#include "link/records/unit_log_record.h"

namespace {

// Every record has its length and its number. Fields that a short record lacks read as 0.
constexpr std::size_t kShortestRecord = 4;

CUnitLogRecord DecodeRecord(ByteSpan bytes) {
  std::array<std::uint8_t, CUnitLogRecord::kWireSize> head{};
  const std::size_t headSize = std::min(bytes.size(), head.size());
  std::copy_n(bytes.begin(), headSize, head.begin());

  CUnitLogRecord record;
  wire::Load(record, head.data());
  bytes = bytes.subspan(headSize);
  for (float value = 0; wire::Take(bytes, value);) record.values.push_back(value);
  return record;
}

}  // namespace

std::optional<std::vector<CUnitLogRecord>> DecodeUnitLog(ByteSpan bytes) {
  std::vector<CUnitLogRecord> records;
  while (!bytes.empty()) {
    std::uint16_t length = 0;
    if (ByteSpan peek = bytes; !wire::Take(peek, length)) return std::nullopt;
    if (length < kShortestRecord || length > bytes.size()) return std::nullopt;
    records.push_back(DecodeRecord(bytes.first(length)));
    bytes = bytes.subspan(length);
  }
  return records;
}
