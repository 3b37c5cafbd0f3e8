#pragma once

#include "ui_framework/grid/grid_field.h"
#include "ui_framework/grid/numeric_grid_cell.h"
#include "ui_framework/views/sub_editor.h"

class CKQButtonField;
class QPoint;

/// The base of every table editor: a grid field with numbered rows, limits on their count, a read-only mode and up to
/// four buttons for the row commands. All indices here are data indices, counted from 0 without the headers.
///
/// A derived editor builds its table in `SetupGrid`, checks and stores cells in `ValidateCell` and `StoreCell`, and
/// overrides the row operations to change its data along with the grid:
///
///     void SetupGrid() override {
///       AddNumericColumn(L"Pressure (%Unit)", L"Enter %min to %max %Unit.", DPressure::Formatter());
///       for (int row = 0; row < table_.Count(); ++row) SetNumericCell(row, 0, table_[row]);
///       NumberRows();
///     }
///     void StoreCell(int row, int column, const CStr&) override { table_[row] = GetCellValue<double>(row, column); }
class CKQGridSubEditor : public CSubEditor {
 public:
  /// The ids that the row buttons have in most forms.
  enum RowButton { AppendButton = 2160, InsertButton = 2162, DeleteAllButton = 2163, DeleteButton = 2164 };

  CKQGridSubEditor(CKQBaseView* view, int gridId);
  ~CKQGridSubEditor() override;

  /// The four row buttons with their usual ids, for a form: one below the other, or side by side.
  static form::Element ButtonColumn();
  static form::Element ButtonRow();

  CKQGridField* GetGrid() const { return grid_; }

  /// Takes fields that the view owns; each may be null.
  void AttachButtons(CKQButtonField* insert, CKQButtonField* remove, CKQButtonField* deleteAll, CKQButtonField* append);
  /// Makes and attaches the fields of those `RowButton`s that the form has.
  void AttachButtons();
  /// The grid and the attached buttons, for registering them as lockable.
  std::vector<CKQField*> GetGridFields() const;

  /// Removes all rows and columns. Followed by `SetupGrid`, it rebuilds the table from scratch.
  void InitGrid();
  /// Creates the columns and rows and fills them. Called when the view attaches the grid.
  virtual void SetupGrid() = 0;

  // Columns.
  /// Appends a text column and returns its index. The status line shows `unitsText` while the column is current.
  int AddColumn(const CStr& heading, int widthChars, const CStr& unitsText = {});
  /// Appends a numeric column; see `CKQColumnInfo` for the placeholders of the texts.
  template <class T>
  CKQColumnInfo<T>* AddNumericColumn(const CStr& heading, const CStr& unitsText, const TFormatter<T>& formatter);
  int GetDataColumnCount() const { return grid_->GetColumnCount() - 1; }
  /// Takes a grid column, which is the data column + 1.
  void SetColumnWidthChars(int gridColumn, int chars) { grid_->SetColumnWidthChars(gridColumn, chars); }
  void TrimColumns(int count);
  void DeleteColumn(int column) { grid_->DeleteColumn(column + 1); }
  /// The column that becomes current after a row command; ignored when it does not exist. Returns the column count.
  int SetDefaultColumn(int column);

  // Rows.
  int GetDataRowCount() const { return grid_->GetRowCount() - 1; }
  void SetDataRowCount(int count) { grid_->SetRowCount(count + 1); }
  int GetMinRows() const { return minRows_; }
  void SetMinRows(int count) { minRows_ = count; }
  /// 0 for no limit.
  int GetMaxRows() const { return maxRows_; }
  void SetMaxRows(int count) { maxRows_ = count; }
  /// Appends as many of `count` empty rows as the limit allows, and numbers all rows.
  void AddRows(int count);
  /// Empties the grid, not the data behind it.
  void DeleteAllRows();
  void NumberRow(int row);
  int NumberRows();

  /// The row commands call these; false leaves the grid as it is. The base changes the grid only.
  virtual bool InsertRow(int row) { return grid_->InsertRow(row + 1); }
  virtual bool DeleteRow(int row) { return grid_->DeleteRow(row + 1); }
  virtual bool AppendRow() { return grid_->InsertRow(grid_->GetRowCount()); }
  virtual void ClearRows() { DeleteAllRows(); }

  // Cells.
  /// Null outside the grid.
  CKQBaseGridCell* GetCell(int row, int column) const { return grid_->GetCell(row + 1, column + 1); }
  CStr GetCellText(int row, int column) const { return grid_->GetItemText(row + 1, column + 1); }
  bool SetCellText(int row, int column, const CStr& text) { return grid_->SetItemText(row + 1, column + 1, text); }
  /// These three replace the cell by one of their kind, and add rows as needed. Row -1 is the header row.
  bool SetCellText(int row, int column, const CStr& text, int limit);
  bool SetComboCell(int row, int column, const CStr& text, std::vector<CStr> choices, int limit = 0);
  /// T must be the number type of the column's formatter.
  template <class T>
  bool SetNumericCell(int row, int column, T value, bool blankIsZero = false);
  /// The value of a numeric cell in internal units, 0 for any other cell. In `ValidateCell` and `StoreCell` it is the
  /// value of the new text.
  template <class T>
  T GetCellValue(int row, int column) const {
    const auto* cell = dynamic_cast<const CKQNumericGridCell<T>*>(GetCell(row, column));
    return cell ? cell->GetValue() : T{};
  }
  void SetCheckCell(int row, int column, bool checked);
  bool IsCellChecked(int row, int column) const;
  /// Shows changes made directly to cells.
  void RedrawCell(int /*row*/ = -1, int /*column*/ = -1) { grid_->Redraw(); }

