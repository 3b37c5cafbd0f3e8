#include "ui_framework/wizard/wizzard_state.h"

#include "foundation/byte_stream.h"
#include "platform/posted_calls.h"

bool CWizzardState::Activate() {
  status_ = EStatus::Active;
  return true;
}

void CWizzardState::OnButton(int button) {
  switch (button) {
    case wizard_button::Back:
      return OnButton0();
    case wizard_button::Next:
      return OnButton1();
    case wizard_button::Stop:
      return OnButton2();
    case wizard_button::Cancel:
      return OnButton3();
    default:
      return;
  }
}

void CWizzardState::Navigate(int button) {
  if (owner_) owner_->Navigate(button);
}

bool CWizzardState::IsButtonActive(int button) const { return owner_ && owner_->IsButtonActive(button); }

void CWizzardState::EnableButton(int button, bool enable) {
  if (owner_) owner_->EnableButton(button, enable);
}

void CWizzardState::ShowButton(int button, bool show) {
  if (owner_) owner_->ShowButton(button, show);
}

void CWizzardState::SetButtonText(int button, const CStr& text) {
  if (owner_) owner_->SetButtonText(button, text);
}

void CWizzardState::RefreshButtons() {
  if (owner_) owner_->RefreshButtons();
}

QWidget* CWizzardState::GetPageWindow() const { return owner_ ? owner_->GetPageWindow() : nullptr; }

CWizzardButtonView* CWizzardState::GetButtonBar() const { return owner_ ? owner_->GetButtonBar() : nullptr; }

void CWizzardState::OnStateChanged() {
  if (owner_) owner_->OnStateChanged();
}

void CWizzardState::CloseStatePage() {
  if (owner_) owner_->CloseStatePage();
}

CWizzardStateMgr::~CWizzardStateMgr() { DeleteStates(); }

void CWizzardStateMgr::DeleteStates() {
  for (const auto& left : std::exchange(leftStates_, {})) {
    if (const auto state = left.lock()) state->reset();
  }
  state_.reset();
}

void CWizzardStateMgr::SetSubState(std::unique_ptr<CWizzardState> state, int index, bool enter) {
  if (state_) {
    auto left = std::make_shared<std::unique_ptr<CWizzardState>>(std::move(state_));
    (*left)->Leave();
    CloseStatePage();  // Deleted later too, and before the state that it shows.
    std::erase_if(leftStates_, [](const auto& earlier) { return earlier.expired(); });
    leftStates_.push_back(left);
    DeleteLater(std::move(left));
  }
  state_ = std::move(state);
  index_ = index;
  if (enter) {
    if (state_) state_->Enter();
    OnStateChanged();
  }
  RefreshButtons();
}

void CWizzardStateMgr::Enter() {
  CWizzardState::Enter();
  SetSubState(nullptr, kNoState);
}

void CWizzardStateMgr::Leave() {
  SetSubState(nullptr, kNoState);
  CWizzardState::Leave();
}

bool CWizzardStateMgr::Activate() { return CWizzardState::Activate() && (!state_ || state_->Activate()); }

CKQFrameInterface* CWizzardStateMgr::CreateView(CInstrumentSystemFrame& frame) {
  return state_ ? state_->CreateView(frame) : nullptr;
}

void CWizzardStateMgr::ReadState(ByteReader& in) {
  SetSubState(nullptr, kNoState, false);
  const int index = in.I16();
  if (in.Good()) index_ = index;
}

void CWizzardStateMgr::WriteState(ByteWriter& out) const { out.I16(static_cast<std::int16_t>(index_)); }

void CWizzardStateMgr::OnButton(int button) { state_ ? state_->OnButton(button) : CWizzardState::OnButton(button); }

void CWizzardStateMgr::OnButtonState(bool hasError, CKQFrameInterface* page) {
  if (state_) state_->OnButtonState(hasError, page);
}
