#include "calibration/wizards/calibration_controller.h"

#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

CWizConfMonFrame::CWizConfMonFrame(CInstrumentControllerBase& controller, CalibrationWizard& wizard, QSize size)
    : CInstrumentSystemFrame(controller) {
  SetPreferredChars(size.width(), size.height());
  ShowWizard(wizard);
}

void CalibrationController::CloseFrame() {
  if (Wizard().IsInUse() && !Wizard().OutlastsWindow()) Wizard().Leave();
  CInstrumentControllerBase::CloseFrame();
}

void CalibrationController::StartWith(std::unique_ptr<CalibrationWizard> wizard) {
  SetWizard(std::move(wizard));
  Wizard().SetWindowOpener([this] { ShowFrame(); });
  Start();
  started_ = true;
  if (Wizard().IsInUse()) ShowFrame();
}

CInstrumentSystemFrame* CalibrationController::CreateFrame() {
  if (!started_) return nullptr;
  const bool resumed = Wizard().IsInUse();
  if (!resumed) Wizard().Enter();
  auto* frame = new CWizConfMonFrame(*this, Wizard(), GetPreferredSize());
  if (resumed) Wizard().OnResumed();
  return frame;
}

void CalibrationController::UpdateMenuItem(CommandId command) {
  if (zMenu* menu = GetMainMenu()) menu->EnableMenuItem(command, Wizard().IsInUse() || IsAvailable());
}
