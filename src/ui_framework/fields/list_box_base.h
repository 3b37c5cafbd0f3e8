#pragma once

#include <QPersistentModelIndex>
#include <climits>
#include <type_traits>

#include "ui_framework/fields/field.h"

class QColor;
class QStandardItem;
class QStandardItemModel;

/// What combo boxes and list boxes share: items that each carry an integer or a pointer, and a selection. The field
/// keeps the items itself, so it can be filled before it is attached and read after its dialog has closed.
///
/// An index that names no item is harmless: it reads as an empty item and changes nothing.
class CKQListBoxBase : public CKQField {
 public:
  static constexpr int kNoItemData = INT_MIN;
  static constexpr int kNoSelection = -1;

  ~CKQListBoxBase() override;

  /// These return the new item's index, which in a sorted list need not be the last.
  int AddItem(const CStr& text, int data = kNoItemData, bool select = false);
  int AddItem(const CStr& text, const void* data, bool select = false);
  template <class Enum>
  requires std::is_enum_v<Enum>
  int AddItem(const CStr& text, Enum data, bool select = false) {
    return AddItem(text, static_cast<int>(data), select);
  }
  int AddString(const CStr& text) { return AddItem(text); }
  /// An index outside the list appends.
  int InsertItem(int index, const CStr& text, int data = kNoItemData, bool select = false);
  int InsertItem(int index, const CStr& text, const void* data, bool select = false);
  int InsertString(int index, const CStr& text) { return InsertItem(index, text); }
  void DeleteItem(int index);
  virtual void ResetContent();

  int GetCount() const;
  virtual CStr GetItemText(int index) const;
  void SetItemText(int index, const CStr& text);
  int GetItemData(int index) const;
  void SetItemData(int index, int data);
  void* GetItemDataPtr(int index) const;
  void SetItemDataPtr(int index, const void* data);
  void SetItemColor(int index, const QColor& color);

  /// The first item that begins with `text`, in any case; -1 when there is none.
  int FindString(const CStr& text) const;
  /// The first item that equals `text`, in any case; -1 when there is none.
  int FindStringExact(const CStr& text) const;
  int FindItemData(int data) const;

  /// The selected item; in a list with several selections, the one touched last.
  int GetCurSel() const { return current_.row(); }
  virtual bool IsSelected(int index) const { return index >= 0 && index == GetCurSel(); }
  std::vector<int> GetSelection() const;
  /// Selects as the user would; each kind of list says whom that tells. Returns `GetCurSel()`.
  virtual int SetCurSel(int index, bool select = true) = 0;
  /// `SetCurSel` for the first item that begins with `text`; returns its index or -1.
  virtual int SelectString(const CStr& text, bool select = true);
  /// Selects without telling anyone.
  virtual int SelectItem(int index, bool select = true) = 0;

 protected:
  explicit CKQListBoxBase(int id);

  /// The selection has changed. A combo box stores the user's choice only when this answers true.
  virtual bool OnSelChange() { return true; }
  /// Makes the control show the selection again, after the items or the selection were changed from code.
  virtual void ShowSelection() = 0;
  /// Adjusts an item before it enters the list.
  virtual void PrepareItem(QStandardItem& /*item*/) {}

  QStandardItemModel& Model() const { return *model_; }
  /// Null for an index that names no item.
  QStandardItem* Item(int index) const;
  void RememberSelection(int index);
  /// Sorts the items, now and from now on, when the control's template asks for it.
  void AdoptSorting(const QWidget& control);

  /// True while the field itself changes the control, whose signals are then not the user's doing.
  bool updating_ = false;

 private:
  int SortedPosition(const CStr& text) const;
  int Insert(int index, const CStr& text, int data, const void* pointer, bool select);

  std::unique_ptr<QStandardItemModel> model_;
  QPersistentModelIndex current_;
  bool sorted_ = false;
};
