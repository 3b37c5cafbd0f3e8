#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "numerics/nnls.h"
#include "numerics/polynomial_fit.h"
#include "numerics/svd.h"
#include "reference_problem.h"
#include "support/values.h"

namespace {

using test::Values;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Le;
using testing::Pointwise;

CDoubleMatrix Matrix(const std::vector<std::vector<double>>& rows) {
  CDoubleMatrix matrix(rows.size(), rows[0].size());
  for (int i = 0; i < std::ssize(rows); ++i) std::ranges::copy(rows[i], matrix.GetRow(i).begin());
  return matrix;
}

auto Near(std::vector<double> expected, double tolerance = 1e-12) { return Pointwise(DoubleNear(tolerance), expected); }

double ResidualNorm(const CDoubleMatrix& a, const CDoubleArray& b, const CDoubleArray& x) {
  double squares = 0;
  for (int i = 0; i < b.GetCount(); ++i) {
    squares += std::pow(std::inner_product(x.begin(), x.end(), a.GetRow(i).begin(), -b[i]), 2);
  }
  return std::sqrt(squares);
}

TEST(Svd, FindsKnownSingularValuesAndTheShortestSolution) {
  CNumSVD svd;
  CDoubleArray x;
  svd.SetMatrix(Matrix({{3, 0}, {4, 5}}));
  EXPECT_THAT(Values(svd.GetSingularValues()), Near({std::sqrt(45), std::sqrt(5)}));
  svd.Solve({3, 14}, x);
  EXPECT_THAT(Values(x), Near({1, 2}));

  svd.SetMatrix(Matrix({{1, 0, 2}, {3, 0, 1}, {4, 0, 3}}));
  svd.Solve({5, 5, 10}, x);
  EXPECT_THAT(Values(x), Near({1, 0, 2})) << "a zero column";

  svd.SetMatrix(Matrix({{1, 1}}));
  svd.Solve({4}, x);
  EXPECT_THAT(Values(x), Near({2, 2})) << "fewer equations than unknowns";

  svd.SetMatrix(Matrix({{1e-9, 0}, {0, 1}}));
  svd.EditSingularValues(1e-6);
  svd.Solve({1, 1}, x);
  EXPECT_THAT(Values(x), Near({0, 1})) << "an edited direction";
}

TEST(PolynomialFit, RecoversWamplersQuinticInFiveSlices) {
  std::vector<double> x(21), y;
  std::iota(x.begin(), x.end(), 0);
  for (const double t : x) y.push_back(1 + t * (1 + t * (1 + t * (1 + t * (1 + t)))));
  CNumPolynomialFit fit(5, x.size(), x.data(), y.data());
  for (int slice = 1; slice <= 6; ++slice) EXPECT_EQ(fit.RunSlice(), slice >= 5);
  for (int exponent = 0; exponent <= 5; ++exponent) EXPECT_NEAR(fit.GetPolynomial().GetCoefficient(exponent), 1, 1e-7);
  EXPECT_NEAR(fit.GetRSquared(), 1, 1e-12);
}

TEST(PolynomialFit, KeepsItsDigitsWhenThePowersOfXLookAlike) {
  const auto relativeErrors = [](CNumPolynomialFit& fit, const std::vector<double>& exact) {
    std::vector<double> errors;
    for (int exponent = 0; exponent < std::ssize(exact); ++exponent)
      errors.push_back(std::abs(fit.GetPolynomial().GetCoefficient(exponent) / exact[exponent] - 1));
    return errors;
  };

  // NIST's Wampler 2, with its certified values.
  const std::vector<double> wamplerY = {1.0,      1.11111,  1.24992,  1.42753,  1.65984,  1.96875,  2.38336,
                                        2.94117,  3.68928,  4.68559,  6.0,      7.71561,  9.92992,  12.75603,
                                        16.32384, 20.78125, 26.29536, 33.05367, 41.26528, 51.16209, 63.0};
  std::vector<double> wamplerX(wamplerY.size());
  std::iota(wamplerX.begin(), wamplerX.end(), 0);
  CNumPolynomialFit wampler(5, wamplerX.size(), wamplerX.data(), wamplerY.data());
  EXPECT_THAT(relativeErrors(wampler, {1, 0.1, 0.01, 0.001, 1e-4, 1e-5}), Each(Le(1e-12)));

  // 1 / x on [1, 3] with degree 10. The exact least-squares solution for these very doubles, from rational arithmetic.
  std::vector<double> x, y;
  for (int i = 0; i <= 20; ++i) x.push_back(1 + i / 10.0), y.push_back(1 / x.back());
  CNumPolynomialFit narrow(10, x.size(), x.data(), y.data());
  EXPECT_THAT(relativeErrors(narrow, {6.3503446731184043, -18.055968903474788, 30.345789710134031, -33.501910875726523,
                                      25.517075501407916, -13.686306044060949, 5.1711196916016187, -1.3493242965845667,
                                      0.23166918199905967, -0.023564988411744682, 0.0010762888453663224}),
              Each(Le(1e-9)));
}

TEST(PolynomialFit, HonoursTheOriginAndTheUncertainties) {
  const float x[] = {1, 2}, y[] = {3, 1};
  CNumPolynomialFit throughOrigin(1, 2, x, y, true);
  EXPECT_FALSE(throughOrigin.GetPolynomial().HasExponent(0));
  EXPECT_NEAR(throughOrigin.GetPolynomial().GetCoefficient(1), 1, 1e-12);
  EXPECT_NEAR(throughOrigin.GetRmsResidual(), std::sqrt(2.5), 1e-12);
  EXPECT_NEAR(throughOrigin.GetRSquared(), -1.5, 1e-12);

  CNumPolynomialFit weightedMean(CShortArray{0}, {0, 1}, {10, 20}, {1, 2});
  EXPECT_NEAR(weightedMean.GetPolynomial().Evaluate(7), 12, 1e-12);
}

TEST(Nnls, AgreesWithSciPy) {
  const ReferenceProblem problem(700, 200);
  CNumNNLS solver(problem.a, problem.b);
  const CDoubleArray& x = solver.GetSolution();
  // From scipy.optimize.nnls on the same problem.
  EXPECT_NEAR(ResidualNorm(problem.a, problem.b, x), 30.138165894117908, 1e-10);
  EXPECT_EQ(std::ranges::count_if(x, [](double value) { return value > 0; }), 147);
  EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 107.83347618449804, 1e-10);
  EXPECT_THAT((std::vector{x[0], x[99], x[199]}), Near({0.1583111929602549, 0.682072058447649, 0.07436914308883127}));
}

