#include "ui_framework/views/min_max_sub_editor.h"

namespace {

constexpr EEventKind kWatchedEvents[] = {EEventKind::ValueCommitted, EEventKind::TextChanged};

/// What the field shows; its stored value while it shows no number.
template <class T>
T ShownValue(const CKQNumericEditField<T>& field) {
  T value = field.GetValue();
  field.ReadValue(value);
  return value;
}

}  // namespace

template <class T>
CKQMinMaxSubEditor<T>::CKQMinMaxSubEditor(CKQBaseView* view, CKQNumericEditField<T>* minimum,
                                          CKQNumericEditField<T>* maximum, std::type_identity_t<T> gap)
    : CSubEditor(view), minimum_(*minimum), maximum_(*maximum), gap_(gap) {
  for (const EEventKind kind : kWatchedEvents) {
    minimum_.Subscribe(kind, this, [this] {
      CheckMin();
      return 1;
    });
    maximum_.Subscribe(kind, this, [this] {
      CheckMax();
      return 1;
    });
  }
  Include(minimum);
  Include(maximum);
  CheckMin();
}

template <class T>
CKQMinMaxSubEditor<T>::~CKQMinMaxSubEditor() {
  for (const EEventKind kind : kWatchedEvents) {
    minimum_.Unsubscribe(kind, this);
    maximum_.Unsubscribe(kind, this);
  }
}

template <class T>
void CKQMinMaxSubEditor<T>::CheckMin() {
  Mark(minimum_, maximum_.GetValue() < ShownValue(minimum_) + gap_);
}

template <class T>
void CKQMinMaxSubEditor<T>::CheckMax() {
  Mark(maximum_, minimum_.GetValue() > ShownValue(maximum_) - gap_);
}

template <class T>
void CKQMinMaxSubEditor<T>::Mark(CKQField& edited, bool conflict) {
  if (conflict) return edited.SetErrorState(false, EFieldError::Conflict);
  for (CKQField* field : GetFields()) {
    if (field->GetError() == EFieldError::Conflict) field->SetErrorState(true, EFieldError::None);
  }
}

template class CKQMinMaxSubEditor<double>;
