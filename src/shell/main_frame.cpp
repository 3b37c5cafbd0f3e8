#include "shell/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenuBar>
#include <QScreen>
#include <iostream>

#include "foundation/auto_restart.h"
#include "foundation/byte_stream.h"
#include "foundation/debug_show_state.h"
#include "foundation/file_version_info.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/write_failure.h"
#include "link/layers/comm_data_link.h"
#include "platform/file_system.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/ui/help_menu.h"
#include "shell/ui/window_menu.h"
#include "shell/ui/work_area.h"
#include "texts/shell.h"
#include "ui_framework/files/folder_memory.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/window_placement_memory.h"
#include "ui_framework/menus/menu.h"

namespace {

/// Of the screen, for a window that has no place stored.
constexpr double kFirstShareOfScreen = 0.85;
constexpr std::uint32_t kCloseRetryMilliseconds = 200;

CContainer* OpenContainerWindow(CCoordSubset& subset) {
  auto* window = new CContainer(&subset, true);
  return window->CreateAndShow() ? window : nullptr;
}

void ShowWaitCursor(bool show) {
  show ? QGuiApplication::setOverrideCursor(Qt::WaitCursor) : QGuiApplication::restoreOverrideCursor();
}

}  // namespace

CMainFrameBase* GetMainFrame() { return dynamic_cast<CMainFrameBase*>(Workspace::Get()); }

CStr GetApplicationTitle() {
  const bool isFirstVersion = CFileVersionInfo::QueryStringValue(CFileVersionInfo::EKey::FileVersion) == CStr(L"1.0.0");
  const CStr version = isFirstVersion ? CStr() : CFileVersionInfo::GetProductVersion();
  return CStr(LoadFormat(text::ApplicationTitle) % CFileVersionInfo::GetProductName() % version).Trim();
}

CMainFrameBase::CMainFrameBase() : workArea_(new WorkAreaWidget(this)), menu_(std::make_unique<zMenu>()) {
  setWindowTitle(GetApplicationTitle().ToQString());
  setCentralWidget(workArea_);
  resize(screen()->availableSize() * kFirstShareOfScreen);
  menu_->LoadMenu(kMainMenuId);
  menu_->AttachTo(*menuBar());

  DocumentHost::Install(this);
  StorageHooks& storage = GetStorageHooks();
  storage.openContainerWindow = OpenContainerWindow;
  storage.showWaitCursor = ShowWaitCursor;
  storage.getPendingAttribute = [this](const CFileSpec& file, AttributeId id) { return GetPendingAttribute(file, id); };
  storage.getUntitledName = [this](const CFileSpec& file) {
    const CContainer* window = FindDocWindowForFile(file);
    return window && window->IsUntitled() ? window->GetTitle() : CStr();
  };
  GetReportHooks().getApplicationTitle = GetApplicationTitle;
}

CMainFrameBase::~CMainFrameBase() {
  DeleteWindows();
  // Modeless dialogs unsubscribe from the menu and from this frame as they die.
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
  GetStorageHooks().openContainerWindow = nullptr;
  GetStorageHooks().getPendingAttribute = nullptr;
  GetStorageHooks().getUntitledName = nullptr;
  DocumentHost::Install(nullptr);
}

void CMainFrameBase::DeleteWindows() {
  for (QMdiSubWindow* window : workArea_->subWindowList()) {
    if (auto* frame = dynamic_cast<CKQViewFrame*>(window)) frame->DestroyFrame();
  }
  while (auto* window = workArea_->findChild<QMdiSubWindow*>()) delete window;
}

void CMainFrameBase::InitFrame() {
  placement_ = std::make_unique<CWindowPlacementMemory>(GetSettingsFile(), GetSectionName(EProfileSection::Private),
                                                        L"MainWinPos", true);
  placement_->Attach(this, false);
  const int menuCount = menu_->GetMenuItemCount();
  windowMenu_ = std::make_unique<WindowMenu>(*menu_, *menu_->GetSubMenu(menuCount - 2), *workArea_);
  helpMenu_ = std::make_unique<HelpMenu>(*menu_, *menu_->GetSubMenu(menuCount - 1), *this);
  BindCommands();
  Subscribe(EEventKind::FrameMessage, this, &CMainFrameBase::OnUnitStartMessage, frame_message::FirstUnitStart,
            frame_message::LastUnitStart);
}

void CMainFrameBase::BindCommands() {
  menu_->SetOpeningHook([this] { UpdateMenus(); });
  menu_->OnCommand(command::Exit, this, &CMainFrameBase::PostClose);
  menu_->OnCommand(command::CloseAllDocuments, this, &CMainFrameBase::CloseAllDocWindows);
  menu_->OnCommand(command::CloseAllReports, this, &CMainFrameBase::CloseAllReports);
  menu_->OnCommand(command::DumpState, this, [] { DumpDebugState(std::clog); });
  menu_->Subscribe(
      EEventKind::MenuCommand, this, [] { CMsgBox::ShowUI(true); }, command::ShowMessages);
}

