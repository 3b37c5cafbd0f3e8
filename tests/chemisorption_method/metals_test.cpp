#include "chemisorption_method/metals/active_metal_summary.h"
#include "chemisorption_method/metals/material.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "sample_fixture.h"

namespace {

using Metals = SampleFiles;
using testing::ElementsAre;

Metal& Named(MetalTable& table, const CStr& name) { return table[table.FindByName(name)]; }

TEST_F(Metals, LibraryMakesItselfAndKeepsAnEdit) {
  {
    const auto database = CMaterial::OpenMaterialDatabase(&folders.manager);
    EXPECT_TRUE(test::HomeFile(L"DURERAR.MDB").Exists());
    MetalTable& library = database->GetMetals().GetTable();
    EXPECT_EQ(library.GetCount(), 10);
    Metal& platinum = Named(library, L"platinum");
    EXPECT_EQ(platinum.atomicWeight.GetValue(), 195.09);
    EXPECT_EQ(platinum.crossSectArea.GetValue(), 0.08);
    EXPECT_EQ(platinum.density.GetValue(), 21.45);
    platinum.density.SetValue(21.09);
    ASSERT_TRUE(database->GetMetals().Save());
  }
  EXPECT_EQ(FindLibraryMetal(L"platinum"), nullptr);
  const auto database = CMaterial::OpenMaterialDatabase(&folders.manager);
  EXPECT_EQ(FindLibraryMetal(L"platinum")->density.GetValue(), 21.09);
  EXPECT_EQ(FindLibraryMetal(L"Platinum"), nullptr);
}

TEST_F(Metals, BuiltInFactorsNameTheShippedGases) {
  MetalTable table;
  table.SetDefaults();
  for (const auto& [file, expected] :
       {std::pair{L"Hydrogen.ADP", 2}, {L"Oxygen.ADP", 2}, {L"Carbon Monoxide.ADP", 1}}) {
    const auto gas = CGasAdsAdsorptiveData::Open(&folders.manager, folders.params.path.WithFileName(file));
    ASSERT_TRUE(gas) << CStr(file);
    DStoichiometryFactor factor;
    EXPECT_TRUE(table[0].GetStoichiometryFactor(gas->Name, factor)) << gas->Name;
    EXPECT_EQ(factor.GetValue(), expected);
  }
}

TEST_F(Metals, SummaryWeighsByMoles) {
  MetalTable table;
  table.SetDefaults();
  EXPECT_EQ(ActiveMetalSummary(table, L"Hydrogen").GetMeanDensity(), 0);

  Metal& oxide = Named(table, L"nickel");
  oxide.metalAtoms.SetValue(2);
  oxide.oxygenAtoms.SetValue(3);
  oxide.percentOfSample.SetValue(10);
  oxide.percentReduced.SetValue(50);
  oxide.stoichiometry.Remove(L"Hydrogen");
  EXPECT_NEAR(oxide.GetMolecularWeight().GetValue(), 165.4182, 1e-9);
  Metal& platinum = Named(table, L"platinum");
  platinum.percentOfSample.SetValue(1);
  platinum.percentReduced.SetValue(0);
  platinum.density.SetValue(0);

  const double nickelMoles = 2 * 0.05 / 165.4182;
  const double platinumMoles = 0.01 / 195.09;
  const ActiveMetalSummary summary(table, L"Hydrogen");
  EXPECT_NEAR(summary.GetMetalMoles(), nickelMoles + platinumMoles, 1e-15);
  EXPECT_NEAR(summary.GetMetalPercent(), 6, 1e-12);
  EXPECT_NEAR(summary.GetMeanStoichiometryFactor(), (nickelMoles + 2 * platinumMoles) / (nickelMoles + platinumMoles),
              1e-12);
  EXPECT_THAT(summary.GetMetalsWithoutFactor(), ElementsAre(CStr(L"nickel")));
  EXPECT_TRUE(summary.HasSeveralMetals());
  EXPECT_FALSE(summary.AllDensitiesGiven());

  CReportModel model;
  CReportStdTable rows(nullptr, nullptr, {}, MetalTable::kActiveMetalColumns, kReportLeft, kReportRight, model);
  table.AddActiveMetalRows(rows, L"Hydrogen");
  EXPECT_EQ(rows.GetItem()->GetRowCount(), 2);
  EXPECT_EQ(rows.GetColumnInfo(5)->GetCellText(0), L"165.418");
  EXPECT_EQ(rows.GetColumnInfo(6)->GetCellText(1), L"2.000");
  EXPECT_EQ(rows.GetColumnInfo(8)->GetCellText(1), L"");
}

TEST_F(Metals, AGasKeepsItsSlotAndAThirteenthIsDropped) {
  StoParameters parameters;
  for (int i = 0; i < 13; ++i) parameters.Set({CStr::FromInt(i), L""}, i);
  EXPECT_EQ(parameters.Find(L"12"), StoParameters::kNotFound);
  parameters.Remove(L"1");
  parameters.Set({L"5", L""}, 50);
  parameters.Set({L"new", L""}, 3);
  EXPECT_EQ(parameters.GetAt(5).GetFactor(), 50);
  EXPECT_EQ(parameters.Find(L"new"), 1);
}

TEST_F(Metals, OlderRecordsRead) {
  const auto database = CMaterial::OpenMaterialDatabase(&folders.manager);
  for (const auto& [version, name, density] :
       {std::tuple{1, L"silver", 10.5}, {1, L"gold", 0.0}, {2, L"gold", 19.3}, {3, L"gold", 19.3}}) {
    ByteWriter out;
    out.U8(version);
    version < 3 ? out.FixedNarrow(name, 16) : out.Str(name);
    out.Write(197.0, 0.087, 2.5);
    if (version > 1) out.F64(19.3);
    out.U8(1);  // Eight entries, with the oldest gas records.
    for (int slot = 0; slot < 8; ++slot) {
      out.FixedNarrow(slot == 7 ? L" Oxygen " : L"", 41);
      out.FixedNarrow(L"O2", 4);
      out.F64(4);
    }
    Metal metal;
    metal.oxygenAtoms.SetValue(3);
    ASSERT_TRUE(test::ReadAll(metal, out.Data())) << version;
    EXPECT_EQ(metal.name, name);
    EXPECT_EQ(metal.percentOfSample.GetValue(), 2.5);
    EXPECT_EQ(metal.GetMolecularWeight().GetValue(), 197);
    EXPECT_EQ(metal.density.GetValue(), density);
    EXPECT_EQ(metal.stoichiometry.FindEntry(L"Oxygen").GetFactor(), 4);
  }
}

}  // namespace
