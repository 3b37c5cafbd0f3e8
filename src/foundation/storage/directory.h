#pragma once

#include <array>
#include <set>
#include <span>

#include "foundation/storage/file_kqi.h"
#include "foundation/storage/free_list.h"
#include "foundation/storage/subset_types.h"

/// Where one subset lies. The offset is that of its header, which only a sequential segment's length includes.
struct SDirectoryEntry {
  SubsetType type = 0;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;

  bool Exists() const { return type != 0; }
};

/// The table of contents of a subset file, with its free list.
class CDirectory final : public CFileKQI {
 public:
  static constexpr std::size_t kMaxEntries = 1410;

  /// The directory of a version "01" file is read without its free list.
  explicit CDirectory(bool oldFile = false) : CFileKQI(nullptr), oldFile_(oldFile) {}

  /// All zero when the type is absent.
  SDirectoryEntry Find(SubsetType type) const;
  std::uint32_t GetOffset(SubsetType type) const { return Find(type).offset; }
  std::uint32_t GetLength(SubsetType type) const { return Find(type).length; }
  std::span<const SDirectoryEntry> GetEntries() const { return std::span(slots_).first(count_); }
  std::set<SubsetType> GetTypes() const;
  bool HasRoomFor(SubsetType type) const { return count_ < kMaxEntries || Find(type).Exists(); }
  /// Adds or replaces an entry. Ask `HasRoomFor` first.
  void SetEntry(SubsetType type, std::uint32_t offset, std::uint32_t length);
  void RemoveEntry(SubsetType type);

  /// Types from the boundary upwards are sequential segments.
  SubsetType GetBoundary() const { return boundary_; }
  void SetBoundary(SubsetType boundary) { boundary_ = boundary; }
  /// The offset just past the entry's bytes.
  std::uint64_t GetEnd(const SDirectoryEntry& entry) const;

  CFreeList& GetFreeList() { return freeList_; }
  const CFreeList& GetFreeList() const { return freeList_; }
  /// The entries and free blocks as text, for diagnosis.
  CStr Dump() const;

  SubsetType GetTypeId() const override { return subset_type::Directory; }
  std::uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::size_t IndexOf(SubsetType type) const;

  bool oldFile_;
  SubsetType boundary_ = subset_type::FirstSegment;
  std::size_t count_ = 0;
  std::array<SDirectoryEntry, kMaxEntries> slots_{};
  CFreeList freeList_;
};