  // Locking.
  void LockCell(int row, int column) { SetCellLocked(row, column, true); }
  void UnlockCell(int row, int column) { SetCellLocked(row, column, false); }
  bool IsCellLocked(int row, int column) const;
  void LockColumn(int column) { SetColumnLocked(column, true); }
  void UnlockColumn(int column) { SetColumnLocked(column, false); }
  /// Locks or unlocks every cell and the buttons, and stops editing even in cells that are made later.
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const { return readOnly_; }
  /// Locks or unlocks the present cells and the buttons; the cells of a grid that is not editable are always locked.
  void ApplyColumnLock(bool lock);

  /// Negative when there is no current cell.
  int GetCurrentRow() const { return grid_->GetCurrentCell().row - 1; }
  int GetCurrentColumn() const { return grid_->GetCurrentCell().column - 1; }
  void SetCurrentCell(int row, int column) { grid_->SetCurrentCell(row + 1, column + 1); }

  // Validation.
  /// Whether the text, which has passed the cell's own check, is acceptable. Clearing `showError` rejects it unmarked.
  virtual bool ValidateCell(int /*row*/, int /*column*/, const CStr& /*text*/, bool& /*showError*/) { return true; }
  /// Stores an accepted text in the editor's data. A check cell's text is "1" or "0".
  virtual void StoreCell(int /*row*/, int /*column*/, const CStr& /*text*/) {}
  /// These check every cell, update its mark and make a failing cell current. A rejected entry that has become
  /// acceptable, because another cell changed, is stored now.
  virtual bool ValidateRow(int row);
  bool ValidateColumn(int column);
  /// Also marks the view modified.
  virtual bool ValidateAll();

  /// `enable` tells whether there is a current cell.
  virtual void UpdateButtons(bool enable);
  virtual void ConnectButtons(bool connect);
  /// True when the editor has dealt with the change itself; otherwise the grid reformats its cells and headings.
  virtual bool OnUnitsChanged() { return false; }
  virtual void OnComboCellSelected(int /*row*/, int /*column*/) {}
  virtual void OnSelChanged() {}
  /// The user asked for a context menu at this point of the screen.
  virtual void OnRightClick(const QPoint& /*point*/) {}

  // The row commands.
  void OnInsert();
  void OnAppend();
  void OnDelete();
  void OnDeleteAll();

 private:
  bool IsFull() const { return maxRows_ > 0 && GetDataRowCount() >= maxRows_; }
  void SetCellLocked(int row, int column, bool locked);
  void SetColumnLocked(int column, bool locked);
  bool RevalidateCell(int row, int column, bool& showError);
  void FinishRowCommand(bool valid, int row);

  CKQGridField* grid_;
  CKQButtonField* insert_ = nullptr;
  CKQButtonField* delete_ = nullptr;
  CKQButtonField* deleteAll_ = nullptr;
  CKQButtonField* append_ = nullptr;
  int minRows_ = 0;
  int maxRows_ = 0;
  int defaultColumn_ = -1;
  bool readOnly_ = false;
};

/// Appends a numeric column whose data index is `column`; null, and no change, when that is not the next index.
template <class T>
CKQColumnInfo<T>* AddNumericColumn(int column, const CStr& heading, const CStr& unitsText,
                                   const TFormatter<T>& formatter, CKQGridField* grid) {
  if (grid->GetColumnCount() != column + 1) return nullptr;
  auto info = std::make_unique<CKQColumnInfo<T>>(column + 1, heading, unitsText, formatter);
  CKQColumnInfo<T>* added = info.get();
  grid->SetColumnCount(column + 2);
  grid->SetColumnInfo(column + 1, std::move(info));
  grid->SetItemText(0, column + 1, added->GetHeading());
  return added;
}

/// Puts a numeric cell at the data position, adding rows as needed; false when the column does not exist.
template <class T>
bool SetNumericCell(int row, int column, CKQGridField* grid, T value, bool blankIsZero = false) {
  auto cell = std::make_unique<CKQNumericGridCell<T>>(value, blankIsZero && row >= 0);
  cell->SetRangeCheck(grid->GetRangeCheck());
  CKQBaseGridCell* placed = grid->SetCell(row + 1, column + 1, std::move(cell));
  if (placed) placed->Attributes().alignment = Qt::AlignRight | Qt::AlignVCenter;
  return placed != nullptr;
}

template <class T>
CKQColumnInfo<T>* CKQGridSubEditor::AddNumericColumn(const CStr& heading, const CStr& unitsText,
                                                     const TFormatter<T>& formatter) {
  return ::AddNumericColumn(GetDataColumnCount(), heading, unitsText, formatter, grid_);
}

template <class T>
bool CKQGridSubEditor::SetNumericCell(int row, int column, T value, bool blankIsZero) {
  return ::SetNumericCell(row, column, grid_, value, blankIsZero);
}
