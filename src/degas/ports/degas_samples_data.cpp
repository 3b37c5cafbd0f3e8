#include "degas/ports/degas_samples_data.h"

#include "degas/ports/evac_backfill_cond.h"
#include "foundation/format.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_file.h"
#include "instrument/config/inst_config_base.h"
#include "platform/file_system.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "texts/degas_units.h"

namespace NDSG {

namespace {

/// A file that cannot be written now is read all the same, so that the ports are known; it is written once it may be.
EAccessMode ModeFor(const CFileSpec& file) { return file.IsWritable() ? EAccessMode::Edit : EAccessMode::Read; }

}  // namespace

CDegasSamplesData::CDegasSamplesData(const CInstConfigBase& unit)
    : UnitSubset(unit.GetSstFile(), ModeFor(unit.GetSstFile())) {
  for (auto& port : ports_) port = std::make_unique<CPortState>();
  SetDefaults();
  Load();
  // Unlike the unit's other records, one that its file does not take is kept and saved once the file takes it.
  recordUnsaved_ = IsValid();
  (void)SaveRecord();
  // Each child reads its own entry.
  for (int port = 0; port < kPortCount; ++port)
    conditions_[port] = std::make_unique<CDegasCond>(this, subset_type::DegasPortConditions + port);
  AddParts({conditions_[0].get(), conditions_[1].get(), conditions_[2].get(), conditions_[3].get(),
            conditions_[4].get(), conditions_[5].get()});
}

CDegasSamplesData::~CDegasSamplesData() {
  // What a file still refuses has been told, and is tried again at the next start: its last try as it closes would
  // only say that again.
  if (CSubsetFile* file = GetSubsetFile(); file && recordUnsaved_) file->KeepQuiet();
  for (const auto& port : ports_) port->KeepQuietWhileUnsaved();
}

void CDegasSamplesData::StartPort(int port, std::unique_ptr<CPortState> state, const CDegasCond& conditions,
                                  const CStr& logText) {
  *conditions_.at(port) = conditions;
  ports_[port] = std::move(state);
  ports_[port]->StartDegas(logText);
  recordUnsaved_ = true;
  SaveChanges();
}

void CDegasSamplesData::FinishPort(int port, bool ok) {
  ports_.at(port)->SetFinishedOk(ok);
  ports_[port]->FinishDegas(ok);
  recordUnsaved_ = true;
  SaveChanges();
}

CStr CDegasSamplesData::GetFreeingNotice(int port, const CStr& reason) const {
  const CPortState& state = *ports_.at(port);
  if (!state.IsBusy()) return {};
  const TextId outcome = state.IsEndNotRecorded() ? text::PortFreedEndNotRecorded
                         : state.IsFinishedOk()   ? text::PortFreedAfterDegas
                                                  : text::PortFreedDuringDegas;
  return LoadFormat(text::PortFreed) % reason % (port + 1) % CStr(LoadFormat(outcome) % state.GetName());
}

CStr CDegasSamplesData::GetGoneNotice(const CStr& reason) const {
  CStr notice;
  for (int port = 0; port < kPortCount; ++port) {
    const CFileSpec& gone = ports_[port]->GetGoneFile();
    if (gone.IsEmpty()) continue;
    const CStr outcome =
        gone.DirectoryExists()
            ? CStr(LoadFormat(text::PortFreedFileGone) % ports_[port]->GetGoneName())
            : CStr(LoadFormat(text::PortFreedFolderGone) % ports_[port]->GetGoneName() % gone.GetDirectory());
    const CStr line = LoadFormat(text::PortFreed) % reason % (port + 1) % outcome;
    notice += notice.IsEmpty() ? line : CStr(L"\n") + line;
  }
  return notice;
}

bool CDegasSamplesData::EndPortDegas(int port, bool endLogged) {
  CPortState& state = *ports_.at(port);
  if (state.IsBusy()) state.EndUnheard(endLogged);
  // The sample before the record: one whose degas has ended needs no port, and the record follows as it can.
  return state.SaveSample(/*mayReopen=*/true);
}

bool CDegasSamplesData::ClearPort(int port) {
  // The port is the one thing that still knows of the sample's degas, so it stays until the sample is saved.
  if (!EndPortDegas(port)) return false;
  ports_[port] = std::make_unique<CPortState>();
  recordUnsaved_ = true;
  (void)SaveRecord();  // Until it is saved, a restart finds the port busy and frees it again.
  return true;
}

void CDegasSamplesData::SaveChanges() {
  // The record before a sample that is degassing: such a sample always has a port that will end its degas, and a
  // restart after a crash between the two still finishes it as the unit said. A sample whose degas has ended needs no
  // port, so its end does not wait for a record that its file refuses.
  const bool recordSaved = SaveRecord();
  for (const auto& port : ports_) {
    if (recordSaved || !port->IsDegassing()) (void)port->SaveSample();
  }
}

std::vector<CDegasSamplesData::SUnsaved> CDegasSamplesData::GetUnsaved() const {
  std::vector<SUnsaved> unsaved;
  if (recordUnsaved_) unsaved.push_back({-1, this, recordError_});
  for (int port = 0; port < kPortCount; ++port) {
    const CPortState& state = *ports_[port];
    if (state.IsSampleUnsaved())
      unsaved.push_back({port, state.GetSample(), state.GetSaveError(), recordUnsaved_ && state.IsDegassing()});
  }
  return unsaved;
}

bool CDegasSamplesData::SaveRecord() {
  if (!recordUnsaved_) return true;
  if (!MayWriteRecord()) return false;
  recordUnsaved_ = !SaveQuietly(*this);
  recordError_ = recordUnsaved_ ? GetFileError() : file_error::None;
  return !recordUnsaved_;
}

bool CDegasSamplesData::MayWriteRecord() {
  CSubsetFile* file = GetSubsetFile();
  if (!file || (GetAccessMode() == EAccessMode::Edit && !file->IsReadOnly())) return true;
  if (!GetFileSpec().IsWritable()) {
    recordError_ = LastFileError();  // The system's own cause, such as a file locked against changes.
    return false;
  }
  // Asked again for writing, the file opens so for each of its users.
  if (GetFileManager()->OpenFile(this, GetFileSpec(), EAccessMode::Edit, false, EOpenType::Create) == file &&
      GetAccessMode() == EAccessMode::Edit && !file->IsReadOnly())
    return true;
  recordError_ = GetFileManager()->GetState();
  return false;
}

void CDegasSamplesData::SetDefaults() {
  for (int port = 0; port < kPortCount; ++port) {
    if (ports_[port]) ports_[port]->SetDefaults();
    if (conditions_[port]) conditions_[port]->SetDefaults();
  }
}

bool CDegasSamplesData::ReadData(ByteReader& in) {
  for (const auto& port : ports_) {
    if (!port->Read(in)) return false;
  }
  // The first version also kept the last evacuation and backfill conditions here.
  if (StoredVersion() == 1) {
    NEvacBackfill::CCond discarded;
    if (!discarded.Read(in)) return false;
  }
  return in.Good();
}

bool CDegasSamplesData::WriteData(ByteWriter& out) const {
  for (const auto& port : ports_) {
    if (!port->Write(out)) return false;
  }
  return out.Good();
}

}  // namespace NDSG
