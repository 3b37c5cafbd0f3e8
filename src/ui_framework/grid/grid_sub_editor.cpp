#include "ui_framework/grid/grid_sub_editor.h"

#include <algorithm>

#include "foundation/msg_box.h"
#include "texts/grids.h"
#include "ui_framework/fields/button_field.h"

namespace {

constexpr int kRowNumberWidth = 4;

form::Cells RowButtons() {
  using form::Button;
  return {Button{CKQGridSubEditor::InsertButton, L"Insert"}.Tip(L"Insert a row before the current one"),
          Button{CKQGridSubEditor::DeleteButton, L"Delete"}.Tip(L"Delete the current row"),
          Button{CKQGridSubEditor::DeleteAllButton, L"Clear"}.Tip(L"Delete all rows"),
          Button{CKQGridSubEditor::AppendButton, L"Append"}.Tip(L"Add a row at the end")};
}

}  // namespace

CKQGridSubEditor::CKQGridSubEditor(CKQBaseView* view, int gridId)
    : CSubEditor(view), grid_(AddField<CKQGridField>(gridId, this)) {}

CKQGridSubEditor::~CKQGridSubEditor() {
  // The fields stay with the view, and must not call back.
  CKQGridSubEditor::ConnectButtons(false);
  grid_->Detach();
}

form::Element CKQGridSubEditor::ButtonColumn() { return form::Column(RowButtons()); }

form::Element CKQGridSubEditor::ButtonRow() { return form::Row(RowButtons()); }

void CKQGridSubEditor::AttachButtons(CKQButtonField* insert, CKQButtonField* remove, CKQButtonField* deleteAll,
                                     CKQButtonField* append) {
  ConnectButtons(false);
  insert_ = insert;
  delete_ = remove;
  deleteAll_ = deleteAll;
  append_ = append;
  for (CKQButtonField* button : {insert, remove, deleteAll, append}) {
    if (!button) continue;
    Include(button);
    button->Attach(GetView());
  }
  ConnectButtons(true);
  UpdateButtons(grid_->HasCurrentCell());
}

void CKQGridSubEditor::AttachButtons() {
  const auto button = [this](int id) {
    return GetView()->HasControl(id) ? GetView()->AddField<CKQButtonField>(id) : nullptr;
  };
  AttachButtons(button(InsertButton), button(DeleteButton), button(DeleteAllButton), button(AppendButton));
}

std::vector<CKQField*> CKQGridSubEditor::GetGridFields() const {
  std::vector<CKQField*> fields{grid_, insert_, delete_, deleteAll_, append_};
  std::erase(fields, nullptr);
  return fields;
}

void CKQGridSubEditor::ConnectButtons(bool connect) {
  const auto bind = [&](CKQButtonField* button, void (CKQGridSubEditor::*command)()) {
    if (!button) return;
    button->Unsubscribe(EEventKind::ButtonClicked, this);
    if (!connect) return;
    button->Subscribe(EEventKind::ButtonClicked, this, [this, command] {
      GetView()->CommitCurrentField();
      (this->*command)();
      return 1;
    });
  };
  bind(insert_, &CKQGridSubEditor::OnInsert);
  bind(delete_, &CKQGridSubEditor::OnDelete);
  bind(deleteAll_, &CKQGridSubEditor::OnDeleteAll);
  bind(append_, &CKQGridSubEditor::OnAppend);
}

void CKQGridSubEditor::UpdateButtons(bool enable) {
  const bool locked = readOnly_ || (grid_->GetWnd() && !grid_->IsEnabled());
  const auto set = [locked](CKQButtonField* button, bool on) {
    if (button) button->Enable(on && !locked);
  };
  set(insert_, enable && !IsFull());
  set(delete_, enable && GetDataRowCount() > minRows_);
  set(deleteAll_, GetDataRowCount() > 0);
  // Appending needs no current cell, and an empty table never has one.
  set(append_, !IsFull());
}

void CKQGridSubEditor::InitGrid() {
  grid_->SetRowCount(1);
  grid_->SetColumnCount(1);
}

int CKQGridSubEditor::AddColumn(const CStr& heading, int widthChars, const CStr& unitsText) {
  const int gridColumn = grid_->GetColumnCount();
  grid_->SetColumnCount(gridColumn + 1);
  if (widthChars > 0) grid_->SetColumnWidthChars(gridColumn, widthChars);
  grid_->SetItemText(0, gridColumn, heading);
  if (!unitsText.IsEmpty()) {
    grid_->SetColumnInfo(gridColumn, std::make_unique<CKQBaseColumnInfo>(gridColumn, heading, unitsText));
  }
  return gridColumn - 1;
}

void CKQGridSubEditor::TrimColumns(int count) {
  if (count < GetDataColumnCount()) grid_->SetColumnCount(count + 1);
}

int CKQGridSubEditor::SetDefaultColumn(int column) {
  if (column < GetDataColumnCount()) defaultColumn_ = column;
  return GetDataColumnCount();
}

void CKQGridSubEditor::AddRows(int count) {
  if (maxRows_ > 0) count = std::min(count, maxRows_ - GetDataRowCount());
  SetDataRowCount(GetDataRowCount() + std::max(count, 0));
  NumberRows();
}

void CKQGridSubEditor::DeleteAllRows() { SetDataRowCount(0); }

