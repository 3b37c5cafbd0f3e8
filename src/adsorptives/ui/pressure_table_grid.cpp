#include "adsorptives/ui/pressure_table_grid.h"

#include <numeric>

#include "adsorptives/pressure_table_base.h"
#include "texts/adsorptive_editors.h"

namespace {

enum Column { Pressure, Increment, Dose, Interval };
enum MeasuredColumn { Absolute, Relative, Quantity };

/// The first step that a new table proposes, in the unit of the table's targets.
constexpr double kFirstStep = 0.1;

}  // namespace

CPTable::CPTable(CKQBaseView* view, int gridId, EMode mode, CPressureTableBase* table, bool highRange, int maxRows)
    : CKQGridSubEditor(view, gridId),
      mode_(mode),
      table_(table),
      highRange_(highRange),
      absolute_(mode == EMode::Chemisorption || mode == EMode::AbsolutePressures) {
  SetMaxRows(maxRows);
}

void CPTable::SetColumnFlag(bool showDosingColumns) {
  if (std::exchange(showDosingColumns_, showDosingColumns) != showDosingColumns) RefreshRows();
}

void CPTable::SetAbsoluteEntry(bool absolute) {
  if (std::exchange(absolute_, absolute) != absolute) RefreshRows();
}

const TFormatter<double>& CPTable::GetPressureFormatter() const {
  if (!absolute_) return DPressureRel::Formatter();
  // Targets are given as a pressure is read; only measured points keep the finer step of the isotherm.
  return highRange_ ? DPressureAbsHigh::Formatter() : DPressureReading::Formatter();
}

double CPTable::GetPressureScale() const {
  return mode_ == EMode::Chemisorption && absolute_ ? CPressureTableBase::kAbsolutePressureScale : 1;
}

int CPTable::PressureColumn() const {
  return mode_ == EMode::AbsolutePressures ? CPressureData::AbsolutePressure : CPressureData::RelativePressure;
}

void CPTable::RefreshRows() {
  if (!GetGrid()->GetWnd()) return;
  GetGrid()->SetRedraw(false);
  InitGrid();
  SetupGrid();
  GetGrid()->SetRedraw(true);
  GetGrid()->UpdateErrorMark();
  UpdateButtons();
}

void CPTable::SetupGrid() {
  if (mode_ == EMode::MeasuredPoints) return ShowMeasuredPoints();
  AddNumericColumn(absolute_ ? text::TargetPressureColumn : text::TargetRelativePressureColumn,
                   allowFalling_ ? text::TargetPressureHint : text::RisingTargetPressureHint, GetPressureFormatter());
  if (showDosingColumns_) {
    AddNumericColumn(text::PressureIncrementColumn, text::OptionalTargetValueHint, GetPressureFormatter());
    AddNumericColumn(text::DoseAmountColumn, text::OptionalTargetValueHint, DDoseIncrement::Formatter());
    AddNumericColumn(text::EquilibrationIntervalColumn, text::OptionalTargetValueHint,
                     UIEquilibrationInterval::Formatter());
  }
  SetDefaultColumn(Pressure);
  SetDataRowCount(table_->GetCount());
  for (int row = 0; row < table_->GetCount(); ++row) ShowRow(row);
  NumberRows();
  if (IsReadOnly()) ApplyColumnLock(true);
}

void CPTable::ShowMeasuredPoints() {
  AddNumericColumn(text::MeasuredAbsolutePressureColumn, {},
                   highRange_ ? DPressureAbsHigh::Formatter() : DPressureAbs::Formatter());
  AddNumericColumn(text::MeasuredRelativePressureColumn, {}, DPressureRel::Formatter());
  AddNumericColumn(text::MeasuredQuantityColumn, {}, DVolumeAds::Formatter());
  SetDataRowCount(table_->GetCount());
  for (int row = 0; row < table_->GetCount(); ++row) {
    const CPressureData& point = table_->GetAt(row);
    SetNumericCell(row, Absolute, point[CPressureData::AbsolutePressure]);
    SetNumericCell(row, Relative, point[CPressureData::RelativePressure]);
    SetNumericCell(row, Quantity, point[CPressureData::QuantityAdsorbed]);
  }
  NumberRows();
  for (const int column : {Absolute, Relative, Quantity}) LockColumn(column);
}

void CPTable::ShowRow(int row) {
  SetNumericCell(row, Pressure, PressureAt(row));
  if (!showDosingColumns_) return;
  const CPressureData& target = table_->GetAt(row);
  SetNumericCell(row, Increment, target.pressureIncrement.GetValue() * GetPressureScale(), true);
  SetNumericCell(row, Dose, target.doseIncrement.GetValue(), true);
  SetNumericCell(row, Interval, target.equilibrationInterval.GetValue(), true);
}

bool CPTable::InsertRow(int row) {
  if (mode_ == EMode::MeasuredPoints) return false;
  const double pressure = ProposePressure(row);
  if (!table_->InsertAt(CPressureData(), row)) return false;
  StorePressure(row, pressure);
  CKQGridSubEditor::InsertRow(row);
  ShowRow(row);
  return true;
}

bool CPTable::DeleteRow(int row) {
  return mode_ != EMode::MeasuredPoints && table_->RemoveAt(row) && CKQGridSubEditor::DeleteRow(row);
}

void CPTable::ClearRows() {
  if (mode_ == EMode::MeasuredPoints) return;
  table_->RemoveAll();
  CKQGridSubEditor::ClearRows();
}

bool CPTable::ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) {
  if (mode_ == EMode::MeasuredPoints || column != Pressure || row == 0) return true;
  const double pressure = GetCellValue<double>(row, Pressure);
  const double previous = GetCellValue<double>(row - 1, Pressure);
  return allowFalling_ ? pressure != previous : pressure > previous;
}

void CPTable::StoreCell(int row, int column, const CStr& /*text*/) {
  if (mode_ == EMode::MeasuredPoints) return;
  CPressureData& target = table_->GetAt(row);
  switch (column) {
    case Pressure:
      StorePressure(row, GetCellValue<double>(row, column));
      break;
    case Increment:
      target.pressureIncrement.Value() = GetCellValue<double>(row, column) / GetPressureScale();
      break;
    case Dose:
      target.doseIncrement.Value() = GetCellValue<double>(row, column);
      break;
    case Interval:
      target.equilibrationInterval.Value() = GetCellValue<unsigned short>(row, column);
      break;
  }
}

double CPTable::PressureAt(int row) const {
  return row < 0 ? 0 : table_->GetAt(row)[PressureColumn()] * GetPressureScale();
}

/// A pressure that keeps the table in order: halfway between two rows, or one more step after the last.
double CPTable::ProposePressure(int row) const {
  const double previous = PressureAt(row - 1);
  if (row < table_->GetCount()) return std::midpoint(previous, PressureAt(row));
  const double lastStep = previous - PressureAt(row - 2);
  const double next = previous + (lastStep != 0 ? lastStep : kFirstStep * GetPressureScale());
  const double highest = GetPressureFormatter().GetMax();
  return next > highest ? std::midpoint(previous, highest) : next > 0 ? next : previous / 2;
}

void CPTable::StorePressure(int row, double pressure) {
  CPressureData& target = table_->GetAt(row);
  target[PressureColumn()] = pressure / GetPressureScale();
  // This also tells a first row that the operator has typed over from the untouched default point.
  if (mode_ == EMode::Chemisorption && absolute_) target[CPressureData::AbsolutePressure] = pressure;
}
