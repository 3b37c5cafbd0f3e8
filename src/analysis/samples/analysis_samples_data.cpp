#include "analysis/samples/analysis_samples_data.h"

#include <algorithm>
#include <cwchar>

#include "analysis/samples/sample_windows.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "samples/sample_status.h"
#include "shell/file_subsystem.h"
#include "texts/analysis_setup.h"
#include "texts/file_selector.h"
#include "texts/shell.h"
#include "texts/storage.h"
#include "texts/windows.h"
#include "ui_framework/frames/document_host.h"

namespace {

constexpr std::uint8_t kRecordVersion = 1;
/// A status that this program never gives, but accepts as that of a sample which awaits its analysis.
constexpr unsigned kAwaitingAnalysis = 64;

CFileManager& FileManager() { return CFileLocations::Get()->GetFileManager(); }

bool Refuse(TextId reason, const CStr& subject) {
  CMsgBox::Error(LoadFormat(reason) % subject);
  return false;
}

/// Gas-adsorption samples share the creator of chemisorption samples, so only their entry tells them apart.
bool IsGasAdsSampleFile(const CFileSpec& file) {
  if (!file.Exists()) return false;
  CSubsetFile* opened = FileManager().OpenFile(nullptr, file, EAccessMode::Use, true, EOpenType::ReadOnly);
  if (!opened) return false;
  const bool gas = opened->HasSubset(subset_type::GasAdsSample);
  FileManager().CloseFile(nullptr, opened);
  return gas;
}

unsigned StatusOfFile(const CFileSpec& file) {
  const CStr status = FileManager().GetFileAttribute(file, attribute::Status);
  if (status.IsEmpty()) return sample_status::NoAnalysis;
  return static_cast<unsigned>(std::wcstoul(status.GetString(), nullptr, status.StartsWith(L"0x") ? 16 : 10));
}

}  // namespace

CAnalysisSamplesData::CAnalysisSamplesData(SubsetType defaultType, int portCount, unsigned statusMask,
                                           unsigned kindMask)
    : defaultType_(defaultType), statusMask_(statusMask), kindMask_(kindMask), ports_(portCount) {}

const CAnalysisSamplesData::SPort& CAnalysisSamplesData::Port(int port) const {
  static const SPort none;
  return IsPortActive(port) ? ports_[port] : none;
}

void CAnalysisSamplesData::ClearPortFile(int port) {
  if (IsPortActive(port)) ports_[port].file.Clear();
}

void CAnalysisSamplesData::SetPortSample(int port, std::shared_ptr<CSampleBase> sample) {
  if (!IsPortActive(port)) return;
  if (CountLoaded() == 0) ready_ = true;
  ports_[port].file = sample ? sample->GetFileSpec() : CFileSpec();
  ports_[port].sample = std::move(sample);
  if (IsPortSpent(port) || CountLoaded() == 0) ready_ = false;
}

int CAnalysisSamplesData::CountLoaded() const {
  return static_cast<int>(std::ranges::count_if(ports_, [](const SPort& port) { return port.sample != nullptr; }));
}

bool CAnalysisSamplesData::IsPortSpent(int port) const {
  return Port(port).sample && (Port(port).sample->GetTypeWord() & statusMask_) != 0;
}

void CAnalysisSamplesData::SetPortMark(int port, bool marked) {
  if (IsPortActive(port)) ports_[port].marked = marked;
}

void CAnalysisSamplesData::SetPortRunState(int port, EPortActivity activity) {
  if (IsPortActive(port)) ports_[port].activity = activity;
}

bool CAnalysisSamplesData::HasPortInRunState(EPortActivity activity) const {
  return std::ranges::count(ports_, activity, &SPort::activity) > 0;
}

// Opening and releasing.

void CAnalysisSamplesData::OpenAll(EAccessMode mode) {
  for (int port = 0; port < GetPortCount(); ++port) OpenPort(port, mode);
  ready_ = CountLoaded() > 0;
}

bool CAnalysisSamplesData::OpenPort(int port, EAccessMode mode, bool mustExist, SubsetType type) {
  return OpenPortSample(port, GetPortFile(port), mode, mustExist, type);
}

