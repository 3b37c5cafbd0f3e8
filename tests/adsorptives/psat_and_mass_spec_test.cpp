#include <cmath>

#include "adsorptives/mass_spec_table.h"
#include "adsorptives/pressure_table_base.h"
#include "gas_fixture.h"

using namespace test;

namespace {

TEST(PsatTable, FollowsNitrogenByDefault) {
  const CPSatTable table;
  EXPECT_NEAR(table.PoAt(77.35), 759.833, 0.02);
  EXPECT_NEAR(table.TemperatureAt(760), 77.352, 1e-3);
  EXPECT_EQ(table.PoAt(70), 600.193);
  EXPECT_EQ(table.PoAt(80), 903.122);
  EXPECT_EQ(table.TemperatureAt(1), 75.4);
  EXPECT_EQ(table.TemperatureAt(2000), 78.85);
}

TEST(PsatTable, ReproducesAnExactCurveFromPointsInAnyOrder) {
  const auto po = [](double temperature) { return std::exp(15.8 - 710 / temperature); };
  const std::vector<std::vector<double>> cases = {
      {78, 77}, {77, 78, 77.5}, {77.4, 78, 77, 77.2, 77.8, 77.6, 77.9}, {77, 77, 77, 78, 78, 77.5}};
  for (const auto& temperatures : cases) {
    CPSatTable table;
    table.RemoveAll();
    EXPECT_EQ(table.PoAt(77) + table.TemperatureAt(760), 0);
    for (const double temperature : temperatures) table.Add({po(temperature), temperature});
    EXPECT_NEAR(table.PoAt(77.3), po(77.3), temperatures.size() == 6 ? 1e-2 : 1e-8);
    EXPECT_NEAR(table.TemperatureAt(po(77.3)), 77.3, 2e-4);
  }
}

TEST(MassSpecList, SortsPeaksAndRefusesWhatIsNoGas) {
  CMassSpecList list;
  EXPECT_FALSE(list.Append(MassSpecGas(L"Odd", {{0, 5}})));
  ASSERT_TRUE(list.AddOrUpdate(MassSpecGas(L"N2", {{28, 1}})));
  ASSERT_TRUE(list.AddOrUpdate(MassSpecGas(L"N2", {{14, 25}, {28, 100}})));
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetAt(0).MassChargeRatios[0], 28);
  EXPECT_EQ(list.GetAt(0).FractionAt(14), 0.2);

  ByteWriter shortArrays;
  shortArrays.Write(uint8_t{1}, uint16_t{1}, CStr(L"N2"), CDoubleArray{100}, CDoubleArray(19));
  EXPECT_FALSE(ReadAll(list, shortArrays.Data()));
}

using MassSpecTable = GasFixture;

TEST_F(MassSpecTable, LoadsItsDefinitionsOnceTheyExistAndStopsAtAFault) {
  EXPECT_EQ(CMassSpecTable::GetInstance().GetCount(), 0);
  EXPECT_FALSE(HomeFile(L"MS-GAS.DAT").Exists());

  const std::string zeros = "\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
  WriteFile(HomeFile(L"MS-GAS.DEF"), "# Comment\r\nNitrogen\t14\t28" + zeros + "10\t100" + zeros + "Short\t4" + zeros +
                                         "100\t0" + zeros + "Argon\t40\t20" + zeros + "100\t15" + zeros);
  ASSERT_EQ(CMassSpecTable::GetInstance().GetCount(), 1);
  EXPECT_TRUE(CMassSpecTable::GetInstance().GetAt(0) == MassSpecGas(L"Nitrogen", {{28, 100}, {14, 10}}));
  EXPECT_TRUE(HomeFile(L"MS-GAS.DAT").Exists());
}

TEST_F(MassSpecTable, SuppliesThePeaksOfATablesGases) {
  AddShippedMassSpecGases();
  EXPECT_EQ(CMassSpecTable::GetInstance().GetCount(), 12);
  CMassSpecList wanted;
  for (const wchar_t* name : {L"Helium", L"Argon", L"Xenon"}) wanted.Append(MassSpecGas(name, {}));
  CPressureTableBase table;
  table.SetMassSpecGases(wanted);
  EXPECT_EQ(table.GetMassSpecGases().GetCount(), 2);
  wanted.Remove(MassSpecGas(L"Argon", {}));
  table.UpdateMassSpecGases(wanted);
  ASSERT_EQ(table.GetMassSpecGases().GetCount(), 1);
  EXPECT_EQ(table.GetMassSpecGases().GetAt(0).FractionAt(4), 1);
}

}  // namespace
