#include "samples/collected_data_base.h"

#include "foundation/storage/subset_file.h"
#include "samples/sample_status.h"

namespace {

// The version byte belongs to the derived record, so the header numbers its own layout.
constexpr std::uint8_t kLayoutMarker = 0xE0;
constexpr std::uint16_t kLayout = 2;

}  // namespace

char CollectedDataBase::GetKindLetter() const {
  if (kindCode_ < ' ') return static_cast<char>('A' + kindCode_);
  return kindCode_ > '~' ? 'Z' : static_cast<char>(kindCode_);
}

unsigned CollectedDataBase::GetLockingStatus(unsigned status) const {
  return HoldsData() ? status : status & ~unsigned{sample_status::Entered};
}

bool CollectedDataBase::CommitToFile() {
  CSubsetFile* file = GetSubsetFile();
  return file && file->ReadSubsetShared(*this, false);
}

void CollectedDataBase::AfterLoad() {
  const EAccessMode mode = GetAccessMode();
  const bool editing = mode == EAccessMode::Edit || mode == EAccessMode::Exclusive || mode == EAccessMode::Scratch;
  if (editing && !GetOwnKey().IsEmpty() && HasOtherWriter(GetOwnKey())) heldElsewhere_ = true;
}

bool CollectedDataBase::IsWritingMode(EAccessMode mode) const {
  return mode == EAccessMode::Scratch || RunDataSubset::IsWritingMode(mode);
}

void CollectedDataBase::SetDefaults() {
  kindCode_ = ' ';
  subKindCode_ = sourceIndex_ = optionWord_ = 0;
  sourceName_ = extraText_ = collectionMethod_ = CStr();
  start_.Clear();
  end_.Clear();
}

bool CollectedDataBase::ReadData(ByteReader& in) {
  CollectedDataBase::SetDefaults();
  const bool marked = in.Peek() == kLayoutMarker;
  std::uint16_t layout = 1;
  if (marked) in.Read(Padding{sizeof kLayoutMarker}, layout);

  in.Read(kindCode_, subKindCode_);
  if (layout >= 2) in.Read(sourceIndex_, sourceName_, extraText_);
  collectionMethod_ = marked ? in.Str() : in.FixedNarrow(24);
  return in.Read(optionWord_, start_, end_);
}

bool CollectedDataBase::WriteData(ByteWriter& out) const {
  return out.Write(kLayoutMarker, kLayout, kindCode_, subKindCode_, sourceIndex_, sourceName_, extraText_,
                   collectionMethod_, optionWord_, start_, end_);
}