void CMainFrameBase::UpdateMenus() {
  for (const CommandId option : {command::Units, command::GridSettings, command::ServiceMode, command::ConvertFiles})
    menu_->EnableMenuItem(option, !IsUserRestricted());
  menu_->EnableMenuItem(command::LibraryManager, false);  // This platform has no shell libraries.
  std::erase_if(reportWindows_, [](const auto& window) { return !window || window->IsDestroyed(); });
  menu_->EnableMenuItem(command::CloseAllReports, !reportWindows_.empty());
  SetupFileMenu();
}

void CMainFrameBase::SetupFileMenu() {
  const CContainer* root = FindActiveChild();
  const CContainer* exact = FindActiveChild(0, true);
  const bool storable = root && (documentTypes_.CanStore(*root->GetSubset()) ||
                                 (exact->GetSubset() && documentTypes_.Find(exact->GetSubset()->GetTypeId())));
  menu_->EnableMenuItem(command::SaveAs, storable && !IsUserRestricted());
  menu_->EnableMenuItem(command::Save, root != nullptr);
  menu_->EnableMenuItem(command::CloseDocument, root != nullptr);
  menu_->EnableMenuItem(command::SaveAll, !docWindows_.empty());
  menu_->EnableMenuItem(command::CloseAllDocuments, !docWindows_.empty());
}

void CMainFrameBase::EnableMainMenu(bool enable) { menu_->SetLocked(!enable); }

void CMainFrameBase::SetLinkText(const CStr& link) { helpMenu_->SetLink(link); }

void CMainFrameBase::PostMessage(unsigned message, int code) {
  posted_.Post([this, message, code] { Fire(this, EEventKind::FrameMessage, message, code); });
}

void CMainFrameBase::OnUnitStartMessage(zEvent* event) {
  constexpr int kDefaultSeconds = 10;
  constexpr int kMostSeconds = 3600;
  const int seconds = ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"CommTimeout", kDefaultSeconds);
  CCommDataLink::SetResendTimeout(std::clamp(seconds, 1, kMostSeconds) * 1000);
  StartUnits(static_cast<int>(event->id - frame_message::FirstUnitStart));
}

void CMainFrameBase::RegisterDocWindow(CContainer* window) {
  if (window && std::ranges::count(docWindows_, window) == 0) docWindows_.push_back(window);
}

void CMainFrameBase::UnregisterDocWindow(CContainer* window) { std::erase(docWindows_, window); }

CContainer* CMainFrameBase::FindActiveChild(SubsetType type, bool exact) const {
  auto* active = dynamic_cast<CContainer*>(workArea_->currentSubWindow());
  if (!active || std::ranges::count(docWindows_, active->GetRoot()) == 0) return nullptr;
  CContainer* window = exact ? active : active->GetRoot();
  return type == 0 || (window->GetSubset() && window->GetSubset()->GetTypeId() == type) ? window : nullptr;
}

CContainer* CMainFrameBase::FindDocWindowOfType(SubsetType type) const {
  const auto found =
      std::ranges::find(docWindows_, type, [](const CContainer* window) { return window->GetSubset()->GetTypeId(); });
  return found == docWindows_.end() ? nullptr : *found;
}

CContainer* CMainFrameBase::FindDocWindowForFile(const CFileSpec& file) const {
  const auto found =
      std::ranges::find(docWindows_, file, [](const CContainer* window) { return window->GetSubset()->GetFileSpec(); });
  return found == docWindows_.end() ? nullptr : *found;
}

bool CMainFrameBase::CloseAllDocWindows() {
  bool allAgreed = true;
  // While one window asks, those before it close.
  for (const auto& window : std::vector<QPointer<CContainer>>(docWindows_.rbegin(), docWindows_.rend())) {
    if (!window || window->CloseFrame(false)) continue;
    allAgreed = false;
    window->ActivateFrame();
  }
  return allAgreed;
}

bool CMainFrameBase::SettleUnsavedChanges(const CFileSpec& file) {
  for (const auto& window : std::vector<QPointer<CContainer>>(docWindows_.begin(), docWindows_.end())) {
    if (!window || window->IsDestroyed() || window->GetSubset()->GetFileSpec() != file) continue;
    window->CommitPendingInput();
    if ((window->IsModified() || window->HasErrors()) && !window->CloseFrame(false)) {
      window->ActivateFrame();
      return false;
    }
  }
  return true;
}

void CMainFrameBase::ShowSavedChanges(const CFileSpec& file) {
  for (const auto& window : std::vector<QPointer<CContainer>>(docWindows_.begin(), docWindows_.end())) {
    if (!window || window->IsDestroyed() || window->GetSubset()->GetFileSpec() != file) continue;
    if (!window->IsModified() && !window->HasErrors()) window->RefreshAll();
  }
}

void CMainFrameBase::AddPendingAttributes(const CFileSpec& file, const CFAttrGroup& attributes) {
  if (!file.Exists()) pendingAttributes_.emplace(file.GetCanonicalPath().Str(), attributes);
}

CStr CMainFrameBase::GetPendingAttribute(const CFileSpec& file, AttributeId id) const {
  const auto found = pendingAttributes_.find(file.GetCanonicalPath().Str());
  return found == pendingAttributes_.end() ? CStr() : found->second.GetValue(id);
}

