#include "ui_framework/wizard/wizzard_handler.h"

#include "texts/windows.h"
#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/wizard/wizzard_button_view.h"
#include "ui_framework/wizard/wizzard_view.h"

namespace {

bool IsButton(int button) { return button >= 0 && button < wizard_button::kCount; }

}  // namespace

CWizzardHandler::CWizzardHandler()
    : CWizzardStateMgr(nullptr),
      buttons_{{{text::WizardBack}, {text::WizardNext}, {text::WizardCancel}, {text::WizardClose}}} {}

CWizzardHandler::~CWizzardHandler() {
  if (pageView_) pageView_->DeletePages();
  ReleaseViews();
  DeleteStates();
}

void CWizzardHandler::AddTransition(int from, int button, int to) { transitions_.push_back({from, button, to}); }

void CWizzardHandler::Navigate(int button) {
  const auto found = std::ranges::find_if(transitions_, [&](const STransition& transition) {
    return transition.from == GetCurrentIndex() && transition.button == button;
  });
  if (found != transitions_.end()) found->to == kEnd ? Leave() : GoTo(found->to);
}

void CWizzardHandler::Leave() {
  if (auto* frame = buttonBar_ ? dynamic_cast<CInstrumentSystemFrame*>(buttonBar_->GetOwnerFrame()) : nullptr) {
    frame->DropButtonBar();
    frame->PostClose();
  }
  CWizzardStateMgr::Leave();
}

bool CWizzardHandler::IsButtonActive(int button) const {
  return IsButton(button) && buttons_[button].shown && buttons_[button].enabled;
}

void CWizzardHandler::ChangeButton(int button, const std::function<void(SButton&)>& change) {
  if (!IsButton(button)) return;
  change(buttons_[button]);
  if (buttonBar_) buttonBar_->UpdateButton(button);
}

void CWizzardHandler::EnableButton(int button, bool enable) {
  ChangeButton(button, [&](SButton& state) { state.enabled = enable; });
}

void CWizzardHandler::ShowButton(int button, bool show) {
  ChangeButton(button, [&](SButton& state) { state.shown = show; });
}

void CWizzardHandler::SetButtonText(int button, const CStr& text) {
  ChangeButton(button, [&](SButton& state) { state.caption = text; });
}

void CWizzardHandler::RefreshButtons() {
  if (buttonBar_) buttonBar_->SetDefaultButton();
  if (pageView_) pageView_->ShowCurrentPage();
}

CWizzardButtonView* CWizzardHandler::CreateButtonBar(CInstrumentSystemFrame& frame) {
  if (buttonBar_) buttonBar_->ForgetHandler();
  buttonBar_ = new CWizzardButtonView(frame, *this);
  frame.SetButtonBar(buttonBar_);
  frame.SetCurrentChild(buttonBar_);
  return buttonBar_;
}

CWizzardButtonView* CWizzardHandler::GetButtonBar() const { return buttonBar_; }

CWizzardView* CWizzardHandler::GetOrCreatePageView(CInstrumentSystemFrame& frame) {
  if (!pageView_) pageView_ = std::make_unique<CWizzardView>(frame, *this);
  return pageView_.get();
}

QWidget* CWizzardHandler::GetPageWindow() const { return pageView_ ? pageView_->GetPageWindow() : nullptr; }

void CWizzardHandler::ReleaseViews() {
  if (buttonBar_) buttonBar_->ForgetHandler();
  buttonBar_ = nullptr;
  pageView_.reset();
}

void CWizzardHandler::CloseStatePage() {
  if (pageView_ && pageView_->FollowsState()) pageView_->ClosePage();
}
