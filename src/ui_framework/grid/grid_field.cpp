#include "ui_framework/grid/grid_field.h"

#include <QApplication>
#include <QTableView>
#include <algorithm>

#include "ui_framework/grid/grid_delegate.h"
#include "ui_framework/grid/grid_layout.h"
#include "ui_framework/grid/grid_model.h"
#include "ui_framework/grid/grid_sub_editor.h"

CKQGridField::CKQGridField(int id, CKQGridSubEditor* subEditor)
    : CKQField(id), subEditor_(subEditor), model_(std::make_shared<CGridModel>()) {}

CKQGridField::~CKQGridField() { CKQGridField::Detach(); }

QTableView* CKQGridField::Table() const { return static_cast<QTableView*>(GetWnd()); }

bool CKQGridField::Attach(CKQBaseView* view) {
  if (GetWnd()) return true;
  if (!CKQField::Attach(view)) return false;
  if (subEditor_) {
    subEditor_->InitGrid();
    subEditor_->SetupGrid();
  }
  SetRedraw(true);
  UpdateButtons();
  return true;
}

bool CKQGridField::BindControl(QWidget& control) {
  auto* table = qobject_cast<QTableView*>(&control);
  if (!table) return false;
  delegate_ = new CGridDelegate(*model_, table);
  table->setModel(model_.get());
  table->setItemDelegate(delegate_);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  table->setTabKeyNavigation(false);
  table->setContextMenuPolicy(Qt::CustomContextMenu);
  layout_ = new CGridLayout(*table, model_);

  model_->SetEditHandler([this](int row, int column, const CStr& text) {
    if (!GetView()->IsClosing()) OnEndEditCell(row, column, text);
  });
  QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, Receiver(),
                   [this] { OnCellSelChanged(); });
  QObject::connect(table, &QWidget::customContextMenuRequested, Receiver(), [this, table](const QPoint& point) {
    if (subEditor_) subEditor_->OnRightClick(table->viewport()->mapToGlobal(point));
  });
  return true;
}

void CKQGridField::Detach() {
  model_->SetEditHandler({});
  CKQField::Detach();
}

int CKQGridField::GetRowCount() const { return model_->Rows(); }

int CKQGridField::GetColumnCount() const { return model_->Columns(); }

void CKQGridField::SetRowCount(int rows) {
  model_->SetRows(rows);
  Redraw();
}

void CKQGridField::SetColumnCount(int columns) {
  model_->SetColumns(columns);
  Redraw();
}

bool CKQGridField::InsertRow(int before) {
  const bool inserted = model_->InsertGridRow(before);
  Redraw();
  return inserted;
}

bool CKQGridField::DeleteRow(int row) {
  const bool deleted = model_->DeleteGridRow(row);
  Redraw();
  return deleted;
}

bool CKQGridField::DeleteColumn(int column) {
  const bool deleted = model_->DeleteGridColumn(column);
  Redraw();
  return deleted;
}

void CKQGridField::SetColumnWidthChars(int column, int chars) {
  if (CGridModel::SColumn* described = model_->Column(column)) described->chars = chars;
  Redraw();
}

CKQBaseColumnInfo* CKQGridField::SetColumnInfo(int column, std::unique_ptr<CKQBaseColumnInfo> info) {
  CGridModel::SColumn* described = model_->Column(column);
  if (!described) return nullptr;
  for (int row = 0; row < GetRowCount(); ++row) GetCell(row, column)->SetColumnInfo(info.get());
  described->info = std::move(info);
  return described->info.get();
}

CKQBaseColumnInfo* CKQGridField::FindColumnInfo(int column) const {
  const CGridModel::SColumn* described = model_->Column(column);
  return described ? described->info.get() : nullptr;
}

CKQBaseGridCell* CKQGridField::GetCell(int row, int column) const { return model_->Cell(row, column); }

bool CKQGridField::PlaceCell(int row, int column, std::unique_ptr<CKQBaseGridCell> cell) {
  if (row < 0 || !model_->Column(column)) return false;
  if (row >= GetRowCount()) model_->SetRows(row + 1);
  CKQBaseGridCell& placed = *cell;
  placed.Attributes() = GetCell(row, column)->Attributes();
  model_->SetCell(row, column, std::move(cell));
  placed.RefreshText();
  if (placed.HasError()) UpdateErrorMark();
  Redraw();
  return true;
}

