#include "app/file_commands/document_commands.h"

#include "app/file_commands/save_as.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "samples/sample_base.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/shell.h"
#include "texts/windows.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/menus/menu.h"

namespace {

/// The instrument that this one succeeds; its files become this product's when they are next saved.
constexpr auto kOlderSibling = L"6143";

void ReportNotOpened(const CFileSpec& file) {
  CMsgBox::Error(LoadFormat(text::DocumentNotOpened) % file.GetFileName());
}

/// Such a document holds only defaults, which saving would write over what is left of the file.
bool IsLostToDamage(CCoordSubset& document) {
  using namespace file_error;
  const int error = document.GetFileError();
  return (error == BeyondEnd || error == HeaderMismatch || error == RecordUnreadable) && !document.ReadFrom({});
}

/// File selectors list no file without a status, so a parameter file that lacks one gets "no analysis".
void SupplyMissingStatus(CCoordSubset& document) {
  CSubsetFile& file = *document.GetSubsetFile();
  const bool isSample = document.GetFileSpec().HasSameExtension(CDefaults::GetExtension(subset_type::ChemSample));
  if (isSample || file.GetAttribute(attribute::Status).ToQString().toInt() != 0) return;
  file.SetStatusAttribute(sample_status::NoAnalysis);
  static_cast<void>(file.WriteAttributes() && document.FlushFile());  // The document opens all the same.
}

}  // namespace

CContainer* ShowDocument(std::unique_ptr<CCoordSubset> document) {
  CContainer* window = document && document->IsLoaded() ? document->OpenContainerWindow() : nullptr;
  if (window) std::ignore = document.release();  // The window owns it now.
  return window;
}

DocumentCommands::DocumentCommands(CMainFrameBase& frame, CFileSubsystem& files) : frame_(frame), files_(files) {
  zMenu& menu = frame.MainMenu();
  menu.OnCommand(command::NewDocument, this, &DocumentCommands::OnNew);
  menu.OnCommand(command::Open, this, &DocumentCommands::OnOpen);
  menu.OnCommand(command::Save, this, &DocumentCommands::OnSave);
  menu.OnCommand(command::SaveAll, this, &DocumentCommands::OnSaveAll);
  menu.OnCommand(command::SaveAs, this, &DocumentCommands::OnSaveAs);
  menu.OnCommand(command::CloseDocument, this, &DocumentCommands::OnCloseDocument);
  menu.OnCommand(command::DefaultMethod, this, &DocumentCommands::OnShowCurrentSample);
  menu.OnCommand(command::SampleNaming, this, &DocumentCommands::OnSampleNaming);
}

DocumentCommands::~DocumentCommands() { frame_.MainMenu().UnsubscribeAll(this); }

CFileSpec DocumentCommands::ProposeSamplePath() const {
  CFileSpec path = files_.GetDirectory(EDirectoryKind::Sample).path;
  CopySampleText(path);
  return path;
}

std::unique_ptr<CCoordSubset> DocumentCommands::PrepareNewFile(SubsetType type, const CFileSpec& file) {
  auto document = CreateCoordSubset(&files_.GetFileManager(), type, file, EAccessMode::Edit);
  if (document && document->IsLoaded())
    frame_.AddPendingAttributes(file, document->GetSubsetFile()->GetAttributeGroup());
  return document;
}

bool SettleDefaultsFor(CMainFrameBase& frame, CFileSubsystem& files, SubsetType type) {
  // The document reads its own type's default; the counter that names it is the current sample's.
  for (const CFileSpec& defaults : {files.GetOpenSubsetPath(type), files.GetOpenSubsetPath(0)}) {
    if (!defaults.IsEmpty() && !frame.SettleUnsavedChanges(defaults)) return false;
  }
  return true;
}

void TakeSampleNumber(CFileSubsystem& files, CSampleBase& sample) {
  if (auto* counter = dynamic_cast<CSampleBase*>(files.GetOpenSubset())) {
    sample.GetInfoRef() = counter->GetInfoRef();
    counter->MakeNextFileName(true);
  }
  sample.SubstituteSequenceText();
}

void DocumentCommands::UseUpProposedName(CCoordSubset& newSample) {
  auto* sample = dynamic_cast<CSampleBase*>(&newSample);
  if (!sample) return;
  if (auto* defaultSample = dynamic_cast<CSampleBase*>(files_.GetOpenSubset())) defaultSample->MakeNextFileName(true);
  sample->SetDefaultOrigin();
}

void DocumentCommands::OnNew() {
  if (const auto type = frame_.GetDocumentTypes().GetDefaultNewType()) NewDocument(*type);
}

CContainer* DocumentCommands::NewDocument(SubsetType type) {
  if (!SettleDefaultsFor(type)) return nullptr;
  const CFileSpec path = ProposeSamplePath();
  // A samples folder that has been removed since the start is made again, where the new sample is to be saved.
  if (!path.DirectoryExists() && !MakeFolders(path.GetDirectory().Str())) {
    const int error = LastFileError();
    CMsgBox::Error(LoadFormat(text::SampleFolderNotMade) % path.GetDirectory() % GetErrorText(error));
    return nullptr;
  }
  std::unique_ptr<CCoordSubset> document = PrepareNewFile(type, path);
  if (document && !document->IsLoaded()) return nullptr;  // Its creation has told the user why.
  if (auto* sample = dynamic_cast<CSampleBase*>(document.get())) {
    UseUpProposedName(*sample);
    sample->SubstituteSequenceText();
  }
  CContainer* window = ShowDocument(std::move(document));
  window ? window->SetUntitled(true) : ReportNotOpened(path);
  return window;
}

