#include "ui_framework/fields/radio_field.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <algorithm>
#include <utility>

using NKQActionField::EVerdict;

namespace {

QAbstractButton* ControlOf(const CKQRadioButton& button) { return static_cast<QAbstractButton*>(button.GetWnd()); }

}  // namespace

void CKQRadioButton::OnClicked() {
  const QPointer<QObject> alive(Receiver());
  group_.OnButtonClicked();
  if (alive) CKQButtonField::OnClicked();
}

void CKQRadioButton::OnBecameCurrent() { group_.OnBecameCurrent(); }

void CKQRadioButton::ValidateOnLeave() {
  if (!group_.HasFocus()) group_.ValidateOnLeave();
}

CKQRadioField::CKQRadioField(int firstId, int lastId, CRadioData data) : CKQField(firstId), data_(std::move(data)) {
  for (int id = firstId; id <= lastId; ++id) buttons_.push_back(std::make_unique<CKQRadioButton>(id, *this));
  ResetInvalidPosition();
}

void CKQRadioField::ResetInvalidPosition() {
  if (!GetButton(GetSelectedId())) data_.Set(0);
}

CKQRadioField* CKQRadioField::EnableWhenSelected(CKQField* target, int buttonId) {
  return AddRule(target, [this, buttonId] { return NKQActionField::When(GetSelectedId() == buttonId); });
}

CKQRadioField* CKQRadioField::EnableWhenNotSelected(CKQField* target, int buttonId) {
  return AddRule(target, [this, buttonId] { return NKQActionField::Unless(GetSelectedId() == buttonId); });
}

CKQRadioField* CKQRadioField::AddRule(CKQField* target, NKQActionField::SEnableIf rule) {
  if (target) rules_.push_back({target, std::move(rule)});
  return this;
}

CKQRadioButton* CKQRadioField::GetButton(int buttonId) const {
  const int position = buttonId - GetId();
  return position >= 0 && position < std::ssize(buttons_) ? buttons_[position].get() : nullptr;
}

void CKQRadioField::EnableButton(int buttonId, bool enable) {
  if (CKQRadioButton* button = GetButton(buttonId)) button->Enable(enable);
  UpdateControl();
}

void CKQRadioField::ShowButton(int buttonId, bool show) {
  if (CKQRadioButton* button = GetButton(buttonId)) button->Show(show);
  UpdateControl();
}

bool CKQRadioField::Attach(CKQBaseView* view) {
  if (GetWnd()) return true;
  if (!BindView(view ? view : GetView())) return false;
  ResetInvalidPosition();
  auto* group = new QButtonGroup(Receiver());
  for (const auto& button : buttons_) {
    if (button->Attach(GetView())) group->addButton(ControlOf(*button));
  }
  if (!GetWnd()) {
    Detach();
    return false;
  }
  UpdateControl();
  return true;
}

void CKQRadioField::Detach() {
  for (const auto& button : buttons_) button->Detach();
  CKQField::Detach();
}

QWidget* CKQRadioField::GetWnd() const {
  const auto first = std::ranges::find_if(buttons_, &CKQField::GetWnd);
  return first == buttons_.end() ? nullptr : (*first)->GetWnd();
}

std::vector<QWidget*> CKQRadioField::GetWindows() const {
  std::vector<QWidget*> windows;
  for (const auto& button : buttons_) {
    if (button->GetWnd()) windows.push_back(button->GetWnd());
  }
  return windows;
}

void CKQRadioField::Enable(bool enable) {
  for (const auto& button : buttons_) button->Enable(enable);
  UpdateControl();
}

void CKQRadioField::Show(bool show) {
  for (const auto& button : buttons_) button->Show(show);
  UpdateControl();
}

bool CKQRadioField::IsEnabled() const {
  return std::ranges::any_of(buttons_, [](const auto& button) { return button->GetWnd() && button->IsEnabled(); });
}

bool CKQRadioField::IsVisible() const {
  return std::ranges::any_of(buttons_, [](const auto& button) { return button->GetWnd() && button->IsVisible(); });
}

bool CKQRadioField::HasFocus() const { return std::ranges::any_of(buttons_, &CKQField::HasFocus); }

void CKQRadioField::SetFocus() {
  if (CKQRadioButton* button = GetButton(GetSelectedId())) button->SetFocus();
}

bool CKQRadioField::NotifyChanged() {
  const bool notified = CKQField::NotifyChanged();
  const auto checked = std::ranges::find_if(buttons_, [](const auto& button) {
    return button->GetWnd() && button->IsEnabled() && ControlOf(*button)->isChecked();
  });
  if (checked == buttons_.end()) return false;
  data_.Set((*checked)->GetId() - GetId());
  return notified;
}

void CKQRadioField::UpdateControl() {
  if (!GetWnd()) return;
  ApplyRules();
  // An exclusive group cannot be cleared, which it must be when the form lacks the selected button.
  QButtonGroup* group = static_cast<QAbstractButton*>(GetWnd())->group();
  if (!group) return;
  group->setExclusive(false);
  for (const auto& button : buttons_) {
    if (button->GetWnd()) ControlOf(*button)->setChecked(button->GetId() == GetSelectedId());
  }
  group->setExclusive(true);
}

void CKQRadioField::OnButtonClicked() {
  // A click on the button already chosen chooses nothing new: the form is not changed by it.
  const CKQRadioButton* chosen = GetButton(GetSelectedId());
  if (chosen && chosen->GetWnd() && ControlOf(*chosen)->isChecked()) return UpdateControl();
  NotifyChanged();
  UpdateControl();
  FireEvent(EEventKind::ButtonClicked);
}

void CKQRadioField::ApplyRules() {
  if (!IsEnabled()) return;
  for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
    CKQField* target = rule->target;
    if (std::ranges::find(rules_.begin(), rule, target, &Rule::target) != rule) continue;
    bool anyWhenMet = false;
    bool anyNotMet = false;
    for (const Rule& other : rules_) {
      if (other.target != target) continue;
      const EVerdict verdict = other.evaluate();
      anyWhenMet = anyWhenMet || verdict == EVerdict::WhenMet;
      anyNotMet = anyNotMet || !NKQActionField::Enables(verdict);
    }
    if (anyWhenMet || !anyNotMet) {
      target->Enable(true);
    } else {
      target->UpdateControl();
      target->Disable();
    }
  }
}
