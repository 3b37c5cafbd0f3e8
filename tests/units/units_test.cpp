#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/file_spec.h"
#include "platform/ini_file.h"
#include "platform/texts.h"
#include "units/base_units.h"
#include "units/unit_table.h"
#include "units/units_type.h"

namespace {

TEST(UnitKinds, ConvertToKnownValuesAndBack) {
  struct Case {
    CUnitsType kind;
    EUnit unit;
    double internal, displayed;
  };
  const Case cases[] = {
      {GasPressure_T::Instance(), EUnit::KPa, 760, 101.325},
      {GasPressure_T::Instance(), EUnit::Bar, 760, 1.01325},
      {GasPressure_T::Instance(), EUnit::Psi, 760, 14.696},
      {GasPressureRate_T::Instance(), EUnit::Bar, 760, 1.01325},
      // The rates, the vacuum level and the outgas rate convert by the pressure's own factors.
      {GasPressureRate_T::Instance(), EUnit::KPa, 760, 101.325},
      {GasPressureRateMin_T::Instance(), EUnit::Mbar, 760, 1013.25},
      {GasOutgasRate_T::Instance(), EUnit::KPa, 760, 101.325},
      {GasVacLevel_T::Instance(), EUnit::Mbar, 760, 1013.25},
      {GasPressureInv_T::Instance(), EUnit::Bar, 1.0 / 760, 1 / 1.01325},
      {GasLogPressure_T::Instance(), EUnit::Bar, std::log10(760.0) + 1, std::log10(10.1325)},
      {GasLnPressure_T::Instance(), EUnit::KPa, std::log(760.0), std::log(101.325)},
      {GasSqrtPressure_T::Instance(), EUnit::Mbar, std::sqrt(760.0), std::sqrt(1013.25)},
      {GasAmountAdsorbed_T::Instance(), EUnit::Mmol, 22.4141, 1},
      {AbsTemp_T::Instance(), EUnit::Celsius, 300, 26.85},
      {AbsTempInternalC_T::Instance(), EUnit::Kelvin, 26.85, 300},
      {AbsTempRate_T::Instance(), EUnit::Celsius, 10, 10},
      {GasPressure_T::Instance(), EUnit::Kelvin, 5, 5},  // No unit of this kind.
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.kind.ToDisplay(c.internal, c.unit), c.displayed, c.displayed * 1e-6) << c.kind.GetKindId();
    EXPECT_NEAR(c.kind.ToInternal(c.displayed, c.unit), c.internal, c.internal * 1e-6) << c.kind.GetKindId();
  }
}

TEST(UnitKinds, StoredKindsHaveDistinctNamesAndEveryChoiceHasADefault) {
  ASSERT_EQ(GetUnitsControlTable().size(), 74u);
  for (const SUnitsControlEntry& entry : GetUnitsControlTable()) {
    SCOPED_TRACE(entry.kindId);
    std::set<std::wstring_view> names;
    std::set<EUnit> units;
    for (const SUnitConversion& row : entry.conversions) {
      names.insert(LoadText(row.nameTextId));
      units.insert(row.unitId);
    }
    EXPECT_TRUE(entry.HasFixedUnit() || units.contains(GetBaseUnits().GetActiveUnitId(CUnitsType(entry.kindId))));
    if (*entry.settingsName == L'\0') continue;
    EXPECT_EQ(names.size(), entry.conversions.size());
    EXPECT_FALSE(names.contains(L""));
  }
}

TEST(UnitsList, IsAnOrderedSet) {
  const CUnitsType pressure = GasPressure_T::Instance();
  const CUnitsType mass = Mass_T::Instance();
  EXPECT_TRUE(pressure.Combine(pressure).IsSingle(pressure));
  EXPECT_TRUE(pressure.Combine(mass).Equals(mass.Combine(pressure)));
  EXPECT_FALSE(CUnitsList().IsSubsetOf(mass));
  EXPECT_EQ(pressure.Combine(mass).GetAt(1), mass);
  EXPECT_EQ(pressure.Combine(mass).GetAt(2), InvalidUnits_T::Instance());
}

