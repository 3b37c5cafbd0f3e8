#pragma once

#include "ui_framework/fields/list_box_base.h"

/// A drop-down list. The user's choice fires `SelectionChanged` with its index; selecting from code fires nothing.
class CKQComboBoxField : public CKQListBoxBase {
 public:
  explicit CKQComboBoxField(int id) : CKQListBoxBase(id) {}

  int SetCurSel(int index, bool select = true) override;
  /// Leaves the selection alone when no item matches. Calls `OnSelChange` when it moves the selection.
  int SelectString(const CStr& text, bool select = true) override;
  int SelectItem(int index, bool select = true) override;
  void UpdateControl() override { ShowSelection(); }

  /// Whether the form lets the user type into the box.
  bool IsEditable() const;

 protected:
  bool BindControl(QWidget& control) override;
  void ShowSelection() override;

  /// The user typed into an editable box.
  virtual void OnEditChange() {}
  /// The list is about to open.
  virtual void OnDropDown() {}

 private:
  void OnChosen(int index);
};

/// A combo box bound to a variable, which holds the selected item's integer data, or its index when it has none.
/// An item added as selected before the field is attached overrides the variable.
template <class T>
class CKQComboBoxTypedField : public CKQComboBoxField {
 public:
  CKQComboBoxTypedField(int id, T* value) : CKQComboBoxField(id), value_(value) {}

  bool NotifyChanged() override {
    if (!CKQComboBoxField::NotifyChanged() || GetCurSel() == kNoSelection) return false;
    shown_ = *value_ = ValueOf(GetCurSel());
    return true;
  }

  /// Follows a variable that the program has changed; otherwise keeps a selection made from code.
  void UpdateControl() override {
    if (shown_ != *value_ || GetCurSel() == kNoSelection) SelectValue();
    CKQComboBoxField::UpdateControl();
  }

 protected:
  bool BindControl(QWidget& control) override {
    if (GetCurSel() != kNoSelection) *value_ = ValueOf(GetCurSel());
    if (!CKQComboBoxField::BindControl(control)) return false;
    shown_ = *value_;
    if (GetCurSel() == kNoSelection) SelectValue();
    return true;
  }

 private:
  T ValueOf(int index) const {
    const int data = GetItemData(index);
    return static_cast<T>(data == kNoItemData ? index : data);
  }

  void SelectValue() {
    shown_ = *value_;
    for (int index = 0; index < GetCount(); ++index) {
      if (ValueOf(index) != *value_) continue;
      SelectItem(index);
      return;
    }
  }

  T* value_;
  T shown_{};
};
