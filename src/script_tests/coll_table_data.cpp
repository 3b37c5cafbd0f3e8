#include "script_tests/coll_table_data.h"

#include <algorithm>
#include <cstring>

#include "foundation/storage/subset_file.h"
#include "script_tests/coll_data_block.h"
#include "script_tests/collected_data.h"

namespace {

constexpr std::size_t EntrySize(std::uint16_t values) { return std::size_t{values} * 4 + 4; }

bool IsWritable(EAccessMode mode) {
  return mode == EAccessMode::Edit || mode == EAccessMode::Run || mode == EAccessMode::Exclusive ||
         mode == EAccessMode::Update;
}

}  // namespace

CScrCollTableData::CScrCollTableData(CScrCollectedData* owner) : owner_(owner) {}

CScrCollTableData::~CScrCollTableData() {
  // A window may close after the document that it shows; it must not reach a table that is gone.
  const std::vector<CScrCollTableDataNotify*> listeners = std::move(listeners_);
  listeners_.clear();
  for (CScrCollTableDataNotify* listener : listeners) listener->OnTableDeleted();
}

void CScrCollTableData::SetDefaults() {
  blocks_.clear();
  total_ = 0;
  values_ = 0;
  UnloadBlock();
}

bool CScrCollTableData::ReadData(ByteReader& in) {
  SetDefaults();
  const std::size_t count = in.Count16(4);
  blocks_.resize(count);
  for (SBlockEntry& block : blocks_) in.Read(block.type, block.entries);
  in.Read(total_, values_);
  return in.Good();
}

bool CScrCollTableData::WriteData(ByteWriter& out) const {
  out.U16(static_cast<std::uint16_t>(blocks_.size()));
  for (const SBlockEntry& block : blocks_) out.Write(block.type, block.entries);
  return out.Write(total_, values_);
}

void CScrCollTableData::UnloadBlock() {
  loaded_.reset();
  loadedIndex_ = 0;
}

bool CScrCollTableData::LoadBlock(std::size_t index) {
  if (loaded_ && loadedIndex_ == index) return true;
  if (loaded_ && loaded_->HasUnsavedEntries() && IsWritable(loaded_->GetAccessMode())) {
    // The block leaves memory, so the file must hold what it took. The file tells the operator of a failure.
    static_cast<void>(owner_->SaveRecordedData());
  }
  UnloadBlock();
  if (index >= blocks_.size()) return false;  // The stored list was read again meanwhile.
  const SBlockEntry& wanted = blocks_[index];
  auto block = std::make_unique<CScrCollDataBlock>(wanted.type, wanted.entries, owner_);
  if (block->GetEntryCount() != wanted.entries || (wanted.entries > 0 && block->GetValuesPerEntry() != values_)) {
    return false;
  }
  loaded_ = std::move(block);
  loadedIndex_ = index;
  return true;
}

bool CScrCollTableData::AddEntry(std::span<const std::uint8_t> entry, std::uint16_t values) {
  if (total_ > 0 && values != values_) return false;
  if (entry.size() < EntrySize(values) || total_ == UINT32_MAX) return false;
  const bool needsBlock = blocks_.empty() ||
                          blocks_.back().entries * EntrySize(values) > CScrCollDataBlock::kFullBytes ||
                          blocks_.back().entries == UINT16_MAX;
  if (needsBlock) {
    const SubsetType type = owner_->NextFreeBlockType();
    if (type == 0) {
      owner_->ReportFull();
      return false;
    }
    blocks_.push_back({type, 0});
  }
  values_ = values;
  const SubsetType last = blocks_.back().type;
  if (!LoadBlock(blocks_.size() - 1) || !loaded_->AppendEntry(entry, values)) {
    if (needsBlock && !blocks_.empty() && blocks_.back().type == last && blocks_.back().entries == 0)
      blocks_.pop_back();
    return false;
  }
  ++blocks_.back().entries;
  ++total_;
  return true;
}

std::span<const std::uint8_t> CScrCollTableData::GetEntry(std::uint32_t index) {
  for (std::size_t block = 0; block < blocks_.size(); ++block) {
    if (index >= blocks_[block].entries) {
      index -= blocks_[block].entries;
      continue;
    }
    if (!LoadBlock(block)) return {};
    return loaded_->GetEntry(static_cast<std::uint16_t>(index));
  }
  return {};
}

std::uint32_t CScrCollTableData::FindFirstEntryAtOrAfter(std::uint32_t time) {
  for (std::uint32_t index = 0; index < total_; ++index) {
    const std::span<const std::uint8_t> entry = GetEntry(index);
    if (entry.size() < 4) continue;
    std::uint32_t stamp = 0;
    std::memcpy(&stamp, entry.data(), sizeof stamp);
    if (stamp >= time) return index;
  }
  return total_;
}

void CScrCollTableData::AddTableNotify(CScrCollTableDataNotify* listener) {
  if (listener && listeners_.size() < kMaxListeners) listeners_.push_back(listener);
}

void CScrCollTableData::RemoveTableNotify(CScrCollTableDataNotify* listener) {
  const auto found = std::ranges::find(listeners_, listener);
  if (found == listeners_.end()) return;
  *found = listeners_.back();
  listeners_.pop_back();
}

void CScrCollTableData::NotifyTableChanged() {
  // A listener may remove itself, or another, while it is told.
  const std::vector<CScrCollTableDataNotify*> listeners = listeners_;
  for (CScrCollTableDataNotify* listener : listeners)
    if (std::ranges::find(listeners_, listener) != listeners_.end()) listener->OnTableDataChanged();
}

bool CScrCollTableData::WriteBlocks(CSubsetFile* file) {
  if (file == owner_->GetSubsetFile()) return !loaded_ || loaded_->WriteToFile(file);
  // Another file receives every block: the loaded one from memory, where it may be newer, the others from the own file.
  for (std::size_t index = 0; index < blocks_.size(); ++index) {
    if (loaded_ && loadedIndex_ == index) {
      if (!loaded_->WriteToFile(file)) return false;
      continue;
    }
    const SBlockEntry& entry = blocks_[index];
    CScrCollDataBlock block(entry.type, entry.entries, owner_);
    if (!block.IsValid() || block.GetEntryCount() != entry.entries || !block.WriteToFile(file)) return false;
  }
  return true;
}
