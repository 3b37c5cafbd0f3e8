#include "instrument/startup/comm_inst_init_base.h"

#include <QApplication>

#include "foundation/msg_box.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "shell/main_frame.h"
#include "texts/unit_startup.h"

namespace {
constexpr unsigned kMaxLinkRetries = 6;
constexpr std::uint32_t kNextTickMs = 10;
}  // namespace

CCommInstInitBase::CCommInstInitBase() = default;

CCommInstInitBase::~CCommInstInitBase() { CloseProgressDialog(); }

bool CCommInstInitBase::OnLinkRetry(unsigned retryCount) {
  if (retryCount < kMaxLinkRetries) return false;
  if (tearDown_) return true;
  TearDownLater([this] {
    const auto alive = lifetime_.Watch();
    CloseAllSystems();
    if (alive) Abort();
  });
  return true;
}

void CCommInstInitBase::TearDownLater(std::function<void()> step) {
  tearDown_ = std::move(step);
  tearDownTimer_.Start(kNextTickMs);
}

void CCommInstInitBase::OnTearDownTimer() {
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return tearDownTimer_.Start(kNextTickMs);
  std::exchange(tearDown_, nullptr)();
}

void CCommInstInitBase::ShowMessage(TextId text) const { CMsgBox::Notice(LoadFormat(text) % GetDisplayText()); }

TextId CCommInstInitBase::GetUpdateQuestionId(const CStr&, const CStr&) const { return text::AskUpdateFirmware; }

void CCommInstInitBase::OpenProgressDialog() {
  dialog_ = new CCommInstInitDialog(GetDisplayText(), [this] { Abort(); });
  ShowProgress(text::ProgressConnecting);
  if (dialog_->Create()) dialog_->KeepLineSizes();
}

void CCommInstInitBase::CloseProgressDialog() {
  const bool hadKeyboard = dialog_ && dialog_->isActiveWindow();
  delete dialog_;
  // Otherwise no window would have the keyboard, and the menus' shortcuts would not work, until the operator clicks.
  if (CMainFrameBase* frame = GetMainFrame(); hadKeyboard && frame) frame->activateWindow();
}

void CCommInstInitBase::SetIdentText(const CStr& text) {
  if (dialog_) dialog_->SetFieldText(CCommInstInitDialog::BootVersion, text);
}

void CCommInstInitBase::SetVersionText(const CStr& text) {
  if (dialog_) dialog_->SetFieldText(CCommInstInitDialog::FirmwareVersion, text);
}

void CCommInstInitBase::ShowProgress(const CStr& text) {
  if (dialog_) dialog_->SetFieldText(CCommInstInitDialog::Activity, text);
}