CKQBaseGridCell* CKQGridField::CreateTextCell(int row, int column, const CStr& text, int limit) {
  auto cell = std::make_unique<CKQBaseGridCell>();
  cell->SetText(text);
  cell->SetTextLimit(limit);
  return SetCell(row, column, std::move(cell));
}

CKQGridCellCombo* CKQGridField::CreateComboCell(int row, int column, const CStr& text, int limit) {
  auto cell = std::make_unique<CKQGridCellCombo>();
  cell->SetText(text);
  cell->SetTextLimit(limit);
  return SetCell(row, column, std::move(cell));
}

CKQGridCellCheck* CKQGridField::CreateCheckCell(int row, int column, bool checked) {
  return SetCell(row, column, std::make_unique<CKQGridCellCheck>(checked));
}

CStr CKQGridField::GetItemText(int row, int column) const {
  const CKQBaseGridCell* cell = GetCell(row, column);
  return cell ? cell->GetText() : CStr();
}

bool CKQGridField::SetItemText(int row, int column, const CStr& text) {
  CKQBaseGridCell* cell = GetCell(row, column);
  if (!cell) return false;
  cell->SetText(text);
  Redraw();
  return true;
}

void CKQGridField::SetCellTextLimit(int row, int column, int limit) {
  if (CKQBaseGridCell* cell = GetCell(row, column)) cell->SetTextLimit(limit);
}

bool CKQGridField::IsEditable() const { return model_->IsEditable(); }

void CKQGridField::SetEditable(bool editable) {
  model_->SetEditable(editable);
  Redraw();
}

void CKQGridField::SetRedraw(bool redraw) {
  if (std::exchange(redraw_, redraw) == redraw) return;
  if (redraw) {
    model_->Release();
    Redraw();
  } else {
    model_->Hold();
  }
}

void CKQGridField::Redraw() {
  if (reportedError_) UpdateErrorMark();  // The marked cell may be gone.
  if (layout_) layout_->Invalidate();
}

SCellId CKQGridField::GetCurrentCell() const {
  const QModelIndex index = Table() ? Table()->currentIndex() : QModelIndex();
  if (!index.isValid() || !model_->Cell(index)) return {};
  return {index.row() + 1, index.column() + 1};
}

void CKQGridField::SetCurrentCell(int row, int column) {
  if (Table()) Table()->setCurrentIndex(model_->index(std::max(row, 1) - 1, std::max(column, 1) - 1));
  UpdateButtons();
}

void CKQGridField::OnCellSelChanged() {
  UpdateButtons();
  const SCellId current = GetCurrentCell();
  if (subEditor_ && HasCurrentCell()) {
    if (dynamic_cast<CKQGridCellCombo*>(GetCell(current.row, current.column))) {
      subEditor_->OnComboCellSelected(current.row - 1, current.column - 1);
    }
    subEditor_->OnSelChanged();
  }
  ShowColumnHelp(current.column);
}

void CKQGridField::UpdateButtons() {
  if (subEditor_) subEditor_->UpdateButtons(HasCurrentCell());
}

void CKQGridField::ShowColumnHelp(int column) {
  const CKQBaseColumnInfo* info = FindColumnInfo(column);
  const CKQBaseGridCell* cell = GetCell(GetCurrentCell().row, column);
  // A number written in another country's way says first how numbers are written here, as a field does.
  const CStr note = cell ? cell->GetErrorNote() : CStr();
  CStr help = info ? info->GetUnitsText() : CStr();
  if (help.IsEmpty() && cell && note.IsEmpty()) help = DescribeError(cell->GetError());
  if (!note.IsEmpty()) help = help.IsEmpty() ? note : note + L" " + help;
  SetErrorText(help);
  ShowErrorIfCurrent();
}

bool CKQGridField::OnEndEditCell(int row, int column, const CStr& text) {
  if (!GetCell(row, column)) return false;
  if (row == 0 || column == 0) return SetItemText(row, column, text);

  model_->Hold();
  const bool accepted = AcceptEdit(row, column, text);
  model_->Release();
  MarkViewModified();
  const bool valid = accepted && (!subEditor_ || subEditor_->ValidateAll());
  UpdateErrorMark();
  ShowColumnHelp(GetCurrentCell().column);
  Redraw();
  return valid;
}