bool CAnalysisSamplesData::OpenPortSample(int port, const CFileSpec& file, EAccessMode mode, bool mustExist,
                                          SubsetType type) {
  if (!IsPortActive(port)) return false;
  if (ports_[port].sample || file.IsEmpty()) return true;
  if (!file.DirectoryExists()) return Refuse(text::FolderOfFileMissing, file.GetPath());
  if (FileManager().IsDefaultFile(file)) return Refuse(text::SampleIsDefaultFile, file.GetFileName());
  if (IsGasAdsSampleFile(file)) return Refuse(text::GasAdsSampleNotForPort, file.GetFileName());
  if (mode != EAccessMode::Read && !file.IsWritable()) return Refuse(text::FileIsReadOnly, file.GetPath());

  std::shared_ptr<CSampleBase> sample = LoadSample(file, mode, mustExist, type);
  if (!sample || !sample->IsValid()) {
    // A sample that is merely in use has said so, and must not be called damaged.
    if (!sample || !sample->IsOpenRefused()) CMsgBox::Notice(LoadFormat(text::DocumentNotOpened) % file.GetBaseName());
    sample.reset();
  }
  SetPortSample(port, std::move(sample));
  return true;
}

std::shared_ptr<CSampleBase> CAnalysisSamplesData::LoadSample(const CFileSpec& file, EAccessMode mode, bool mustExist,
                                                              SubsetType type) const {
  if (CContainer* window = FindSampleWindow(file)) return ShareWindowSample(*window);
  const bool isNew = !file.Exists();
  if (isNew && mustExist) return nullptr;
  auto sample = std::dynamic_pointer_cast<CSampleBase>(
      std::shared_ptr(CreateCoordSubset(&FileManager(), type != 0 ? type : TypeOfFile(file), file, mode)));
  if (sample && isNew) sample->SetDefaultOrigin();
  return sample;
}

SubsetType CAnalysisSamplesData::TypeOfFile(const CFileSpec& file) const {
  CFileSubsystem* files = GetFileSubsystem();
  if (files && files->IsFileOpenMode1(file)) return subset_type::ChemSample;
  return files && files->IsFileOpenMode2(file) ? subset_type::GasAdsSample : defaultType_;
}

void CAnalysisSamplesData::ReleasePort(int port) {
  if (!IsPortActive(port)) return;
  CloseSampleWindow(ports_[port].file);
  ports_[port].sample.reset();
}

void CAnalysisSamplesData::ReleaseAll() {
  if (CountLoaded() == 0) return;
  for (int port = 0; port < GetPortCount(); ++port) ReleasePort(port);
}

bool CAnalysisSamplesData::CanReleaseAll() { return std::ranges::all_of(ports_, CanUseFile, &SPort::file); }

bool CAnalysisSamplesData::SavePort(int port) {
  const std::shared_ptr<CSampleBase> sample = GetPortSample(port);
  if (!sample || sample->GetAccessMode() == EAccessMode::Read || sample->GetAccessMode() == EAccessMode::Scratch)
    return true;
  if (sample->Save()) return true;
  CMsgBox::Error(LoadFormat(text::SaveFailed) % sample->GetFileSpec().GetPath() %
                 DescribeWriteFailure(sample->GetFileError()));
  return false;
}

bool CAnalysisSamplesData::SaveAll() {
  for (int port = 0; port < GetPortCount(); ++port) {
    if (!SavePort(port)) return false;
  }
  return true;
}

// Document windows.

CContainer* CAnalysisSamplesData::FindPortWindow(int port) const { return FindSampleWindow(Port(port).file); }

CContainer* CAnalysisSamplesData::OpenPortWindow(int port) {
  return Port(port).sample || FindPortWindow(port) ? ShowSampleWindow(Port(port).file, Port(port).sample) : nullptr;
}

bool CAnalysisSamplesData::CanUseFile(const CFileSpec& file) { return AskSampleWindowToClose(file); }

// Assigning.

