#include "ui_framework/views/sub_editor.h"

#include <algorithm>

CSubEditor::CSubEditor(CKQBaseView* view) : view_(view) {
  if (view_) view_->AddSubEditor(this);
}

CSubEditor::~CSubEditor() {
  if (view_) view_->RemoveSubEditor(this);
}

CKQField* CSubEditor::Include(CKQField* field) { return fields_.emplace_back(field); }

CKQField* CSubEditor::Keep(std::unique_ptr<CKQField> field) { return ownFields_.emplace_back(std::move(field)).get(); }

CKQField* CSubEditor::FindField(int id) const {
  const auto found = std::ranges::find(fields_, id, &CKQField::GetId);
  return found == fields_.end() ? nullptr : *found;
}

void CSubEditor::EnableAll() {
  for (CKQField* field : fields_) field->Enable(true);
}

void CSubEditor::DisableAll() {
  for (CKQField* field : fields_) field->Disable();
}

void CSubEditor::HideAll() {
  for (CKQField* field : fields_) field->Hide();
}

bool CSubEditor::AnyModified() const { return std::ranges::any_of(fields_, &CKQField::IsModified); }

bool CSubEditor::AnyError() const { return std::ranges::any_of(fields_, &CKQField::HasError); }

void CSubEditor::RegisterAccessControl(CKQField* field, bool lockInTemplate, unsigned lockBits) {
  if (view_) view_->RegisterAccessControl(field, lockInTemplate, lockBits);
}

void CSubEditor::ForwardToEditor(CKQField* field, bool lockInTemplate, bool lockForOperator) {
  if (view_) view_->RegisterAccessControlEx(field, lockInTemplate, lockForOperator);
}
