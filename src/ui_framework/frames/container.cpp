#include "ui_framework/frames/container.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/msg_box.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "texts/windows.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/frames/document_host.h"
#include "ui_framework/frames/wait_cursor.h"
#include "ui_framework/menus/icons.h"
#include "ui_framework/views/editor.h"
#include "ui_framework/views/notify_kqi.h"
#include "ui_framework/views/status_line.h"
#include "ui_framework/views/tab_panel.h"

// The views, children, modes and looks of a document window; saving and closing are in container_saving.cpp.

namespace {

enum PanelIndex { TabsPanel, ViewPanel, BarPanel };

/// Where a new child stands, seen from its parent.
constexpr QPoint kChildOffset(-50, 20);
/// The share of the work area that a window in a custom mode takes.
constexpr double kCustomModeShare = 0.8;
/// What the icon and the buttons take of the title bar, in heights of a line.
constexpr int kTitleBarFurniture = 9;

CStr AttributeOf(const CCoordSubset& subset, AttributeId id) {
  return subset.GetSubsetFile() ? subset.GetSubsetFile()->GetAttribute(id) : CStr();
}

IconId IconOf(const CCoordSubset* subset) {
  if (!subset || subset->GetTypeId() == subset_type::DegasConditions || subset->GetTypeId() == subset_type::Adsorptive)
    return icon::Document;
  const CStr creator = AttributeOf(*subset, attribute::Creator);
  if (creator == L"8261" || creator == L"Lumeno") return icon::Product;
  if (creator == L"8261 Ligar" || creator == L"Lumeno Ligar") return icon::SisterChemisorptionDocument;
  return icon::Document;
}

/// The product that reduces the data of the whole family names the instrument that a file comes from.
CStr OriginSuffix(const CCoordSubset& subset) {
  if (!subset.GetFileManager() || !subset.GetFileManager()->IsLumenoCreator(subset.GetTypeId())) return {};
  const CStr product = AttributeOf(subset, attribute::CreatorProduct);
  return L" " + CStr(text::DocumentOrigin) + L" " +
         (product.IsEmpty() ? AttributeOf(subset, attribute::Creator) : product);
}

}  // namespace

CContainer::CContainer(CCoordSubset* subset, bool ownsSubset) : subset_(subset), ownsSubset_(ownsSubset) {}

CContainer::CContainer(CContainer* parent, CCoordSubset* subset)
    : subset_(subset), ownsSubset_(false), parent_(parent) {}

CContainer::~CContainer() {
  if (!IsDestroyed()) ReleaseContent();
}

bool CContainer::InitFrame() {
  DocumentHost& host = DocumentHost::Get();
  isSample_ = !parent_ && subset_ && host.IsSample(*subset_);
  hasFullEditor_ = isSample_ && !host.IsUserRestricted();
  BuildContent();
  RegisterWithFileManager();
  if (subset_) subset_->SetShownInWindow(true);
  const bool isNewFile = subset_ && !subset_->GetFileSpec().Exists();

  if (parent_) {
    mode_ = kSimpleMode;
    if (isNewFile) parent_->SetModified(true);
  } else {
    mode_ = FirstMode();
    if (!OpenModeViews(false)) {
      ownsSubset_ = false;
      return false;
    }
    host.RegisterDocWindow(this);
    SetModified(isNewFile);
    ShowLaidOut(true);
  }
  NotifyObservers(EEvent::Created);
  return true;
}

void CContainer::BuildContent() {
  setWindowIcon(LoadIcon(IconOf(subset_ ? subset_ : GetRoot()->subset_)));
  tabs_ = new CTabPanel(this);
  tabs_->hide();
  connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int index) {
    if (currentView_) SelectView(index, !tabs_->hasFocus());
  });
  pages_ = new QStackedWidget(GetFrameWidget());
  bar_ = new ContainerBar(*this, isSample_, isSample_ && !subset_->IsDefaultSubset());
  CKQViewFrame::AddChild(bar_, BarPanel);

  ClientLayout()->addWidget(tabs_);
  ClientLayout()->addWidget(pages_, 1);
  ClientLayout()->addWidget(StatusBar());
  ClientLayout()->addWidget(bar_);
}

void CContainer::RegisterWithFileManager() {
  const CCoordSubset* subset = subset_ ? subset_ : GetRoot()->subset_;
  if (!subset) return;
  fileUse_ = std::make_unique<NotifyKQI<CContainer>>(*this, subset->GetFileManager());
  fileKey_ = fileUse_->Register(subset_type::File, subset->GetFileSpec(), EAccessMode::Use);
}

