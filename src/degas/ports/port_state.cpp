#include "degas/ports/port_state.h"

#include <cerrno>
#include <cwchar>

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "platform/file_system.h"
#include "samples/sample_base.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "texts/degas_units.h"
#include "ui_framework/files/file_locations.h"

std::shared_ptr<CSampleBase> OpenSampleFile(const CFileSpec& file, EAccessMode mode) {
  CFileLocations* locations = CFileLocations::Get();
  if (!locations || !file.HasSameExtension(CFileSpec(L"*.SMP"))) return nullptr;
  std::unique_ptr<CCoordSubset> subset = OpenBestCoordSubset(&locations->GetFileManager(), file, mode);
  auto* sample = dynamic_cast<CSampleBase*>(subset.get());
  if (!sample || !sample->IsValid()) return nullptr;
  subset.release();
  return std::shared_ptr<CSampleBase>(sample);
}

CPortState::CPortState(const CFileSpec& file, const CStr& name)
    : file_(file), name_(name.IsEmpty() ? file.GetFileName() : name), sample_(OpenSampleFile(file, EAccessMode::Run)) {}

namespace {

/// A save that the program did not finish may have written the line of the end and not yet the state.
bool EndsWithDegasEnd(const CSampleLog& log) {
  if (log.GetEntryCount() == 0) return false;
  const CStr& last = log.GetEntry(log.GetEntryCount() - 1).text;
  return last == CStr(text::PortDegasCompleted) || last == CStr(text::PortDegasNotCompleted);
}

}  // namespace

CSampleLog* CPortState::GetSampleLog() const { return sample_ ? sample_->GetSampleLog() : nullptr; }

void CPortState::StartDegas(const CStr& text) {
  if (!sample_) return;
  sample_->SetTypeWord(sample_status::Degassing);
  if (CSampleLog* log = sample_->GetSampleLog()) log->AddEntry(text);
  sampleUnsaved_ = true;
}

void CPortState::FinishDegas(bool ok) {
  finishedOk_ = ok;
  if (!sample_) return;
  // Only the state that the degas set is changed: other work may have taken the sample over meanwhile.
  CSubsetFile* file = sample_->GetSubsetFile();
  if (!file || std::wcstol(file->GetAttribute(attribute::Status).GetString(), nullptr, 10) != sample_status::Degassing)
    return;
  sample_->SetTypeWord(sample_status::Degassed);
  if (CSampleLog* log = sample_->GetSampleLog(); log && !EndsWithDegasEnd(*log))
    log->AddEntry(CStr(ok ? text::PortDegasCompleted : text::PortDegasNotCompleted));
  sampleUnsaved_ = true;
}

bool CPortState::SaveSample(bool mayReopen) {
  if (!IsSampleUnsaved()) return true;
  if (const CSubsetFile* file = sample_->GetSubsetFile(); file && file->IsReadOnly()) {
    if (!file_.IsWritable()) {
      saveError_ = LastFileError();  // The system's own cause, such as a file locked against changes.
      return false;
    }
    if (!mayReopen) {
      saveError_ = EACCES;
      return false;
    }
    Reopen();
    if (!sample_) return true;  // The file has gone, and nothing is left to save.
  }
  sampleUnsaved_ = !SaveQuietly(*sample_);
  if (sampleUnsaved_) saveError_ = sample_->GetFileError();
  return !sampleUnsaved_;
}

void CPortState::Reopen() {
  const std::uint16_t state = sample_->GetTypeWord();
  std::vector<CSampleLogItem> lines;
  if (const CSampleLog* log = sample_->GetSampleLog()) {
    for (int line = 0; line < log->GetEntryCount(); ++line) lines.push_back(log->GetEntry(line));
  }
  // The file is shared while it is open, so the sample must close before it opens for writing.
  sample_.reset();
  sample_ = OpenSampleFile(file_, EAccessMode::Run);
  if (!sample_) return;
  // A degas only adds lines to the log, so those beyond what the file holds are the ones that it has not taken.
  if (CSampleLog* log = sample_->GetSampleLog()) {
    for (auto line = static_cast<std::size_t>(log->GetEntryCount()); line < lines.size(); ++line)
      log->AddEntry(lines[line].time, lines[line].text);
  }
  sample_->SetTypeWord(state);
}

void CPortState::SetDefaults() {
  finishedOk_ = false;
  sampleUnsaved_ = false;
  saveError_ = 0;
  file_.Clear();
  name_ = {};
  sample_.reset();
}

bool CPortState::ReadData(ByteReader& in) {
  // The record is read again whenever another record of the unit's file is saved; a port keeps its sample open.
  const CFileSpec heldFile = file_;
  std::shared_ptr<CSampleBase> held = std::move(sample_);
  const bool heldUnsaved = sampleUnsaved_;
  SetDefaults();
  if (!in.Read(AsFlag32(finishedOk_)) || !file_.Read(in)) return false;
  name_ = in.Str();
  if (!in.Good()) return false;
  // A file that has gone leaves the port free, as the unit has nothing left to report on it.
  if (!file_.IsEmpty() && !file_.Exists()) {
    SetDefaults();
    return true;
  }
  if (held && file_ == heldFile) {
    sample_ = std::move(held);
    sampleUnsaved_ = heldUnsaved;
  } else if (!file_.IsEmpty()) {
    sample_ = OpenSampleFile(file_, EAccessMode::Run);
  }
  return true;
}

bool CPortState::WriteData(ByteWriter& out) const {
  out.Write(AsFlag32(finishedOk_));
  file_.Write(out);
  out.Str(name_);
  return out.Good();
}
