#pragma once

#include "foundation/events/time_one_shot.h"
#include "link/records/record_block.h"
#include "link/records/script_state.h"

/// Keeps the data that a running script records, the way a unit does: a fixed number of blocks is shared out evenly
/// among the streams, and a stream that has used up its share overwrites its oldest block.
class CScrRecBlockSet {
 public:
  explicit CScrRecBlockSet(std::uint16_t blockCount) : blockCount_(blockCount) {}

  /// Drops every stream, restarts the clock and accepts records.
  void Reset();
  /// A new count, of at most kMaxScriptStreams, drops all records.
  void SetStreamCount(std::uint16_t count);
  std::uint16_t GetStreamCount() const { return static_cast<std::uint16_t>(streams_.size()); }
  /// Sets the width of a stream that has no records yet.
  void StartStream(std::uint16_t stream, std::uint16_t valuesPerRecord);
  /// Adds a record stamped with the time since Reset. It is lost unless the set is open and the stream started.
  void CommitRecord(std::uint16_t stream, std::span<const float> values);
  /// Completes every stream's current block and accepts no more records.
  void CloseAll();

  /// All zero for a stream that does not exist.
  SStreamState GetStreamState(std::uint16_t stream) const;
  /// The block that stands in the place of `sequence`; an empty one for a stream that does not exist.
  CRecordBlock CopyBlock(std::uint16_t stream, std::uint16_t sequence) const;
  /// Whether anything has changed since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }

 private:
  struct SStream {
    std::vector<CRecordBlock> ring;
    std::uint32_t current = 0;

    CRecordBlock& Current() { return ring[current % ring.size()]; }
  };

  bool HasBlocks(std::uint16_t stream) const { return stream < streams_.size() && !streams_[stream].ring.empty(); }

  std::uint16_t blockCount_;
  std::vector<SStream> streams_;
  bool active_ = false;
  bool changed_ = false;
  CTickStopwatch clock_;
};
