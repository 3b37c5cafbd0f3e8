#include "numerics/isotherm_fits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/isosteric_heat.h"

namespace {

constexpr double kExact = 1e-9;

PointTable Isotherm(double (*quantity)(double)) {
  PointTable points;
  for (double pressure : {10, 25, 60, 150, 400}) points.Add({pressure, quantity(pressure)});
  return points;
}

TEST(IsothermFits, RecoverTheConstantsOfExactIsotherms) {
  const SLangmuirFit plain = FitLangmuir(Isotherm([](double p) { return 2 * 0.05 * p / (1 + 0.05 * p); }));
  EXPECT_NEAR(plain.monolayerCapacity, 2, kExact);
  EXPECT_NEAR(plain.constant, 0.05, kExact);
  EXPECT_NEAR(plain.QuantityAt(20), 1, kExact);

  const SLangmuirFit split = FitLangmuir(Isotherm([](double p) { return 3 / (1 + 2 / std::sqrt(p)); }), true);
  EXPECT_NEAR(split.monolayerCapacity, 3, kExact);
  EXPECT_NEAR(split.constant, 0.5, kExact);
  EXPECT_NEAR(split.QuantityAt(4), 1.5, kExact);

  const SFreundlichFit freundlich = FitFreundlich(Isotherm([](double p) { return 2 * std::sqrt(p); }));
  EXPECT_NEAR(freundlich.exponent, 2, kExact);
  EXPECT_NEAR(freundlich.constant, 2, kExact);
  EXPECT_NEAR(freundlich.QuantityAt(9), 6, kExact);

  const STemkinFit temkin = FitTemkin(Isotherm([](double p) { return 10 * std::log(2 * p); }), 300, 4, 2);
  EXPECT_NEAR(temkin.bindingConstant, 2, kExact);
  EXPECT_NEAR(temkin.coefficient, 0.00831441 * 300 / 10 * 4 / 2, kExact);
}

// Each set transforms to (0, 1), (1, 3), (2, 4): slope 3/2 ± √(1/12), intercept 7/6 ± √(5/36).
TEST(IsothermFits, CarryTheErrorsOfTheLineIntoTheResults) {
  const double slopeError = std::sqrt(1.0 / 12);
  const double interceptError = std::sqrt(5.0 / 36);

  const SFreundlichFit freundlich = FitFreundlich({{1, 10}, {10, 1000}, {100, 10000}});
  EXPECT_NEAR(freundlich.exponentError, slopeError / 2.25, kExact);
  EXPECT_NEAR(freundlich.constantError / freundlich.constant, 2.302585093 * interceptError, kExact);

  const STemkinFit temkin = FitTemkin({{1, 1}, {std::exp(1), 3}, {std::exp(2), 4}}, 300);
  EXPECT_NEAR(temkin.coefficientError / temkin.coefficient, slopeError / 1.5, kExact);
  EXPECT_NEAR(temkin.bindingConstantError, 0.63135, 1e-5);
}

TEST(IsothermFits, SayWhyTheyFail) {
  EXPECT_EQ(FitLangmuir({{10, 1}}).status, EFitStatus::TooFewPoints);
  EXPECT_EQ(FitLangmuir({{10, 1}, {10, 2}}).status, EFitStatus::NoLine);
  EXPECT_EQ(FitFreundlich({{0, 1}, {5, -1}, {10, 1}}).status, EFitStatus::TooFewPoints);
  EXPECT_EQ(FitFreundlich({{0, 1}, {5, 0}, {10, 1}, {20, 2}}).transformed.GetCount(), 2);
  EXPECT_EQ(FitTemkin({{0, 1}, {5, 2}, {10, 3}}, 300).status, EFitStatus::PressureNotPositive);
}

TEST(IsostericHeat, ComesFromTheShiftOfPressureAndNeverFromBeyondAnIsotherm) {
  const SIsothermAtTemperature isotherms[] = {{300, {{10, 1}, {40, 2}, {90, 3}}}, {320, {{20, 1}, {80, 2}}}};
  for (double quantity : {1.0, 1.5, 2.0}) EXPECT_NEAR(FitIsostere(isotherms, quantity).heat, 27.66, 0.005);
  EXPECT_NEAR(*PressureAtQuantity(isotherms[0].points, 1.5), 20, kExact);
  for (double quantity : {0.9, 2.5, 3.1}) EXPECT_FALSE(FitIsostere(isotherms, quantity).HasHeat());
}

}  // namespace
