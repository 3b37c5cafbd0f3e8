#include "adsorptives/property_file_gas.h"

#include <gmock/gmock.h>

namespace {

// The molecular weights of the shipped property files, as they give them: hydrogen 2.01588, helium 4.0026, carbon
// monoxide 28.0101, nitrogen 28.0134, ethylene 28.0538. 28.01 is the default weight of an adsorptive, and 2.02
// hydrogen's to the two decimals that a weight is shown with.
TEST(PropertyFileGas, WeightsAreOneGasToTheDecimalsOfTheLessPreciseOfThem) {
  struct Case {
    double file;
    double points;
    EPropertyFileGas gas;
  };
  const Case cases[] = {
      {28.0134, 28.0101, EPropertyFileGas::Other}, {28.0538, 28.0101, EPropertyFileGas::Other},
      {2.016, 2.01588, EPropertyFileGas::Same},    {2.01588, 2.02, EPropertyFileGas::Same},
      {28.0134, 28.01, EPropertyFileGas::Same},    {2.01588, 2.01588, EPropertyFileGas::Same},
      {4, 4.0026, EPropertyFileGas::Same},         {2.01588, 28.0101, EPropertyFileGas::Other},
      {2.015, 2.01588, EPropertyFileGas::Other},   {0, 2.01588, EPropertyFileGas::Unknown},
      {2.01588, 0, EPropertyFileGas::Unknown},     {-2.01588, 2.01588, EPropertyFileGas::Unknown},
  };
  for (const auto& [file, points, gas] : cases) {
    EXPECT_EQ(JudgePropertyFileGas(file, points), gas) << file << " for " << points;
    EXPECT_EQ(AreSameMolecularWeight(file, points), gas == EPropertyFileGas::Same) << file << " for " << points;
    EXPECT_EQ(AreSameMolecularWeight(points, file), gas == EPropertyFileGas::Same) << points << " for " << file;
  }
}

TEST(PropertyFileGas, AWeightIsShownWithTheDecimalsThatItWasJudgedBy) {
  EXPECT_EQ(MolecularWeightText(28.0134), L"28.0134");
  EXPECT_EQ(MolecularWeightText(2.01588), L"2.01588");
  EXPECT_EQ(MolecularWeightText(2.02), L"2.02");
  EXPECT_EQ(MolecularWeightText(28), L"28");
}

}  // namespace
