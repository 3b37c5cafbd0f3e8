#include "foundation/storage/subset_format.h"

#include <algorithm>
#include <string>

#include "foundation/byte_stream.h"
#include "foundation/storage/subset_types.h"
#include "platform/encoding.h"
#include "platform/file_system.h"

namespace {

using namespace std::string_view_literals;

constexpr auto kMagic = "^vTVX##&&FS\0"sv;
constexpr auto kOlderMagic = "C++ IS GOOD\0"sv;
constexpr auto kVersion = "0200"sv;
constexpr auto kOldVersion = "0100"sv;

/// A segment header begins with a label for people who look at the file; no reader examines it.
constexpr std::size_t kLabelSize = 12;

}  // namespace

SFileHeader::SFileHeader() { std::ranges::copy(kVersion, std::ranges::copy(kMagic, signature.begin()).out); }

std::optional<SFileHeader> SFileHeader::Read(File& file) {
  std::array<std::uint8_t, kSize> bytes{};
  if (!file.ReadAt(0, bytes)) return std::nullopt;
  const std::string_view magic = AsChars(bytes).substr(0, kMagic.size());
  const std::string_view version = AsChars(bytes).substr(kMagic.size(), kVersion.size());
  if ((magic != kMagic && magic != kOlderMagic) || (version != kVersion && version != kOldVersion)) return std::nullopt;

  SFileHeader header;
  std::copy_n(bytes.begin(), header.signature.size(), header.signature.begin());
  ByteReader in(ByteSpan(bytes).subspan(header.signature.size()));
  header.created = in.I32();
  header.changed = in.I32();
  header.directoryOffset = in.U32();
  header.directoryLength = in.U32();
  return header;
}

Bytes SFileHeader::ToBytes() const {
  ByteWriter out;
  out.Raw(signature);
  out.I32(created);
  out.I32(changed);
  out.U32(directoryOffset);
  out.U32(directoryLength);
  return out.Take();
}

bool SFileHeader::IsOldVersion() const { return AsChars(signature).ends_with(kOldVersion); }

std::optional<SSegmentHeader> SSegmentHeader::Read(File& file, std::uint64_t offset) {
  std::array<std::uint8_t, kSize - kLabelSize> bytes{};
  if (!file.ReadAt(offset + kLabelSize, bytes)) return std::nullopt;
  ByteReader in(bytes);
  return SSegmentHeader{in.U16(), in.U32()};
}

Bytes SSegmentHeader::ToBytes(ByteSpan data) const {
  std::string label = (type == subset_type::FreeSpace ? "FREE  " : "SUBSET") + std::to_string(type);
  label.resize(kLabelSize);
  ByteWriter out;
  out.Raw(AsBytes(label));
  out.U16(type);
  out.U32(length);
  out.Raw(data);
  return out.Take();
}
