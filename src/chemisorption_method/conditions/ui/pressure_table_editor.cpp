#include "chemisorption_method/conditions/ui/pressure_table_editor.h"

#include "adsorptives/ui/insertion_range_editor.h"
#include "adsorptives/ui/pressure_table_grid.h"
#include "chemisorption_method/collected/ordane_pressure_table.h"
#include "foundation/storage/coord_subset.h"
#include "ui_framework/fields/button_field.h"

namespace {

enum Control { Table = 11154, InsertRange = 11552 };

constexpr int kMaxTargets = 1000;

}  // namespace

form::Element CPressureTableEditor::TableGroup(bool roomForDosingColumns) {
  using namespace form;
  return Group{L"Target pressures",
               Row{
                   Grid{Table}.Chars(roomForDosingColumns ? 56 : 30).Lines(14),
                   Column{Button{InsertRange, L"Insert Ran&ge..."}, CKQGridSubEditor::ButtonColumn()},
               }};
}

CPressureTableEditor::CPressureTableEditor(int templateId, CEditorHost* host, COrdanePressureTable& table,
                                           const CCoordSubset& owner)
    : CConditionsPage(templateId, host, &table, owner),
      table_(table),
      grid_(new CPTable(this, Table, CPTable::EMode::Chemisorption, &table, false, kMaxTargets)) {
  grid_->SetColumnFlag(owner.HasFeature(EFeature::DosingFromPressureTable));
  grid_->SetDescendingFlag(owner.HasFeature(EFeature::DescendingPressures));
  grid_->AttachButtons();
  Lockable(AddField<CKQButtonField>(InsertRange, [this] { OnInsertRange(); }));
}

int CPressureTableEditor::LockPage(unsigned status, bool disableOnly) {
  grid_->SetReadOnly((status & GetLockBits()) != 0);
  return CConditionsPage::LockPage(status, disableOnly);
}

void CPressureTableEditor::OnInsertRange() {
  CGasAdsInsPRange& range = table_.GetInsertionRange();
  if (!CGasAdsInsPRangeEditor(this, &range, *grid_).RunModal()) return;
  if (table_.IsDefaultTable()) table_.RemoveAll();
  int lastRow = table_.GetCount() - 1;
  for (int index = 0; index < range.count; ++index) table_.InsertAscending(range.GetValue(index), lastRow);
  grid_->RefreshRows();
  SetModified(true);
}
