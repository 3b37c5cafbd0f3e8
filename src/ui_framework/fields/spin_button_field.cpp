#include "ui_framework/fields/spin_button_field.h"

#include <QLineEdit>
#include <QSpinBox>

template <class T>
CKQSpinButtonField<T>* CKQSpinButtonField<T>::SetRange(T lower, T upper) {
  lower_ = lower;
  upper_ = upper;
  UpdateControl();
  return this;
}

template <class T>
void CKQSpinButtonField<T>::UpdateControl() {
  auto* spin = static_cast<QSpinBox*>(GetWnd());
  if (!spin) return;
  const QSignalBlocker quiet(spin);
  spin->setRange(lower_, upper_);
  spin->setValue(*value_ >= lower_ && *value_ <= upper_ ? *value_ : lower_);
}

template <class T>
void CKQSpinButtonField<T>::ValidateOnLeave() {
  if (auto* spin = static_cast<QSpinBox*>(GetWnd()); spin && IsModified()) {
    SetModified(false);
    spin->interpretText();
  }
  CKQField::ValidateOnLeave();
}

template <class T>
bool CKQSpinButtonField<T>::BindControl(QWidget& control) {
  auto* spin = qobject_cast<QSpinBox*>(&control);
  if (!spin) return false;
  UpdateControl();
  if (const auto* edit = spin->findChild<QLineEdit*>()) {
    QObject::connect(edit, &QLineEdit::textEdited, Receiver(), [this] { SetModified(true); });
  }
  QObject::connect(spin, &QSpinBox::valueChanged, Receiver(), [this](int value) {
    if (value == *value_ || !NotifyChanged()) return;
    *value_ = static_cast<T>(value);
    FireEvent(EEventKind::ValueCommitted);
  });
  return true;
}

template class CKQSpinButtonField<unsigned short>;
