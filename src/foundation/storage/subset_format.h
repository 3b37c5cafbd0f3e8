#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/storage/subset_key.h"
#include "platform/bytes.h"

class File;

/// The first bytes of a subset file.
struct SFileHeader {
  static constexpr std::uint32_t kSize = 32;

  /// The header of a new file.
  SFileHeader();
  /// Nothing when the file does not begin with a valid header.
  static std::optional<SFileHeader> Read(File& file);
  Bytes ToBytes() const;
  /// Version "01" has no free list.
  bool IsOldVersion() const;

  std::array<std::uint8_t, 16> signature{};  ///< Magic and version, which stay as the file has them.
  std::int32_t created = 0;
  std::int32_t changed = 0;
  std::uint32_t directoryOffset = 0xFFFF'FFFF;
  std::uint32_t directoryLength = 0;
};

/// Stands before every subset, sequential segment and freed region.
struct SSegmentHeader {
  static constexpr std::uint32_t kSize = 18;

  static std::optional<SSegmentHeader> Read(File& file, std::uint64_t offset);
  /// The header, followed by `data`.
  Bytes ToBytes(ByteSpan data = {}) const;
  bool operator==(const SSegmentHeader&) const = default;

  SubsetType type = 0;
  std::uint32_t length = 0;  ///< Of the data; always 0 in a sequential segment.
};
