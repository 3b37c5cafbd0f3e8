#include <gmock/gmock.h>

#include "adsorptives/gas_fixture.h"
#include "foundation/format.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "gasads_sample/conditions/gas_ads_analysis_cond.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_list_base.h"
#include "texts/chem_conditions.h"
#include "texts/gasads_conditions.h"
#include "units/base_units.h"

namespace {

using test::BytesOf;
using test::ReadAll;

// Each part record by hand: its version byte, then its fields, little-endian.

void PressureOptions(ByteWriter& out, std::uint16_t toleranceOn, double first, double second, double third) {
  out.U8(1), out.U16(toleranceOn), out.Write(first, second, third);
  out.U16(1), out.F64(0.5), out.U16(0), out.F64(2.0);  // The two low-pressure doses.
}

void DoseOptions(ByteWriter& out) { out.U8(1), out.U16(1), out.F64(3.5); }

void Preparation(ByteWriter& out) {
  out.U8(1), out.U16(1), out.F64(12.0), out.U16(1), out.U16(30), out.F64(7.5), out.F64(240.0);
  out.Raw(BytesOf(CDegasTable()));
}

void FreeSpace(ByteWriter& out, std::uint16_t lowerBath = 1) {
  out.U8(1), out.U16(4), out.F64(16.25), out.F64(5.5), out.U16(lowerBath);
}

void Equilibration(ByteWriter& out) {
  out.U8(1), out.U16(0), out.U16(15), out.F64(2.5), out.U16(40), out.U16(1), out.U16(20);
  out.U16(2), out.F64(0.05), out.U16(10), out.F64(0.3), out.U16(45);
}

void Backfill(ByteWriter& out) { out.U8(1), out.Str(L"Ar"), out.U16(1), out.U16(0); }

void PressureTable(ByteWriter& out, std::uint16_t state = 7) {
  const Bytes base = BytesOf(CPressureTableBase());  // The rows of every pressure table, with their own tests.
  out.U8(1), out.Raw(ByteSpan(base).subspan(1)), out.U16(state);
}

void PoAndT(ByteWriter& out) {
  out.U8(1), out.U16(7), out.F64(755.5), out.U16(0), out.F64(87.3), out.F64(298.15);
  out.Raw(BytesOf(CPSatTable()));
}

void CurrentParts(ByteWriter& out) {
  Preparation(out), FreeSpace(out), Equilibration(out), Backfill(out), PressureTable(out);
  PressureOptions(out, 0, 4.0, 6.0, 80.0), DoseOptions(out), PoAndT(out);
}

/// The conditions record of a version, with the description "Micro" and the values of the helpers above.
Bytes ConditionsRecord(int version, std::uint16_t backfillWord = 1) {
  ByteWriter out;
  out.U8(version);
  if (version >= 9) {
    out.Str(L"Micro");
  } else {
    out.FixedNarrow(L"Micro", version == 1 ? 60 : 41);
  }
  if (version >= 5) {
    out.U16(1);
    CurrentParts(out);
    if (version >= 8) out.U16(1);
    if (version == 6) out.U16(1), out.F64(450.0), out.U16(25), out.U16(1);
    return out.Take();
  }
  out.U16(20), out.U16(0x0100), out.Write(1.5, 90.0, 2.5);         // L1 to L5: the low byte of L2 is 0.
  out.U16(33), out.U16(1), out.F64(9.0), out.U16(0), out.U16(45);  // L6 to L10
  out.F64(3.0);                                                    // L11
  if (version >= 3) out.U8(0xAA);                                  // L12
  out.U16(backfillWord);                                           // L13
  if (version >= 3) out.U16(1), out.U16(0);                        // L14, L15
  PressureTable(out), FreeSpace(out, 0), PressureOptions(out, 1, 8.0, 9.0, 10.0), PoAndT(out);  // L16 to L19
  return out.Take();
}

class Conditions : public test::GasFixture {
 protected:
  CGasAdsAnalysisCond Open(const CStr& name = L"Cond.ANC") {
    return {&folders.manager, Param(name), EAccessMode::Edit};
  }
};

TEST_F(Conditions, NewOnesHoldTheirDefaults) {
  CGasAdsAnalysisCond conditions = Open();
  ASSERT_TRUE(conditions.IsLoaded());
  EXPECT_EQ(conditions.description, CStr(text::DefaultConditionsDescription));
  EXPECT_EQ(conditions.adsorptive.Formula, L"N2");
  EXPECT_EQ(conditions.backfill.backfillGas.Formula, L"N2");
  EXPECT_EQ(conditions.poAndT.enteredPo.GetValue(), 760);
  EXPECT_EQ(conditions.poAndT.bathTemperature.GetValue(), 77.3);
  EXPECT_EQ(conditions.freeSpace.mode, EGasFreeSpaceMode::Entered);
  EXPECT_EQ(conditions.pressureTable.GetPressureMode(), 0);
  EXPECT_EQ(conditions.GetSubsetFile()->GetAttribute(attribute::DocumentTag), L"AnlCond");
}

TEST_F(Conditions, ReadsTheCurrentRecordFromHandWrittenBytes) {
  CGasAdsAnalysisCond conditions = Open();
  const Bytes record = ConditionsRecord(10);
  ASSERT_TRUE(ReadAll(conditions, record));

  EXPECT_EQ(conditions.description, L"Micro");
  EXPECT_EQ(conditions.isoCollectType, CGasAdsAnalysisCond::EIsoCollectType::QuasiEquilibrium);
  EXPECT_TRUE(conditions.optionFlag);
  const CGasAdsPressureOpt& pressure = conditions.pressureOptions;
  EXPECT_FALSE(pressure.absoluteToleranceOn);
  EXPECT_EQ(pressure.relativeTolerance.GetValue(), 4.0);
  EXPECT_EQ(pressure.absoluteTolerance.GetValue(), 6.0);
  EXPECT_EQ(pressure.maxVolumeIncrement.GetValue(), 80.0);
  EXPECT_TRUE(pressure.incrementalDose.on);
  EXPECT_EQ(pressure.fixedDose.amount.GetValue(), 2.0);
  EXPECT_TRUE(conditions.doseOptions.fixedDosing);
  EXPECT_EQ(conditions.doseOptions.doseAmount.GetValue(), 3.5);
  EXPECT_TRUE(conditions.preparation.fastEvacuation && conditions.preparation.leakTest);
  EXPECT_EQ(conditions.preparation.evacuationRate.GetValue(), 12.0);
  EXPECT_EQ(conditions.preparation.evacuationMinutes, 30);
  EXPECT_EQ(conditions.preparation.unrestrictedFrom.GetValue(), 7.5);
  EXPECT_EQ(conditions.preparation.leakTestDuration.GetValue(), 240.0);
  EXPECT_EQ(conditions.freeSpace.mode, EGasFreeSpaceMode::FromTube);
  EXPECT_EQ(conditions.freeSpace.enteredCold.GetValue(), 16.25);
  EXPECT_EQ(conditions.freeSpace.enteredWarm.GetValue(), 5.5);
  EXPECT_TRUE(conditions.freeSpace.lowerBathAfterMeasurement);
  const CGasAdsAnalysisEquil& equilibration = conditions.equilibration;
  EXPECT_FALSE(equilibration.fixedInterval);
  EXPECT_EQ(equilibration.interval.GetValue(), 15);
  EXPECT_EQ(equilibration.intervalFactor, 2.5);
  EXPECT_EQ(equilibration.lowPressureInterval, 40);
  EXPECT_TRUE(equilibration.minimumDelayOn);
  EXPECT_EQ(equilibration.minimumDelay, 20);
  EXPECT_THAT(equilibration.steps, testing::ElementsAre(SEquilibrationStep{0.05, 10}, SEquilibrationStep{0.3, 45}));
  EXPECT_EQ(conditions.backfill.gasName, L"Ar");
  EXPECT_TRUE(conditions.backfill.backfillAtStart);
  EXPECT_FALSE(conditions.backfill.backfillAtEnd);
  EXPECT_EQ(conditions.poAndT.poMode, PoAndTDC::PoFromBath);
  EXPECT_EQ(conditions.poAndT.enteredPo.GetValue(), 755.5);
  EXPECT_EQ(conditions.poAndT.bathTemperature.GetValue(), 87.3);
  EXPECT_EQ(conditions.poAndT.ambientTemperature.GetValue(), 298.15);
  EXPECT_EQ(conditions.pressureTable.GetStateWord(), 0) << "cleared by every read";

  // Written again, it is the same record, but for the cleared state word.
  Bytes expected = record;
  ByteWriter cleared;
  PressureTable(cleared, 0);
  ByteWriter withState;
  PressureTable(withState, 7);
  const auto at = std::ranges::search(expected, withState.Data());
  ASSERT_FALSE(at.empty());
  std::ranges::copy(cleared.Data(), at.begin());
  EXPECT_EQ(BytesOf(conditions), expected);
}

TEST_F(Conditions, ReadsEveryOlderVersion) {
  struct Case {
    int version;
    std::uint16_t backfillWord;
    const wchar_t* backfillGas;
  };
  for (const auto& [version, word, gas] :
       {Case{1, 1, L"N2"}, Case{2, 0, L"He"}, Case{3, 1, L"N2"}, Case{4, 0, L"He"}, Case{4, 5, L"N2"}}) {
    SCOPED_TRACE(version);
    CGasAdsAnalysisCond conditions = Open();
    ASSERT_TRUE(ReadAll(conditions, ConditionsRecord(version, word)));
    EXPECT_EQ(conditions.description, L"Micro");
    EXPECT_EQ(conditions.backfill.gasName, gas);
    EXPECT_EQ(conditions.backfill.backfillAtStart, version >= 3);
    EXPECT_EQ(conditions.isoCollectType, CGasAdsAnalysisCond::EIsoCollectType::Equilibrated);
    // The record's own values win over those of its parts.
    EXPECT_TRUE(conditions.equilibration.fixedInterval);
    EXPECT_EQ(conditions.equilibration.interval.GetValue(), 20);
    EXPECT_EQ(conditions.equilibration.intervalFactor, 1.0);
    EXPECT_EQ(conditions.equilibration.lowPressureInterval, 33);
    EXPECT_FALSE(conditions.pressureOptions.absoluteToleranceOn);
    EXPECT_EQ(conditions.pressureOptions.relativeTolerance.GetValue(), 1.5);
    EXPECT_EQ(conditions.pressureOptions.absoluteTolerance.GetValue(), 2.5);
    EXPECT_EQ(conditions.pressureOptions.maxVolumeIncrement.GetValue(), 90.0);
    EXPECT_TRUE(conditions.pressureOptions.incrementalDose.on) << "from the part record";
    EXPECT_TRUE(conditions.preparation.fastEvacuation);
    EXPECT_EQ(conditions.preparation.evacuationRate.GetValue(), 9.0);
    EXPECT_FALSE(conditions.preparation.leakTest);
    EXPECT_EQ(conditions.preparation.evacuationMinutes, 45);
    EXPECT_EQ(conditions.preparation.unrestrictedFrom.GetValue(), 3.0);
    EXPECT_EQ(conditions.freeSpace.mode, EGasFreeSpaceMode::FromTube);
    EXPECT_EQ(conditions.poAndT.poMode, PoAndTDC::PoFromBath);
    EXPECT_FALSE(conditions.doseOptions.fixedDosing) << "a legacy record has no dosing options";
    // The late values of records before version 6.
    EXPECT_FALSE(conditions.equilibration.minimumDelayOn);
    EXPECT_EQ(conditions.preparation.leakTestDuration.GetValue(), 300.0);
    EXPECT_EQ(conditions.equilibration.minimumDelay, 10);
    EXPECT_FALSE(conditions.freeSpace.lowerBathAfterMeasurement);
    EXPECT_EQ(conditions.pressureTable.GetStateWord(), 0);
  }
}

TEST_F(Conditions, ReadsTheLayoutsBetween) {
  for (int version = 5; version <= 9; ++version) {
    SCOPED_TRACE(version);
    CGasAdsAnalysisCond conditions = Open();
    ASSERT_TRUE(ReadAll(conditions, ConditionsRecord(version)));
    EXPECT_EQ(conditions.description, L"Micro");
    EXPECT_EQ(conditions.optionFlag, version >= 8);
    EXPECT_EQ(conditions.pressureOptions.relativeTolerance.GetValue(), 4.0);
    const bool late = version >= 6;
    EXPECT_EQ(conditions.equilibration.minimumDelayOn, late);
    EXPECT_EQ(conditions.preparation.leakTestDuration.GetValue(), version == 5 ? 300.0 : version == 6 ? 450.0 : 240.0);
    EXPECT_EQ(conditions.equilibration.minimumDelay, version == 5 ? 10 : version == 6 ? 25 : 20);
    EXPECT_EQ(conditions.freeSpace.lowerBathAfterMeasurement, version != 5);
  }
}

TEST_F(Conditions, ANarrowDescriptionEndsAtItsFirstZero) {
  Bytes record = ConditionsRecord(8);
  const std::string text("Mesoporous\0xyz", 14);
  std::ranges::copy(text, record.begin() + 1);
  CGasAdsAnalysisCond conditions = Open();
  ASSERT_TRUE(ReadAll(conditions, record));
  EXPECT_EQ(conditions.description, L"Mesoporous");
}

TEST_F(Conditions, RefusesWhatItCannotRead) {
  for (Bytes record : {ConditionsRecord(11), ConditionsRecord(0), ConditionsRecord(10)}) {
    if (record[0] == 10) record.resize(record.size() - 3);
    CGasAdsAnalysisCond conditions = Open();
    conditions.description = L"Changed";
    ByteReader in(record);
    EXPECT_FALSE(conditions.Read(in));
    EXPECT_EQ(conditions.description, CStr(text::DefaultConditionsDescription));
  }
}

TEST_F(Conditions, KeepTheirGasesInTheirFile) {
  {
    CGasAdsAnalysisCond conditions = Open();
    conditions.description = L"Krypton run";
    ASSERT_TRUE(conditions.adsorptive.AssignFromFile(Param(L"Carbon Dioxide.ADP")));
    conditions.backfill.backfillGas.Name = L"Helium backfill";
    conditions.poAndT.psatGas.Name = L"Psat gas";
    ASSERT_TRUE(conditions.SaveTo({}));
  }
  CGasAdsAnalysisCond conditions(&folders.manager, Param(L"Cond.ANC"), EAccessMode::Read);
  ASSERT_TRUE(conditions.IsLoaded());
  EXPECT_EQ(conditions.description, L"Krypton run");
  EXPECT_EQ(conditions.adsorptive.Formula, L"CO2");
  EXPECT_EQ(conditions.backfill.backfillGas.Name, L"Helium backfill");
  EXPECT_EQ(conditions.poAndT.psatGas.Name, L"Psat gas");
  EXPECT_EQ(conditions.preparation.backfillGas.Formula, L"N2");
  EXPECT_EQ(conditions.GetSubsetFile()->GetAttribute(attribute::Description), L"Krypton run");

  // On its own the file opens as conditions, not as one of the gases it also holds.
  RegisterGasAdsSubsetCreators();
  const auto opened = OpenBestCoordSubset(&folders.manager, Param(L"Cond.ANC"), EAccessMode::Read, false);
  const auto* found = dynamic_cast<const CGasAdsAnalysisCond*>(opened.get());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->description, L"Krypton run");
  EXPECT_EQ(found->adsorptive.Formula, L"CO2");
}

