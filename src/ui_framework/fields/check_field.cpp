#include "ui_framework/fields/check_field.h"

#include <QAbstractButton>
#include <utility>

CKQCheckField* CKQCheckField::EnableWhenChecked(CKQField* target, bool cascade) {
  return AddRule(
      target, [this] { return NKQActionField::When(*flag_); }, cascade);
}

CKQCheckField* CKQCheckField::EnableWhenUnchecked(CKQField* target, bool cascade) {
  return AddRule(
      target, [this] { return NKQActionField::Unless(*flag_); }, cascade);
}

CKQCheckField* CKQCheckField::AddRule(CKQField* target, NKQActionField::SEnableIf rule, bool cascade) {
  if (target) rules_.push_back({target, std::move(rule), cascade});
  return this;
}

bool CKQCheckField::GetCheck() const {
  return GetWnd() ? static_cast<QAbstractButton*>(GetWnd())->isChecked() : *flag_;
}

void CKQCheckField::SetCheck(bool checked) {
  *flag_ = checked;
  if (GetWnd()) static_cast<QAbstractButton*>(GetWnd())->setChecked(checked);
}

void CKQCheckField::Enable(bool enable) {
  CKQButtonField::Enable(enable);
  ApplyRules();
}

void CKQCheckField::Disable() {
  Enable(false);
  for (const Rule& rule : rules_) {
    if (rule.cascade) rule.target->Disable();
  }
}

bool CKQCheckField::NotifyChanged() {
  if (!CKQButtonField::NotifyChanged()) return false;
  *flag_ = GetCheck();
  return true;
}

void CKQCheckField::UpdateControl() {
  if (!GetView()) return;
  SetCheck(*flag_);
  ApplyRules();
}

void CKQCheckField::OnClicked() {
  NotifyChanged();
  ApplyRules();
  CKQButtonField::OnClicked();
}

bool CKQCheckField::BindControl(QWidget& control) {
  if (!CKQButtonField::BindControl(control)) return false;
  SetCheck(*flag_);
  return static_cast<QAbstractButton&>(control).isCheckable();
}

void CKQCheckField::ApplyRules() {
  if (!IsEnabled()) return;
  for (const Rule& rule : rules_)
    NKQActionField::Enables(rule.evaluate()) ? rule.target->Enable(true) : rule.target->Disable();
}
