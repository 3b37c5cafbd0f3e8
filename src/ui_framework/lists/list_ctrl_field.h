#pragma once

#include <functional>
#include <vector>

#include "ui_framework/fields/field.h"

class QTreeWidget;

/// The field of a `form::ListCtrl`: rows under column headings, sorted by a click on a heading. It fires
/// `SelectionChanged` and, for a double click, `ItemActivated`. Fill it once it is attached.
class CKQListCtrlField : public CKQField {
 public:
  /// Orders two rows by their data: below 0, 0 or above 0. `key` is the column counted from 1, negative for descending.
  using Compare = std::function<int(const void* first, const void* second, int key)>;

  explicit CKQListCtrlField(int id, bool multiSelect = false, Compare compare = {})
      : CKQField(id), multiSelect_(multiSelect), compare_(std::move(compare)) {}

  /// A `centred` column shows its heading and texts in the middle, as for short counts and marks.
  void InsertColumnChars(int column, const CStr& heading, int widthChars, bool centred = false);

  /// Appends a row with a text for each column and returns its index. `data` is not owned.
  int AddRow(const std::vector<CStr>& texts, const void* data = nullptr);
  void DeleteAllItems();
  int GetItemCount() const;
  CStr GetItemText(int row, int column = 0) const;
  const void* GetItemData(int row) const;

  /// The selected rows, from the top.
  std::vector<int> GetSelection() const;
  /// Adds the row to the selection and scrolls it into sight.
  void SelectRow(int row);
  /// -1 stands for all rows.
  void ClearSelection(int row = -1);

  /// -1 for a list that is not sorted; clicks on the headings then change nothing.
  int GetSortColumn() const { return sortColumn_; }
  void SetSortColumn(int column) { sortColumn_ = column; }
  bool IsSortAscending() const { return ascending_; }
  void SetSortAscending(bool ascending) { ascending_ = ascending; }
  /// Sorts the rows, keeping the selection, and marks the heading.
  void Sort();

 protected:
  bool BindControl(QWidget& control) override;

 private:
  QTreeWidget* List() const;
  void OnColumnClick(int column);
  void MarkHeading();

  bool multiSelect_;
  Compare compare_;
  int columnCount_ = 0;
  std::vector<int> centred_;
  int sortColumn_ = -1;
  bool ascending_ = true;
};