void CContainer::OnDestroyFrame() { ReleaseContent(); }

void CContainer::ReleaseContent() {
  CloseViews();
  if (parent_) {
    // Edits that were neither accepted nor dropped stay in the document.
    if (forcedModified_) parent_->forcedModified_ = true;
    std::erase_if(parent_->children_, [this](const Child& child) { return child.window == this; });
    parent_->UpdateButtons();
    if (!parent_->IsDestroyed() && parent_->isVisible() && offsetToParent_) parent_->ActivateFrame();
  } else {
    DocumentHost::Get().UnregisterDocWindow(this);
  }
  fileUse_.reset();
  if (subset_) subset_->SetShownInWindow(false);
  NotifyObservers(EEvent::Destroyed);
  observers_.Clear();
  parent_ = nullptr;
  if (CCoordSubset* subset = std::exchange(subset_, nullptr); ownsSubset_) delete subset;
}

void CContainer::AddView(Editor* view) {
  views_.push_back(view);
  pages_->addWidget(view);
  tabs_->AddPage(view);
  if (hasFullEditor_ && mode_ == kFullMode) {
    tabs_->show();
    CKQViewFrame::AddChild(tabs_, TabsPanel);
  }
}

void CContainer::RemoveView(Editor* view) {
  const auto found = std::ranges::find(views_, view);
  if (found == views_.end()) return;
  CloseChildrenOf(view);
  const int index = static_cast<int>(found - views_.begin());
  const bool wasCurrent = view == currentView_;
  if (wasCurrent) currentView_ = nullptr;
  views_.erase(found);
  RemoveChild(view);
  pages_->removeWidget(view);
  tabs_->removeTab(index);
  if (wasCurrent) SelectView(std::min(index, GetViewCount() - 1), false);
}

void CContainer::CloseViews() {
  if (!pages_) return;
  while (!children_.empty()) CloseChild(static_cast<int>(children_.size()) - 1);
  forcedModified_ = IsModified();
  currentView_ = nullptr;
  while (!views_.empty()) {
    Editor* view = views_.back();
    RemoveView(view);
    delete view;
  }
  tabs_->hide();
  RemoveChild(tabs_);
  SetStatusText({});
}

Editor* CContainer::GetView(int index) const { return index >= 0 && index < GetViewCount() ? views_[index] : nullptr; }

int CContainer::GetCurrentIndex() const { return currentView_ ? pages_->indexOf(currentView_) : -1; }

void CContainer::SelectView(int index, bool focus) {
  Editor* view = GetView(index);
  if (!view) return;
  if (view != currentView_) {
    if (Editor* previous = std::exchange(currentView_, view)) {
      previous->CommitCurrentField();
      ShowChildrenOf(previous, false);
      RemoveChild(previous);
    }
    CKQViewFrame::AddChild(view, ViewPanel);
    pages_->setCurrentWidget(view);
    tabs_->setCurrentIndex(index);
    view->ShowFieldMessage({});
    ShowChildrenOf(view, true);
    if (parent_) {
      SetTitle(view->GetTitle());
      bar_->EnableClose(view->HasSnapshot());
    }
  }
  if (!focus) return;
  SetCurrentChild(view);
  view->Activate();
}

void CContainer::UpdateTabTitle(Editor* view) {
  const int index = pages_->indexOf(view);
  if (index >= 0) tabs_->SetPageTitle(index, view->GetTitle());
  if (parent_ && view == currentView_) SetTitle(view->GetTitle());
}

void CContainer::OnEditorError(Editor* view) { UpdateEditorState(view); }

void CContainer::UpdateEditorState(Editor* view) {
  const int index = pages_->indexOf(view);
  if (index < 0) return;
  tabs_->SetPageError(index, view->HasFieldError());
  UpdateButtons();
}

void CContainer::UpdateButtons() {
  const bool valid = !HasErrors();
  bar_->EnableSave(valid && (parent_ || IsModified()));
  bar_->EnableModes(valid);
  if (parent_) parent_->UpdateButtons();
}

