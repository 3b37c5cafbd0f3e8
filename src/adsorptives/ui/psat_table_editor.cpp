#include "adsorptives/ui/psat_table_editor.h"

#include "adsorptives/psat_table.h"
#include "foundation/format.h"
#include "texts/adsorptive_editors.h"
#include "ui_framework/forms.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "units/value_types/adsorption_values.h"

namespace {

using namespace form;

constexpr int kMaxPoints = 1000;

const Template kPsatTableForm{
    PSatTableEditor::kTemplateId, L"Saturation Pressures", [] {
      return Row{Grid{PSatTableEditor::Points}.Chars(48).Lines(14), Column{CKQGridSubEditor::ButtonColumn(), Spring{}}};
    }};

/// Column 0 is a point's x and column 1 its y. Both must rise from row to row.
class PsatGrid final : public CKQGridSubEditor {
 public:
  PsatGrid(CKQBaseView* view, CPSatTable& table) : CKQGridSubEditor(view, PSatTableEditor::Points), table_(table) {
    SetMaxRows(kMaxPoints);
    SetMinRows(1);
  }

  void SetupGrid() override {
    AddNumericColumn(text::PsatPressureColumn, text::PsatColumnHint, DPoPress::Formatter());
    AddNumericColumn(text::PsatTemperatureColumn, text::PsatColumnHint, DPsatTemperature::Formatter());
    for (int row = 0; row < table_.GetCount(); ++row) ShowRow(row);
    NumberRows();
  }

  void Refresh() override {
    InitGrid();
    SetupGrid();
  }

  bool InsertRow(int row) override {
    if (!table_.InsertAt(ProposePoint(row), row) || !CKQGridSubEditor::InsertRow(row)) return false;
    ShowRow(row);
    return true;
  }
  bool AppendRow() override { return InsertRow(table_.GetCount()); }
  bool DeleteRow(int row) override { return table_.RemoveAt(row) && CKQGridSubEditor::DeleteRow(row); }

  /// Keeps the first row, because a curve needs a point.
  void ClearRows() override { SetDataRowCount(table_.SetCount(std::min(table_.GetCount(), 1))); }

  bool ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) override {
    return GetCellValue<double>(row, column) > (row == 0 ? 0 : GetCellValue<double>(row - 1, column));
  }
  void StoreCell(int row, int column, const CStr& /*text*/) override {
    table_[row][column] = GetCellValue<double>(row, column);
  }

 private:
  void ShowRow(int row) {
    for (int column = 0; column < GetDataColumnCount(); ++column) SetNumericCell(row, column, table_[row][column]);
  }

  /// A point in line with its neighbours.
  CKQPoint ProposePoint(int row) const {
    const int count = table_.GetCount();
    if (count < 2) return count == 1 ? table_[0] : CKQPoint(DPoPress().GetValue(), DBathTemp().GetValue());
    if (row == 0) return table_[0] * 2 - table_[1];
    return row == count ? table_[row - 1] * 2 - table_[row - 2] : (table_[row - 1] + table_[row]) / 2;
  }

  CPSatTable& table_;
};

}  // namespace

PSatTableEditor::PSatTableEditor(CEditorHost* host, CPSatTable* table, const CStr& name, CFileManager* manager,
                                 const CFileSpec& file)
    : CKQIEditor(kPsatTableForm, host, table, manager, file) {
  auto* grid = new PsatGrid(this, *table);
  grid->AttachButtons();
  for (CKQField* field : grid->GetGridFields()) RegisterAccessControlEx(field, true, true);
  SetTitle(LoadFormat(text::PsatEditorTitle) % name);
  InitView();
  ApplyCurrentLockState();
}
