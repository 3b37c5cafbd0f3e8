#include "samples/sample_base.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_file.h"
#include "platform/observer_list.h"
#include "samples/collected_data_base.h"
#include "samples/sample_information_base.h"
#include "samples/sample_log.h"
#include "texts/file_selector.h"
#include "texts/samples.h"
#include "ui_framework/frames/document_host.h"

namespace {

/// Marks a `SetStatus` request that a running analysis sends.
constexpr std::int32_t kFromAnalysis = 1;

ObserverList<CSampleBaseEvtNotify>& Sinks() {
  static ObserverList<CSampleBaseEvtNotify> sinks;
  return sinks;
}

bool IsOneOf(EAccessMode mode, std::initializer_list<EAccessMode> modes) {
  return std::ranges::find(modes, mode) != modes.end();
}

/// 0 when the attribute is missing or no number.
std::uint16_t StoredStatus(const CSubsetFile& file) {
  return static_cast<std::uint16_t>(std::wcstol(file.GetAttribute(attribute::Status).GetString(), nullptr, 10));
}

CCoordSubset* DefaultDocument(SubsetType type) {
  const auto& getOpenSubset = GetStorageHooks().getOpenSubset;
  return getOpenSubset ? const_cast<CCoordSubset*>(getOpenSubset(type)) : nullptr;
}

/// The title of the window of a sample that has never been saved; empty for one that has a file.
CStr UntitledName(const CFileSpec& file) {
  const auto& untitledName = GetStorageHooks().getUntitledName;
  return untitledName ? untitledName(file) : CStr();
}

}  // namespace

CSampleBaseEvtNotify::CSampleBaseEvtNotify() { Sinks().Add(this); }

CSampleBaseEvtNotify::~CSampleBaseEvtNotify() { Sinks().Remove(this); }

CSampleBase::CSampleBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CCoordSubset(manager, path, mode) {
  if (manager && !GetSubsetFile()) CheckRefusal(path, mode);
}

CSampleBase::CSampleBase(CCoordSubset* parent) : CCoordSubset(parent) {}

CSampleBase::~CSampleBase() {
  if (savedFileWord_ != 0 && GetSubsetFile()) GetSubsetFile()->SetStatusAttribute(savedFileWord_);
}

CSampleLog* CSampleBase::CreateSampleLog() {
  log_ = std::make_unique<CSampleLog>(this);
  return log_.get();
}

const CSampleInformationBase& CSampleBase::GetSampleInformation() const {
  return const_cast<CSampleBase*>(this)->GetSampleInformation();
}

const CollectedDataBase& CSampleBase::GetCollectedData() const {
  return const_cast<CSampleBase*>(this)->GetCollectedData();
}

unsigned CSampleBase::GetLockingStatus(const CCoordSubset* part, unsigned status) {
  for (; part; part = part->GetParent()) {
    if (const auto* sample = dynamic_cast<const CSampleBase*>(part))
      return sample->GetCollectedData().GetLockingStatus(status);
  }
  return status;
}

void CSampleBase::CheckRefusal(const CFileSpec& path, EAccessMode mode) {
  const bool analyzing = IsOneOf(mode, {EAccessMode::Run, EAccessMode::Exclusive});
  if (!analyzing && !IsOneOf(mode, {EAccessMode::Edit, EAccessMode::Update})) return;

  CFileManager& manager = *GetFileManager();
  CBaseRequest request(analyzing ? ERequestKind::OpenForRun : ERequestKind::OpenForEdit);
  const bool inUse = manager.GetState() == file_error::InUse && manager.IsFileRegistered(path);
  if (inUse || manager.Ask(this, CSubsetKey(0, path), request) == EAnswer::Refused) {
    refusal_ = analyzing ? text::SampleBusyForAnalysis : text::SampleBusyForEditing;
  }
}

void CSampleBase::RefuseDamagedFile() {
  if (const CSubsetFile* file = GetSubsetFile(); file && file->HasFoundDamage()) SetLoaded(false);
}

bool CSampleBase::ReportOpenStatus() {
  if (!IsOpenRefused()) return CCoordSubset::ReportOpenStatus();
  CMsgBox::Error(LoadFormat(refusal_) % GetFileSpec().GetPath());
  return false;
}

bool CSampleBase::IsCreatorAccepted(CStr& messages) const {
  const CSubsetFile* file = GetSubsetFile();
  const CStr creator = file ? file->GetAttribute(attribute::CreatorProduct) : CStr();
  if (file && GetFileManager()->IsKnownCreator(creator)) return true;
  messages += CStr(LoadFormat(text::SampleOfOtherInstrument) % GetFileSpec().GetPath() % creator) + L"\r\n";
  return false;
}

EAnswer CSampleBase::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  if (key == GetSubsetKey()) {
    const ERequestKind kind = request.GetKind();
    if (kind == ERequestKind::Open) return AnswerOpenRequest(key, request);
    if (kind == ERequestKind::GetStatus || kind == ERequestKind::SetStatus) return AnswerStatusRequest(request);
  }
  return CCoordSubset::MatchRequest(key, request);
}

