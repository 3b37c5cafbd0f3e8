#include "ui_framework/frames/view_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include "ui_framework/frames/frame_mnemonics.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/views/status_line.h"

/// Hands Tab and Shift+Tab to the frame when they would leave a panel, so that panels follow in the order of their
/// list.
class CKQViewFrame::ClientWidget final : public QWidget {
 public:
  explicit ClientWidget(CKQViewFrame& frame) : frame_(frame) { setAutoFillBackground(true); }

 protected:
  bool focusNextPrevChild(bool next) override { return frame_.LeavePanel(next) || QWidget::focusNextPrevChild(next); }

 private:
  CKQViewFrame& frame_;
};

CKQViewFrame::CKQViewFrame() : client_(new ClientWidget(*this)), layout_(new QVBoxLayout(client_)) {
  layout_->setContentsMargins({});
  layout_->setSpacing(0);
  setWidget(client_);
  HandleFrameMnemonics();
  // The work area reads the option when it hears of the activation, which is after this.
  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
    if (QMdiArea* area = mdiArea()) area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, StandsOverMaximised());
  });
  // Ctrl+W is the main window's File > Close. Were the window's own Close to keep it as well, the two would cancel
  // each other out and the key would do nothing; the window's Close keeps Ctrl+F4.
  if (QMenu* menu = systemMenu()) {
    for (QAction* action : menu->actions()) {
      QList<QKeySequence> keys = action->shortcuts();
      if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0) action->setShortcuts(keys);
    }
  }
  connect(this, &QMdiSubWindow::windowStateChanged, client_, [this](Qt::WindowStates before, Qt::WindowStates now) {
    if (destroyed_) return;
    if ((before ^ now) & Qt::WindowMinimized) LayoutFrame();
    if (now & ~before & Qt::WindowActive) OnMDIActivateHook();
  });
}

// The panels call back as they die, so they go while this object is still whole.
CKQViewFrame::~CKQViewFrame() {
  destroyed_ = true;
  statusBar_ = nullptr;
  ClearChildren();
  delete client_;
}

bool CKQViewFrame::CreateAndShow(const QRect& rect) {
  if (Workspace* workspace = Workspace::Get()) workspace->WorkArea()->addSubWindow(this);
  hide();
  if (!rect.isEmpty()) setGeometry(rect);
  if (InitFrame()) return true;
  DestroyFrame();
  return false;
}

void CKQViewFrame::DestroyFrame() {
  if (std::exchange(destroyed_, true)) return;
  posted_.CancelAll();
  HideFrame();
  OnDestroyFrame();
  Fire(this, EEventKind::WindowClosing, window_event::Destroyed);
  deleteLater();
}

void CKQViewFrame::PostClose() {
  posted_.Post([this] { close(); });
}

void CKQViewFrame::closeEvent(QCloseEvent* event) {
  // The frame hides and deletes itself, in its own order; the event only reports the outcome.
  const QPointer alive(this);
  const bool accepted = destroyed_ || CanClose();
  event->setAccepted(accepted);
  if (!accepted || !alive || destroyed_) return;
  OnCloseFrame();
  Fire(this, EEventKind::WindowClosing, window_event::Close);
  DestroyFrame();
}

void CKQViewFrame::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  if (!destroyed_) LayoutFrame();
}

void CKQViewFrame::moveEvent(QMoveEvent* event) {
  QMdiSubWindow::moveEvent(event);
  if (!destroyed_) OnMoveHook();
}

void CKQViewFrame::AddChild(CKQFrameInterface* panel, int index) {
  if (!panel) return;
  RemoveChild(panel);
  const size_t place = index < 0 ? panels_.size() : index;
  if (place >= panels_.size()) panels_.resize(place + 1);
  panels_[place] = panel;
}

void CKQViewFrame::RemoveChild(CKQFrameInterface* panel) {
  std::ranges::replace(panels_, panel, nullptr);
  if (current_ == panel) current_ = nullptr;
}

void CKQViewFrame::ClearChildren() {
  panels_.clear();
  current_ = nullptr;
}

void CKQViewFrame::SetCurrentChild(CKQFrameInterface* panel) {
  if (panel && std::ranges::count(panels_, panel) > 0 && panel->CanTakeFocus()) current_ = panel;
}

bool CKQViewFrame::NextChild() { return CycleFocus(true); }

bool CKQViewFrame::PrevChild() { return CycleFocus(false); }

bool CKQViewFrame::CycleFocus(bool forwards) {
  if (!current_) return true;
  const auto count = std::ssize(panels_);
  const auto start = std::ranges::find(panels_, current_) - panels_.begin();
  current_ = nullptr;
  for (int step = 1; step <= count && !current_; ++step)
    SetCurrentChild(panels_[(start + (forwards ? step : count - step)) % count]);
  if (!current_) return false;
  forwards ? current_->FocusFirst() : current_->FocusLast();
  current_->Activate();
  return true;
}

