#include "numerics/hk_pore_width.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace {

// Carbon-graphite (Ross and Olivier) with nitrogen at 77.35 K, K = 2.8426e-43 erg·cm⁴.
const SHKMaterial kCarbon{3.4, 2.918, 3.845e15, 1.02e-24, 1.05e-29};
const SHKMaterial kNitrogen{3.0, 2.574, 6.71e14, 1.76e-24, 3.6e-29};

CHKModel Model() { return CHKModel(2.8426e-43, kCarbon, kNitrogen, 77.35); }

}  // namespace

TEST(HorvathKawazoeModel, GivesTheFillingPressureOfEachGeometry) {
  const CHKModel model = Model();
  ASSERT_TRUE(model.IsValid());
  // The slit, Saito-Foley cylinder and sphere formulas evaluated with NumPy at sizes of 10 and 15 Å.
  struct Case {
    double size;
    EHKGeometry geometry;
    double logPressure;
  };
  for (const Case& c : {Case{10, EHKGeometry::Slit, -5.73762929}, Case{15, EHKGeometry::Slit, -2.66665144},
                        Case{10, EHKGeometry::Cylinder, -12.4612288}, Case{15, EHKGeometry::Cylinder, -5.76393141},
                        Case{10, EHKGeometry::Sphere, -17.0074497}, Case{15, EHKGeometry::Sphere, -9.99616989}}) {
    EXPECT_NEAR(model.LogPressure(c.size, c.geometry), c.logPressure, 1e-7 * std::abs(c.logPressure))
        << c.size << " " << static_cast<int>(c.geometry);
  }
  EXPECT_FALSE(CHKModel(2.8426e-43, kCarbon, kNitrogen, 0).IsValid());
}

TEST(HorvathKawazoeWidths, FindTheSlitWidthsThatFill) {
  // Slits of 5, 7 and 10 Å (size 8.4, 10.4, 13.4 Å) fill at these pressures (NumPy, from the slit formula); points
  // below the smallest slit's pressure, 2.387e-7, and at 1 get no width.
  const std::vector<CKQPoint> points{
      {1e-7, 10}, {1.8331600440e-4, 100}, {5.1198995347e-3, 150}, {3.9404048946e-2, 200}, {1, 210}};
  const SHKWidths result = HorvathKawazoeWidths(points, Model(), EHKGeometry::Slit, 0.0015468);
  ASSERT_TRUE(result.valid);
  EXPECT_TRUE(result.completed);
  EXPECT_NEAR(result.minimumPressure, 2.3870859718e-7, 1e-15);
  // The search stops within 0.1 % of the pressure, which is 0.0004, 0.0009 and 0.0023 Å of width.
  EXPECT_EQ(result.widths[0], 0);
  EXPECT_NEAR(result.widths[1], 5, 0.0005);
  EXPECT_NEAR(result.widths[2], 7, 0.001);
  EXPECT_NEAR(result.widths[3], 10, 0.003);
  EXPECT_EQ(result.widths[4], 0);

  EXPECT_EQ(result.volumes[0], 0);
  EXPECT_DOUBLE_EQ(result.volumes[2], 150 * 0.0015468);
  EXPECT_NEAR(result.derivatives[2], 50 * 0.0015468 / 2, 1e-3);
  // The last point has volume 0, so the largest is at the fourth point; the median would be the first width, which
  // there is none of, so there is no median.
  EXPECT_DOUBLE_EQ(result.maximumVolume, 200 * 0.0015468);
  EXPECT_DOUBLE_EQ(result.pressureAtMaximum, 3.9404048946e-2);
  EXPECT_FALSE(result.medianWidth.has_value());
}

TEST(HorvathKawazoeWidths, FindNoMedianBesideAPointWithoutAWidth) {
  // Half of the last volume, 150/2, lies between the first point, which fills no pore, and the second: there is no
  // width to interpolate from, which is no median of 0.
  const std::vector<CKQPoint> points{{1e-7, 10}, {1.8331600440e-4, 100}, {5.1198995347e-3, 150}};
  const SHKWidths result = HorvathKawazoeWidths(points, Model(), EHKGeometry::Slit, 0.0015468);
  ASSERT_TRUE(result.valid);
  EXPECT_EQ(result.widths[0], 0);
  EXPECT_FALSE(result.medianWidth.has_value());
}

