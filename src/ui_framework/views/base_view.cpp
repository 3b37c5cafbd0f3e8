#include "ui_framework/views/base_view.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "ui_framework/form/form_builder.h"
#include "ui_framework/form/size_check.h"
#include "ui_framework/views/sub_editor.h"

CKQBaseView::CKQBaseView(int templateId) : templateId_(templateId) {}

CKQBaseView::~CKQBaseView() {
  if (parentView_) std::erase(parentView_->embeddedViews_, this);
  for (CKQBaseView* view : embeddedViews_) view->parentView_ = nullptr;
  ReleaseControls();
  for (CSubEditor* subEditor : std::exchange(subEditors_, {})) delete subEditor;
}

void CKQBaseView::SetTitle(const CStr& title) {
  if (QWidget* window = GetWnd()) window->setWindowTitle(title.ToQString());
}

CStr CKQBaseView::GetTitle() { return GetWnd() ? CStr(GetWnd()->windowTitle()) : CStr(); }

bool CKQBaseView::IsEnabled() { return GetWnd() && GetWnd()->isEnabled(); }

QWidget* CKQBaseView::GetControl(int id) { return GetWnd() ? form::FindControl(*GetWnd(), id) : nullptr; }

void CKQBaseView::Embed(int hostId, QWidget* widget) {
  QWidget* host = GetControl(hostId);
  if (!host || !host->layout()) {
    form::ReportProblem(QStringLiteral("Form %1 has no host %2").arg(templateId_).arg(hostId));
    widget->setParent(GetWnd());
    return;
  }
  host->layout()->addWidget(widget);
  host->setFocusProxy(widget);
  if (auto* view = dynamic_cast<CKQBaseView*>(widget)) {
    view->parentView_ = this;
    embeddedViews_.push_back(view);
  }
}

QWidget* CKQBaseView::CreateControl(const form::Element& control, const QRect& place) {
  QWidget* widget = form::BuildControl(control, *GetWnd());
  widget->setFixedSize(place.size());
  widget->move(place.topLeft());
  if (!widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) widget->show();
  return widget;
}

CKQField* CKQBaseView::Register(std::unique_ptr<CKQField> field) {
  CKQField* added = field.get();
  if (FindField(added->GetId())) {
    surplusFields_.push_back(std::move(field));
  } else {
    fields_.push_back({std::move(field)});
  }
  return added;
}

CKQField* CKQBaseView::FindField(int id) const {
  const auto entry = std::ranges::find(fields_, id, [](const Entry& each) { return each.field->GetId(); });
  return entry == fields_.end() ? nullptr : entry->field.get();
}

std::vector<CKQField*> CKQBaseView::GetFields() const {
  std::vector<CKQField*> fields;
  for (const Entry& entry : fields_) fields.push_back(entry.field.get());
  return fields;
}

bool CKQBaseView::InitView() {
  if (!GetWnd()) return false;
  std::vector<CKQField*> fresh;
  for (Entry& entry : fields_) {
    if (!std::exchange(entry.initialised, true)) fresh.push_back(entry.field.get());
  }
  bool ok = true;
  for (CKQField* field : fresh) ok = AttachField(*field) && ok;
  for (CKQField* field : fresh) {
    const bool wasFiring = field->SetFlagReturnOld(false);
    field->UpdateControl();
    field->SetFlagReturnOld(wasFiring);
  }
  if (HasFieldError()) SetFieldError(nullptr);
  CheckFieldSizes();
  return ok;
}

bool CKQBaseView::AttachField(CKQField& field) {
  if (field.Attach(this)) return true;
  const bool missing = !HasControl(field.GetId());
  if (missing && field.IsOptional()) return true;
  const auto problem = missing ? QStringLiteral("Form %1 has no control %2")
                               : QStringLiteral("In form %1, control %2 is of the wrong kind for its field");
  form::ReportProblem(problem.arg(templateId_).arg(field.GetId()));
  return false;
}

void CKQBaseView::UpdateControls() {
  for (CKQField* field : GetFields()) field->UpdateControl();
  for (CSubEditor* subEditor : std::vector(subEditors_)) subEditor->Refresh();
}

