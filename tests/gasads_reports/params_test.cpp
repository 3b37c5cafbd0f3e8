#include <gmock/gmock.h>

#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/params/fixed_pore_table.h"
#include "gasads_reports/params/hk_physical_params.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "support/environment.h"
#include "support/report_text.h"
#include "units/base_units.h"

namespace {

using test::Hex;
using testing::ElementsAre;

AdsParameters PoreReportGases() {
  AdsParameters gases;
  gases.Set(L"N2", 9.53, 0);
  gases.Set(L"Ar", 10.44, 0);
  return gases;
}

const std::string kFreeRecord = " E0 E0 0100 00000000 0000000000000000 0000000000000000";

}  // namespace

TEST(AdsParameters, KeepsAGasInItsSlotAndANewOneInTheFirstFree) {
  AdsParameters gases = PoreReportGases();
  EXPECT_EQ(gases.GetCount(), 8);
  EXPECT_EQ(gases.Set(L"n2", 9.6, 1).GetName(), L"n2");
  EXPECT_EQ(gases.IndexOf(L"N2"), 0);
  EXPECT_EQ(gases.Find(L"AR").GetValue(0), 10.44);
  EXPECT_EQ(gases.IndexOf(L"Kr"), 9);
  EXPECT_EQ(&gases.Find(L"Kr"), &AdsData::Empty);
  EXPECT_EQ(gases.Find(L"Kr").GetValue(0), 0);

  gases.Remove(L"N2");
  EXPECT_TRUE(gases.GetAt(0).IsFree());
  gases.Set(L"CO2", 1, 0);
  EXPECT_EQ(gases.IndexOf(L"CO2"), 0);
  for (const wchar_t* gas : {L"Kr", L"Xe", L"H2", L"O2", L"CH4", L"C4H10"}) gases.Set(gas, 2, 0);
  EXPECT_EQ(&gases.Set(L"He", 3, 0), &AdsData::Empty);
  EXPECT_EQ(gases.IndexOf(L"He"), 9);
  EXPECT_EQ(gases.Set(L"xe", 4, 0).GetValue(0), 4);
}

TEST(AdsParameters, TellsFreeRecordsAndValuesApart) {
  EXPECT_FALSE(AdsData(L"", 1, 0).IsFree());
  EXPECT_FALSE(AdsData(L"N2", 0, 0).IsFree());
  EXPECT_TRUE(AdsData().IsFree());
  AdsData record(L"N2", 9.53, 7);
  EXPECT_EQ(record.GetValue(1), 7);
  EXPECT_EQ(record.GetValue(2), 0);
  EXPECT_EQ(&record.Value(2), &record.Value(0));
  EXPECT_EQ(record.Value(3), 7);
  EXPECT_EQ(record, AdsData(L"n2", 9.53, 7));
  EXPECT_FALSE(AdsData(L"N2", std::nan(""), 0) == AdsData(L"N2", std::nan(""), 0));
}

TEST(AdsParameters, StoresEightRecordsEachBehindTwoMarkers) {
  std::string free;
  for (int i = 0; i < 6; ++i) free += kFreeRecord;
  const Bytes stored =
      Hex("01 E0 E0 0100 06000000 4E003200 0000 8fc2f5285c0f2340 0000000000000000"
          " E0 E0 0100 06000000 41007200 0000 e17a14ae47e12440 0000000000000000" +
          free);
  EXPECT_EQ(test::BytesOf(PoreReportGases()), stored);
  EXPECT_EQ(PoreReportGases().GetSize(), stored.size());

  AdsParameters read;
  ASSERT_TRUE(test::ReadAll(read, stored));
  EXPECT_EQ(read.Find(L"Ar").GetValue(0), 10.44);

  // The older form of a record: eight bytes of 8-bit name.
  const Bytes older = Hex("01 4E32000000000000 8fc2f5285c0f2340 0000000000000000" + free + kFreeRecord);
  ASSERT_TRUE(test::ReadAll(read, older));
  EXPECT_EQ(read.GetAt(0), AdsData(L"N2", 9.53, 0));

  // A table cut short is emptied whole.
  ASSERT_FALSE(test::ReadAll(read, Bytes(stored.begin(), stored.end() - 3)));
  for (unsigned short i = 0; i < read.GetCount(); ++i) EXPECT_TRUE(read.GetAt(i).IsFree());
}

