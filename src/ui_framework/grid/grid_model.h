#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <vector>

#include "ui_framework/grid/column_info.h"
#include "ui_framework/grid/grid_cell.h"

/// The cells and columns of a grid field, and their face towards a table view.
///
/// Its own operations take grid indices: row 0 holds the headings and column 0 the row numbers. The view shows those
/// as its headers, so a model index is one less in both directions.
class CGridModel : public QAbstractTableModel {
 public:
  struct SColumn {
    std::unique_ptr<CKQBaseColumnInfo> info;
    /// The least width in characters; unset for the width of the content, 0 for a hidden column.
    std::optional<int> chars;
  };

  /// Receives the user's edits, with grid indices. The model itself stores none of them.
  using EditHandler = std::function<void(int row, int column, const CStr& text)>;

  CGridModel();

  void SetEditHandler(EditHandler onEdit) { onEdit_ = std::move(onEdit); }

  int Rows() const { return static_cast<int>(cells_.size()); }
  int Columns() const { return static_cast<int>(columns_.size()); }

  /// Null outside the grid.
  CKQBaseGridCell* Cell(int row, int column) const;
  CKQBaseGridCell* Cell(const QModelIndex& index) const { return Cell(index.row() + 1, index.column() + 1); }
  /// Replaces a cell, binding it to its column's description; false outside the grid.
  bool SetCell(int row, int column, std::unique_ptr<CKQBaseGridCell> cell);
  SColumn* Column(int column) { return column >= 0 && column < Columns() ? &columns_[column] : nullptr; }

  /// The header row and column always stay: counts are at least 1, and index 0 is refused.
  void SetRows(int rows);
  void SetColumns(int columns);
  bool InsertGridRow(int before);
  bool DeleteGridRow(int row);
  bool DeleteGridColumn(int column);

  bool IsEditable() const { return editable_; }
  void SetEditable(bool editable) { editable_ = editable; }

  /// Between these calls, which nest, the view is told nothing. A table that is emptied and refilled meanwhile keeps
  /// its scroll position, its current cell and its open editor.
  void Hold() { ++holds_; }
  void Release();

  /// Has the view show the headings and row numbers as they now are.
  void PublishHeaders();

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownRows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownColumns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  using Row = std::vector<std::unique_ptr<CKQBaseGridCell>>;

  void FillUp(Row& row) const;
  void PublishSize();

  EditHandler onEdit_;
  std::vector<SColumn> columns_;
  std::vector<Row> cells_;
  int shownRows_ = 0;
  int shownColumns_ = 0;
  int holds_ = 0;
  bool editable_ = true;
};