EAnswer CSampleBase::AnswerOpenRequest(const CSubsetKey& key, CBaseRequest& request) {
  const EAccessMode wanted = request.GetAccessMode();
  const EAccessMode held = GetAccessMode();
  if (IsOneOf(wanted, {EAccessMode::Run, EAccessMode::Exclusive})) {
    // An editor lets an analysis in only when the operator can see it.
    const bool refused = held == wanted || (held == EAccessMode::Edit && !IsShownInWindow());
    return refused ? EAnswer::Refused : EAnswer::Accepted;
  }
  if (IsOneOf(wanted, {EAccessMode::Edit, EAccessMode::Update}) && IsOneOf(held, {wanted, EAccessMode::Exclusive})) {
    return EAnswer::Refused;
  }
  return CCoordSubset::MatchRequest(key, request);
}

EAnswer CSampleBase::AnswerStatusRequest(CBaseRequest& request) {
  auto* codes = dynamic_cast<CodeRequest*>(&request);
  if (!codes || !IsOneOf(GetAccessMode(), {EAccessMode::Edit, EAccessMode::Scratch})) return EAnswer::NotConcerned;
  if (request.GetKind() == ERequestKind::GetStatus) {
    codes->SetCodes(typeWord_);
  } else {
    SetTypeWord(static_cast<std::uint16_t>(codes->GetCode()));
    // The analysis saves that status itself, so closing this editor must not take it back.
    if (std::ranges::count(codes->GetValues(), kFromAnalysis) > 0) savedFileWord_ = 0;
  }
  return EAnswer::Accepted;
}

void CSampleBase::SetTypeWord(std::uint16_t status) {
  typeWord_ = status;
  CSubsetFile* file = GetSubsetFile();
  const EAccessMode mode = GetAccessMode();
  if (IsOneOf(mode, {EAccessMode::Edit, EAccessMode::Update, EAccessMode::Exclusive})) {
    if (IsRoot()) {
      if (savedFileWord_ == 0) savedFileWord_ = StoredStatus(*file);
      file->SetStatusAttribute(status);
    }
    CodeRequest notice(0, ERequestKind::StatusChanged);
    notice.SetCodes(status);
    GetFileManager()->Notify(this, GetSubsetKey(), notice);
  } else if (mode == EAccessMode::Run) {
    CodeRequest request(1, ERequestKind::SetStatus);
    request.SetCodes(status, std::array{kFromAnalysis});
    if (ForwardRequestToOwner(GetSubsetKey(), request) != EAnswer::Refused && IsRoot())
      file->SetStatusAttribute(status);
  }
}

void CSampleBase::SetHeaderAttributes(CSubsetFile& file, bool withStatus) const {
  if (withStatus) file.SetStatusAttribute(typeWord_);
  file.SetAttribute(attribute::Description, GetLabel());
  file.SetAttribute(attribute::FormatVersion, L"V01.00");
  file.SetAttribute(attribute::DocumentTag, GetDocumentTag(file.GetFileSpec()));
  file.SetAttribute(attribute::Origin, GetSampleInformation().MethodFile);
}

void CSampleBase::SetDefaults() {
  typeWord_ = sample_status::NoAnalysis;
  savedFileWord_ = 0;
  if (IsRoot() && GetAccessMode() == EAccessMode::Edit) SetHeaderAttributes(*GetSubsetFile(), true);
  if (log_) log_->SetDefaults();
}

bool CSampleBase::ReadData(ByteReader&) {
  if (const CSubsetFile* file = GetSubsetFile()) {
    const std::uint16_t status = StoredStatus(*file);
    typeWord_ = status != 0 ? status : sample_status::NoAnalysis;
  }
  return true;
}

bool CSampleBase::WriteToFile(CSubsetFile* file) {
  if (!file) return false;
  if (IsRoot()) {
    const EAccessMode mode = GetAccessMode();
    const bool ownsStatus = file != GetSubsetFile() || IsOneOf(mode, {EAccessMode::Edit, EAccessMode::Update}) ||
                            (mode == EAccessMode::Run && typeWord_ == sample_status::Analyzing);
    SetHeaderAttributes(*file, ownsStatus);
    if (!file->WriteAttributes()) return false;
  }
  CBaseRequest notice(ERequestKind::Written);
  GetFileManager()->Notify(this, GetSubsetKey(), notice);
  Sinks().ForEachNewestFirst(
      [&](CSampleBaseEvtNotify& sink) { sink.OnSampleWritten(GetFileSpec(), file->GetFileSpec()); });
  return true;
}

bool CSampleBase::SaveTo(const CFileSpec& path) {
  if (!IsValid()) return false;
  const bool alone = path.IsEmpty() && IsOneOf(GetAccessMode(), {EAccessMode::Run, EAccessMode::Exclusive});
  if (!(alone ? WriteOwnFile() : CCoordSubset::SaveTo(path))) return false;
  if (path.IsEmpty() || path == GetFileSpec()) savedFileWord_ = 0;
  return true;
}

