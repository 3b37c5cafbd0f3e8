#include "link/script/script_base.h"

namespace {

constexpr std::size_t kAlignment = 8;

std::uint16_t CountOf(std::span<const std::uint16_t> items) { return static_cast<std::uint16_t>(items.size()); }

Bytes WithItems(Bytes payload, std::span<const std::uint16_t> items) {
  for (const std::uint16_t item : items) wire::Append(payload, item);
  return payload;
}

}  // namespace

void CScrScriptBase::AddScriptStart() { AddRecord(EScriptControl::ScriptStart); }
void CScrScriptBase::AddStepNumber(std::uint16_t step) { AddWithArguments(EScriptControl::StepNumber, {step}); }
void CScrScriptBase::AddControl7FF1(std::uint16_t argument) { AddWithArguments(EScriptControl::StepMark, {argument}); }
void CScrScriptBase::AddControl7FF4() { AddRecord(EScriptControl::Reserved); }
void CScrScriptBase::AddRepeatStart(std::uint16_t count) { AddWithArguments(EScriptControl::RepeatStart, {count}); }
void CScrScriptBase::AddRepeatStop() { AddRecord(EScriptControl::RepeatStop); }
void CScrScriptBase::AddDoIfStop() { AddRecord(EScriptControl::DoIfStop); }
void CScrScriptBase::AddRecordStop() { AddRecord(EScriptControl::RecordStop); }

void CScrScriptBase::AddDataBlock(std::uint16_t maxRepeats, std::uint16_t variant, ByteSpan condition) {
  AddWithArguments(EScriptControl::RepeatUntil, {maxRepeats, variant}, condition);
}

void CScrScriptBase::AddDataBlock1(std::uint16_t variant, ByteSpan condition) {
  AddWithArguments(EScriptControl::DoIfStart, {variant}, condition);
}

void CScrScriptBase::AddRecordDataHeader(std::uint16_t streamCount) {
  AddWithArguments(EScriptControl::StreamCount, {streamCount});
}

void CScrScriptBase::AddRecordDataItem(std::uint16_t stream, std::uint16_t valuesPerRecord) {
  AddWithArguments(EScriptControl::StreamStart, {stream, valuesPerRecord});
}

void CScrScriptBase::AddTimedRecordList(std::uint16_t stream, std::uint32_t periodMs,
                                        std::span<const std::uint16_t> items) {
  AddRecord(EScriptControl::RecordPeriodically, WithItems(wire::Encode(periodMs, stream, CountOf(items)), items));
}

void CScrScriptBase::AddRecordList(std::uint16_t stream, std::span<const std::uint16_t> items) {
  AddRecord(EScriptControl::RecordOnce, WithItems(wire::Encode(SScriptArguments{stream, CountOf(items)}), items));
}

void CScrScriptBase::AddWithArguments(EScriptControl type, SScriptArguments arguments, ByteSpan data) {
  Bytes payload = wire::Encode(arguments);
  std::ranges::copy(data, std::back_inserter(payload));
  AddRecord(type, payload);
}

void CScrScriptBase::Append(const SScriptRecord& record) {
  const std::size_t padded = (record.payload.size() + kAlignment - 1) / kAlignment * kAlignment;
  const std::size_t end = bytes_.size() + SScriptRecordHeader::kWireSize + padded;
  if (end >= capacity_) {
    overflowed_ = true;
    return;
  }
  wire::Append(bytes_, SScriptRecordHeader{record.type, static_cast<std::uint32_t>(padded)});
  bytes_.insert(bytes_.end(), record.payload.begin(), record.payload.end());
  bytes_.resize(end);
}