void CContainer::UpdateSampleControls() {
  if (!isSample_ || !subset_) return;
  bar_->EnableReport(DocumentHost::Get().CanReport(*subset_));
  std::vector<CStr> names{text::ModeBasic};
  if (hasFullEditor_) names.emplace_back(text::ModeAdvanced);
  for (int index = 0; index < subset_->GetCustomEditorCount(); ++index)
    names.push_back(subset_->GetCustomEditorName(index));
  bar_->SetModes(names, mode_);
}

void CContainer::RefreshAll() {
  SetTitle({});
  for (int index = 0; index < GetViewCount(); ++index) {
    views_[index]->UpdateControls();
    UpdateEditorState(views_[index]);
  }
  for (const Child& child : children_) child.window->RefreshAll();
  UpdateSampleControls();
}

void CContainer::CommitPendingInput() {
  if (currentView_) currentView_->CommitCurrentField();
  for (const Child& child : children_) child.window->CommitPendingInput();
}

CContainer* CContainer::OpenChild(Editor* caller, int viewId, const std::function<void(CContainer*)>& createView) {
  if (const int open = FindChild(viewId); open >= 0) {
    ShowChild(open);
    return GetChild(open);
  }
  const int index = AddChild(caller);
  CContainer* child = GetChild(index);
  if (!child) return nullptr;
  createView(child);
  if (child->views_.empty()) {
    CloseChild(index);
    return nullptr;
  }
  RestoreChild(index);
  return child;
}

int CContainer::AddChild(Editor* caller, CCoordSubset* subset) {
  auto* child = new CContainer(this, subset);
  if (!child->CreateAndShow()) return -1;
  children_.push_back({child, caller});
  return static_cast<int>(children_.size()) - 1;
}

void CContainer::ShowChild(int index, bool show) {
  CContainer* child = GetChild(index);
  if (!child) return;
  if (!show) {
    child->HideFrame();
  } else if (!child->offsetToParent_) {
    child->ShowLaidOut(true);
  } else {
    if (!child->isMaximized()) child->move(pos() + *child->offsetToParent_);
    child->ActivateFrame();
  }
  child->ShowChildrenOf(child->currentView_, show);
}

void CContainer::ShowChildrenOf(const Editor* caller, bool show) {
  for (int index = 0; index < std::ssize(children_); ++index) {
    if (children_[index].caller == caller && children_[index].window->isHidden() == show) ShowChild(index, show);
  }
}

void CContainer::RestoreChild(int index) {
  if (CContainer* child = GetChild(index)) child->ShowLaidOut(true);
}

void CContainer::CloseChild(int index) {
  if (CContainer* child = GetChild(index)) child->DestroyFrame();
}

void CContainer::CloseChildrenOf(const Editor* caller) {
  for (int index = static_cast<int>(children_.size()) - 1; index >= 0; --index) {
    if (children_[index].caller == caller) CloseChild(index);
  }
}