bool CSampleBase::WriteOwnFile() {
  CSubsetFile* file = GetSubsetFile();
  if (GetAccessMode() == EAccessMode::Exclusive) return WriteToFile(file) && file->Sync();
  return WriteDataParts(file) && (!IsRoot() || file->WriteAttributes()) && file->Sync();
}

bool CSampleBase::FlushFile() {
  return IsValid() && IsOneOf(GetAccessMode(), {EAccessMode::Edit, EAccessMode::Run, EAccessMode::Update}) &&
         GetSubsetFile()->Sync();
}

CStr CSampleBase::GetShownFileName(int length) const {
  if (CStr name = UntitledName(GetFileSpec()); !name.IsEmpty()) return name;
  return GetFileSpec().GetCompactPath(length);
}

CStr CSampleBase::GetShownName() const {
  if (CStr name = UntitledName(GetFileSpec()); !name.IsEmpty()) return name;
  return GetFileSpec().GetFileName();
}

CStr CSampleBase::GetLabel() const { return GetSampleInformation().GetLabel(); }

void CSampleBase::SetLabel(const CStr& label) { GetSampleInformation().SetLabel(label); }

std::uint16_t CSampleBase::GetNameSequence() const { return GetSampleInformation().GetNameSequence(); }

void CSampleBase::SubstituteSequenceText() {
  for (int field = 1; field <= 3; ++field) GetSampleInformation().ReplaceDollarToken(field, idControl_.MakeSampleID());
}

void CSampleBase::SetOriginText(const CStr& origin) { GetSampleInformation().MethodFile = origin; }

void CSampleBase::SetDefaultOrigin() { SetOriginText(text::DefaultMethodEntry); }

CStr CSampleBase::MakeNextFileName(bool advance, const CStr& fileNameTemplate) {
  const CStr name = idControl_.MakeFileName(advance, fileNameTemplate);
  // The file reports a failed write itself, and a number that was not stored is skipped later, when its name is taken.
  if (advance) {
    static_cast<void>(Save());
    // An open naming window shows the number that the next sample takes.
    DocumentHost::Get().ShowSavedChanges(GetFileSpec());
  }
  return name;
}

bool CSampleBase::LoadFromTemplate(const CFileSpec& templatePath, bool makeNewName) {
  if (!ReadMethodFrom(templatePath)) return false;
  const CCoordSubset* defaults = DefaultDocument(GetTypeId());
  if (defaults && defaults->GetFileSpec() == templatePath) {
    SetDefaultOrigin();
  } else {
    SetOriginText(GetFileManager()->GetFileAttribute(templatePath, attribute::Description));
    if (makeNewName) idControl_.SetSequence(GetNewSequence(CFileSpec(L"*.SMP"), templatePath));
  }
  SubstituteSequenceText();
  return true;
}

const CDateTimeValue& CSampleBase::GetStartStamp() const { return GetCollectedData().GetStartStamp(); }
const CDateTimeValue& CSampleBase::GetEndStamp() const { return GetCollectedData().GetEndStamp(); }
CStr CSampleBase::GetStartText() const { return GetCollectedData().GetStartText(); }
CStr CSampleBase::GetEndText() const { return GetCollectedData().GetEndText(); }
std::uint16_t CSampleBase::GetSubKindCode() const { return GetCollectedData().GetSubKindCode(); }
char CSampleBase::GetKindLetter() const { return GetCollectedData().GetKindLetter(); }
CStr CSampleBase::GetCollectionMethod() const { return GetCollectedData().GetCollectionMethod(); }
std::uint16_t CSampleBase::GetOptionWord() const { return GetCollectedData().GetOptionWord(); }
void CSampleBase::SetStartTime(std::int64_t time) { GetCollectedData().SetStartTime(time); }
void CSampleBase::SetEndTime(std::int64_t time) { GetCollectedData().SetEndTime(time); }
void CSampleBase::SetSubKindCode(std::uint16_t code) { GetCollectedData().SetSubKindCode(code); }
void CSampleBase::SetKindCode(std::uint8_t code) { GetCollectedData().SetKindCode(code); }
void CSampleBase::SetCollectionMethod(const CStr& method) { GetCollectedData().SetCollectionMethod(method); }
void CSampleBase::MarkOptionWord() { GetCollectedData().SetOptionWord(1); }

std::uint32_t CopySampleText(CFileSpec& path, CSampleBase* sample, const CSampleBase* templateSample) {
  auto* defaultSample = dynamic_cast<CSampleBase*>(DefaultDocument(0));
  if (!sample) sample = defaultSample;
  if (!sample) return 0;
  if (!templateSample) templateSample = defaultSample ? defaultSample : sample;

  NewSampleIDControl& counter = sample->GetInfoRef();
  const CStr pattern = templateSample->GetInfoRef().FileNameTemplate;
  path.SetBaseNameFromPath(counter.MakeFileName(false, pattern));
  std::uint64_t tried = 1;
  for (; path.Exists() && tried < counter.GetSequenceLimit(); ++tried) {
    path.SetBaseNameFromPath(counter.MakeFileName(true, pattern));
  }
  if (tried > 1) static_cast<void>(sample->Save());  // Without it the same names are merely tried again.
  return counter.Sequence;
}
