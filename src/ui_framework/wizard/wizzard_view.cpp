#include "ui_framework/wizard/wizzard_view.h"

#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/wizard/wizzard_button_view.h"
#include "ui_framework/wizard/wizzard_handler.h"

CWizzardView::CWizzardView(CInstrumentSystemFrame& frame, CWizzardHandler& handler)
    : frame_(&frame), handler_(handler) {}

CWizzardView::~CWizzardView() { ClosePage(); }

void CWizzardView::ShowCurrentPage() {
  if (!frame_ || (page_ && !followsState_)) return;
  ClosePage();
  ShowPage(handler_.CreateView(*frame_));
}

void CWizzardView::ShowPage(CKQFrameInterface* page) {
  ClosePage();
  if (!page || !frame_) return;
  page_ = page->GetWnd();
  frame_->SetMainView(page);
  frame_->SetCurrentChild(page->CanTakeFocus() ? page : handler_.GetButtonBar());
  // A step may change by itself while the user works in another window.
  const bool frameIsActive = frame_->windowState() & Qt::WindowActive;
  if (frameIsActive && frame_->GetCurrentChild()) frame_->GetCurrentChild()->Activate();
}

void CWizzardView::ClosePage() {
  if (!page_) return;
  std::erase(closedPages_, nullptr);
  closedPages_.push_back(std::exchange(page_, nullptr));
  if (!frame_) return;
  frame_->SetMainView(nullptr);
  frame_->SetStatusText({});
}

void CWizzardView::DeletePages() {
  ClosePage();
  for (const QPointer<QWidget>& page : std::exchange(closedPages_, {})) delete page;
}
