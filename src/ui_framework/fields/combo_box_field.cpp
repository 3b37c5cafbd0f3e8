#include "ui_framework/fields/combo_box_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include "ui_framework/form/form_builder.h"

bool CKQComboBoxField::BindControl(QWidget& control) {
  auto* combo = qobject_cast<QComboBox*>(&control);
  if (!combo) return false;
  const QString typed = combo->currentText();
  AdoptSorting(control);
  combo->setModel(&Model());
  ShowSelection();
  QObject::connect(combo, &QComboBox::activated, Receiver(), [this](int index) { OnChosen(index); });
  if (combo->isEditable()) {
    if (GetCurSel() == kNoSelection) combo->setEditText(typed);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, Receiver(), [this] {
      NotifyChanged();
      OnEditChange();
    });
  }
  form::SetDropDownHook(control, [this, attached = QPointer(Receiver())] {
    if (attached) OnDropDown();
  });
  return true;
}

bool CKQComboBoxField::IsEditable() const { return GetWnd() && static_cast<QComboBox*>(GetWnd())->isEditable(); }

void CKQComboBoxField::OnChosen(int index) {
  RememberSelection(index);
  if (OnSelChange()) NotifyChanged();
  FireEvent(EEventKind::SelectionChanged, GetCurSel());
}

void CKQComboBoxField::ShowSelection() {
  auto* combo = static_cast<QComboBox*>(GetWnd());
  if (combo && combo->currentIndex() != GetCurSel()) combo->setCurrentIndex(GetCurSel());
}

int CKQComboBoxField::SelectItem(int index, bool select) {
  if (select) {
    RememberSelection(index);
    ShowSelection();
  }
  return GetCurSel();
}

int CKQComboBoxField::SetCurSel(int index, bool select) { return SelectItem(index, select); }

int CKQComboBoxField::SelectString(const CStr& text, bool /*select*/) {
  // "CO" must not select an earlier "CO2".
  int index = FindStringExact(text);
  if (index == kNoSelection) index = FindString(text);
  if (index != kNoSelection && index != GetCurSel()) {
    SelectItem(index);
    OnSelChange();
  }
  return index;
}
