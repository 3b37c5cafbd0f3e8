#include "instrument/startup/unit_image.h"

#include "instrument/config/inst_config_base.h"
#include "link/layers/crc16.h"
#include "link/records/startup_records.h"

namespace {

/// All that a simulated unit looks at: the pointer to the version text, and the text.
Bytes DemoImage() {
  constexpr std::uint32_t kVersionOffset = kImageVersionPointerOffset + sizeof(std::uint32_t);
  return wire::Encode(wire::Reserved<kImageVersionPointerOffset>{}, kImageBaseAddress + kVersionOffset,
                      VersionText("Demo Application"));
}

class ReadOnlyBytes final : public File {
 public:
  explicit ReadOnlyBytes(Bytes content) : content_(std::move(content)) {}

  bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) override {
    if (offset > Size() || buffer.size() > Size() - offset) return false;
    std::copy_n(content_.data() + offset, buffer.size(), buffer.begin());
    return true;
  }
  bool WriteAt(uint64_t, ByteSpan) override { return false; }
  bool Truncate(uint64_t) override { return false; }
  bool Sync() override { return true; }
  uint64_t Size() override { return content_.size(); }

 private:
  Bytes content_;
};

}  // namespace

std::optional<UnitImage> UnitImage::Load(const CInstConfigBase& unit) {
  std::optional<Bytes> content = unit.IsDemo() ? DemoImage() : ReadWholeFile(unit.GetImageFile().GetPath());
  if (!content || content->empty()) return std::nullopt;
  return UnitImage(std::move(*content));
}

std::uint16_t UnitImage::GetCrc() const { return Crc16Update(0, content_); }

std::string UnitImage::GetVersionText() const {
  ByteReader in(content_);
  in.Seek(kImageVersionPointerOffset);
  in.Seek(in.U32() - kImageBaseAddress);
  const ByteSpan field = in.Raw(std::min(in.Remaining(), VersionText::kWireSize - 1));
  return {field.begin(), std::ranges::find(field, 0)};
}

std::unique_ptr<File> UnitImage::Open() const { return std::make_unique<ReadOnlyBytes>(content_); }
