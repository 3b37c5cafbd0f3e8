#include "samples/ui/degas_table_editor.h"

#include "samples/degas/degas_table.h"
#include "texts/degas_conditions.h"

namespace {

enum Column { TemperatureColumn, RampRateColumn, TimeColumn };

}  // namespace

CDegasTableEditor::CDegasTableEditor(CKQBaseView* view, int gridId, CDegasTable* table)
    : CKQGridSubEditor(view, gridId), table_(table) {
  SetMinRows(1);
  SetMaxRows(CDegasTable::kMaxSteps);
}

void CDegasTableEditor::SetupGrid() {
  const CDegasTableEntry step;
  const auto& rampFormatter = step.RampRate(table_->GetRampKind()).GetFormatter();
  AddNumericColumn(text::DegasGridTemperature, text::DegasGridRange, DSoakTemp::Formatter());
  AddNumericColumn(text::DegasGridRampRate, text::DegasGridRange, rampFormatter);
  AddNumericColumn(text::DegasGridTime, text::DegasGridRange, UISoakTime::Formatter());
  for (int row = 0; row < table_->GetCount(); ++row) ShowStep(row);
  NumberRows();
}

void CDegasTableEditor::Refresh() {
  InitGrid();
  SetupGrid();
  SetReadOnly(IsReadOnly());
}

void CDegasTableEditor::ShowStep(int row) {
  const CDegasTableEntry& step = table_->GetAt(row);
  SetNumericCell(row, TemperatureColumn, step.soakTemp.GetValue());
  SetNumericCell(row, RampRateColumn, step.RampRate(table_->GetRampKind()).GetValue());
  SetNumericCell(row, TimeColumn, step.soakTime.GetValue());
}

void CDegasTableEditor::StoreCell(int row, int column, const CStr&) {
  CDegasTableEntry& step = table_->GetAt(row);
  if (column == TimeColumn) {
    step.soakTime.SetValue(GetCellValue<unsigned short>(row, column));
  } else if (column == RampRateColumn) {
    step.RampRate(table_->GetRampKind()).SetValue(GetCellValue<double>(row, column));
  } else {
    step.soakTemp.SetValue(GetCellValue<double>(row, column));
  }
}

bool CDegasTableEditor::InsertRow(int row) {
  if (!table_->InsertAt({}, row)) return false;
  CKQGridSubEditor::InsertRow(row);
  ShowStep(row);
  return true;
}

bool CDegasTableEditor::DeleteRow(int row) { return table_->RemoveAt(row) && CKQGridSubEditor::DeleteRow(row); }

void CDegasTableEditor::ClearRows() {
  table_->SetDefaults();
  Refresh();
}
