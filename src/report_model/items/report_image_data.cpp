#include "report_model/items/report_image_data.h"

#include "foundation/byte_stream.h"
#include "platform/file_system.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7429, 18};
constexpr int kFirstVersionWithKind = 18;

// The file header of a bitmap.
constexpr std::array<std::uint8_t, 2> kBitmapSignature{'B', 'M'};
constexpr size_t kBitsOffsetPosition = 10;
constexpr size_t kFileHeaderSize = 14;

}  // namespace

CReportImageData::CReportImageData() : CReportDataItemBase(EReportItemKind::Image) {}

bool CReportImageData::SetFile(const CStr& path) {
  bytes_.reset();
  path_ = path;
  imageKind_ = EReportImageKind::None;
  const auto file = Files().Open(path, EOpenMode::Read);
  if (!file) return false;
  std::array<std::uint8_t, 2> signature{};
  const bool isBitmap = file->ReadAt(0, signature) && signature == kBitmapSignature;
  imageKind_ = isBitmap ? EReportImageKind::BitmapFile : EReportImageKind::OtherFile;
  return true;
}

ByteSpan CReportImageData::GetBytes() const {
  const bool named = imageKind_ == EReportImageKind::BitmapFile || imageKind_ == EReportImageKind::OtherFile;
  if (named && !bytes_) bytes_ = CReportBitmapCache::Load(path_);
  return bytes_ ? ByteSpan(*bytes_) : ByteSpan();
}

ByteSpan CReportImageData::GetBitmapInfo() const {
  if (imageKind_ == EReportImageKind::OtherFile) return {};
  const ByteSpan bytes = GetBytes();
  return bytes.size() > kFileHeaderSize ? bytes.subspan(kFileHeaderSize) : ByteSpan();
}

ByteSpan CReportImageData::GetBitmapBits() const {
  if (GetBitmapInfo().empty()) return {};
  const ByteSpan bytes = GetBytes();
  const size_t offset = ByteReader(bytes.subspan(kBitsOffsetPosition)).U32();
  return offset < bytes.size() ? bytes.subspan(offset) : ByteSpan();
}

void CReportImageData::Write(ByteWriter& out) const {
  WriteBase(out);
  kVersion.Write(out);
  out.Put(imageKind_);
  if (imageKind_ == EReportImageKind::EmbeddedBitmap) {
    out.U32(static_cast<std::uint32_t>(GetBytes().size()));
    out.Raw(GetBytes());
  } else if (imageKind_ != EReportImageKind::None) {
    path_.Write(out);
  }
}

bool CReportImageData::Read(ByteReader& in) {
  ReadBase(in);
  bytes_.reset();
  const bool hasKind = CReportVersionCtrl::Read(in) >= kFirstVersionWithKind;
  imageKind_ = hasKind ? in.Get<EReportImageKind>() : EReportImageKind::EmbeddedBitmap;
  switch (imageKind_) {
    case EReportImageKind::None:
      break;
    case EReportImageKind::EmbeddedBitmap: {
      const ByteSpan bytes = in.Raw(in.U32());
      if (!bytes.empty()) bytes_ = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
      break;
    }
    case EReportImageKind::BitmapFile:
    case EReportImageKind::OtherFile:
      path_.Read(in);
      break;
    default:
      imageKind_ = EReportImageKind::None;
      in.Fail();
  }
  return in.Good();
}