void CMainFrameBase::ForgetPendingAttributes(const CFileSpec& file) {
  pendingAttributes_.erase(file.GetCanonicalPath().Str());
}

bool CMainFrameBase::IsUserRestricted() const { return GetFileSubsystem() && GetFileSubsystem()->IsUserRestricted(); }

bool CMainFrameBase::PrefersFullEditor() const {
  return GetFileSubsystem() && GetFileSubsystem()->GetUserType() == CFileSubsystem::EUserType::Advanced;
}

void CMainFrameBase::RememberFolder(SubsetType type, const CFileSpec& file) {
  if (CFileSubsystem* files = GetFileSubsystem()) ::RememberFolder(files->GetDirectoryOfType(type), file);
}

void CMainFrameBase::RegisterReportFrame(CKQViewFrame* window) { reportWindows_.emplace_back(window); }

void CMainFrameBase::UnregisterReportFrame(CKQViewFrame* window) { std::erase(reportWindows_, window); }

void CMainFrameBase::CloseAllReports() {
  for (const auto& window : reportWindows_) {
    if (window) window->PostClose();
  }
}

void CMainFrameBase::OpenReportFile(const CFileSpec& file) {
  const std::optional<Bytes> bytes = ReadWholeFile(file.GetPath());
  if (!bytes) return CMsgBox::SystemError(LastFileError(), file);
  auto model = std::make_unique<CReportModel>();
  ByteReader in(*bytes);
  const bool whole = model->Read(in);
  if (model->GetPages().empty()) return CMsgBox::Error(LoadFormat(text::NoReportInFile) % file.GetPath());
  if (!whole) CMsgBox::Error(LoadFormat(text::ReportFileDamaged) % file.GetPath());
  OpenReportWindow(std::move(model), CReportDest(), file);
}

void CMainFrameBase::PostClose() {
  const auto closeUnlessModal = [this] {
    // Asked from outside, a box that the close itself raises is dismissed too: the retries go on until it has ended.
    if (endRequested_) DismissModalWindows();
    if (closing_ || QApplication::activeModalWidget()) return;
    if (!endRequested_) closeRetry_.Stop();
    close();
  };
  closeRetry_.Start(kCloseRetryMilliseconds, closeUnlessModal);
  posted_.Post(closeUnlessModal);
}

void CMainFrameBase::RequestClose(TextId reason) {
  forcedCloseReason_ = reason;
  PostClose();
}

void CMainFrameBase::EndOnRequest() {
  endRequested_ = true;
  PostClose();
}

void CMainFrameBase::DismissModalWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->isModal()) continue;
    if (const QPointer dialog = qobject_cast<QDialog*>(window)) {
      dialog->reject();
      // A dialog that asks before it lets itself be cancelled, and was refused, ends all the same.
      if (dialog && dialog->isVisible()) dialog->QDialog::done(QDialog::Rejected);
    } else {
      window->close();
    }
  }
}

bool CMainFrameBase::QueryClose() { return CloseAllDocWindows() && QueryCloseInstruments(); }

bool CMainFrameBase::QueryCloseInstruments() {
  return !IsAutoRestartActive() || CMsgBox().AskYesNo(text::ConfirmCloseWhileBusy).IsYes();
}

void CMainFrameBase::SaveSettings() const {
  const CFileSpec settings = GetSettingsFile();
  for (;;) {
    const CDefaults* defaults = GetDefaults();
    bool written = !defaults || defaults->WriteINI();
    int error = written ? 0 : LastFileError();
    if (CFileSubsystem* files = GetFileSubsystem(); files && !files->WriteINIValues() && written) {
      written = false;
      error = LastFileError();
    }
    if (written) return;
    const CStr cause = DescribeWriteFailure(error);
    if (endRequested_) return CMsgBox::LogOnly(LoadFormat(text::SettingsNotSaved) % settings.GetPath() % cause);
    // Once the program has ended, what the file refused is gone: the operator may free the file and have it written.
    // An end asked from outside while the box stands dismisses it, and has one more try, which logs a failure.
    if (!CMsgBox().AskRetryOrClose(LoadFormat(text::SettingsNotSavedAtEnd) % settings.GetPath() % cause).IsRetry() &&
        !endRequested_)
      return;
  }
}

void CMainFrameBase::closeEvent(QCloseEvent* event) {
  if (closing_) return;
  Fire(this, EEventKind::FrameMessage, frame_message::CloseRequested);
  if (placement_) placement_->Save();
  const bool forced = forcedCloseReason_ != TextId::None;
  if (forced) CMsgBox::Error(forcedCloseReason_);
  if (!endRequested_ && !QueryClose() && !forced) return event->ignore();

  closing_ = true;
  if (!endRequested_) closeRetry_.Stop();
  posted_.CancelAll();
  menu_->SetFlagReturnOld(false);
  if (placement_) placement_->Detach(true);
  SaveSettings();
  // A document window may show a sample that belongs to an instrument.
  while (!docWindows_.empty()) docWindows_.back()->DestroyFrame();
  CloseInstruments();
  Fire(this, EEventKind::WindowClosing, window_event::Close);
}