TEST(FixedPoreTable, DefaultsToTenAndFiveAndStoresThirteenBytesAndEightEach) {
  CFixedPoreTable table;
  EXPECT_EQ(table.GetCount(), 0);
  table.SetCount(4);
  table.SetDefaults();
  ASSERT_EQ(table.GetCount(), 2);
  EXPECT_EQ(table[0].GetValue(), 10);
  EXPECT_EQ(table[1].GetValue(), 5);
  EXPECT_EQ(table[7].GetValue(), 0);

  const Bytes stored = Hex("01 0200 0000 0000000000000000 0000000000002440 0000000000001440");
  EXPECT_EQ(test::BytesOf(table), stored);
  EXPECT_EQ(table.GetSize(), 13u + 8 * 2);
  CFixedPoreTable read;
  ASSERT_TRUE(test::ReadAll(read, Hex("01 0100 0000 0000000000000000 0000000000001440")));
  EXPECT_EQ(read.GetCount(), 1);
  EXPECT_FALSE(test::ReadAll(read, Hex("01 0300 0000 0000000000000000 0000000000002440 0000000000001440")));
}

TEST(FixedPoreTable, PrintsItsSizesInTheUsersUnits) {
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), EUnit::PoreDiameter);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  CFixedPoreTable table;
  {
    CReportOptionsTable list(page, nullptr, L"", 75, 775, model);
    table.PrintToValueList(list);
  }
  EXPECT_THAT(test::PageRows(*page), ElementsAre("Fixed pore sizes", "Pore Diameter (nm)", ""));
  table.SetDefaults();
  CReportTypeData* second = model.AddReportTypeData(L"More");
  CReportOptionsTable list(second, nullptr, L"", 75, 775, model);
  table.PrintToValueList(list);
  EXPECT_THAT(test::PageRows(*second),
              ElementsAre("Fixed pore sizes", "Pore Diameter (nm)", "0 1.00 nm", "1 0.50 nm", ""));
}

TEST(HKPhysicalParams, StartsFromTheBuiltInRows) {
  CHKPhysicalParams params;
  EXPECT_TRUE(params.GetAdsorptive(0).GetName().IsEmpty());
  params.SetDefaults();
  EXPECT_EQ(params.GetAdsorbent(-1).GetName(), L"Carbon-Graphite (Ross/Olivier)");
  EXPECT_EQ(params.GetAdsorbent(5).GetName(), L"Other");
  EXPECT_TRUE(params.GetAdsorbent(6).GetName().IsEmpty());
  EXPECT_EQ(params.GetAdsorbent(6).diameter, 2.0);
  EXPECT_EQ(params.GetAdsorptiveName(), L"N2");
  EXPECT_EQ(params.FindAdsorptive(L"n2"), 0);
  EXPECT_EQ(params.FindAdsorptive(L"Kr"), -1);
  EXPECT_EQ(params.GetAdsorptive(2).density, 5.45e14);

  EXPECT_EQ(params.SelectAdsorbent(8), 8);
  EXPECT_EQ(params.GetSelectedAdsorbent(), 2);
  params.SelectAdsorbent(4);
  EXPECT_EQ(params.GetAdsorbent(-1).GetName(), L"Zeolite");
}

TEST(HKPhysicalParams, StoresGasesInTheirRowOrTheFirstFreeOne) {
  CHKPhysicalParams params;
  params.SetDefaults();
  const wchar_t* gases[] = {L"Kr", L"Xe", L"H2", L"O2", L"CH4"};
  for (int i = 0; i < 5; ++i) {
    CPhysParameter row;
    row.SetName(gases[i]);
    EXPECT_EQ(params.StoreAdsorptive(row), 3 + i);
  }
  CPhysParameter sixth;
  sixth.SetName(L"He");
  EXPECT_EQ(params.StoreAdsorptive(sixth), -1);
  EXPECT_EQ(params.FindAdsorptive(L"He"), -1);
  CPhysParameter argon(L"ar", 1, 1, 1, 1, 1);
  EXPECT_EQ(params.StoreAdsorptive(argon), 1);
  EXPECT_EQ(params.GetAdsorptive(1).density, 1);
}

TEST(HKPhysicalParams, ComputesTheInteractionParameter) {
  CHKPhysicalParams params;
  params.SetDefaults();
  // Erg·cm⁴, from the formulas evaluated in Python.
  EXPECT_NEAR(params.ComputeInteractionParameter(L"N2"), 2.8426e-43, 1e-47);
  EXPECT_NEAR(params.ComputeInteractionParameter(L"Ar"), 2.6143e-43, 1e-47);
  EXPECT_EQ(params.ComputeInteractionParameter(L"Kr"), params.ComputeInteractionParameter(L"N2"));
  params.SelectAdsorbent(3);
  EXPECT_NEAR(params.ComputeInteractionParameter(L"n2"), 6.5260e-43, 1e-47);
  params.SelectAdsorbent(4);
  EXPECT_NEAR(params.ComputeInteractionParameter(L"N2"), 3.4930e-43, 1e-47);
}