TEST_F(Conditions, ChooseTheirFormsByTheProduct) {
  EXPECT_EQ(Open().GetEditorTemplateId(), 12166);
  EXPECT_EQ(Open().GetPrepEditorTemplateId(), 11102);
  struct Case {
    std::initializer_list<EFeature> features;
    int form;
    int preparationForm;
  };
  using enum EFeature;
  for (const auto& [features, form, preparationForm] :
       {Case{{AlternateConditionsForm, DosingFromPressureTable}, 11071, 11102},
        Case{{DosingFromPressureTable, CompactConditionsForm}, 12159, 11102},
        Case{{CompactConditionsForm, CompactPreparationForm}, 2402, 12505},
        Case{{NoMeasuredPo, CompactPreparationForm}, 12166, 2404}}) {
    UseFeatures(features);
    const CGasAdsAnalysisCond conditions = Open(L"Other.ANC");
    EXPECT_EQ(conditions.GetEditorTemplateId(), form);
    EXPECT_EQ(conditions.GetPrepEditorTemplateId(), preparationForm);
  }
}

TEST_F(Conditions, GiveTheLowPressureDoseAndTheIntervals) {
  CGasAdsAnalysisCond conditions = Open();
  EXPECT_EQ(conditions.GetLowPressureDose(), 0);
  conditions.pressureOptions.incrementalDose = {true, DLowPressDose(0.5)};
  EXPECT_EQ(conditions.GetLowPressureDose(), 0.5);
  conditions.pressureOptions.fixedDose = {true, DLowPressDose(2.0)};
  EXPECT_EQ(conditions.GetLowPressureDose(), 2.0);

  conditions.equilibration.interval.Value() = 15;
  conditions.equilibration.steps = {{0.1, 30}, {0.2, 8}, {0.3, 12}};
  std::uint16_t minimum = 0;
  std::uint16_t maximum = 0;
  conditions.GetEquilibrationIntervalRange(minimum, maximum);
  EXPECT_EQ(minimum, 15);
  EXPECT_EQ(maximum, 15);

  UseFeatures({EFeature::DosingFromPressureTable});
  CGasAdsAnalysisCond tabled = Open(L"Tabled.ANC");
  CPressureData point;
  point.doseIncrement.Value() = 4.0;
  ASSERT_TRUE(tabled.pressureTable.AppendPoint(point));
  EXPECT_EQ(tabled.GetLowPressureDose(), 4.0);
  tabled.equilibration.steps = conditions.equilibration.steps;
  tabled.GetEquilibrationIntervalRange(minimum, maximum);
  EXPECT_EQ(minimum, 8);
  EXPECT_EQ(maximum, 30);
}

