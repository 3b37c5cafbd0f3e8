#include "chemisorption_method/metals/metal_table.h"

#include "report_model/report_std_table.h"
#include "texts/chem_tasks.h"
#include "texts/metals.h"

namespace {

struct BuiltInMetal {
  TextId name;
  double atomicWeight;
  double crossSectArea;
  double density;
};

constexpr BuiltInMetal kBuiltInMetals[] = {
    {text::Chromium, 51.996, 0.0635, 7.19},  {text::Cobalt, 58.933, 0.0662, 8.9},
    {text::Copper, 63.54, 0.068, 8.96},      {text::Molybdenum, 95.94, 0.073, 10.22},
    {text::Nickel, 58.71, 0.0649, 8.902},    {text::Palladium, 106.4, 0.0787, 12.02},
    {text::Platinum, 195.09, 0.08, 21.45},   {text::Rhenium, 186.2, 0.0649, 21.02},
    {text::Rhodium, 102.905, 0.0752, 12.41}, {text::Silver, 107.868, 0.0869, 10.5},
};

constexpr int kListingColumns = 8;

/// Adds a row of the listing; the cells that are not given are blank.
void AddRow(CReportStdTable& table, std::initializer_list<CStr> cells) {
  for (int column = 0; column < table.GetColumnCount(); ++column) {
    table.AddString(column, column < std::ssize(cells) ? cells.begin()[column] : L" ");
  }
}

void AddStoichiometryRows(CReportStdTable& table, const StoParameters& parameters) {
  AddRow(table, {L" ", text::StoichiometryGasHeading, text::StoichiometryFactorHeading});
  for (const StoichiometryItem& entry : parameters) {
    const CStr& gas = entry.GetDescription().name;
    if (!gas.IsEmpty()) AddRow(table, {L" ", gas, DStoichiometryFactor(entry.GetFactor()).GetEditText()});
  }
  AddRow(table, {});
}

/// The headings that the editor shares leave room for the unit.
CStr AreaHeading() {
  CStr heading = text::MetalAreaColumn;
  heading.Replace(L"%Unit", DMetalCrossSectArea().GetUnitsLabel());
  return heading;
}

}  // namespace

int MetalTable::FindByName(const CStr& name) const {
  const auto found = std::ranges::find(*this, name, &Metal::name);
  return found == end() ? kNotFound : static_cast<int>(found - begin());
}

void MetalTable::SetDefaults() {
  Metal metal;
  metal.stoichiometry.Set({text::HydrogenName, text::HydrogenKey}, 2);
  metal.stoichiometry.Set({text::OxygenName, text::OxygenKey}, 2);
  metal.stoichiometry.Set({text::CarbonMonoxideName, text::CarbonMonoxideKey}, 1);

  RemoveAll();
  for (const BuiltInMetal& row : kBuiltInMetals) {
    metal.name = row.name;
    metal.atomicWeight.Value() = row.atomicWeight;
    metal.crossSectArea.Value() = row.crossSectArea;
    metal.density.Value() = row.density;
    Add(metal);
  }
}

CReportDataItemBase* MetalTable::AddReportTable(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous, bool headings) const {
  CReportStdTable table(headings, page, previous, text::MetalListingTitle, kListingColumns, kReportLeft, kReportRight,
                        model);
  const CStr titles[kListingColumns] = {
      text::MetalNameHeading,    text::MetalAtomicWeightHeading, AreaHeading(),           text::MetalDensityHeading,
      text::MetalPercentHeading, text::MetalReducedHeading,      text::MetalAtomsHeading, text::OxygenAtomsHeading};
  table.AddColumn(0, titles[0])->SetAlignMode0();
  for (int column = 1; column < kListingColumns; ++column) table.AddColumn(column, titles[column])->SetAlignMode2();

  for (const Metal& metal : *this) {
    AddRow(table, {metal.name, metal.atomicWeight.GetEditText(), metal.crossSectArea.GetEditText(),
                   metal.density.GetEditText(), metal.percentOfSample.GetEditText(), metal.percentReduced.GetEditText(),
                   metal.metalAtoms.GetEditText(), metal.oxygenAtoms.GetEditText()});
    AddStoichiometryRows(table, metal.stoichiometry);
  }
  return table.GetItem();
}

void MetalTable::AddActiveMetalRows(CReportStdTable& table, const CStr& gasName) const {
  constexpr std::pair<TextId, int> kColumns[kActiveMetalColumns] = {
      {text::MetalNameHeading, 100},  {text::MetalPercentHeading, 80}, {text::MetalReducedHeading, 60},
      {text::MetalAtomsHeading, 50},  {text::OxygenAtomsHeading, 50},  {text::MetalFormulaWeightHeading, 60},
      {text::MetalFactorHeading, 90}, {text::MetalAreaHeading, 100},   {text::MetalDensityHeading, 60},
  };
  for (int column = 0; column < kActiveMetalColumns; ++column) {
    STableColumnInfo* info = table.AddColumn(column, kColumns[column].first);
    if (!info) return;
    info->displayWidth = kColumns[column].second;
    if (column > 0) info->SetAlignMode2();
  }

  for (const Metal& metal : *this) {
    if (!metal.IsActive()) continue;
    DStoichiometryFactor factor;
    metal.GetStoichiometryFactor(gasName, factor);
    AddRow(table, {metal.name, metal.percentOfSample.GetEditText(), metal.percentReduced.GetEditText(),
                   metal.metalAtoms.GetEditText(), metal.oxygenAtoms.GetEditText(),
                   metal.GetMolecularWeight().GetEditText(), factor.GetEditText(), metal.crossSectArea.GetEditText(),
                   metal.density.GetValue() > 0 ? metal.density.GetEditText() : CStr()});
  }
}
