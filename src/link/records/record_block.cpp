#include "link/records/record_block.h"

CRecordBlock::CRecordBlock(std::uint16_t stream, std::uint16_t valuesPerRecord, std::uint16_t sequence)
    : header_{.stream = stream, .valuesPerRecord = valuesPerRecord, .sequence = sequence} {}

std::optional<CRecordBlock> CRecordBlock::Decode(ByteSpan bytes) {
  CRecordBlock block;
  if (!wire::Take(bytes, block.header_)) return std::nullopt;
  const std::size_t count = block.header_.recordCount;
  if (count * block.RecordSize() > bytes.size()) return std::nullopt;

  const std::uint8_t* at = bytes.data();
  for (std::size_t record = 0; record < count; ++record) {
    at = wire::Load(block.times_.emplace_back(), at);
    for (int i = 0; i < block.header_.valuesPerRecord; ++i) at = wire::Load(block.values_.emplace_back(), at);
  }
  return block;
}

Bytes CRecordBlock::Encode() const {
  Bytes bytes = wire::Encode(header_);
  for (std::size_t record = 0; record < RecordCount(); ++record) {
    wire::Append(bytes, Time(record));
    for (const float value : Values(record)) wire::Append(bytes, value);
  }
  return bytes;
}

std::span<const float> CRecordBlock::Values(std::size_t record) const {
  return std::span(values_).subspan(record * header_.valuesPerRecord, header_.valuesPerRecord);
}

void CRecordBlock::Add(std::uint32_t time, std::span<const float> values) {
  times_.push_back(time);
  for (std::size_t i = 0; i < header_.valuesPerRecord; ++i) values_.push_back(i < values.size() ? values[i] : 0);
  ++header_.recordCount;
  if (RecordCount() >= (kCapacity - SRecordBlockHeader::kWireSize) / RecordSize()) MarkComplete();
}

std::size_t CRecordBlock::RecordSize() const {
  return wire::kSize<std::uint32_t> + wire::kSize<float> * header_.valuesPerRecord;
}
