#include "ui_framework/activity/instrument_controller.h"

#include <QCoreApplication>
#include <QMdiArea>

#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "texts/windows.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/wizard/wizzard_handler.h"

namespace {

/// For a frame whose place is not remembered: it leaves the title bars of the open ones in sight, room permitting.
QPoint FreePosition(const QMdiSubWindow& frame) {
  constexpr QPoint kFirstPosition(50, 5);
  constexpr QPoint kCascadeStep(26, 26);
  QPoint position = kFirstPosition;
  const auto standsThere = [&](const QWidget* other) {
    return other != &frame && !other->isHidden() && other->pos() == position;
  };
  const QMdiArea* workArea = frame.mdiArea();
  if (!workArea) return position;
  while (std::ranges::any_of(workArea->subWindowList(), standsThere)) position += kCascadeStep;
  if (!workArea->isVisible()) return position;
  const QSize room = (workArea->viewport()->size() - frame.size()).expandedTo({0, 0});
  return {std::min(position.x(), room.width()), std::min(position.y(), room.height())};
}

}  // namespace

CInstrumentControllerBase::CInstrumentControllerBase(std::shared_ptr<const ActivityUnit> unit,
                                                     const SActivityDescriptor& activity,
                                                     std::function<void()> databaseCommand)
    : unit_(std::move(unit)),
      activity_(activity),
      databaseCommand_(std::move(databaseCommand)),
      commandId_(activity.commandOffset + (databaseCommand_ ? 0 : unit_->GetUnitBase())),
      placement_(GetSettingsFile(), unit_->GetSectionName(), activity.placementKey, activity.openByDefault) {}

CInstrumentControllerBase::~CInstrumentControllerBase() {
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
  ReleaseActivity();
}

void CInstrumentControllerBase::ReleaseActivity() {
  CInstrumentControllerBase::CloseFrame();
  for (const auto& frame : std::exchange(endedFrames_, {})) delete frame;
  wizard_.reset();
}

void CInstrumentControllerBase::SetWizard(std::unique_ptr<CWizzardHandler> wizard) {
  if (wizard_) DeleteLater(std::move(wizard_));
  wizard_ = std::move(wizard);
}

void CInstrumentControllerBase::Start() {
  if (zMenu* menu = GetMainMenu()) {
    menu->OnCommand(commandId_, this, [this] { databaseCommand_ ? databaseCommand_() : OnCommand(); });
    menu->OnOpening(this, [this] { UpdateMenuItem(commandId_); });
  }
  if (placement_.IsOpen() && !databaseCommand_) OpenFrame(true);
}

void CInstrumentControllerBase::OnCommand() {
  UpdateMenuItem(commandId_);
  const zMenu* menu = GetMainMenu();
  !menu || menu->IsItemEnabled(commandId_) ? ShowFrame() : ShowUnavailable();
}

void CInstrumentControllerBase::ShowUnavailable() { CMsgBox::Error(text::ActivityUnavailable); }

void CInstrumentControllerBase::ShowFrame() {
  if (!frame_) OpenFrame(false);
  if (frame_) frame_->ActivateFrame();
}

void CInstrumentControllerBase::OpenFrame(bool atStartUp) {
  // The title comes last: each step of making a sub-window and showing it measures its title bar again, and a title
  // to fit makes that many times dearer.
  opening_ = true;
  const bool made = CreateFrame() && frame_;
  if (made) {
    frame_->setWindowIcon(LoadIcon(activity_.icon == IconId::None ? icon::Product : activity_.icon));
    frame_->ResizeClient(frame_->GetPreferredSize());
    frame_->move(FreePosition(*frame_));
    placement_.Attach(frame_, true);
  }
  opening_ = false;
  if (made) {
    // Showing the frame laid it out, yet the layout requests of its making still wait in the queue; answered there,
    // each would have the frame measure its title bar several times over. They are answered now, while it has none.
    for (QWidget* widget : {static_cast<QWidget*>(frame_), frame_->widget()}) {
      QEvent request(QEvent::LayoutRequest);
      QCoreApplication::sendEvent(widget, &request);
      QCoreApplication::removePostedEvents(widget, QEvent::LayoutRequest);
    }
    UpdateTitle();
  }
  OnFrameOpened(atStartUp);
}

void CInstrumentControllerBase::CloseFrame() {
  if (frame_) frame_->DestroyFrame();
}

void CInstrumentControllerBase::UpdateTitle() {
  if (!frame_ || opening_) return;
  const TextId id =
      frame_->isMinimized() && activity_.shortTitle != TextId::None ? activity_.shortTitle : activity_.title;
  Format title = LoadFormat(id);
  CStr(id).Find(L"%d") >= 0 ? title % unit_->GetUnitNumber() : title % unit_->GetDisplayName();
  frame_->setWindowTitle(CStr(title).ToQString());
}

void CInstrumentControllerBase::FrameClosedByUser() { placement_.Detach(false); }

void CInstrumentControllerBase::FrameDestroyed() {
  placement_.Detach(true);
  if (wizard_) wizard_->ReleaseViews();
  std::erase(endedFrames_, nullptr);
  endedFrames_.push_back(std::exchange(frame_, nullptr));
}

CInstrumentSimpleController::CInstrumentSimpleController(std::shared_ptr<const ActivityUnit> unit,
                                                         const SActivityDescriptor& activity, SSimpleViews views,
                                                         std::function<void()> databaseCommand)
    : CInstrumentControllerBase(std::move(unit), activity, std::move(databaseCommand)), views_(std::move(views)) {
  Start();
}

CInstrumentSystemFrame* CInstrumentSimpleController::CreateFrame() { return new CInstrumentSimpleFrame(*this, views_); }
