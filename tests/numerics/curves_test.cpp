#include <gmock/gmock.h>

#include <sstream>

#include "foundation/byte_stream.h"
#include "numerics/interpolated_curve.h"
#include "numerics/polynomial.h"
#include "support/values.h"

namespace {

using test::Values;
using testing::ElementsAre;
using EMode = CInterpolatedCurve::EMode;

/// 1 + x^2, level below -1 and straight above 2.
CBoundedPolynomial BoundedParabola() {
  CBoundedPolynomial polynomial(CPolynomial(CShortArray{2, 0}, CDoubleArray{1, 1}));
  polynomial.SetLowerLimit(CBoundedPolynomial::EContinuation::Constant, -1);
  polynomial.SetUpperLimit(CBoundedPolynomial::EContinuation::Tangent, 2);
  return polynomial;
}

TEST(Polynomial, GoesOnAsALineBeyondItsLimits) {
  const CBoundedPolynomial polynomial = BoundedParabola();
  const double cases[][3] = {{-9, 2, 0}, {-1, 2, 0}, {1.5, 3.25, 3}, {5, 17, 4}};
  for (const auto& [x, value, slope] : cases) {
    EXPECT_EQ(polynomial.Evaluate(x), value);
    EXPECT_EQ(polynomial.Derivative(x), slope);
  }
}

TEST(Polynomial, StoredFormsKeepTheirLayout) {
  const Bytes plain{1, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40};  // 2 x^3
  CBoundedPolynomial read = BoundedParabola();
  ByteReader plainIn(plain);
  ASSERT_TRUE(read.Read(plainIn));
  EXPECT_EQ(read.Evaluate(-3), -54);
  ByteWriter plainOut;
  CPolynomial(read).Write(plainOut);
  EXPECT_EQ(plainOut.Data(), plain);

  ByteWriter out;
  BoundedParabola().Write(out);
  EXPECT_EQ(out.Size(), 50u);
  EXPECT_EQ(BoundedParabola().GetStreamSize(), 50u);
  BoundedParabola().WriteFixedRecord(out);
  EXPECT_EQ(out.Size(), 50u + 122);
  ByteReader in(out.Data());
  CBoundedPolynomial fromRecord, fromText;
  ASSERT_TRUE(read.Read(in));
  fromRecord.ReadFixedRecord(in);
  std::stringstream text;
  text << read;
  EXPECT_EQ(text.str(), "2 2 1 0 1 1 -1 2 2");
  text >> fromText;
  for (const auto& copy : {read, fromRecord, fromText}) EXPECT_TRUE(copy == BoundedParabola());
}

TEST(Curves, RefuseParallelArraysOfUnequalLength) {
  const Bytes oneExponentNoCoefficient{1, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0};
  ByteReader polynomialIn(oneExponentNoCoefficient);
  CPolynomial polynomial(1, 2);
  EXPECT_FALSE(polynomial.Read(polynomialIn));
  EXPECT_EQ(polynomial.Evaluate(1), 3);

  const Bytes oneXNoY{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0};
  ByteReader curveIn(oneXNoY);
  EXPECT_FALSE(CInterpolatedCurve().Read(curveIn));
}

TEST(InterpolatedCurve, SortsMergesOrFiltersItsPoints) {
  const double x[] = {3, 1, 1, 2, 1}, y[] = {9, 1, 2, 5, 6};
  CInterpolatedCurve curve(5, x, y, EMode::Linear);
  EXPECT_THAT(Values(curve.GetY()), ElementsAre(3, 5, 9));
  EXPECT_EQ(curve.Evaluate(4), 13);
  EXPECT_EQ(curve.Evaluate(0), 1);
  curve.SetIncreasingPointsReversed(5, x, y);
  EXPECT_THAT(Values(curve.GetY()), ElementsAre(6, 5, 9));
  curve.SetIncreasingPoints(5, x, y);
  EXPECT_EQ(curve.Evaluate(-7), 9);
  EXPECT_EQ(CInterpolatedCurve(EMode::Cubic).Evaluate(1), 0);
}

TEST(InterpolatedCurve, CubicAgreesWithSciPysAkimaAfterStorage) {
  ByteWriter out;
  CInterpolatedCurve({0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2.5, 5, 9, 11, 12, 12.5}, EMode::Cubic).Write(out);
  ByteReader in(out.Data());
  CInterpolatedCurve stored, curve;
  ASSERT_TRUE(stored.Read(in));
  std::stringstream text;
  text << stored;
  text >> curve;

  const double cases[][3] = {
      {4.5, 10.2, 2}, {0.5, 43.0 / 96, 49.0 / 48}, {1.25, 1.31640625, 1.359375}, {3.75, 8.121875, 4.0875}, {-1, 0, 0},
      {8, 12.5, 0}};
  for (const auto& [x, value, slope] : cases) {
    EXPECT_NEAR(curve.Evaluate(x), value, 1e-12) << x;
    EXPECT_NEAR(curve.Derivative(x), slope, 1e-12) << x;
  }
}

TEST(InterpolatedCurve, CubicNeverOvershootsButKnowsItsPeak) {
  EXPECT_DOUBLE_EQ(CInterpolatedCurve({1, 3}, {2, 6}, EMode::Cubic).Evaluate(1.5), 3);
  const CInterpolatedCurve hill({0, 1, 2, 3, 4, 5}, {0, 4, 6, 6, 4, 0}, EMode::Cubic);
  EXPECT_EQ(hill.Evaluate(2.5), 6);
  EXPECT_NEAR(hill.NextStationaryPoint(0), 2.5, 1e-12);
  EXPECT_EQ(hill.NextStationaryPoint(2.6), 5);
}

}  // namespace
