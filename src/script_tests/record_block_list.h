#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/str.h"

class CScrRecordBlockList;

/// A named block of recorded data that steps of a script share: the recordable items that form its columns, and how
/// many steps use it.
class CScrRecordBlock {
 public:
  CScrRecordBlock(CScrRecordBlockList& list, const CStr& name) : list_(list), name_(name) {}

  const CStr& GetName() const { return name_; }
  /// The list of the script that the block belongs to.
  CScrRecordBlockList& GetList() const { return list_; }
  std::uint16_t GetUseCount() const { return uses_; }
  void AddRef() { ++uses_; }
  /// Takes back one use. The last one removes the block from its list and deletes it.
  void Release();

  /// `count` columns of item 0.
  void SetColumnCount(std::uint16_t count) { columns_.assign(count, 0); }
  void SetColumn(std::uint16_t column, std::uint16_t item) { columns_.at(column) = item; }
  std::uint16_t GetColumnCount() const { return static_cast<std::uint16_t>(columns_.size()); }
  /// The recordable item of that column.
  std::uint16_t GetColumn(std::uint16_t column) const { return columns_.at(column); }
  const std::vector<std::uint16_t>& GetColumns() const { return columns_; }
  /// The column that records the item; the column count when none does.
  std::uint16_t FindRecordedColumn(std::uint16_t item) const;

 private:
  CScrRecordBlockList& list_;
  CStr name_;
  std::vector<std::uint16_t> columns_;
  std::uint16_t uses_ = 1;
};

/// The record blocks of one script, in the order of their names. A block's position is the number under which the unit
/// sends its data and the document stores it, so the order compares UTF-16 code units, never by the user's locale:
/// stored documents rely on it. It is not stored: the steps register their blocks whenever a script is read.
class CScrRecordBlockList {
 public:
  explicit CScrRecordBlockList(int kind) : kind_(kind) {}
  CScrRecordBlockList(const CScrRecordBlockList&) = delete;
  CScrRecordBlockList& operator=(const CScrRecordBlockList&) = delete;

  int GetKind() const { return kind_; }
  /// Null when no block has that name.
  CScrRecordBlock* Find(const CStr& name) const;
  /// A new block with that name, no columns and one use. The positions of the blocks after it move up by one.
  CScrRecordBlock& Add(const CStr& name);
  /// The position of the block of that name; 0 when there is none.
  std::uint16_t IndexOf(const CStr& name) const;
  std::uint16_t GetCount() const { return static_cast<std::uint16_t>(blocks_.size()); }
  /// The block at that position, which must exist.
  CScrRecordBlock& GetBlock(std::uint16_t index) const { return *blocks_.at(index); }
  /// Takes the block out of the list and deletes it.
  void Remove(CScrRecordBlock* block);

 private:
  int kind_;
  std::vector<std::unique_ptr<CScrRecordBlock>> blocks_;
};

/// Whether `a` sorts before `b` in the order of UTF-16 code units.
bool Utf16Less(const CStr& a, const CStr& b);