TEST(BaseUnits, CompoundLabelsFollowTheMaster) {
  CBaseUnits& units = GetBaseUnits();
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<GasPressure_T, GasAmountAdsorbedInv_T>()), L"mmHg·g/cm³ STP");
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<SmallLength_T, BJHPoreDim_T>()), L"nm");
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<BJHPoreDim_T>()), L"Width");
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<Volume_T, SmallLength_Inv_T>()), L"cm³/g/nm");

  units.SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<GasVacLevel_T>()), L"Pa");
  EXPECT_EQ(units.GetUnitsLabel(UnitsOf<GasPressureRateMin_T>()), L"kPa/min");
}

TEST(BaseUnits, LabelsPerGramComeBackForAReferenceInsideTheWholeSamplesAndGoAgainAfterIt) {
  const CBaseUnits& units = GetBaseUnits();
  const auto label = [&] { return units.GetUnitsLabel(UnitsOf<GasAmountAdsorbed_T>()); };
  const auto inverse = [&] { return units.GetUnitsLabel(UnitsOf<GasAmountAdsorbedInv_T>()); };
  const WholeSampleLabels wholeSample(true);
  const EUnit active = units.GetActiveUnitId(GasAmountAdsorbed_T::Instance());
  const auto& rows = GetUnitsControlEntry(GasAmountAdsorbed_T::Instance().GetKindId()).conversions;
  const auto row = std::ranges::find(rows, active, &SUnitConversion::unitId);
  ASSERT_NE(row, rows.end());
  const std::wstring_view taken = LoadText(row->labelTextId);
  ASSERT_EQ(taken, L"cm³ STP");
  EXPECT_EQ(inverse(), L"1/cm³ STP");
  {
    const PerGramLabels perGram;
    EXPECT_EQ(label(), L"cm³/g STP");
    EXPECT_EQ(inverse(), L"g/cm³ STP");
    const PerGramLabels again;  // Nested, it changes nothing.
    EXPECT_EQ(label(), L"cm³/g STP");
  }
  EXPECT_EQ(label(), L"cm³ STP");
  EXPECT_EQ(inverse(), L"1/cm³ STP");
  // A wording handed out before still reads as it did.
  EXPECT_EQ(taken, L"cm³ STP");
  const PerGramLabels afterwards;
  EXPECT_EQ(label(), L"cm³/g STP");
}

TEST(BaseUnits, LabelsPerGramOutsideTheWholeSamplesStayAsTheyAre) {
  const PerGramLabels perGram;
  EXPECT_FALSE(WholeSampleLabels::IsActive());
  EXPECT_EQ(GetBaseUnits().GetUnitsLabel(UnitsOf<GasAmountAdsorbed_T>()), L"cm³/g STP");
}

TEST(BaseUnits, ObserversHearOfEachChangeAndOfItsEnd) {
  struct Observer : CBaseUnitsNotify {
    void OnUnitChanged(CUnitsType, EUnit unit) override { heard.push_back(unit); }
    void OnUnitsChanged() override { heard.push_back(EUnit::None); }
    std::vector<EUnit> heard;
  } observer;
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(observer.heard, (std::vector{EUnit::Celsius, EUnit::None}));
}

TEST(BaseUnits, ChoicesSurviveARestartAndUnknownNamesAreIgnored) {
  const auto path = CFileSpec::InHome(L"units.INI");
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::Bar);
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  ASSERT_TRUE(GetBaseUnits().WriteSettings(path));
  IniFile file(path.GetPath());
  EXPECT_EQ(file.Get(L"private", L"GasPressure"), std::wstring(L"Bars"));
  file.Set(L"private", L"Length", L"Furlongs");
  ASSERT_TRUE(file.Save());

  CBaseUnits restarted;
  restarted.ReadSettings(path);
  EXPECT_EQ(restarted.GetActiveUnitId(GasPressureRate_T::Instance()), EUnit::Bar);
  EXPECT_EQ(restarted.GetActiveUnitId(GasLogPressure_T::Instance()), EUnit::Bar);
  EXPECT_EQ(restarted.GetActiveUnitId(AbsTempInternalC_T::Instance()), EUnit::Celsius);
  EXPECT_EQ(restarted.GetActiveUnitId(SmallLength_T::Instance()), EUnit::Nanometer);
}

}  // namespace
