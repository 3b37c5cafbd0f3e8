#pragma once

#include <QPointer>
#include <memory>

#include "ui_framework/fields/field.h"
#include "ui_framework/grid/column_info.h"
#include "ui_framework/grid/grid_cell.h"
#include "units/base_units.h"

class CGridDelegate;
class CGridLayout;
class CGridModel;
class CKQGridSubEditor;
class QTableView;

struct SCellId {
  int row = -1;
  int column = -1;

  bool operator==(const SCellId&) const = default;
};

/// The field of a `form::Grid`. It has its sub-editor check and store each edited cell, shows a rejected cell on red
/// with an "X" in the corner, shows the current column's help text, and follows the user's units.
///
/// Every operation here takes grid indices: row 0 holds the headings and column 0 the row numbers, so data row r is
/// grid row r + 1. The field keeps its cells itself; attaching it empties it and has the sub-editor fill it.
class CKQGridField : public CKQField, public CBaseUnitsNotify {
 public:
  explicit CKQGridField(int id, CKQGridSubEditor* subEditor = nullptr);
  ~CKQGridField() override;

  // Size. The counts include the header row and column, which cannot be removed.
  int GetRowCount() const;
  int GetColumnCount() const;
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  bool InsertRow(int before);
  bool DeleteRow(int row);
  /// The column's description goes with it.
  bool DeleteColumn(int column);

  // Columns. Each is as wide as its content needs, and they share the spare width.
  /// The column's least width; 0 hides it.
  void SetColumnWidthChars(int column, int chars);
  /// Replaces the column's description; its cells take the new formatter. Null for a column that does not exist.
  CKQBaseColumnInfo* SetColumnInfo(int column, std::unique_ptr<CKQBaseColumnInfo> info);
  CKQBaseColumnInfo* FindColumnInfo(int column) const;

  // Cells.
  /// Null outside the grid. Call `Redraw` after changing a cell directly.
  CKQBaseGridCell* GetCell(int row, int column) const;
  /// Puts the cell in place of the present one, whose attributes it takes over, and adds rows as needed. Null when
  /// there is no such column.
  template <class Cell>
  Cell* SetCell(int row, int column, std::unique_ptr<Cell> cell) {
    Cell* placed = cell.get();
    return PlaceCell(row, column, std::move(cell)) ? placed : nullptr;
  }
  CKQBaseGridCell* CreateTextCell(int row, int column, const CStr& text, int limit = 0);
  CKQGridCellCombo* CreateComboCell(int row, int column, const CStr& text, int limit = 0);
  CKQGridCellCheck* CreateCheckCell(int row, int column, bool checked);
  CStr GetItemText(int row, int column) const;
  bool SetItemText(int row, int column, const CStr& text);
  void SetCellTextLimit(int row, int column, int limit);

  bool IsEditable() const;
  void SetEditable(bool editable);
  /// Whether numeric cells made from now on test their range, as is the default.
  bool GetRangeCheck() const { return rangeCheck_; }
  void SetRangeCheck(bool check) { rangeCheck_ = check; }

  /// A table that is emptied and refilled while this is off keeps its scroll position and its current cell.
  void SetRedraw(bool redraw);
  void Redraw();

  // The current cell.
  /// (-1, -1) when there is none.
  SCellId GetCurrentCell() const;
  bool HasCurrentCell() const { return GetCurrentCell().row > 0; }
  /// An index below 1 stands for the first row or column of data; one past the end leaves no cell current.
  void SetCurrentCell(int row, int column);
  void ShowColumnHelp(int column);

  // Editing and errors.
  /// Treats the text as typed into the cell. A rejected text stays in the cell; a check cell keeps its state.
  /// True when the text was accepted and the whole table is valid.
  bool OnEndEditCell(int row, int column, const CStr& text);
  /// The sub-editor's check of a text.
  bool ValidateCellText(int row, int column, const CStr& text);
  /// Removes the cell's mark (`ok`), or marks it when `show` is set.
  void SetCellErrorState(int row, int column, bool ok, bool show, EFieldError code = EFieldError::Refused);
  /// Brings the corner cell, and what the view knows of this field's errors, up to date.
  void UpdateErrorMark();
  /// Reformats the numeric cells and the headings for the active units.
  void RefreshUnits();

  /// Whether any data cell is marked.
  bool HasError() const override;
  /// Also true while a cell is being edited.
  bool IsModified() const override;
  bool Attach(CKQBaseView* view) override;
  void Detach() override;
  bool HasFocus() const override;
  void OnBecameCurrent() override;
  void ValidateOnLeave() override;
  void OnUnitsChanged() override;

 protected:
  bool BindControl(QWidget& control) override;
  bool FilterEvent(QEvent& event) override;

 private:
  QTableView* Table() const;
  bool PlaceCell(int row, int column, std::unique_ptr<CKQBaseGridCell> cell);
  bool AcceptEdit(int row, int column, const CStr& text);
  void OnCellSelChanged();
  void UpdateButtons();

  CKQGridSubEditor* subEditor_;
  std::shared_ptr<CGridModel> model_;
  QPointer<CGridDelegate> delegate_;
  QPointer<CGridLayout> layout_;
  bool rangeCheck_ = true;
  bool redraw_ = true;
  bool reportedError_ = false;
};