TEST(Nnls, SolvesMoreThan256Columns) {
  constexpr int kSize = 300;
  CDoubleMatrix a(kSize, kSize);
  CDoubleArray b(kSize);
  std::vector<double> expected;
  for (int i = 0; i < kSize; ++i) {
    a(i, i) = 2;
    b[i] = i == 270 ? -1.0 : 2.0 * (i + 1);
    expected.push_back(std::max(b[i] / 2, 0.0));
  }
  CNumNNLS solver(a, b);
  solver.SetUnconstrainedStart(true);
  EXPECT_THAT(Values(solver.GetSolution()), Near(expected));
}

TEST(Nnls, KeepsItsTolerancesOnAnIllConditionedKernel) {
  CDoubleMatrix a(60, 40);
  CDoubleArray b(60);
  for (int i = 0; i < a.GetRowCount(); ++i) {
    for (int j = 0; j < a.GetColumnCount(); ++j) a(i, j) = std::exp(-std::pow(i / 60.0 - j / 40.0, 2) * 10);
    b[i] = a(i, 8) + 2 * a(i, 25) + 0.001 * std::sin(i);
  }
  for (const bool unconstrainedStart : {false, true}) {
    CNumNNLS solver(a, b);
    solver.SetUnconstrainedStart(unconstrainedStart);
    const CDoubleArray& x = solver.GetSolution();
    const double sum = std::accumulate(x.begin(), x.end(), 0.0);
    for (const double value : x) EXPECT_TRUE(value == 0 || value >= 1e-6 * sum) << value;
    EXPECT_LE(ResidualNorm(a, b, x), 0.001 * std::sqrt(30.0)) << "no worse than the true values";
  }
}

TEST(Nnls, DropsAColumnThatALaterOneDrivesNegative) {
  // Column 0 enters first, but the unconstrained solution is (-0.25, 3).
  const CDoubleMatrix a = Matrix({{4, 1}, {4, 0}});
  const CDoubleArray b{2, -1};
  CNumNNLS solver(a, b);
  std::vector<std::string> log;
  solver.SetLog([&](const std::string& line, std::uint16_t) { log.push_back(line); }, 0,
                CNumNNLS::ELogLevel::SetChanges);
  EXPECT_THAT(Values(solver.GetSolution()), Near({0, 2}));
  EXPECT_THAT(log, ElementsAre("1. Iteration for non-negative constraint", "add 0", "0:\t0.125000\n",
                               "2. Iteration for non-negative constraint", "add 1", "0:\t-0.250000\n", "1:\t3.000000\n",
                               "remove 0  ", "1:\t2.000000\n"));

  solver.SetMaxIterations(1);
  EXPECT_THAT(Values(solver.GetSolution()), Near({0.125, 0}));
  solver.SetDualScaling(CNumNNLS::EDualScaling::ColumnScale);
  EXPECT_THAT(Values(solver.GetSolution()), Near({0, 2})) << "scaled, column 1 enters first";
  solver.SetMaxIterations(0);
  EXPECT_THAT(Values(solver.GetSolution()), Near({0, 0}));
}

TEST(Nnls, SplitsTheWeightBetweenIdenticalColumns) {
  const CDoubleMatrix a = Matrix({{1, 1, 0}, {2, 2, 0}, {0, 0, 1}});
  const CDoubleArray b{2, 4, -1};
  CNumNNLS solver(a, b);
  solver.SetUnconstrainedStart(true);
  EXPECT_THAT(Values(solver.GetSolution()), Near({1, 1, 0}));
}

TEST(Nnls, EndsACycle) {
  // The second value is below the tolerance, so its column enters and leaves for ever.
  const CDoubleMatrix a = Matrix({{1, 0}, {0, 1}});
  const CDoubleArray b{1e4, 1e-3};
  CNumNNLS solver(a, b);
  int iterations = 0;
  solver.SetLog([&](const std::string&, std::uint16_t) { ++iterations; }, 0, CNumNNLS::ELogLevel::Iterations);
  solver.SetHistoryLength(4);
  EXPECT_THAT(Values(solver.GetSolution()), Near({1e4, 0}));
  EXPECT_EQ(iterations, 3);
}

TEST(Nnls, SolvesARegularizedSystem) {
  CNumNNLS solver;
  solver.SetRegularizedSystem(Matrix({{1, 0}, {0, 1}}), {2, 9}, 1, 1e-9);  // [[6, -4], [-4, 6]] x = (2, 9)
  EXPECT_THAT(Values(solver.GetSolution()), Near({2.4, 3.1}));
}

}  // namespace
