#include "adsorptives/adsorptive_files.h"
#include "adsorptives/legacy_adsorptives.h"
#include "foundation/storage/subset_file.h"
#include "gas_fixture.h"
#include "report_model/export_opts.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "support/values.h"
#include "units/value_types.h"

using namespace test;
using testing::ElementsAre;
using EDosingMode = SAdsorptiveValues::EDosingMode;

namespace {

using Adsorptive = GasFixture;

/// A subset with any type, version and bytes.
class RawSubset final : public CCoordSubset {
 public:
  RawSubset(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Register();
  }

  void Store(SubsetType type, const Bytes& versionAndBody) {
    type_ = type;
    bytes_ = versionAndBody;
    EXPECT_TRUE(Save());
  }

  SubsetType GetTypeId() const override { return type_; }
  uint8_t GetVersion() const override { return bytes_.front(); }
  void SetDefaults() override {}
  bool ReadData(ByteReader&) override { return false; }
  bool WriteData(ByteWriter& out) const override {
    out.Raw(ByteSpan(bytes_).subspan(1));
    return true;
  }

 private:
  SubsetType type_ = subset_type::ChemSample;
  Bytes bytes_;
};

struct Layout {
  uint8_t version;
  size_t formulaWidth = 6;
  bool hasCorrection = true;
};

/// Argon in dosing mode 2, field by field as that version stored it.
Bytes StoredArgon(const Layout& layout) {
  const int version = layout.version;
  ByteWriter out;
  out.U8(version);
  if (version < 8) {
    out.FixedNarrow(L"Argon", version < 2 ? 40 : 41);
    out.FixedNarrow(L"Ar", version < 6 ? 4 : layout.formulaWidth);
  } else {
    out.Write(CStr(L"Argon"), CStr(L"Ar"));
  }
  out.Write(uint16_t{2}, 900.0);
  if (version >= 4) out.U16(1);
  out.Write(0.0000395, 0.00128, 3.63, 0.142);
  if (version >= 11) out.F64(39.95);
  if (version >= 13) out.F64(1.44);
  out.Raw(Hex("01 0100 0000"));  // One saturation pressure, after the default point.
  out.Write(uint16_t{2}, 0.0, 0.0, uint16_t{2}, 760.0, 87.3);
  if (version >= 5) out.Str(L"ar.fpi");
  if (version >= 6 && layout.hasCorrection) out.U16(0);
  if (version >= 7) {
    out.Raw(Hex("01 0100"));
    out.Write(MassSpecGas(L"Argon", {{40, 100}}), CDoubleArray{100});
  }
  if (version >= 9) {
    out.Raw(Hex("01 01"));  // A first-version property record without axes, marked as verified.
    out.Write(Padding{16}, uint16_t{1});
  }
  if (version == 10 || version >= 12) out.Write(uint16_t{1}, uint16_t{0}, uint16_t{1}, 30.0);
  return out.Take();
}

TEST_F(Adsorptive, ReadsEveryVersion) {
  UseFeatures({EFeature::DosingFromSamplePort, EFeature::FixedCompressibilityFactors, EFeature::VaporDosingOption});
  std::vector<Layout> layouts{{.version = 6, .formulaWidth = 4}, {.version = 7, .hasCorrection = false}};
  for (uint8_t version = 1; version <= 13; ++version) layouts.push_back({version});

  for (const Layout& layout : layouts) {
    const int version = layout.version;
    SCOPED_TRACE(version);
    CGasAdsAdsorptiveData gas(&folders.manager, Param(L"New.ADP"), EAccessMode::Edit, subset_type::Adsorptive, CStr());
    ASSERT_TRUE(ReadAll(gas, StoredArgon(layout)));
    EXPECT_EQ(gas.Name + L"/" + gas.Formula, L"Argon/Ar");
    EXPECT_EQ(gas.DosingMode, version < 3    ? EDosingMode::PsatTube
                              : version < 10 ? EDosingMode::Vapor
                                             : EDosingMode::SamplePort);
    EXPECT_EQ(gas.CrossSectionalArea, 0.142);
    EXPECT_EQ(gas.MolecularWeight.GetValue(), version >= 11 ? 39.95 : 28.01);
    // The default stands in for a weight that the record did not store, and tells nothing of the gas.
    EXPECT_EQ(gas.GetKnownMolecularWeight(), version >= 11 ? 39.95 : 0);
    EXPECT_EQ(gas.MassFlowConstant.GetValue(), version >= 13 ? 1.44 : 1);
    EXPECT_NEAR(gas.PsatTable.PoAt(87.3), 760, 1e-9);
    EXPECT_EQ(gas.CompressibilityCorrection == SAdsorptiveValues::ECompressibilityCorrection::FixedFactors,
              version < 6 || !layout.hasCorrection);
    EXPECT_EQ(gas.MassSpecList.GetCount(), version >= 7 ? 1 : 0);
    EXPECT_THAT(Values(gas.MixturePercents), ElementsAre(version >= 7 ? 100 : 0, 0, 0, 0, 0));
    EXPECT_EQ(gas.Properties.IsVerified(), version >= 9);
    EXPECT_EQ(gas.DosingOption3, version == 10 || version >= 12);

    const Bytes written = BytesOf(gas);
    ASSERT_TRUE(ReadAll(gas, written));
    EXPECT_EQ(BytesOf(gas), written);
  }
}

TEST_F(Adsorptive, DropsWhatItsProductLacksAndDefaultsWhenDamaged) {
  CGasAdsAdsorptiveData gas = Create();
  Bytes stored = StoredArgon({13});
  ASSERT_TRUE(ReadAll(gas, stored));
  EXPECT_EQ(gas.DosingMode, EDosingMode::Normal);
  EXPECT_FALSE(gas.DosingOption3);
  stored.pop_back();
  EXPECT_FALSE(ReadAll(gas, stored));
  EXPECT_EQ(gas.Name, L"* No Selection *");
}

TEST_F(Adsorptive, FindsThePropertyRecordOfOldFilesInItsSegments) {
  // Only the first four segments exist; the first holds row 0 and the fourth row 1.
  const auto store = [&](uint16_t lastRow) {
    RawSubset file(&folders.manager, Param(L"Old.ADP"));
    file.Store(subset_type::Adsorptive, StoredArgon({8}));
    ByteWriter axes, first, fourth;  // Marked as version 2, but without that version's leading text.
    axes.Write(uint8_t{2}, CDoubleArray{0, 760}, CDoubleArray{80, 90}, CDoubleArray(), CDoubleArray(),
               CDoubleArray{28, 29});
    file.Store(1090, axes.Data());
    first.Write(uint8_t{1}, std::array<uint16_t, 4>{2, 2, 1, 0}, CDoubleArray{1, 1});
    file.Store(1091, first.Data());
    for (const SubsetType empty : {1092, 1093}) file.Store(empty, Hex("01 0000 0100"));
    fourth.Write(uint8_t{1}, uint16_t{1}, lastRow, CDoubleArray{0.96, 0.98});
    file.Store(1094, fourth.Data());
  };
  store(1);
  {
    const CGasAdsAdsorptiveData gas(&folders.manager, Param(L"Old.ADP"), EAccessMode::Read);
    EXPECT_DOUBLE_EQ(gas.Properties.Record.InterpolateTable(380, 85), 0.985);
    EXPECT_NEAR(gas.Properties.GetLiquidMolarVolume(85), 28.5, 1e-9);
    EXPECT_EQ(gas.Properties.GetLiquidMolarVolume(91), 0);
  }
  store(2);
  EXPECT_EQ(Open(L"Old.ADP"), nullptr) << "a row beyond the table";
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(Adsorptive, EveryRoleStartsFromTheFileWithItsFormula) {
  RawSubset sample(&folders.manager, HomeFile(L"a.SMP"));
  {
    CAnalysisCondAdsorptiveData analysis(&sample, L"H2");
    CTermBackfillAdsorptiveData backfill(&sample, L"He");
    EXPECT_EQ(analysis.Name + L" " + backfill.Name, L"Hydrogen Helium");
    EXPECT_EQ(CPrepBackfillAdsorptiveData(&sample, L"Xe").Name, L"* No Selection *");
    ASSERT_TRUE(backfill.AssignFromFile(Param(L"Argon.ADP")));
    ASSERT_TRUE(backfill.WriteToFile(sample.GetSubsetFile()));
  }
  EXPECT_EQ(CTermBackfillAdsorptiveData(&sample, L"He").Formula, L"Ar");
  EXPECT_EQ(sample.GetSubsetFile()->GetAttribute(attribute::ShortName), L"") << "only a root names its file";
}

TEST_F(Adsorptive, AnswersOtherHoldersWithItsUnsavedFormula) {
  CGasAdsAdsorptiveData edited = Create(L"Argon.ADP");
  const auto reader = Open(L"Argon.ADP");
  edited.Formula = L"Ar40";
  CDataRequest request(ERequestKind::Union);
  ASSERT_EQ(reader->AskOtherHolders(request), EAnswer::Accepted);
  EXPECT_EQ(request.GetReader().Str(), L"Ar40");
}

TEST_F(Adsorptive, KeepsTheManifoldBelowSaturation) {
  const auto gas = Open(L"Carbon Dioxide.ADP");
  EXPECT_EQ(gas->GetMaxManifoldPressure(0).GetValue(), 925);
  EXPECT_EQ(gas->GetMaxManifoldPressure(273.15).GetValue(), 925);
  EXPECT_NEAR(gas->GetMaxManifoldPressure(194.686).GetValue(), 0.975 * 760, 2) << "dry ice";

  EXPECT_EQ(gas->GetDensityConversionFactor(273.15, gas->Properties), gas->DensityConversionFactor);
  UseFeatures({EFeature::PropertiesFromRecord});
  EXPECT_NEAR(Create().GetDensityConversionFactor(273.15, gas->Properties), 47.45 / 22414, 2e-5);
}

TEST_F(Adsorptive, ReportsWhatItsProductHas) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  EXPECT_THAT(RowsOf(*Open(L"Hydrogen.ADP")->AddToReport(page, model, {}, nullptr)),
              ElementsAre(L"Adsorptive:|Hydrogen (H2)", L"Maximum manifold pressure:|925.00 mmHg",
                          L"Hard-sphere diameter:|0.27400 nm", L"Molecular cross-sectional area:|0.123 nm²",
                          L"Molecular weight:|2.02", L"Mass flow constant:|1.01", L"Fluid properties:|Hydrogen.FPI"));

  const auto unnamed = Open(L"Hydrogen.ADP");
  unnamed->Formula.Empty();
  EXPECT_EQ(RowsOf(*unnamed->AddToReport(page, model, {}, nullptr)).at(0), L"Adsorptive:|Hydrogen");

  UseFeatures({EFeature::DosingModeReported, EFeature::NumberedDosingPort, EFeature::SixDosingPorts,
               EFeature::PsatTableReported});
  CGasAdsAdsorptiveData other = Create();
  EXPECT_EQ(other.GetDosingModeText(EDosingMode::PsatTube), L"From sample port 6");
  EXPECT_EQ(RowsOf(*other.AddToReport(page, model, {}, nullptr)).at(5), L"6|759.833|77.350");
}

TEST_F(Adsorptive, LooksUpTheGasesOfImportedSamples) {
  CGasAdsAdsorptiveData gas = Create();
  std::vector<CStr> notes;
  SetFromLegacyGasCode(gas, notes, 3);
  EXPECT_EQ(gas.Name, L"Oxygen");
  SetFromLegacyGasCodeAndDiameter(gas, notes, 2, 3.3);
  EXPECT_EQ(gas.Formula, L"CO2");
  EXPECT_EQ(gas.MolecularDiameter, 3.3);
  SetFromFormula(gas, notes, L"AR");
  EXPECT_EQ(gas.Name, L"Argon");
  EXPECT_TRUE(notes.empty());

  SetFromLegacyGasCode(gas, notes, 4);
  EXPECT_EQ(gas.Name + gas.Formula, L"KryptonKr");
  EXPECT_TRUE(notes.empty());
  SetFromLegacyGasCode(gas, notes, 1);
  EXPECT_EQ(gas.Name + gas.Formula, L"Unknown??");
  ASSERT_EQ(notes.size(), 1u);

  ByteWriter record;
  record.Write(Padding{8336}, 0.25f, 0.5f, 7.6f);
  ASSERT_TRUE(SetFromLegacyRecord(gas, record.Data()));
  EXPECT_EQ(gas.CrossSectionalArea, 0.25);
  EXPECT_NEAR(gas.NonIdealityFactor, 1e-4, 1e-10);
}

using ShippedGases = GasFixture;

TEST_F(ShippedGases, AgreeWithMeasuredCompressibilities) {
  // At 273.15 K and 760 mmHg, from the gases' measured normal densities.
  const std::tuple<CStr, CStr, double, double> gases[] = {
      {L"Nitrogen", L"N2", 0.99954, 5e-5},        {L"Hydrogen", L"H2", 1.00062, 5e-5},
      {L"Helium", L"He", 1.00053, 5e-5},          {L"Oxygen", L"O2", 0.99902, 1e-4},
      {L"Carbon Monoxide", L"CO", 0.99934, 1e-4}, {L"Carbon Dioxide", L"CO2", 0.99326, 3e-4},
      {L"Ammonia", L"NH3", 0.9848, 3e-3},         {L"Nitric Oxide", L"NO", 0.9989, 3e-4},
      {L"Ethylene", L"C2H4", 0.9925, 3e-4},       {L"Argon", L"Ar", 0.99906, 5e-5},
      {L"Krypton", L"Kr", 0.99719, 1e-4},  // From its second virial coefficient, -62.9 cm3/mol.
  };
  EXPECT_EQ(ListAdsorptiveFiles().size(), std::size(gases));
  for (const auto& [name, formula, z, tolerance] : gases) {
    SCOPED_TRACE(name);
    const auto gas = CGasAdsAdsorptiveData::Open(&folders.manager, FindAdsorptiveFile(formula));
    ASSERT_NE(gas, nullptr);
    EXPECT_EQ(gas->Name, name);
    EXPECT_NEAR(gas->Properties.Record.InterpolateTable(760, 273.15), z, tolerance);
    EXPECT_EQ(CAdsorptiveProperties(Param(gas->PropertyDataName).GetPath()).ToText(), gas->Properties.Record.ToText());
  }
  double boiling = 0;
  ASSERT_TRUE(Open(L"Nitrogen.ADP")->Properties.Record.GetSaturationTemperature(760, false, boiling));
  EXPECT_NEAR(boiling, 77.355, 0.05);
}

TEST_F(ShippedGases, ServeEveryAnalysisThatAMethodCanAskFor) {
  for (const auto& gas : LoadAdsorptiveLibrary()) {
    SCOPED_TRACE(gas->Name);
    const CAdsorptiveProperties& record = gas->Properties.Record;
    const int rows = record.GetPressures().GetCount();
    ASSERT_LE(rows, 250);
    EXPECT_GE(record.GetPressures()[rows - 1], DPressureAbs().GetMax());
    for (int row = 0; row < rows; ++row) EXPECT_GT(std::ranges::min(record.GetTable().GetRow(row)), 0.5);

    for (double celsius = DTaskTemperature().GetMin(); celsius <= DTaskTemperature().GetMax(); celsius += 5) {
      const double kelvin = celsius + 273.15;
      int start = 0, count = 0;
      EXPECT_GE(record.GetTemperatureWindow(kelvin, 12, 3, start, count), 10);
      EXPECT_TRUE(record.GetTemperatures()[start] <= kelvin && kelvin <= record.GetTemperatures()[start + count - 1]);
    }
  }
}

}  // namespace
