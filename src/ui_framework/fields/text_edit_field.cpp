#include "ui_framework/fields/text_edit_field.h"

CKQTextEditField::CKQTextEditField(int id, CStr* text, int maxLength, input::Filter filter, int labelId,
                                   int secondLabelId)
    : CKQEditField(id, filter, labelId, secondLabelId), text_(text) {
  SetTextLimit(maxLength);
  CKQTextEditField::UpdateControl();
}

bool CKQTextEditField::BindControl(QWidget& control) {
  if (!CKQEditField::BindControl(control)) return false;
  if (HasRejectedChar(GetText())) SetError(EFieldError::BadCharacter);
  return true;
}

bool CKQTextEditField::NotifyChanged() {
  if (!CKQEditField::NotifyChanged()) return false;
  if (text_) *text_ = GetText();
  return true;
}

EFieldError CKQTextEditField::Validate() {
  if (GetFilter() == input::kAnything) return EFieldError::None;
  const CStr text = GetTrimmedText();
  if (HasRejectedChar(text)) return EFieldError::BadCharacter;
  return text.IsEmpty() && !(GetFilter() & input::kAllowEmpty) ? EFieldError::Empty : EFieldError::None;
}

void CKQTextEditField::UpdateControl() {
  if (text_) SetText(*text_);
}