bool CAnalysisSamplesData::CheckDuplicate(int port, const CFileSpec& file) {
  if (!IsPortActive(port)) return false;
  for (int other = 0; other < GetPortCount(); ++other) {
    if (other != port && !ports_[other].file.IsEmpty() && ports_[other].file == file)
      return Refuse(text::SampleAssignedTwice, file.GetFileName());
  }
  return true;
}

bool CAnalysisSamplesData::AssignFile(int port, const CFileSpec& file, bool mustExist, bool checkKind) {
  if (!IsPortActive(port) || !CheckDuplicate(port, file)) return false;
  if (checkKind && file.Exists() && (StatusOfFile(file) & kindMask_) == 0)
    return Refuse(text::SelectorWrongStatus, file.GetPath());

  ReleasePort(port);
  ports_[port].file = file;
  // Audit mode keeps the set-up from changing a sample, but a new one must reach the disk.
  const bool locked = IsOptionSet(EOption::LogonAndAudit) && file.Exists();
  OpenPort(port, locked ? EAccessMode::Scratch : EAccessMode::Edit, mustExist);
  if (!ports_[port].sample) return false;
  ports_[port].sample->SubstituteSequenceText();
  if (!SavePort(port)) {
    SetPortSample(port, nullptr);
    return false;
  }
  ports_[port].newlyAssigned = true;
  return true;
}

bool CAnalysisSamplesData::BrowseForPort(int port, bool several) {
  if (!IsPortActive(port)) return false;
  auto* defaultSample = GetFileSubsystem() ? dynamic_cast<CSampleBase*>(GetFileSubsystem()->GetOpenSubset()) : nullptr;
  // New samples take their values, number and proposed file name from the stored default, not from changes the
  // operator may yet drop; so those are saved or dropped before the file dialog proposes a name.
  if (defaultSample && !DocumentHost::Get().SettleUnsavedChanges(defaultSample->GetFileSpec())) return false;
  CFileSpec proposal = FolderOf(EFileCategory::Sample).path.WithExtension(L"SMP");
  CopySampleText(proposal);
  const std::vector<CStr> files = AskForSampleFiles(proposal, kindMask_, several && port == 0 && !IsSinglePort());
  if (files.empty()) return false;
  if (port + std::ssize(files) > GetPortCount()) return Refuse(text::MoreFilesThanPorts, CStr::FromInt(GetPortCount()));

  for (const CFileSpec file : files) {
    const bool isNew = !file.Exists();
    const bool assigned = CanUseFile(file) && AssignFile(port, file, false, true);
    // A new sample has taken the counter's identification, whatever its file is called; the next one gets another.
    if (assigned && defaultSample && (isNew || file == proposal)) defaultSample->MakeNextFileName(true);
    ++port;
  }
  return true;
}

bool CAnalysisSamplesData::TakeNewlyAssigned(int port) {
  return IsPortActive(port) && std::exchange(ports_[port].newlyAssigned, false);
}

// The record.

void CAnalysisSamplesData::SetDefaults() {
  ReleaseAll();
  std::ranges::fill(ports_, SPort());
  ready_ = false;
}

bool CAnalysisSamplesData::ReadData(ByteReader& in) {
  std::vector<SPort> ports(ports_.size());
  if (in.U8() != kRecordVersion) return in.Fail();
  const bool ready = in.Flag16();
  for (SPort& port : ports) {
    if (!in.Read(port.file)) return false;
    if (!keepsMissingFiles_ && !port.file.Exists()) port.file.Clear();
  }
  ports_ = std::move(ports);
  ready_ = ready;
  return true;
}

bool CAnalysisSamplesData::WriteData(ByteWriter& out) const {
  out.Write(kRecordVersion, AsFlag16(ready_));
  for (const SPort& port : ports_) out.Write(port.file);
  return out.Good();
}

COrdaneAnalysisSamplesData::COrdaneAnalysisSamplesData(int portCount)
    : CAnalysisSamplesData(subset_type::ChemSample, portCount, sample_status::Complete,
                           sample_status::NoAnalysis | kAwaitingAnalysis) {}

std::shared_ptr<COrdaneSample> GetRowSample(const CAnalysisSamplesData& samples, int port) {
  return std::dynamic_pointer_cast<COrdaneSample>(samples.GetPortSample(port));
}