void DocumentCommands::OnOpen() {
  // The dialog proposes a new sample's file name from the naming, so unsaved naming changes are settled first.
  if (!SettleDefaultsFor(0)) return;
  const CFileSpec proposal = ProposeSamplePath();
  CFileSelector selector(*FindFileSelectorKind(ESelectorKind::OpenSample), proposal,
                         &files_.GetDirectory(EDirectoryKind::Sample), 0, {}, &frame_);
  frame_.GetDocumentTypes().AddTypeFilters(selector, true);
  selector.AddFilter(text::AllDataFiles);
  if (!selector.Run()) return;

  const bool isProposedName = selector.GetFileVector().size() == 1 && CFileSpec(selector.GetSelectedPath()) == proposal;
  for (const CStr& path : selector.GetFileVector()) {
    if (!OpenDocument(path, isProposedName)) return;
  }
}

std::unique_ptr<CCoordSubset> DocumentCommands::OpenExistingFile(const CFileSpec& file, bool& damaged) {
  auto document = OpenBestCoordSubset(&files_.GetFileManager(), file, EAccessMode::Edit, true, &damaged);
  if (!document || !document->IsLoaded()) return document;
  if (IsLostToDamage(*document)) return nullptr;
  SupplyMissingStatus(*document);
  return document;
}

bool DocumentCommands::OpenDocument(const CFileSpec& file, bool isProposedName) {
  if (CContainer* open = frame_.FindDocWindowForFile(file)) {
    open->ActivateFrame();
    return true;
  }
  // The program holds the default method all the time, so waiting for it to be free would be in vain.
  if (file == files_.GetOpenSubsetPath(0) && !files_.IsUserRestricted()) {
    OnShowCurrentSample();
    return true;
  }
  std::unique_ptr<CCoordSubset> document;
  bool damaged = false;
  const bool isNew = !file.Exists();
  const auto type = frame_.GetDocumentTypes().FindTypeByExtension(file);
  if ((isNew || isProposedName) && !SettleDefaultsFor(type ? *type : 0)) return false;
  if (!isNew) {
    document = OpenExistingFile(file, damaged);
  } else if (type) {
    document = PrepareNewFile(*type, file);
  }
  if (document && !document->IsLoaded()) return false;  // Its creation has told the user why.

  if (auto* sample = dynamic_cast<CSampleBase*>(document.get())) {
    // A method keeps its placeholders for the samples that will be made from it.
    const bool isMethod =
        CDefaults::GetExtension(sample->GetTypeId()) == CDefaults::GetExtension(subset_type::ChemMethod);
    // A new sample takes the identification that the counter gives, whatever its file is called.
    if (isProposedName || (isNew && !isMethod)) UseUpProposedName(*sample);
    if (!isMethod) sample->SubstituteSequenceText();
  }
  const CContainer* window = ShowDocument(std::move(document));
  if (!window) {
    if (!damaged) ReportNotOpened(file);  // The damage that was found has been shown, and says why.
    return false;
  }
  CSubsetFile& opened = *window->GetSubset()->GetSubsetFile();
  if (opened.GetAttribute(attribute::Creator) == kOlderSibling)
    opened.SetAttribute(attribute::Creator, files_.GetFileManager().GetCreatorName());
  return true;
}

void DocumentCommands::OnSave() {
  if (CContainer* window = frame_.FindActiveChild()) window->Save(true);
}

void DocumentCommands::OnSaveAll() {
  // Saving an untitled document replaces its window.
  const std::vector<CContainer*>& open = frame_.GetDocWindows();
  for (const auto& window : std::vector<QPointer<CContainer>>(open.begin(), open.end())) {
    if (window && !window->IsDestroyed()) window->Save(true);
  }
}

void DocumentCommands::OnSaveAs() {
  CContainer* window = frame_.FindActiveChild();
  if (!window) return;
  window->CommitPendingInput();
  if (window->HasErrors()) return CMsgBox::Error(text::DocumentHasErrors);
  const CFileSpec file = window->GetSubset()->GetFileSpec();
  if (!frame_.GetDocumentTypes().FindTypeByExtension(file))
    return CMsgBox::Error(LoadFormat(text::NoDocumentTypeForFile) % file.GetFileName());

  CContainer* part = frame_.FindActiveChild(0, true);
  if (part->GetSubset() && frame_.GetDocumentTypes().Find(part->GetSubset()->GetTypeId())) window = part;
  if (SaveDocumentAs(frame_, files_, *window, true) && !window->IsModified())
    window->NotifyObservers(CContainer::EEvent::Saved);
}

void DocumentCommands::OnCloseDocument() {
  if (CContainer* window = frame_.FindActiveChild()) window->CloseFrame(false);
}

void DocumentCommands::OnShowCurrentSample() {
  for (const auto& [type, file] : files_.GetFileManager().GetRecordedTypes()) {
    if (CContainer* open = frame_.FindDocWindowForFile(file)) return open->ActivateFrame();
  }
  CCoordSubset* sample = files_.GetOpenSubset();
  if (CContainer* window = sample ? sample->OpenContainerWindow() : nullptr) window->SetOwnsSubset(false);
}

// New samples take their names from the current sample, so that is whose naming the window edits.
void DocumentCommands::OnSampleNaming() {
  if (namingWindow_) return namingWindow_->ActivateFrame();
  auto* sample = dynamic_cast<CSampleBase*>(files_.GetOpenSubset());
  if (!sample) return;
  // The sample's own window holds the same settings on its first page, and two windows would each keep their copy.
  if (CContainer* open = frame_.FindDocWindowForFile(sample->GetFileSpec())) return open->ActivateFrame();
  namingWindow_ = sample->GetInfoRef().OpenEditor(&sample->GetSampleInformation());
}