// The sub-editor may rebuild the table in any of its hooks, so no cell is kept across one.
bool CKQGridField::AcceptEdit(int row, int column, const CStr& text) {
  CKQBaseGridCell* cell = GetCell(row, column);
  const bool isCheck = dynamic_cast<CKQGridCellCheck*>(cell) != nullptr;
  if (!isCheck) {
    cell->SetText(text);
    cell->SetUnstoredText(true);
  }
  EFieldError error = cell->ValidateEdit(text);
  bool show = true;
  if (error == EFieldError::None && subEditor_ && !subEditor_->ValidateCell(row - 1, column - 1, text, show)) {
    error = EFieldError::Refused;
  }
  cell = GetCell(row, column);
  if (!cell) return false;
  if (error != EFieldError::None) {
    // A check cell keeps its valid state, so there is nothing to mark.
    if (!isCheck) SetCellErrorState(row, column, false, show, error);
    return false;
  }

  cell->SetText(text);
  cell->SetError(EFieldError::None);
  cell->SetUnstoredText(false);
  cell->SetModified(true);
  cell->RefreshText();
  if (subEditor_) subEditor_->StoreCell(row - 1, column - 1, CStr(cell->GetText()));
  NotifyChanged();
  return true;
}

bool CKQGridField::ValidateCellText(int row, int column, const CStr& text) {
  bool show = true;
  return !subEditor_ || subEditor_->ValidateCell(row - 1, column - 1, text, show);
}

void CKQGridField::SetCellErrorState(int row, int column, bool ok, bool show, EFieldError code) {
  CKQBaseGridCell* cell = GetCell(row, column);
  const EFieldError error = ok ? EFieldError::None : code;
  if (!cell || cell->GetError() == error || (!ok && !show)) return;
  cell->SetError(error);
  UpdateErrorMark();
  Redraw();
}

bool CKQGridField::HasError() const {
  for (int row = 1; row < GetRowCount(); ++row) {
    for (int column = 1; column < GetColumnCount(); ++column) {
      if (GetCell(row, column)->HasError()) return true;
    }
  }
  return false;
}

void CKQGridField::UpdateErrorMark() {
  const bool hasError = HasError();
  GetCell(0, 0)->SetText(hasError ? L"X" : L"");
  if (std::exchange(reportedError_, hasError) == hasError) return;
  if (layout_) layout_->Invalidate();
  if (!GetView()) return;
  if (hasError) {
    GetView()->SetFieldError(this);
  } else {
    GetView()->ClearFieldError(this);
  }
}

void CKQGridField::OnUnitsChanged() {
  if (!GetWnd()) return;
  if (!subEditor_ || !subEditor_->OnUnitsChanged()) RefreshUnits();
}

void CKQGridField::RefreshUnits() {
  for (int column = 1; column < GetColumnCount(); ++column) {
    const CKQBaseColumnInfo* info = FindColumnInfo(column);
    if (!info) continue;
    GetCell(0, column)->SetText(info->GetHeading());
    for (int row = 0; row < GetRowCount(); ++row) {
      // What the user has yet to correct stays as it was typed.
      if (CKQBaseGridCell* cell = GetCell(row, column); !cell->HasUnstoredText()) cell->RefreshText();
    }
  }
  UpdateErrorMark();
  Redraw();
  ShowColumnHelp(GetCurrentCell().column);
}

bool CKQGridField::IsModified() const { return CKQField::IsModified() || (delegate_ && delegate_->IsEditing()); }

bool CKQGridField::HasFocus() const { return GetWnd() && GetWnd()->isAncestorOf(QApplication::focusWidget()); }

void CKQGridField::OnBecameCurrent() {
  CKQField::OnBecameCurrent();
  if (!HasCurrentCell()) SetCurrentCell(1, 1);
  UpdateButtons();
  ShowColumnHelp(GetCurrentCell().column);
}

void CKQGridField::ValidateOnLeave() {
  if (delegate_) delegate_->FinishEdit();
  CKQField::ValidateOnLeave();
}

bool CKQGridField::FilterEvent(QEvent& event) {
  // The focus goes to the in-place editor without the user leaving the grid.
  if (event.type() == QEvent::FocusOut && HasFocus()) return false;
  return CKQField::FilterEvent(event);
}
