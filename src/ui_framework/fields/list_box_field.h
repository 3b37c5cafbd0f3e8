#pragma once

#include "ui_framework/fields/list_box_base.h"

class QItemSelectionModel;

/// A list box. A new selection, by the user or by `SetCurSel`, marks the view modified (unless auto-notify is off) and
/// fires `SelectionChanged`; a double click fires `ItemActivated`. Both carry the index.
class CKQListBoxField : public CKQListBoxBase {
 public:
  explicit CKQListBoxField(int id);

  /// In a list with several selections, `select` is the item's new state and the index -1 stands for all items. In any
  /// other the item becomes the selection, and -1 clears it.
  int SetCurSel(int index, bool select = true) override;
  int SelectItem(int index, bool select = true) override;
  bool IsSelected(int index) const override;
  void UpdateControl() override;

  /// The first row in sight.
  int GetTopIndex() const;
  void SetTopIndex(int index);
  void EnsureVisible(int index);
  /// Lines up the columns of items that hold tab characters; the stops are in character widths.
  void SetTabStops(std::vector<int> stops);

 protected:
  bool BindControl(QWidget& control) override;
  void ShowSelection() override;
  /// The user has changed the selection.
  virtual void OnSelected();

 private:
  bool IsMultiSelect() const;

  QItemSelectionModel* selection_;  // Owned by the model.
  std::vector<int> tabStops_;
};

/// A list box whose items have check marks. "Selecting" an item with `AddItem`, `SelectItem` or `SelectString` sets its
/// mark. Only the marks count as edits: the user's change of one fires `ItemCheckChanged`.
class CKQCheckListBoxField : public CKQListBoxField {
 public:
  using CKQListBoxField::CKQListBoxField;

  /// Sets the mark and fires `ItemCheckChanged`.
  void SetItemCheck(int index, bool checked);
  bool IsItemChecked(int index) const;
  std::vector<int> GetCheckedItems() const;

  int SelectItem(int index, bool select = true) override;
  int SelectString(const CStr& text, bool select = true) override;

 protected:
  bool BindControl(QWidget& control) override;
  void PrepareItem(QStandardItem& item) override;
  void OnSelected() override;
};
