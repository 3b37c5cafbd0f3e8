#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/records/data_container.h"

/// The unused regions of a subset file, in the order of their offsets. Lengths include the segment headers.
class CFreeList final : public CDataContainer {
 public:
  struct SFreeEntry {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    std::uint64_t End() const { return std::uint64_t{offset} + length; }
    bool operator==(const SFreeEntry&) const = default;
  };

  /// Takes the front of the first block that is large enough. 0 when there is none.
  std::uint32_t Allocate(std::uint32_t size);
  /// Adds a region, merged with the blocks that it touches.
  void Release(std::uint32_t offset, std::uint32_t size);
  /// Forgets the blocks that start at or beyond the offset.
  void TruncateAt(std::uint64_t offset);
  void RemoveIf(const std::function<bool(const SFreeEntry&)>& unwanted) { std::erase_if(blocks_, unwanted); }
  /// Grows now, so that the stored size stays the same while that many blocks are added.
  void Reserve(std::size_t moreBlocks);

  const std::vector<SFreeEntry>& GetBlocks() const { return blocks_; }
  /// The blocks between the two sentinels that bracket them in a file.
  std::vector<SFreeEntry> GetStoredEntries() const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  static constexpr std::size_t kInitialCapacity = 51;

  std::vector<SFreeEntry> blocks_;
  std::size_t capacity_ = kInitialCapacity;  // Stored slots, used or not; the sentinels take two.
};
