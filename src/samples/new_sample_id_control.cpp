#include "samples/new_sample_id_control.h"

#include <algorithm>
#include <optional>

#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "texts/samples.h"
#include "ui_framework/files/file_locations.h"

namespace {

constexpr wchar_t kDigitMark = L'~';
constexpr std::uint64_t kSequenceRange = std::uint64_t{1} << 32;

bool IsDigit(wchar_t character) { return character >= L'0' && character <= L'9'; }

std::optional<std::uint32_t> NumberIn(const CStr& example) {
  std::uint64_t number = 0;
  for (wchar_t character : example) {
    if (IsDigit(character)) number = number * 10 + (character - L'0');
    if (number >= kSequenceRange) return std::nullopt;
  }
  return number;
}

}  // namespace

NewSampleIDControl::NewSampleIDControl(CCoordSubset* sample) : CCoordSubset(sample) {
  SetDefaults();
  Load();
}

NewSampleIDControl& NewSampleIDControl::operator=(const NewSampleIDControl& other) {
  Sequence = other.Sequence;
  IDTemplate = other.IDTemplate;
  FileNameTemplate = other.FileNameTemplate;
  SequenceFlag = other.SequenceFlag;
  FolderFlag = other.FolderFlag;
  Folder = other.Folder;
  return *this;
}

SubsetType NewSampleIDControl::GetTypeId() const { return subset_type::SampleId; }

CStr NewSampleIDControl::MakeSampleID() const {
  CStr id = IDTemplate;
  std::uint32_t rest = Sequence;
  for (int i = id.GetLength() - 1; i >= 0; --i) {
    if (id[i] != kDigitMark) continue;
    id.SetAt(i, static_cast<wchar_t>(L'0' + rest % 10));
    rest /= 10;
  }
  return id;
}

std::uint64_t NewSampleIDControl::GetSequenceLimit() const {
  std::uint64_t limit = 1;
  for (wchar_t character : IDTemplate) {
    if (character == kDigitMark) limit = std::min(limit * 10, kSequenceRange);
  }
  return limit;
}

void NewSampleIDControl::AdvanceSequence() {
  const bool fits = std::uint64_t{Sequence} + 1 < GetSequenceLimit();
  Sequence = fits ? Sequence + 1 : 0;
  if (!fits) CMsgBox::Error(text::SequenceRestarted);
}

bool NewSampleIDControl::IsExampleInRange(const CStr& example) { return NumberIn(example).has_value(); }

bool NewSampleIDControl::SetFromExample(const CStr& example) {
  const auto number = NumberIn(example);
  if (!number) return false;
  std::wstring pattern = example.Str();
  std::ranges::replace_if(pattern, IsDigit, kDigitMark);
  IDTemplate = pattern;
  Sequence = *number;
  return true;
}

CStr NewSampleIDControl::ExpandFileNameTemplate(const CStr& pattern) const {
  CStr name = pattern.IsEmpty() ? FileNameTemplate : pattern;
  if (name.Find(L'$') < 0) name += L" $";
  name.Replace(L"$", MakeSampleID());
  // The templates come from files, which must not choose where a sample is written.
  for (const wchar_t* part : {L"/", L"\\", L".."}) name.Replace(part, L"_");
  return name;
}

CStr NewSampleIDControl::MakeFileName(bool advance, const CStr& pattern) {
  if (advance) AdvanceSequence();
  return ExpandFileNameTemplate(pattern);
}

void NewSampleIDControl::UseSampleFolder() {
  CFileLocations* locations = CFileLocations::Get();
  Folder = locations ? locations->GetFileType(EFileCategory::Sample).GetFolderText() : CStr();
}

void NewSampleIDControl::SetDefaults() {
  Sequence = 0;
  IDTemplate = L"~~~-~~~";
  FileNameTemplate = L"$";
  SequenceFlag = FolderFlag = false;
  UseSampleFolder();
}

bool NewSampleIDControl::ReadData(ByteReader& in) {
  if (StoredVersion() >= 4) {
    return in.Read(Sequence, IDTemplate, FileNameTemplate, AsFlag16(SequenceFlag), AsFlag16(FolderFlag), Folder);
  }

  // Older records end in three texts that the sample information now holds.
  SetDefaults();
  if (StoredVersion() >= 2) return in.Read(Sequence, IDTemplate, CStr(), CStr(), CStr());
  Sequence = in.U32();
  IDTemplate = in.FixedNarrow(9);
  return in.Read(Padding{51 + 41 + 41});
}

bool NewSampleIDControl::WriteData(ByteWriter& out) const {
  return out.Write(Sequence, IDTemplate, FileNameTemplate, AsFlag16(SequenceFlag), AsFlag16(FolderFlag), Folder);
}
