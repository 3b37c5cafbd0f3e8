#include "numerics/model_isotherms.h"

#include <gtest/gtest.h>

// The figures were integrated once with SciPy's quad over ln D, split at the critical diameter (relative tolerance
// 1e-13), with the same constants: R = 8.314462618, N_A = 6.02214076e23, 22414 cm3 STP/mol, 0.162 nm2.
TEST(ModelIsotherms, MatchAnIndependentIntegration) {
  struct Case {
    double x;
    bool adsorption;
    double quantity;
  };
  for (const Case& c :
       {Case{0.30, true, 175.8754058090}, Case{0.80, true, 458.8167345276}, Case{0.65, false, 393.8450360809}}) {
    EXPECT_NEAR(MesoporeQuantity(c.x, c.adsorption), c.quantity, c.quantity * 1e-7) << c.x;
  }
  EXPECT_NEAR(MicroporeQuantity(1e-5), 73.4619234888, 1e-7);
  EXPECT_NEAR(MicroporeQuantity(0.5), 270.9360078745, 1e-7);
}

TEST(ModelIsotherms, DesorptionHoldsMoreThanAdsorptionInTheHysteresisLoop) {
  EXPECT_GT(MesoporeQuantity(0.65, false), MesoporeQuantity(0.65, true) + 100);
  // Below the loop and above it the branches meet.
  EXPECT_NEAR(MesoporeQuantity(0.3, false), MesoporeQuantity(0.3, true), 0.01);
  EXPECT_NEAR(MesoporeQuantity(0.99, false), MesoporeQuantity(0.99, true), 1e-9);
}