TEST(HKPhysicalParams, StoresTheGasTheSolidAndBothTablesOfEightRows) {
  // Diameter 2, distance 1, density 1e14, polarizability 1e-24 and susceptibility 1e-29.
  const std::string values = " 0000000000000040 000000000000f03f 0000901ec4bcd642 a78ea899c257f33a 47b3a6fe5e5ae939";
  const std::string freeRow = " 02 E0 0100 00000000" + values;
  const std::string argonRow = " 02 E0 0100 06000000 41007200 0000" + values;
  // A table's record: its version 1, the row count 8, a reserved word, the default row, then the rows.
  std::string solids = " 01 0800 0000" + freeRow;
  std::string gases = " 01 0800 0000" + freeRow + argonRow;
  for (int i = 0; i < 8; ++i) solids += freeRow;
  for (int i = 0; i < 7; ++i) gases += freeRow;

  CHKPhysicalParams params;
  params.SetAdsorptiveName(L"N2");
  params.SelectAdsorbent(1);
  params.GetAdsorptive(0).SetName(L"Ar");
  const Bytes version3 = Hex("03 E0 0100 06000000 4E003200 0000 0100" + solids + gases);
  EXPECT_EQ(test::BytesOf(params), version3);
  EXPECT_EQ(params.GetSize(), version3.size());

  CHKPhysicalParams read;
  read.SetDefaults();
  ASSERT_TRUE(test::ReadAll(read, version3));
  EXPECT_EQ(read.GetAdsorptiveName(), L"N2");
  EXPECT_EQ(read.GetSelectedAdsorbent(), 1);
  EXPECT_EQ(read.GetAdsorptive(0).GetName(), L"Ar");
  EXPECT_TRUE(read.GetAdsorbent(0).GetName().IsEmpty());

  // Version 2 holds the gas's name in 41 bytes of 8-bit text.
  Bytes version2 = Hex("02 4172");
  version2.resize(version2.size() + 39);
  const Bytes rest = Hex("0400" + solids + gases);
  version2.insert(version2.end(), rest.begin(), rest.end());
  ASSERT_TRUE(test::ReadAll(read, version2));
  EXPECT_EQ(read.GetAdsorptiveName(), L"Ar");
  EXPECT_EQ(read.GetSelectedAdsorbent(), 4);
  EXPECT_EQ(read.GetAdsorptive(0).GetName(), L"Ar");
}

TEST(HKPhysicalParams, ReadsEveryVersion) {
  // A row of version 2: the name as text, then diameter, distance, density, polarizability and susceptibility.
  const Bytes row =
      Hex("02 E0 0100 06000000 4B007200 0000 0000000000000840 0000000000000040 0000000000004E42 0000000000000000"
          " 0000000000000000");
  CPhysParameter krypton;
  ASSERT_TRUE(test::ReadAll(krypton, row));
  EXPECT_EQ(krypton.GetName(), L"Kr");
  EXPECT_EQ(krypton.diameter, 3);
  EXPECT_EQ(krypton.density, 257698037760.0);
  EXPECT_EQ(test::BytesOf(krypton), row);

  Bytes narrow = Hex("01 4B72");
  narrow.resize(narrow.size() + 39);
  const Bytes values(row.end() - 40, row.end());
  narrow.insert(narrow.end(), values.begin(), values.end());
  ASSERT_TRUE(test::ReadAll(krypton, narrow));
  EXPECT_EQ(krypton.GetName(), L"Kr");

  CHKPhysicalParams params;
  params.SetDefaults();
  params.SetAdsorptiveName(L"Ar");
  params.SelectAdsorbent(0);
  CHKPhysicalParams read;
  ASSERT_TRUE(test::ReadAll(read, test::BytesOf(params)));
  EXPECT_EQ(read.GetAdsorptiveName(), L"Ar");
  EXPECT_EQ(read.GetSelectedAdsorbent(), 0);
  EXPECT_EQ(test::BytesOf(params)[0], 3);

  // Version 1: the gas's name in 41 bytes, a row that is dropped, then the gases. The solids stay the built-in ones.
  CHKPhysicalParams::Table gases;
  gases[0] = krypton;
  Bytes version1 = Hex("01 4B72");
  version1.resize(version1.size() + 39);
  for (const Bytes& part : {row, test::BytesOf(gases)}) version1.insert(version1.end(), part.begin(), part.end());
  ASSERT_TRUE(test::ReadAll(read, version1));
  EXPECT_EQ(read.GetAdsorptiveName(), L"Kr");
  EXPECT_EQ(read.GetAdsorptive(0).GetName(), L"Kr");
  EXPECT_EQ(read.GetSelectedAdsorbent(), 2);
  EXPECT_EQ(read.GetAdsorbent(0).GetName(), L"Aluminophosphate");
}
