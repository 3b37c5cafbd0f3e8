#include "ui_framework/grid/grid_model.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "ui_framework/grid/grid_layout.h"

namespace {

bool IsCheckCell(const CKQBaseGridCell& cell) { return dynamic_cast<const CKQGridCellCheck*>(&cell) != nullptr; }

QVariant BackgroundOf(const CKQBaseGridCell& cell) {
  if (cell.HasError()) return QColor(Qt::red);
  if (cell.Attributes().background) return *cell.Attributes().background;
  if (cell.IsReadOnly() || IsCheckCell(cell)) return QApplication::palette().color(QPalette::Window);
  return {};
}

}  // namespace

CGridModel::CGridModel() : columns_(1) { SetRows(1); }

CKQBaseGridCell* CGridModel::Cell(int row, int column) const {
  const bool inside = row >= 0 && row < Rows() && column >= 0 && column < Columns();
  return inside ? cells_[row][column].get() : nullptr;
}

bool CGridModel::SetCell(int row, int column, std::unique_ptr<CKQBaseGridCell> cell) {
  if (!Cell(row, column) || !cell) return false;
  if (const auto& info = columns_[column].info) cell->SetColumnInfo(info.get());
  cells_[row][column] = std::move(cell);
  return true;
}

void CGridModel::FillUp(Row& row) const {
  row.resize(columns_.size());
  for (auto& cell : row) {
    if (!cell) cell = std::make_unique<CKQBaseGridCell>();
  }
}

void CGridModel::SetRows(int rows) {
  const int before = Rows();
  cells_.resize(std::max(rows, 1));
  for (int row = before; row < Rows(); ++row) FillUp(cells_[row]);
  PublishSize();
}

void CGridModel::SetColumns(int columns) {
  columns_.resize(std::max(columns, 1));
  for (Row& row : cells_) FillUp(row);
  PublishSize();
}

bool CGridModel::InsertGridRow(int before) {
  if (before < 1 || before > Rows()) return false;
  FillUp(*cells_.emplace(cells_.begin() + before));
  PublishSize();
  return true;
}

bool CGridModel::DeleteGridRow(int row) {
  if (row < 1 || row >= Rows()) return false;
  cells_.erase(cells_.begin() + row);
  PublishSize();
  return true;
}

bool CGridModel::DeleteGridColumn(int column) {
  if (column < 1 || column >= Columns()) return false;
  for (Row& row : cells_) row.erase(row.begin() + column);
  columns_.erase(columns_.begin() + column);
  for (int moved = column; moved < Columns(); ++moved) {
    if (columns_[moved].info) columns_[moved].info->SetColumnId(moved);
  }
  PublishSize();
  return true;
}

void CGridModel::Release() {
  holds_ = std::max(holds_ - 1, 0);
  PublishSize();
}

// The view learns only how many rows and columns there are; what stands in them it reads when it paints.
void CGridModel::PublishSize() {
  if (holds_ > 0) return;
  if (const int rows = Rows() - 1; rows > shownRows_) {
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
  } else if (rows < shownRows_) {
    beginRemoveRows({}, rows, shownRows_ - 1);
    shownRows_ = rows;
    endRemoveRows();
  }
  if (const int columns = Columns() - 1; columns > shownColumns_) {
    beginInsertColumns({}, shownColumns_, columns - 1);
    shownColumns_ = columns;
    endInsertColumns();
  } else if (columns < shownColumns_) {
    beginRemoveColumns({}, columns, shownColumns_ - 1);
    shownColumns_ = columns;
    endRemoveColumns();
  }
}

void CGridModel::PublishHeaders() {
  if (shownColumns_ > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, shownColumns_ - 1);
  if (shownRows_ > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, shownRows_ - 1);
}

QVariant CGridModel::data(const QModelIndex& index, int role) const {
  const CKQBaseGridCell* cell = index.isValid() ? Cell(index) : nullptr;
  if (!cell) return {};
  const auto* check = dynamic_cast<const CKQGridCellCheck*>(cell);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return check ? QVariant() : cell->GetText().ToQString().trimmed();
    case Qt::CheckStateRole:
      return check ? QVariant(check->GetCheck() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
      return cell->Attributes().alignment.toInt();
    case Qt::BackgroundRole:
      return BackgroundOf(*cell);
    case Qt::ForegroundRole:
      return cell->Attributes().textColor ? QVariant(*cell->Attributes().textColor) : QVariant();
    default:
      return {};
  }
}

QVariant CGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const CKQBaseGridCell* cell = orientation == Qt::Horizontal ? Cell(0, section + 1) : Cell(section + 1, 0);
  if (!cell || role != Qt::DisplayRole) return {};
  const QString text = cell->GetText().ToQString().trimmed();
  return orientation == Qt::Horizontal ? KeepUnitWhole(text) : text;
}

Qt::ItemFlags CGridModel::flags(const QModelIndex& index) const {
  const CKQBaseGridCell* cell = index.isValid() ? Cell(index) : nullptr;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (cell && editable_ && !cell->IsReadOnly()) {
    flags |= IsCheckCell(*cell) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  }
  return flags;
}

bool CGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const bool isCheck = role == Qt::CheckStateRole;
  if (!onEdit_ || !flags(index).testFlag(isCheck ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable)) return false;
  const CStr text = isCheck ? CKQGridCellCheck::TextOf(value.toInt() == Qt::Checked) : CStr(value.toString());
  onEdit_(index.row() + 1, index.column() + 1, text);
  return true;
}
