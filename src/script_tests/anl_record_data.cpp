#include "script_tests/anl_record_data.h"

#include <algorithm>

#include "link/script/script_base.h"
#include "script_tests/record_block_list.h"
#include "script_tests/step_library.h"

CScrAnlRecordData::CScrAnlRecordData(int kind, std::span<const std::int16_t> codes, const CStr& defaultName)
    : kind_(kind), codes_(codes), defaultName_(defaultName), name_(defaultName), flags_(codes.size()) {}

CScrAnlRecordData& CScrAnlRecordData::operator=(const CScrAnlRecordData& other) {
  if (this == &other) return *this;
  CDataContainer::operator=(other);
  name_ = other.name_;
  for (std::size_t item = 0; item < flags_.size(); ++item) flags_[item].on = other.IsRecorded(item);
  return *this;
}

void CScrAnlRecordData::SetDefaults() {
  name_ = defaultName_;
  std::ranges::fill(flags_, Flag{});
}

bool CScrAnlRecordData::ReadData(ByteReader& in) {
  in.Read(name_);
  for (Flag& flag : flags_) flag.on = in.Flag16();
  return in.Good();
}

bool CScrAnlRecordData::WriteData(ByteWriter& out) const {
  out.Write(name_);
  for (const Flag& flag : flags_) out.Flag16(flag.on);
  return out.Good();
}

bool CScrAnlRecordData::HasSelection() const {
  return std::ranges::any_of(flags_, [](const Flag& flag) { return flag.on; });
}

void CScrAnlRecordData::SetSelection(const CStr& name, std::span<const bool> flags) {
  name_ = name;
  for (std::size_t item = 0; item < flags_.size(); ++item) flags_[item].on = item < flags.size() && flags[item];
}

std::vector<std::uint16_t> CScrAnlRecordData::RecordedItems() const {
  std::vector<std::uint16_t> items;
  for (std::size_t item = 0; item < flags_.size(); ++item)
    if (flags_[item].on) items.push_back(static_cast<std::uint16_t>(item));
  return items;
}

std::vector<std::uint16_t> CScrAnlRecordData::RecordedCodes() const {
  std::vector<std::uint16_t> codes;
  for (std::size_t item = 0; item < flags_.size(); ++item)
    if (flags_[item].on && codes_[item] != kNotOffered) codes.push_back(static_cast<std::uint16_t>(codes_[item]));
  return codes;
}

void CScrAnlRecordData::RegisterBlock(CScrRecordBlockList& blocks) const {
  if (CScrRecordBlock* block = blocks.Find(name_)) return block->AddRef();
  CScrRecordBlock& block = blocks.Add(name_);
  const std::vector<std::uint16_t> items = RecordedItems();
  block.SetColumnCount(static_cast<std::uint16_t>(items.size()));
  for (std::size_t column = 0; column < items.size(); ++column)
    block.SetColumn(static_cast<std::uint16_t>(column), items[column]);
}

void CScrAnlRecordData::ReleaseBlock(CScrRecordBlockList& blocks) const {
  if (CScrRecordBlock* block = blocks.Find(name_)) block->Release();
}

bool CScrAnlRecordData::CheckBlock(const CScrRecordBlockList& blocks) const {
  const CScrRecordBlock* block = blocks.Find(name_);
  return !block || block->GetColumns() == RecordedItems();
}

CStr CScrAnlRecordData::GetItemsText() const {
  const CScrStepLibrary& library = GetScrStepLibrary(kind_);
  CStr text;
  for (const std::uint16_t item : RecordedItems()) {
    if (item >= library.GetRecordItemCount()) continue;
    text.AppendWithSeparator(CStr(TextId{library.GetRecordItem(item).nameId}), L", ");
  }
  return text;
}

void CScrAnlRecordData::AppendHeader(CScrScriptBase& script, const CScrRecordBlockList& blocks) const {
  const std::uint16_t index = blocks.IndexOf(name_);
  const CScrRecordBlock* block = blocks.Find(name_);
  script.AddRecordDataHeader(blocks.GetCount());
  script.AddRecordDataItem(index, block ? block->GetColumnCount() : 0);
}

void CScrAnlRecordData::AppendRecordStart(CScrScriptBase& script, const CScrRecordBlockList& blocks,
                                          double intervalSeconds) const {
  AppendHeader(script, blocks);
  // Whole milliseconds, cut towards zero, as the unit counts them.
  const auto milliseconds = static_cast<std::uint32_t>(static_cast<std::int64_t>(intervalSeconds * 1000));
  script.AddTimedRecordList(blocks.IndexOf(name_), milliseconds, RecordedCodes());
}

void CScrAnlRecordData::AppendRecordStore(CScrScriptBase& script, const CScrRecordBlockList& blocks) const {
  AppendHeader(script, blocks);
  script.AddRecordList(blocks.IndexOf(name_), RecordedCodes());
}
