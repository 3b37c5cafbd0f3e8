#include "numerics/thickness_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Row {
  double x;
  double halsey;
  double harkinsJura;
  double krukJaroniecSayari;
  double carbonBlack;
  double broekhoffDeBoer;
};

// With the usual coefficients, from the closed forms and, for Broekhoff-de Boer, a Newton solve of our own in Python.
const Row kRows[] = {
    {9.99e-11, 0, 0, 0, 2.9800, 1.2601},
    {1e-10, 2.1288, 1.1808, 2.0422, 2.9800, 1.2601},
    {0.5, 6.8354, 6.4620, 7.8990, 6.4250, 6.4995},
    {0.99, 27.992, 19.096, 19.265, 10.228, 59.437},
    {0.995, 35.289, 19.665, 19.764, 10.269, 85.834},
    {0.999, 60.352, 20.156, 20.195, 10.302, 192.55},
};

void ExpectFigures(double actual, double expected) {
  if (expected == 0) {
    EXPECT_EQ(actual, 0);
  } else {
    EXPECT_NEAR(actual / expected, 1, 5e-5) << actual;
  }
}

}  // namespace

TEST(ThicknessCurves, GiveTheFilmOfEachFormula) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.x);
    ExpectFigures(HalseyThickness(-5.0, 3.54, 0.333, row.x), row.halsey);
    ExpectFigures(HarkinsJuraThickness(13.99, 0.034, 0.5, row.x), row.harkinsJura);
    ExpectFigures(HarkinsJuraThickness(60.65, 0.03071, 0.3968, row.x), row.krukJaroniecSayari);
    ExpectFigures(CarbonBlackThickness(0.88, 6.45, 2.98, row.x), row.carbonBlack);
    ExpectFigures(BroekhoffDeBoerThickness(-16.11, 0.1682, -0.1137, row.x), row.broekhoffDeBoer);
  }
  EXPECT_EQ(HalseyThickness(-5.0, 3.54, 0.333, std::nan("")), 0);
  EXPECT_EQ(CarbonBlackThickness(0.88, 6.45, 2.98, 0), 2.98);
}

TEST(ThicknessCurves, BroekhoffDeBoerTakesNoNegativeRootAndNoPositiveA) {
  // From 5 the solve close to saturation lands on the root near -6.68, which is no film.
  bool failed = true;
  EXPECT_NEAR(broekhoff::SolveNewton(-16.11, 0.1682, -0.1137, std::log10(0.995), 5.0, failed), -6.676, 1e-3);
  EXPECT_FALSE(failed);
  EXPECT_GT(BroekhoffDeBoerThickness(-16.11, 0.1682, -0.1137, 0.995), 0);

  EXPECT_EQ(BroekhoffDeBoerThickness(16.11, 0.1682, -0.1137, 0.5), -1);
  // Without a root the run goes beyond every bound.
  EXPECT_EQ(BroekhoffDeBoerThickness(-16.11, -0.1682, 0.1137, 0.5), -1);
  broekhoff::SolveNewton(-1, 0, 0, 0, 2e6, failed);
  EXPECT_TRUE(failed);
}