TEST(GasPressureTable, CopiesItsPointsAndStateWord) {
  CPressureTable table;
  table.SetPressureMode(0);
  CPressureData point;
  point[CPressureData::RelativePressure] = 0.2;
  point.doseIncrement.Value() = 2.5;
  ASSERT_TRUE(table.AppendPoint(point));
  table.SetStateWord(3);
  EXPECT_EQ(table.SetPressureModeIfEmpty(1), 0) << "a table with points keeps its mode";

  const CPressureTable copy(table);
  CPressureTable assigned;
  assigned = table;
  for (const CPressureTable* other : std::initializer_list<const CPressureTable*>{&copy, &assigned}) {
    EXPECT_EQ(other->GetPointCount(), 1);
    EXPECT_EQ(other->GetPoint(0)[CPressureData::RelativePressure], 0.2);
    EXPECT_EQ(other->GetDoseValue(0), 2.5);
    EXPECT_EQ(other->GetStateWord(), 3);
    EXPECT_EQ(other->GetPressureMode(), 0);
  }
  const Bytes bytes = BytesOf(table);
  EXPECT_EQ(bytes.front(), 1);
  EXPECT_EQ(bytes[bytes.size() - 2], 3);
  EXPECT_EQ(bytes.back(), 0);
}

TEST(PoAndTemperature, MapsEachPairToItsChoice) {
  struct Case {
    std::uint16_t source, mode;
    int choice;
  };
  for (const auto& [source, mode, choice] :
       {Case{0, 4, 6}, Case{0, 7, 3}, Case{1, 2, 0}, Case{0, 8, 5}, Case{1, 3, 5}, Case{0, 0, 5}, Case{0, 1, 4},
        Case{0, 2, 10}, Case{0, 3, 7}, Case{0, 5, 8}, Case{0, 6, 9}, Case{1, 0, 2}, Case{1, 1, 1}, Case{2, 0, 5}}) {
    EXPECT_EQ(PoAndTDC::GetChoice(source, mode), choice) << source << ", " << mode;
  }
}

TEST(PoAndTemperature, NamesItsChoicesWithTheSymbolOfPo) {
  const CStr symbol = GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>());
  const auto expected = [&](TextId id) { return CStr(LoadFormat(id) % symbol % symbol % symbol % symbol); };
  EXPECT_EQ(PoAndTDC::GetChoiceLabel(3, true), expected(TextId{7723}));
  EXPECT_EQ(PoAndTDC::GetChoiceLabel(3, false), expected(TextId{7733}));
  EXPECT_EQ(PoAndTDC::GetChoiceLabel(4, true), expected(TextId{7734}));
  EXPECT_EQ(PoAndTDC::GetChoiceLabel(8, true),
            CStr(symbol + L" measured in the " + symbol + L" tube for each point; temperature entered"));
}

}  // namespace
