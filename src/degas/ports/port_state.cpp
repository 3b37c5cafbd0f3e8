#include "degas/ports/port_state.h"

#include <cerrno>
#include <cwchar>

#include "foundation/format.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/write_failure.h"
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

CStr WhyNotForDegas(const CFileSpec& file, int port) {
  if (!file.HasSameExtension(CFileSpec(L"*.SMP"))) return {};  // Conditions are only read, and are read already.
  if (!file.DirectoryExists())
    return LoadFormat(text::DegasFolderMissing) % file.GetFileName() % (port + 1) % file.GetDirectory();
  if (!file.IsWritable())
    return LoadFormat(text::DegasSampleNotWritable) % file.GetFileName() % (port + 1) %
           DescribeWriteFailure(LastFileError());
  return {};
}

CPortState::CPortState(const CFileSpec& file, const CStr& name)
    : file_(file), name_(name.IsEmpty() ? file.GetFileName() : name), sample_(OpenSampleFile(file, EAccessMode::Run)) {}

namespace {

/// The end of a degas that the log's last line tells: a save that the program did not finish may have written it and
/// not yet the state.
std::optional<TextId> LoggedEnd(const CSampleLog& log) {
  if (log.GetEntryCount() == 0) return std::nullopt;
  const CStr& last = log.GetEntry(log.GetEntryCount() - 1).text;
  for (const TextId end : {text::PortDegasCompleted, text::PortDegasNotCompleted, text::PortDegasEndNotRecorded}) {
    if (last == CStr(end)) return end;
  }
  return std::nullopt;
}

std::uint16_t StoredStatus(const CSampleBase& sample) {
  const CSubsetFile* file = sample.GetSubsetFile();
  return file ? static_cast<std::uint16_t>(std::wcstol(file->GetAttribute(attribute::Status).GetString(), nullptr, 10))
              : 0;
}

}  // namespace

CSampleLog* CPortState::GetSampleLog() const { return sample_ ? sample_->GetSampleLog() : nullptr; }

void CPortState::StartDegas(const CStr& text) {
  if (!sample_) return;
  sample_->SetTypeWord(sample_status::Degassing);
  if (CSampleLog* log = sample_->GetSampleLog()) log->AddEntry(text);
  sampleUnsaved_ = true;
}

bool CPortState::IsDegassing() const { return sample_ && sample_->GetTypeWord() == sample_status::Degassing; }

std::optional<bool> CPortState::EndInSample() const {
  if (!sample_ || StoredStatus(*sample_) == sample_status::Degassing) return std::nullopt;
  const CSampleLog* log = sample_->GetSampleLog();
  const std::optional<TextId> end = log ? LoggedEnd(*log) : std::nullopt;
  if (!end) return std::nullopt;
  return *end == text::PortDegasCompleted;
}

bool CPortState::IsEndKnown() const { return endKnown_ || EndInSample().has_value(); }

void CPortState::FinishDegas(bool ok) {
  finishedOk_ = ok;
  endKnown_ = true;
  LogEnd(ok ? text::PortDegasCompleted : text::PortDegasNotCompleted);
}

void CPortState::EndUnheard(bool endLogged) {
  if (!endKnown_) {
    // The sample may have taken the end where the record did not: it needs no port to end it.
    if (const std::optional<bool> end = EndInSample()) {
      finishedOk_ = *end;
      endKnown_ = true;
      return;
    }
    if (endLogged) {
      endNotRecorded_ = endKnown_ = true;
      LogEnd(text::PortDegasEndNotRecorded);
      return;
    }
  }
  // A unit that lost its run, as after a power cut, reports the port idle without ending the run: the sample then says
  // that its degas did not complete, as after a cancel, rather than stay in its degas.
  FinishDegas(finishedOk_);
}

void CPortState::LogEnd(TextId text) {
  if (!sample_) return;
  // Only the state that the degas set is changed: other work may have taken the sample over meanwhile.
  if (!sample_->GetSubsetFile() || StoredStatus(*sample_) != sample_status::Degassing) return;
  sample_->SetTypeWord(sample_status::Degassed);
  if (CSampleLog* log = sample_->GetSampleLog(); log && !LoggedEnd(*log)) log->AddEntry(CStr(text));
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

void CPortState::KeepQuietWhileUnsaved() {
  if (!IsSampleUnsaved()) return;
  if (CSubsetFile* file = sample_->GetSubsetFile()) file->KeepQuiet();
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
  finishedOk_ = endKnown_ = endNotRecorded_ = false;
  goneFile_.Clear();
  goneName_ = {};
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
  const bool heldEndKnown = endKnown_;
  const bool heldEndNotRecorded = endNotRecorded_;
  SetDefaults();
  if (!in.Read(AsFlag32(finishedOk_)) || !file_.Read(in)) return false;
  name_ = in.Str();
  if (!in.Good()) return false;
  if (!file_.IsEmpty() && file_ == heldFile) {
    // While the program runs the port keeps its file, also one that has gone: its folder may come back.
    sample_ = std::move(held);
    sampleUnsaved_ = heldUnsaved;
    endKnown_ = heldEndKnown || finishedOk_;
    endNotRecorded_ = heldEndNotRecorded;
    return true;
  }
  // A record that holds the port as finished well holds its end.
  endKnown_ = finishedOk_;
  // A file that has gone leaves the port free, as the unit has nothing left to report on it, and the port says so.
  if (!file_.IsEmpty() && !file_.Exists()) {
    const CFileSpec gone = file_;
    const CStr goneName = name_;
    SetDefaults();
    goneFile_ = gone;
    goneName_ = goneName;
    return true;
  }
  if (!file_.IsEmpty()) sample_ = OpenSampleFile(file_, EAccessMode::Run);
  return true;
}

bool CPortState::WriteData(ByteWriter& out) const {
  out.Write(AsFlag32(finishedOk_));
  file_.Write(out);
  out.Str(name_);
  return out.Good();
}
