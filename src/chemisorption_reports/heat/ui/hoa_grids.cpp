#include "chemisorption_reports/heat/ui/hoa_grids.h"

#include <numeric>

#include "texts/heat_of_adsorption.h"
#include "units/value_types/result_values.h"

HOASampleGrid::HOASampleGrid(CKQBaseView* view, int gridId, std::vector<CHOASampleData>& samples)
    : CKQGridSubEditor(view, gridId), samples_(samples) {}

void HOASampleGrid::SetupGrid() {
  constexpr int kFileChars = 28;
  AddColumn(text::HeatFileHeading, kFileChars);
  AddNumericColumn(text::HeatTemperatureColumn, text::HeatEnterRange, DBathTemp::Formatter());
  for (int row = 0; const CHOASampleData& sample : samples_) {
    SetCellText(row, FileColumn, sample.file.GetFileName(), 0);
    SetNumericCell(row++, TemperatureColumn, sample.temperature.GetValue());
  }
  LockColumn(FileColumn);
  NumberRows();
}

void HOASampleGrid::StoreCell(int row, int column, const CStr&) {
  if (column == TemperatureColumn) samples_.at(row).temperature.SetValue(GetCellValue<double>(row, column));
}

HOAQuantityGrid::HOAQuantityGrid(CKQBaseView* view, int gridId, std::vector<double>& quantities)
    : CKQGridSubEditor(view, gridId), quantities_(quantities) {
  AttachButtons();
}

void HOAQuantityGrid::SetupGrid() {
  AddNumericColumn(text::HeatQuantityColumn, text::HeatEnterRange, DVolumeAds::Formatter());
  for (int row = 0; double quantity : quantities_) SetNumericCell(row++, 0, quantity);
  NumberRows();
}

void HOAQuantityGrid::StoreCell(int row, int column, const CStr&) {
  quantities_.at(row) = GetCellValue<double>(row, column);
}

// Halfway between its neighbours, or one more of the last step, so that two entries start an even series.
double HOAQuantityGrid::ProposeQuantity(int row) const {
  const double before = row > 0 ? quantities_[row - 1] : 0;
  if (row < std::ssize(quantities_)) return std::midpoint(before, quantities_[row]);
  const double step = before - (row > 1 ? quantities_[row - 2] : 0);
  return std::clamp(before + step, 0.0, DVolumeAds().GetMax());
}

bool HOAQuantityGrid::InsertRow(int row) {
  if (!CKQGridSubEditor::InsertRow(row)) return false;
  quantities_.insert(quantities_.begin() + row, ProposeQuantity(row));
  return SetNumericCell(row, 0, quantities_[row]);
}

bool HOAQuantityGrid::DeleteRow(int row) {
  if (!CKQGridSubEditor::DeleteRow(row)) return false;
  quantities_.erase(quantities_.begin() + row);
  return true;
}

void HOAQuantityGrid::ClearRows() {
  CKQGridSubEditor::ClearRows();
  quantities_.clear();
}
