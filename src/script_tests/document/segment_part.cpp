#include "script_tests/document/segment_part.h"

#include <utility>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/seq_file_segment.h"
#include "foundation/storage/subset_file.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"

namespace {

enum Version { Inline = 1, NarrowTitle = 2, StreamTitle = 3 };

}  // namespace

CScrSegmentPart::CScrSegmentPart(int kind, CCoordSubset* parent, CDataContainer& body, const SPartKind& part)
    : CCoordSubset(parent), kind_(kind), body_(body), part_(part) {}

CScrSegmentPart::CScrSegmentPart(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                 CDataContainer& body, const SPartKind& part)
    : CCoordSubset(manager, path, mode), kind_(kind), body_(body), part_(part) {}

void CScrSegmentPart::LoadPart(bool ofDocument) {
  Load();
  CSubsetFile* file = GetSubsetFile();
  if (ofDocument) {
    ReadFromFile(file);
    return;
  }
  // A new file starts with the defaults. One on the disk that lacks the entry, or whose body cannot be read, must not
  // pass for a part without steps or reports, nor for the defaults' entry that the file layer reads in its place.
  if (!file || !file->IsOnDisk()) return;
  if (file->HasSubset(GetTypeId()) && ReadFromFile(file)) return;
  if (!file->HasSubset(GetTypeId()) || file->GetLastError() == file_error::None)
    file->SetLastError(file_error::SubsetMissing);
  SetDefaults();
  SetLoaded(false);
}

bool CScrSegmentPart::ReportOpenStatus() {
  if (IsValid()) return true;
  const CSubsetFile* file = GetSubsetFile();
  const int state = GetManagerState();
  // The file layer has shown the damage that it found, as it opened the file or read the part.
  if (file ? file->HasFoundDamage() : file_error::IsDamage(state)) return false;
  // The file manager's state is that of its last failure, which is this one's only when the file did not open.
  const int error = file ? GetFileError() : state;
  CMsgBox::Error(LoadFormat(part_.openFailed) % GetFileSpec().GetPath() % error % GetErrorText(error));
  return false;
}

void CScrSegmentPart::SetDefaults() {
  title = CStr(part_.defaultTitle);
  body_.SetDefaults();
  FreeSegment(nullptr);
}

CReportDataItemBase* CScrSegmentPart::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts&,
                                                  CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(part_.heading), kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.5);
  list.AddLabelIdRow(part_.titleLabel, title);
  return AddBodyToReport(page, model, list.GetItem());
}

bool CScrSegmentPart::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  title = version >= StreamTitle ? in.Str() : in.FixedNarrow(kMaxTitleLength);
  if (version == Inline) {
    segment_ = 0;
    return in.Good() && body_.Read(in);
  }
  in.Read(segment_);
  return in.Good();
}

bool CScrSegmentPart::WriteData(ByteWriter& out) const { return out.Write(title, segment_); }

bool CScrSegmentPart::ReadFromFile(CSubsetFile* file) {
  const bool other = !IsOwnFile(file);
  // Another file that lacks the part, or whose part cannot be read, leaves this one as it was: its steps or reports
  // are not to give way to none, nor to the defaults' that the file layer reads in place of a missing entry.
  if (other && file && !file->HasSubset(GetTypeId())) {
    file->SetLastError(file_error::SubsetMissing);
    return false;
  }
  const SubsetType own = segment_;
  const CStr ownTitle = title;
  if (other) body_.PushSnapshot();
  bool read = CCoordSubset::ReadFromFile(file);
  if (read && StoredVersion() > Inline) {
    const auto segment = file->OpenReadSegment(GetRoot(), segment_, false);
    read = segment->IsOk() && segment->ReadRecord(body_);
  }
  if (other) {
    segment_ = own;
    if (!read) {
      title = ownTitle;
      body_.RestoreSnapshot();
    }
    body_.PopSnapshot();
  }
  return read;
}

void CScrSegmentPart::FreeSegment(CSubsetFile* file) {
  // Writing into another file must not lose the own file's segment, which the next save in place frees.
  if (segment_ == 0 || !IsOwnFile(file)) return;
  if (file->HasSubset(segment_)) file->RemoveSubset(segment_);
  segment_ = 0;
}

bool CScrSegmentPart::WriteToFile(CSubsetFile* file) {
  if (!file) return false;
  const SubsetType own = segment_;
  SubsetType created = 0;
  bool written = false;
  {
    // The new body goes beside the former one, which is freed only once the entry names the new: wherever the program
    // ends or a write fails, the entry on the disk names a whole body.
    const auto segment = file->CreateWriteSegment(GetRoot(), kSegmentOffset);
    if (segment->IsOk()) {
      created = segment->GetType();
      segment_ = written_ = created;
      written = segment->WriteRecord(body_);
    }
  }
  written = written && CCoordSubset::WriteToFile(file);
  if (!IsOwnFile(file)) {
    segment_ = own;
  } else if (written) {
    segment_ = own;
    FreeSegment(file);
    for (const SubsetType stale : std::exchange(stale_, {})) {
      if (file->HasSubset(stale)) file->RemoveSubset(stale);
    }
    segment_ = created;
  } else {
    // The entry on the disk may name either body, so both stay until a write succeeds.
    if (created != 0) stale_.push_back(created);
    segment_ = own;
  }
  if (IsRoot()) {
    // Alone in its file, the part says what it is.
    file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
    file->SetAttribute(attribute::DocumentTag, part_.fileTag);
    file->SetAttribute(attribute::Description, title);
    written = file->WriteAttributes() && written;
  }
  return written;
}

bool CScrSegmentPart::SaveTo(const CFileSpec& path) {
  const CSubsetFile* before = GetSubsetFile();
  if (!CCoordSubset::SaveTo(path)) return false;
  if (GetSubsetFile() != before) AdoptWrittenSegment();
  return true;
}

CContainer* CScrSegmentPart::OpenContainerWindow() {
  const CSubsetFile* file = GetSubsetFile();
  return file && !file->IsReadOnly() ? CCoordSubset::OpenContainerWindow() : nullptr;
}
