#include "chemisorption_method/metals/ui/metal_grid.h"

#include "chemisorption_method/metals/material.h"
#include "texts/metals.h"

namespace {

constexpr int kMaxMetals = 20;
constexpr int kNameLength = 16;

std::vector<CStr> LibraryNames() {
  std::vector<CStr> names;
  if (CMaterial* database = CMaterial::GetMaterialDatabase()) {
    for (const Metal& metal : database->GetMetals().GetTable()) names.push_back(metal.name);
  }
  return names;
}

/// Calls `visit(column, number)` for the metal's numbers.
void ForEachNumber(Metal& metal, bool sampleColumns, auto visit) {
  visit(MetalGrid::AtomicWeight, metal.atomicWeight.Value());
  visit(MetalGrid::Area, metal.crossSectArea.Value());
  visit(MetalGrid::Density, metal.density.Value());
  if (!sampleColumns) return;
  visit(MetalGrid::PercentOfSample, metal.percentOfSample.Value());
  visit(MetalGrid::PercentReduced, metal.percentReduced.Value());
  visit(MetalGrid::MetalAtoms, metal.metalAtoms.Value());
  visit(MetalGrid::OxygenAtoms, metal.oxygenAtoms.Value());
}

}  // namespace

MetalGrid::MetalGrid(CKQBaseView* view, int gridId, MetalTable& metals, bool sampleColumns)
    : CKQGridSubEditor(view, gridId), metals_(metals), sampleColumns_(sampleColumns) {
  SetMinRows(1);
  SetMaxRows(kMaxMetals);
  AttachButtons();
}

void MetalGrid::SetupGrid() {
  AddColumn(text::MetalNameColumn, kNameLength, text::MetalNameHint);
  AddNumericColumn(text::MetalAtomicWeightColumn, text::MetalAtomicWeightHint, DAtomicWeight::Formatter());
  AddNumericColumn(text::MetalAreaColumn, text::MetalAreaHint, DMetalCrossSectArea::Formatter());
  AddNumericColumn(text::MetalDensityColumn, text::MetalDensityHint, DMetalDensity::Formatter());
  if (sampleColumns_) {
    AddNumericColumn(text::MetalPercentColumn, text::MetalPercentHint, DPercentOfSample::Formatter());
    AddNumericColumn(text::MetalReducedColumn, text::MetalReducedHint, DPercentReduced::Formatter());
    AddNumericColumn(text::MetalAtomsColumn, text::MetalAtomsHint, IMetalAtoms::Formatter());
    AddNumericColumn(text::OxygenAtomsColumn, text::OxygenAtomsHint, IOxygenAtoms::Formatter());
  }
  if (metals_.IsEmpty()) metals_.SetDefaults();
  for (int row = 0; row < metals_.GetCount(); ++row) FillRow(row);
  NumberRows();
}

void MetalGrid::Refresh() {
  const int row = GetCurrentRow();
  const int column = GetCurrentColumn();
  InitGrid();
  SetupGrid();
  if (row >= 0) SetCurrentCell(std::min(row, GetDataRowCount() - 1), column);
}

void MetalGrid::FillRow(int row) {
  if (sampleColumns_) {
    SetComboCell(row, Name, metals_[row].name, LibraryNames(), kNameLength);
  } else {
    SetCellText(row, Name, metals_[row].name, kNameLength);
  }
  FillNumbers(row);
}

void MetalGrid::FillNumbers(int row) {
  ForEachNumber(metals_[row], sampleColumns_, [&](int column, auto number) { SetNumericCell(row, column, number); });
}

bool MetalGrid::ValidateCell(int row, int column, const CStr& text, bool&) {
  const CStr entry = CStr(text).Trim();
  if (entry.IsEmpty()) return false;
  for (int other = 0; column == Name && other < metals_.GetCount(); ++other) {
    if (other != row && metals_[other].name.EqualsNoCase(entry)) return false;
  }
  return true;
}

void MetalGrid::StoreCell(int row, int column, const CStr& text) {
  if (column == Name) return StoreName(row, CStr(text).Trim());
  ForEachNumber(metals_[row], sampleColumns_, [&]<class Number>(int numberColumn, Number& number) {
    if (numberColumn == column) number = GetCellValue<Number>(row, column);
  });
}

void MetalGrid::StoreName(int row, const CStr& name) {
  Metal& metal = metals_[row];
  if (!sampleColumns_ || metal.name == name) {
    metal.name = name;
    return;
  }
  const Metal* known = FindLibraryMetal(name);
  metal = known ? *known : Metal(name);
  FillNumbers(row);
}

bool MetalGrid::InsertRow(int row) {
  if (metals_.GetCount() >= kMaxMetals || !metals_.InsertAt(Metal(text::NewMetalName), row)) return false;
  CKQGridSubEditor::InsertRow(row);
  FillRow(row);
  return true;
}

bool MetalGrid::DeleteRow(int row) {
  return metals_.GetCount() > GetMinRows() && metals_.RemoveAt(row) && CKQGridSubEditor::DeleteRow(row);
}

void MetalGrid::ClearRows() {
  metals_.SetCount(1);
  Refresh();
}