void CKQBaseView::ReleaseControls() {
  currentField_ = nullptr;
  for (CKQField* field : GetFields()) field->Detach();
}

void CKQBaseView::EnableField(int id, bool enable) {
  if (CKQField* field = FindField(id)) {
    field->Enable(enable);
  } else if (QWidget* control = GetControl(id)) {
    control->setEnabled(enable);
  }
}

void CKQBaseView::ShowField(int id, bool show) {
  if (CKQField* field = FindField(id)) {
    field->Show(show);
  } else if (QWidget* control = GetControl(id)) {
    control->setVisible(show);
  }
}

void CKQBaseView::SetFieldText(int id, const CStr& text) {
  if (CKQField* field = FindField(id)) {
    field->SetText(text);
  } else if (QWidget* control = GetControl(id)) {
    form::SetControlText(*control, text.ToQString());
  }
}

CStr CKQBaseView::GetControlCaption(int id) {
  const QWidget* control = GetControl(id);
  return control ? CStr(form::GetControlText(*control).remove(u'&')) : CStr();
}

void CKQBaseView::DisableAllFields() {
  for (CKQField* field : GetFields()) field->Disable();
}

void CKQBaseView::SetAutoNotifyAll(bool on) {
  for (CKQField* field : GetFields()) field->SetAutoNotify(on);
}

void CKQBaseView::AddSubEditor(CSubEditor* subEditor) {
  if (std::ranges::find(subEditors_, subEditor) == subEditors_.end()) subEditors_.push_back(subEditor);
}

void CKQBaseView::RemoveSubEditor(CSubEditor* subEditor) { std::erase(subEditors_, subEditor); }

void CKQBaseView::CommitCurrentField() {
  for (CKQBaseView* view : std::vector(embeddedViews_)) view->CommitCurrentField();
  CKQField* field = currentField_;
  if (!field || !field->IsModified()) return;
  field->ValidateOnLeave();
  if (!currentField_) currentField_ = field;
  field->ShowErrorIfCurrent();
}

std::vector<CKQField*> CKQBaseView::GetActiveFieldsInTabOrder() {
  std::vector<CKQField*> ordered;
  QWidget* window = GetWnd();
  if (!window) return ordered;
  for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 && !widget->inherits("QRadioButton")) continue;
    const auto entry = std::ranges::find(fields_, widget, [](const Entry& each) { return each.field->GetWnd(); });
    if (entry != fields_.end() && entry->field->IsActive()) ordered.push_back(entry->field.get());
  }
  return ordered;
}

CKQField* CKQBaseView::GetDefaultFocusField() {
  const auto fields = GetActiveFieldsInTabOrder();
  return fields.empty() ? nullptr : fields.front();
}

CKQField* CKQBaseView::GetLastFocusField() {
  const auto fields = GetActiveFieldsInTabOrder();
  return fields.empty() ? nullptr : fields.back();
}

void CKQBaseView::ActivateFocus() {
  if (!currentField_ || !currentField_->IsActive()) currentField_ = GetDefaultFocusField();
  if (currentField_) {
    currentField_->SetFocus();
  } else if (GetWnd()) {
    GetWnd()->setFocus();
  }
}

void CKQBaseView::SetModified(bool modified) {
  modified_ = modified;
  if (modified && parentView_) parentView_->SetModified(true);
}

bool CKQBaseView::HasFieldError() {
  const auto counts = [](const Entry& entry) { return entry.field->HasError() && entry.field->IsEnabled(); };
  return std::ranges::any_of(fields_, counts) || std::ranges::any_of(embeddedViews_, &CKQBaseView::HasFieldError);
}

void CKQBaseView::SetFieldError(CKQField* field) {
  if (parentView_) parentView_->SetFieldError(field);
}

void CKQBaseView::ClearFieldError(CKQField* field) {
  if (parentView_) parentView_->ClearFieldError(field);
}

void CKQBaseView::ShowFieldMessage(const CStr& text) {
  if (parentView_) parentView_->ShowFieldMessage(text);
}

void CKQBaseView::CheckFieldSizes() { CheckControlSize(GetWnd()); }

void CKQBaseView::CheckControlSize(QWidget* control) {
  if (control) form::LogClippedCaptions(templateId_, *control);
}
