#include "numerics/classical_kernels.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;

constexpr double kRho = 0.0015468;

// Expected figures from the same equations evaluated once with NumPy, and SciPy's brentq for the filling pressures.
TEST(ClassicalKernels, KelvinPoresHoldTheirFilmUntilTheyFill) {
  struct Case {
    double w, p;
    EPoreShape shape;
    double amount;
  };
  for (const Case& c : {Case{100, 0.5, EPoreShape::Cylinder, 0.390770}, Case{100, 0.9, EPoreShape::Cylinder, 1.616240},
                        Case{100, 0.5, EPoreShape::Slit, 0.417766}, Case{100, 0.95, EPoreShape::Slit, 3.232480}}) {
    EXPECT_THAT(KelvinAmount(c.w, c.p, c.shape, kRho), DoubleNear(c.amount, 5e-7)) << c.w << " " << c.p;
  }
  EXPECT_THAT(KelvinFillPressure(100, EPoreShape::Cylinder), DoubleNear(0.78762792, 1e-8));
  EXPECT_THAT(KelvinFillPressure(100, EPoreShape::Slit), DoubleNear(0.88060834, 1e-8));
  // A full cylinder holds the liquid: 1/ρ cm³ STP per cm³, 0.028843 mol/cm³.
  EXPECT_THAT(KelvinAmount(100, 0.9, EPoreShape::Cylinder, kRho) / 100 * 1e8 / 22414 / 1e4 * 4,
              DoubleNear(0.0288434, 1e-7));
}

TEST(ClassicalKernels, PoreRowsLieBetweenTheFillingPressures) {
  const CDoubleArray fills{0.2, 0.5, 0.8};
  const CDoubleArray rows = PoreKernelPressures(fills, {0.01, 0.1});
  ASSERT_EQ(rows.GetCount(), 5);
  EXPECT_DOUBLE_EQ(rows[2], std::sqrt(0.1));
  EXPECT_DOUBLE_EQ(rows[3], std::sqrt(0.4));
  EXPECT_DOUBLE_EQ(rows[4], 0.9);  // Half a step above 0.8 would pass 1.

  const CDoubleArray widths = LogSpaced(20, 3000, 80);
  EXPECT_DOUBLE_EQ(widths[0], 20);
  EXPECT_NEAR(widths[1], 21.3096077, 1e-7);
  EXPECT_NEAR(widths[79], 3000, 1e-9);
  EXPECT_NEAR(LangmuirAmount(500, 1e-3, 77.35, 0.2297), 0.089784, 5e-7);
}

}  // namespace