int CContainer::FindChild(int viewId) const {
  const auto found = std::ranges::find_if(children_, [viewId](const Child& child) {
    return std::ranges::count(child.window->views_, viewId, &Editor::GetViewId) > 0;
  });
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

CContainer* CContainer::GetChild(int index) const {
  return index >= 0 && index < std::ssize(children_) ? children_[index].window : nullptr;
}

CContainer* CContainer::GetRoot() { return parent_ ? parent_->GetRoot() : this; }

Editor* CContainer::GetCaller() const {
  if (!parent_) return nullptr;
  const auto found = std::ranges::find(parent_->children_, this, &Child::window);
  return found == parent_->children_.end() ? nullptr : found->caller;
}

int CContainer::FirstMode() const {
  const DocumentHost& host = DocumentHost::Get();
  if (isSample_ && host.CanReport(*subset_) && subset_->GetCustomEditorCount() > 0) return FirstCustomMode();
  return hasFullEditor_ && host.PrefersFullEditor() ? kFullMode : kSimpleMode;
}

void CContainer::SetMode(int mode) {
  const int previous = std::exchange(mode_, mode);
  if (OpenModeViews(true) || previous == mode) return;
  mode_ = previous;
  OpenModeViews(true);
}

bool CContainer::AskSubsetForViews() {
  if (!subset_) return false;
  if (IsCustomMode()) return subset_->OpenCustomEditor(this, mode_ - FirstCustomMode());
  return mode_ == kFullMode ? subset_->Edit(this) : subset_->SimpleEdit(this);
}

bool CContainer::OpenModeViews(bool relayout) {
  if (!parent_) {
    const WaitCursor busy;
    CommitPendingInput();
    CloseViews();
    const bool wasModified = forcedModified_;
    if (!AskSubsetForViews()) return false;
    SetModified(wasModified);
    SetTitle({});
  }
  if (relayout) ShowLaidOut(true);
  return true;
}

void CContainer::Regenerate() {
  Posted().Post([this] { ReopenViews(); });
}

bool CContainer::ReopenViews() {
  const int index = GetCurrentIndex();
  if (!OpenModeViews(false)) return false;
  SelectView(std::clamp(index, 0, std::max(GetViewCount() - 1, 0)), false);
  UpdateButtons();
  UpdateSampleControls();
  return true;
}

void CContainer::FollowRestriction() {
  if (parent_ || IsDestroyed()) return;
  const bool full = isSample_ && !DocumentHost::Get().IsUserRestricted();
  if (full != hasFullEditor_) {
    // A custom mode keeps its page; its number follows the full editor's entry in the list before it.
    const int custom = IsCustomMode() ? mode_ - FirstCustomMode() : -1;
    hasFullEditor_ = full;
    mode_ = custom >= 0 ? FirstCustomMode() + custom : kSimpleMode;
  }
  if (ReopenViews() || mode_ == kSimpleMode) return;
  mode_ = kSimpleMode;
  ReopenViews();
}

void CContainer::OnUnitsChanged() {
  if (!parent_ && !IsDestroyed() && IsCustomMode()) Regenerate();
}

void CContainer::ShowLaidOut(bool place) {
  SelectView(std::max(GetCurrentIndex(), 0), false);
  UpdateButtons();
  UpdateSampleControls();
  if (isMinimized()) return;
  if (place && !isMaximized()) Place();
  ActivateFrame();
  SelectView(GetCurrentIndex());
}

void CContainer::Place() {
  pages_->updateGeometry();
  ClientLayout()->invalidate();
  ResizeClient(ClientLayout()->totalSizeHint());
  const QRect area = mdiArea() ? mdiArea()->viewport()->rect() : QRect();
  if (!parent_ && IsCustomMode()) resize(size().expandedTo(area.size() * kCustomModeShare));
  // A small form would cut the title that names it.
  if (!title_.IsEmpty()) {
    const int titled = std::min(TitleWidth(), area.isValid() ? area.width() : QWIDGETSIZE_MAX);
    if (width() < titled) resize(titled, height());
  }

  QPoint place = pos();
  if (parent_) {
    place = parent_->pos() + kChildOffset;
    if (place.x() < 0) place.setX(parent_->geometry().right() - width() - kChildOffset.x());
  }
  if (area.isValid())
    place = {std::min(place.x(), area.width() - width()), std::min(place.y(), area.height() - height())};
  move(std::max(place.x(), 0), std::max(place.y(), 0));
  if (parent_) offsetToParent_ = pos() - parent_->pos();
}

void CContainer::LayoutFrame() {
  ShowTitle();
  if (isMinimized() != std::exchange(wasMinimised_, isMinimized())) ShowChildrenOf(currentView_, !isMinimized());
}

void CContainer::OnMoveHook() {
  const auto isNormal = [](const CContainer* window) { return !window->isMinimized() && !window->isMaximized(); };
  if (!isVisible() || !isNormal(this)) return;
  if (parent_ && isNormal(parent_)) offsetToParent_ = pos() - parent_->pos();
  for (const Child& child : children_) {
    if (child.window->offsetToParent_ && isNormal(child.window))
      child.window->move(pos() + *child.window->offsetToParent_);
  }
}

void CContainer::OnMDIActivateHook() {
  if (!GetCurrentChild()) SetCurrentChild(currentView_);
  CKQViewFrame::OnMDIActivateHook();
  // The work area raises the window that it activates once it has told it so.
  Posted().Post([this] { RaiseChildren(); });
}

void CContainer::RaiseChildren() {
  for (const Child& child : children_) {
    if (child.window->isHidden()) continue;
    child.window->raise();
    child.window->RaiseChildren();
  }
}

void CContainer::keyPressEvent(QKeyEvent* event) {
  // A child is a form of its own, which Escape cancels as its Cancel button does. The controls that use the key
  // themselves, such as a cell being edited, have taken it before it gets here.
  if (parent_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return PostClose();
  CKQViewFrame::keyPressEvent(event);
}

bool CContainer::IsModified() const {
  return forcedModified_ || std::ranges::any_of(views_, &Editor::HasChanges) ||
         std::ranges::any_of(children_, [](const Child& child) { return child.window->IsModified(); });
}

bool CContainer::HasErrors() const {
  return std::ranges::any_of(views_, &Editor::HasFieldError) ||
         std::ranges::any_of(children_, [](const Child& child) { return child.window->HasErrors(); });
}

void CContainer::SetModified(bool modified) {
  forcedModified_ = modified;
  for (Editor* view : views_) view->SetModified(modified);
  // A change here is none of the forms open beside it, which would otherwise ask about it at their Cancel; a save or
  // a revert clears them all.
  if (!modified) {
    for (const Child& child : children_) child.window->SetModified(false);
  }
  UpdateButtons();
}

void CContainer::SetTitle(const CStr& text) {
  if (text.IsEmpty() && (parent_ || untitled_)) return;
  title_ = text.IsEmpty() ? standingTitle_ : text;
  ShowTitle();
}

CStr CContainer::GetTitle() const {
  return title_.IsEmpty() && subset_ ? subset_->GetFileSpec().GetPath() + OriginSuffix(*subset_) : title_;
}

int CContainer::TitleWidth() const {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return metrics.horizontalAdvance(windowTitle()) + kTitleBarFurniture * metrics.height();
}

void CContainer::ShowTitle() {
  if (!title_.IsEmpty() || !subset_) return setWindowTitle(title_.ToQString());

  // The title bar would cut a long path at its end, where the file's name is.
  constexpr int kLeastFolderText = 6;
  const CFileSpec& file = subset_->GetFileSpec();
  const CStr suffix = OriginSuffix(*subset_);
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int room = width() - kTitleBarFurniture * metrics.height();
  for (int length = file.GetPath().GetLength(); length > file.GetFileName().GetLength() + kLeastFolderText; --length) {
    const QString title = (file.GetCompactPath(length) + suffix).ToQString();
    if (metrics.horizontalAdvance(title) <= room) return setWindowTitle(title);
  }
  setWindowTitle(file.GetFileName().ToQString());
}

void CContainer::SetUntitled(bool untitled) {
  untitled_ = untitled;
  SetTitle(untitled ? CStr(LoadFormat(text::DocumentUntitled) % DocumentHost::Get().NextUntitledNumber()) : CStr());
  bar_->SetUntitled(untitled);
}

void CContainer::AddObserver(CObserver* observer) { observers_.Add(observer); }

void CContainer::RemoveObserver(CObserver* observer) { observers_.Remove(observer); }

void CContainer::NotifyObservers(EEvent event, CContainer* other) {
  observers_.ForEach([&](CObserver& observer) {
    switch (event) {
      case EEvent::Created:
        return observer.OnContainerCreated(this);
      case EEvent::Destroyed:
        return observer.OnContainerDestroyed(this);
      case EEvent::Saved:
        return observer.OnContainerSaved(this);
      case EEvent::Retargeted:
        return observer.OnContainerRetargeted(this);
      case EEvent::Replaced:
        return observer.OnContainerReplaced(this, other);
    }
  });
}

void CContainer::OnDataNotify(const CSubsetKey& key, CBaseRequest& notice) {
  const auto* codes = dynamic_cast<const CodeRequest*>(&notice);
  if (!subset_ || key != fileKey_ || !codes || notice.GetKind() != ERequestKind::StatusChanged) return;
  subset_->OnStatusChanged(this, codes->GetCode());
  UpdateSampleControls();
}

EAnswer CContainer::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  if (parent_ || key != fileKey_) return EAnswer::NotConcerned;
  // The sample has not taken its new status yet, and may refuse it.
  if (request.GetKind() == ERequestKind::SetStatus) Posted().Post([this] { UpdateSampleControls(); });

  const bool needsFileClosed =
      request.GetKind() == ERequestKind::Open &&
      (request.GetAccessMode() == EAccessMode::Passive || request.GetAccessMode() == EAccessMode::Exclusive);
  if (!needsFileClosed) return EAnswer::NotConcerned;
  if (HasErrors()) {
    CMsgBox::Error(LoadFormat(text::DocumentNeededButInvalid) % GetTitle(), this);
    return EAnswer::Refused;
  }
  if (IsModified() && !CMsgBox().AskYesNo(LoadFormat(text::DocumentNeededButModified) % GetTitle(), this).IsYes())
    return EAnswer::Refused;
  return CloseFrame(true) ? EAnswer::Accepted : EAnswer::Refused;
}