CKQFrameInterface* CKQViewFrame::PanelOf(const QWidget* widget) const {
  for (CKQFrameInterface* panel : panels_) {
    if (panel && panel->GetWnd() && panel->GetWnd()->isAncestorOf(widget)) return panel;
  }
  return nullptr;
}

bool CKQViewFrame::LeavePanel(bool forwards) {
  QWidget* const focused = QApplication::focusWidget();
  CKQFrameInterface* const panel = PanelOf(focused);
  if (!panel || panel != current_) return false;

  QWidget* next = focused;
  const auto isTabStop = [this](const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible() &&
           widget->isEnabled() && client_->isAncestorOf(widget);
  };
  do next = forwards ? next->nextInFocusChain() : next->previousInFocusChain();
  while (next != focused && !isTabStop(next));
  if (PanelOf(next) == panel) return false;

  // A panel whose fields are all disabled takes its turn without taking the focus.
  for (size_t turn = 0; turn < panels_.size() && QApplication::focusWidget() == focused; ++turn) CycleFocus(forwards);
  return QApplication::focusWidget() != focused;
}

void CKQViewFrame::ActivateFrame() {
  if (destroyed_) return;
  isMinimized() ? showNormal() : show();
  if (mdiArea()) mdiArea()->setActiveSubWindow(this);
  raise();
  if (current_) current_->Activate();
}

void CKQViewFrame::HideFrame() {
  const bool wasActive = mdiArea() && mdiArea()->currentSubWindow() == this;
  const bool wasMaximised = isMaximized();
  hide();
  if (!wasActive) return;
  QList<QMdiSubWindow*> shown = mdiArea()->subWindowList(QMdiArea::StackingOrder);
  shown.removeIf([](const QWidget* window) { return window->isHidden(); });
  // The work area stays maximised: the window that comes forward takes this one's place, or, when that is a form
  // standing over a window, the window beneath it does. The work area passes that on only from a window that is still
  // shown, and it raises a window that it maximises, so this comes before the activation.
  if (wasMaximised) {
    const auto takesThePlace = [](QMdiSubWindow* window) {
      const auto* frame = dynamic_cast<const CKQViewFrame*>(window);
      return !frame || !frame->StandsOverMaximised();
    };
    const auto heir = std::ranges::find_if(shown.crbegin(), shown.crend(), takesThePlace);
    if (heir != shown.crend() && !(*heir)->isMaximized()) (*heir)->showMaximized();
  }
  mdiArea()->setActiveSubWindow(shown.isEmpty() ? nullptr : shown.last());
}

void CKQViewFrame::OnMDIActivateHook() {
  if (!current_) {
    for (CKQFrameInterface* panel : panels_) {
      if (!current_) SetCurrentChild(panel);
    }
  }
  // When a click into a control activated the frame, the focus is already where the user wants it.
  if (current_ && !client_->isAncestorOf(QApplication::focusWidget())) current_->Activate();
}

CStatusLine* CKQViewFrame::StatusBar() {
  if (!statusBar_) {
    statusBar_ = new CStatusLine(client_);
    // A window's status line has no frame, and a message that fits stands where a status bar's message stands.
    statusBar_->setMargin(2);
    statusBar_->setIndent(4);
    statusBar_->setFixedHeight(statusBar_->fontMetrics().height() + 5);
  }
  return statusBar_;
}

void CKQViewFrame::SetStatusText(const CStr& text) {
  if (statusBar_) statusBar_->ShowMessage(text.ToQString());
}

CStr CKQViewFrame::GetStatusText() const { return statusBar_ ? statusBar_->text() : QString(); }

void CKQViewFrame::SetMinTrackSize(QSize size) { setMinimumSize(size); }

void CKQViewFrame::SetMaxTrackSize(QSize size) {
  setMaximumSize(size.width() > 0 ? size.width() : QWIDGETSIZE_MAX,
                 size.height() > 0 ? size.height() : QWIDGETSIZE_MAX);
}

void CKQViewFrame::ResizeClient(QSize size) {
  // The window learns the measures of its title bar only when it is shown; the style knows them before.
  QStyleOptionTitleBar titleBar;
  titleBar.initFrom(this);
  const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  size += QSize(2 * border, border + style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, this));
  if (!mdiArea() || !mdiArea()->isVisible()) return resize(size);

  // The work area chose the place when the frame was still small.
  const QSize room = mdiArea()->maximumViewportSize();
  // A page taller than the room scrolls up and down, and its scroll bar takes from the width the page needs.
  if (size.height() > room.height()) size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  resize(size.boundedTo(room));
  move(std::max(std::min(x(), room.width() - width()), 0), std::max(std::min(y(), room.height() - height()), 0));
}