TEST(HorvathKawazoeWidths, InterpolatesTheMedianAndFlagsFallingWidths) {
  const std::vector<CKQPoint> points{{1.8331600440e-4, 100}, {3.9404048946e-2, 300}, {5.1198995347e-3, 400}};
  const SHKWidths result = HorvathKawazoeWidths(points, Model(), EHKGeometry::Slit, 0.001);
  ASSERT_TRUE(result.valid);
  EXPECT_FALSE(result.completed);
  // Half of 0.4 is 0.2, between 0.1 at w1 and 0.3 at w2: ln w = ln w1 + (ln w2 − ln w1) ln 2 / ln 3.
  const double expected =
      std::exp(std::log(result.widths[0]) +
               (std::log(result.widths[1]) - std::log(result.widths[0])) * std::log(2) / std::log(3));
  ASSERT_TRUE(result.medianWidth.has_value());
  EXPECT_NEAR(*result.medianWidth, expected, 1e-12);
  EXPECT_NEAR(*result.medianWidth, std::exp(std::log(5) + std::log(2.0) * std::log(2.0) / std::log(3.0)), 0.003);
}

TEST(HorvathKawazoeWidths, ChengYangCorrectionStopsAtFullCoverage) {
  const std::vector<CKQPoint> points{{1e-4, 50}, {1e-3, 80}, {1e-2, 100}, {2e-2, 120}};
  const SHKWidths plain = HorvathKawazoeWidths(points, Model(), EHKGeometry::Slit, 0.0015468);
  const SHKWidths corrected = HorvathKawazoeWidths(points, Model(), EHKGeometry::Slit, 0.0015468, 100.0);
  ASSERT_TRUE(corrected.valid);
  EXPECT_FALSE(corrected.completed);
  // The correction c = 1 − ln(1/(1 − θ))/θ is negative, so the pores that fill are narrower: at θ = 0.5 the width
  // satisfies f(L) = ln P + c with c = 1 − 2 ln 2.
  EXPECT_LT(corrected.widths[0], plain.widths[0]);
  EXPECT_LT(corrected.widths[1], plain.widths[1]);
  EXPECT_NEAR(Model().LogPressure(corrected.widths[0] + 3.4, EHKGeometry::Slit), std::log(1e-4) + 1 - 2 * std::log(2),
              0.001);
  // At θ = 1 the third and fourth points repeat the second width.
  EXPECT_EQ(corrected.widths[2], corrected.widths[1]);
  EXPECT_EQ(corrected.widths[3], corrected.widths[1]);
  EXPECT_EQ(corrected.derivatives[2], 0);
}

TEST(HorvathKawazoeLangmuirCapacity, FitsPOverQ) {
  // q = 150 · 40P / (1 + 40P): P/q = 1/6000 + P/150.
  std::vector<CKQPoint> points;
  for (double p : {0.01, 0.02, 0.05, 0.1, 0.2, 0.3}) {
    points.emplace_back(p, 150 * 40 * p / (1 + 40 * p));
  }
  const SHKLangmuir fit = HorvathKawazoeLangmuirCapacity(points);
  EXPECT_EQ(fit.failure, EHKLangmuirFailure::None);
  EXPECT_NEAR(fit.capacity, 150, 1e-9);
  EXPECT_FALSE(fit.exceeded);

  EXPECT_EQ(HorvathKawazoeLangmuirCapacity(std::vector<CKQPoint>{{0.01, 1}, {0.1, 2}, {0.3, 3}}).failure,
            EHKLangmuirFailure::TooFewPoints);
  EXPECT_EQ(
      HorvathKawazoeLangmuirCapacity(std::vector<CKQPoint>{{0.02, 1}, {0.1, 0.1}, {0.15, 10}, {0.2, 0.2}}).failure,
      EHKLangmuirFailure::PoorFit);
}
