#pragma once

#include <optional>

#include "link/records/wire.h"

struct SRecordBlockHeader {
  std::uint16_t stream = 0;
  std::uint16_t valuesPerRecord = 0;
  std::uint16_t complete = 0;  ///< Not 0 when no more records go into this block.
  std::uint16_t sequence = 0;
  std::uint16_t recordCount = 0;
  WIRE_LAYOUT(12, stream, valuesPerRecord, complete, sequence, recordCount, wire::Reserved<2>{})
};

/// Consecutive records of one stream of a script's recorded data. A record is a time stamp and a row of values.
class CRecordBlock {
 public:
  /// The most bytes that a block takes, its header included.
  static constexpr std::size_t kCapacity = 1024;
  /// The widest record that fits into a block.
  static constexpr std::size_t kMaxValues = (kCapacity - SRecordBlockHeader::kWireSize) / sizeof(float) - 1;

  CRecordBlock() = default;
  CRecordBlock(std::uint16_t stream, std::uint16_t valuesPerRecord, std::uint16_t sequence);

  /// Nothing when the header announces more records than `bytes` holds. Bytes behind the last record are ignored.
  static std::optional<CRecordBlock> Decode(ByteSpan bytes);
  Bytes Encode() const;

  const SRecordBlockHeader& Header() const { return header_; }
  bool IsComplete() const { return header_.complete != 0; }
  std::size_t RecordCount() const { return times_.size(); }
  /// Milliseconds since the script started.
  std::uint32_t Time(std::size_t record) const { return times_[record]; }
  std::span<const float> Values(std::size_t record) const;

  /// Adds a record, cutting or zero-filling `values` to the block's width. The block is complete once it is full.
  void Add(std::uint32_t time, std::span<const float> values);
  void MarkComplete() { header_.complete = 1; }

 private:
  std::size_t RecordSize() const;

  SRecordBlockHeader header_;
  std::vector<std::uint32_t> times_;
  std::vector<float> values_;
};
