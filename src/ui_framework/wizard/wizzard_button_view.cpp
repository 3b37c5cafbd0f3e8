#include "ui_framework/wizard/wizzard_button_view.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QStyleHints>

#include "ui_framework/fields/button_field.h"
#include "ui_framework/wizard/wizzard_handler.h"

CWizzardButtonView::CWizzardButtonView(CPanelHost& frame, CWizzardHandler& handler)
    : CKQView(&frame), handler_(&handler) {
  for (int button = 0; button < wizard_button::kCount; ++button) {
    const int id = kFirstButtonId + button;
    buttons_[button] = AddResizableField<CKQButtonField>(form::Button{id, handler.GetButton(button).caption.Str()},
                                                         button < wizard_button::Stop ? EPlace::Left : EPlace::Right,
                                                         id, [this, button] { Press(button); });
  }
  InitView();
  for (int button = 0; button < wizard_button::kCount; ++button) {
    UpdateButton(button);
    if (QWidget* control = buttons_[button]->GetWnd()) control->installEventFilter(this);
  }
}

bool CWizzardButtonView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return CKQView::eventFilter(watched, event);
  // The times of input events are the window system's, which no clock of the program stands behind.
  const std::uint64_t time = static_cast<QInputEvent*>(event)->timestamp();
  const auto interval = static_cast<std::uint64_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  const bool secondClick = event->type() == QEvent::MouseButtonDblClick ||
                           (lastPressTime_ && time >= *lastPressTime_ && time - *lastPressTime_ < interval);
  if (event->type() == QEvent::MouseButtonPress) lastPressTime_ = time;
  return secondClick;
}

void CWizzardButtonView::UpdateButton(int button) {
  if (!handler_) return;
  CKQButtonField* field = buttons_.at(button);
  if (!GetActiveButton(button) && GetCurrentField() == field) SetCurrentField(nullptr);
  field->SetText(handler_->GetButton(button).caption);
  field->Show(handler_->GetButton(button).shown);
  field->Enable(handler_->IsButtonActive(button));
}

CKQButtonField* CWizzardButtonView::GetActiveButton(int button) const {
  return handler_ && handler_->IsButtonActive(button) ? buttons_[button] : nullptr;
}

void CWizzardButtonView::SetDefaultButton() {
  using namespace wizard_button;
  for (const int button : {Next, Back, Stop, Cancel}) {
    if (CKQButtonField* field = GetActiveButton(button)) return SetCurrentField(field);
  }
}

void CWizzardButtonView::Press(int button) {
  if (!GetActiveButton(button)) return;
  if (auto* page = dynamic_cast<CKQBaseView*>(handler_->GetPageWindow())) page->CommitCurrentField();
  handler_->OnButton(button);
}
