#include "link/script/rec_block_set.h"

void CScrRecBlockSet::Reset() {
  SetStreamCount(0);
  clock_.Restart();
  active_ = true;
}

void CScrRecBlockSet::SetStreamCount(std::uint16_t count) {
  count = std::min(count, kMaxScriptStreams);
  if (count == streams_.size()) return;
  streams_.assign(count, {});
  for (SStream& stream : streams_) stream.ring.resize(blockCount_ / count);
  changed_ = true;
}

void CScrRecBlockSet::StartStream(std::uint16_t stream, std::uint16_t valuesPerRecord) {
  if (!HasBlocks(stream) || valuesPerRecord > CRecordBlock::kMaxValues) return;
  SStream& target = streams_[stream];
  if (target.current != 0 || target.Current().RecordCount() != 0) return;
  target.Current() = CRecordBlock(stream, valuesPerRecord, 0);
  changed_ = true;
}

void CScrRecBlockSet::CommitRecord(std::uint16_t stream, std::span<const float> values) {
  if (!active_ || !HasBlocks(stream)) return;
  SStream& target = streams_[stream];
  const std::uint16_t width = target.Current().Header().valuesPerRecord;
  if (width == 0) return;
  if (target.Current().IsComplete()) {
    ++target.current;
    target.Current() = CRecordBlock(stream, width, static_cast<std::uint16_t>(target.current));
  }
  target.Current().Add(clock_.Elapsed(), values);
  changed_ = true;
}

void CScrRecBlockSet::CloseAll() {
  active_ = false;
  for (SStream& stream : streams_) {
    if (!stream.ring.empty()) stream.Current().MarkComplete();
  }
  changed_ = true;
}

SStreamState CScrRecBlockSet::GetStreamState(std::uint16_t stream) const {
  if (!HasBlocks(stream)) return {};
  const auto& [ring, current] = streams_[stream];
  const std::size_t first = current < ring.size() ? 0 : current - ring.size() + 1;
  return {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(current),
          ring[current % ring.size()].Header().recordCount};
}

CRecordBlock CScrRecBlockSet::CopyBlock(std::uint16_t stream, std::uint16_t sequence) const {
  if (!HasBlocks(stream)) return {};
  const std::vector<CRecordBlock>& ring = streams_[stream].ring;
  return ring[sequence % ring.size()];
}