void CKQGridSubEditor::NumberRow(int row) {
  grid_->SetItemText(row + 1, 0, CStr(QString::number(row + 1).rightJustified(kRowNumberWidth)));
}

int CKQGridSubEditor::NumberRows() {
  for (int row = 0; row < GetDataRowCount(); ++row) NumberRow(row);
  return GetDataRowCount();
}

bool CKQGridSubEditor::SetCellText(int row, int column, const CStr& text, int limit) {
  return grid_->CreateTextCell(row + 1, column + 1, text, limit) != nullptr;
}

bool CKQGridSubEditor::SetComboCell(int row, int column, const CStr& text, std::vector<CStr> choices, int limit) {
  CKQGridCellCombo* cell = grid_->CreateComboCell(row + 1, column + 1, text, limit);
  if (cell) cell->SetOptions(std::move(choices));
  return cell != nullptr;
}

void CKQGridSubEditor::SetCheckCell(int row, int column, bool checked) {
  if (row >= GetDataRowCount()) AddRows(row + 1 - GetDataRowCount());
  if (GetCell(row, column)) grid_->CreateCheckCell(row + 1, column + 1, checked);
}

bool CKQGridSubEditor::IsCellChecked(int row, int column) const {
  const auto* cell = dynamic_cast<const CKQGridCellCheck*>(GetCell(row, column));
  return cell && cell->GetCheck();
}

bool CKQGridSubEditor::IsCellLocked(int row, int column) const {
  const CKQBaseGridCell* cell = GetCell(row, column);
  return cell && cell->IsReadOnly();
}

void CKQGridSubEditor::SetCellLocked(int row, int column, bool locked) {
  if (CKQBaseGridCell* cell = GetCell(row, column)) cell->Attributes().readOnly = locked;
  grid_->Redraw();
}

void CKQGridSubEditor::SetColumnLocked(int column, bool locked) {
  for (int row = 0; row < GetDataRowCount(); ++row) SetCellLocked(row, column, locked);
}

void CKQGridSubEditor::SetReadOnly(bool readOnly) {
  grid_->SetEditable(!readOnly);
  ApplyColumnLock(readOnly);
  UpdateButtons(grid_->HasCurrentCell());
}

void CKQGridSubEditor::ApplyColumnLock(bool lock) {
  readOnly_ = lock;
  for (int column = 0; column < GetDataColumnCount(); ++column) SetColumnLocked(column, lock || !grid_->IsEditable());
}

bool CKQGridSubEditor::RevalidateCell(int row, int column, bool& showError) {
  CKQBaseGridCell* cell = GetCell(row, column);
  if (!cell) return true;
  const CStr text = cell->GetText();
  EFieldError error = cell->ValidateEdit(text);
  if (error == EFieldError::None && !ValidateCell(row, column, text, showError)) error = EFieldError::Refused;
  const bool ok = error == EFieldError::None;
  grid_->SetCellErrorState(row + 1, column + 1, ok, showError, error);
  if (!ok) {
    SetCurrentCell(row, column);
  } else if (cell = GetCell(row, column); cell && cell->HasUnstoredText()) {
    cell->SetUnstoredText(false);
    cell->RefreshText();
    StoreCell(row, column, GetCellText(row, column));
  }
  return ok;
}

bool CKQGridSubEditor::ValidateRow(int row) {
  bool valid = true;
  bool showError = true;
  for (int column = 0; column < GetDataColumnCount(); ++column) valid = RevalidateCell(row, column, showError) && valid;
  return valid;
}

bool CKQGridSubEditor::ValidateColumn(int column) {
  bool valid = true;
  bool showError = true;
  for (int row = 0; row < GetDataRowCount(); ++row) valid = RevalidateCell(row, column, showError) && valid;
  return valid;
}

bool CKQGridSubEditor::ValidateAll() {
  bool valid = true;
  for (int row = 0; row < GetDataRowCount(); ++row) valid = ValidateRow(row) && valid;
  grid_->MarkViewModified();
  return valid;
}

void CKQGridSubEditor::OnInsert() {
  const int row = GetCurrentRow();
  if (IsFull() || row < 0 || !InsertRow(row)) return;
  NumberRows();
  FinishRowCommand(ValidateRow(row), row);
}

void CKQGridSubEditor::OnAppend() {
  if (IsFull() || !AppendRow()) return;
  const int last = NumberRows() - 1;
  FinishRowCommand(ValidateRow(last), last);
}

void CKQGridSubEditor::OnDelete() {
  const int row = GetCurrentRow();
  if (GetDataRowCount() <= minRows_ || row < 0 || !DeleteRow(row)) return;
  const int last = NumberRows() - 1;
  FinishRowCommand(ValidateAll(), std::min(row, last));
}

void CKQGridSubEditor::OnDeleteAll() {
  if (!CMsgBox().AskYesNo(text::ConfirmDeleteAllRows, GetView()->GetWnd()).IsYes()) return;
  ClearRows();
  FinishRowCommand(true, 0);
}

void CKQGridSubEditor::FinishRowCommand(bool valid, int row) {
  if (valid) SetCurrentCell(row, defaultColumn_);
  if (GetDataRowCount() > 0) grid_->SetFocus();
  UpdateButtons(grid_->HasCurrentCell());
  grid_->NotifyChanged();
}
