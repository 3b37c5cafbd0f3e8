#include "gasads_reports/kernels/kernel_fit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/model.h"
#include "numerics/classical_kernels.h"
#include "platform/home_folder.h"
#include "support/kernel_samples.h"

namespace {

using testing::DoubleNear;

std::shared_ptr<CDFTModel> ShippedModel(const std::wstring& file) {
  return std::make_shared<CDFTModel>(CFileSpec(CStr(ShippedDataFolder() + L"home/models/" + file)));
}

TEST(KernelFit, FindsTheVolumeAndAreaOfSampleS) {
  const PointTable points = test::SampleS();
  // The quantity at 0.50 that SciPy's quad gives for the same sample.
  EXPECT_NEAR(points[40].y, 79.392575, 2e-5);
  const std::shared_ptr<CDFTModel> model = ShippedModel(L"N2 Kelvin cylinder.DF2");
  ASSERT_TRUE(model->GetStatus().IsValid());
  ASSERT_TRUE(model->Prepare(points).IsValid());

  CDFTFitResult result(CDFTRegularization(0), L"/S.SMP", L"S");
  const CDFTKernelFit fit(result, model.get(), 0);
  ASSERT_TRUE(fit.IsOk());
  const int last = result.GetWidthCount() - 1;
  ASSERT_GT(last, 10);
  EXPECT_DOUBLE_EQ(result.GetWidth(0), 20);  // The reported range starts at the first width.
  EXPECT_FALSE(result.HasVolumeBelow());
  // The sample's own 0.5 cm³/g and 200 e^0.02 m²/g, within 0.5 %.
  EXPECT_THAT(result.GetCumulativeVolume(last), DoubleNear(0.500, 0.005 * 0.5));
  EXPECT_THAT(result.GetCumulativeArea(last) + result.GetAreaAbove(), DoubleNear(204.04, 0.005 * 204.04));
  // The 78 rows from 0.10 to 0.9896 and the 75 columns (widths 20 Å to 1806 Å, two more and the widest) that SciPy's
  // nnls was given, with S taken by quad at each row's pressure: 0.50000 cm³/g and 204.042 m²/g, 0.0008 of it above.
  EXPECT_EQ(model->GetPressureRange().count, 78);
  EXPECT_EQ(model->GetWidthRange().count, 75);
  EXPECT_EQ(model->GetWidthRange().last, 71);
  EXPECT_THAT(result.GetCumulativeVolume(last), DoubleNear(0.50000, 1e-4));
  EXPECT_THAT(result.GetCumulativeArea(last) + result.GetAreaAbove(), DoubleNear(204.042, 0.01));
  EXPECT_TRUE(result.HasAreaAbove());
  EXPECT_LT(result.GetAreaAbove(), 0.01);

  int peak = 0;
  int nearest = 0;
  for (int i = 0; i <= last; ++i) {
    if (result.GetVolumePerLogWidth(i) > result.GetVolumePerLogWidth(peak)) peak = i;
    if (std::abs(std::log(result.GetWidth(i) / 100)) < std::abs(std::log(result.GetWidth(nearest) / 100))) nearest = i;
  }
  EXPECT_EQ(peak, nearest);
  EXPECT_LT(result.GetFitStandardDeviation().GetValue(), 0.5);
}

/// A kernel of three pressures and `widths` columns with an isotherm that covers it all.
std::shared_ptr<CDFTModel> SmallModel(int widths, std::int16_t category = 0) {
  CDoubleArray w;
  for (int i = 0; i < widths; ++i) w.Add(10.0 * (i + 1));
  CDoubleMatrix kernel(3, widths);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < widths; ++c) kernel(r, c) = (r + 1) * 0.1 + c * 0.01;
  auto model = std::make_shared<CDFTModel>(CDFTModelID(category, 0, 1, 77.35, L"N2", L"Small", L"", L""), 1e9,
                                           CDoubleArray{0.1, 0.2, 0.3}, w, kernel);
  PointTable points;
  for (const double p : {0.1, 0.2, 0.3}) points.Add(CKQPoint(p, 10 * p));
  model->Prepare(points);
  return model;
}

TEST(KernelFit, StacksOneSmoothingRowPerInnerWidthOnlyWhenAsked) {
  struct Case {
    int widths;
    double lambda;
    int rows;
  };
  for (const Case& c : {Case{5, 0, 3}, Case{5, 0.1, 3 + 3}, Case{2, 0.1, 3}}) {
    const std::shared_ptr<CDFTModel> model = SmallModel(c.widths, CDFTModelID::eSurfaceEnergy);
    ASSERT_TRUE(model->GetStatus().IsValid()) << c.widths;
    CDFTFitResult result(CDFTRegularization(), L"", L"");
    CDoubleMatrix a;
    CDoubleArray b;
    CDFTKernelFit(result, model.get(), c.lambda).BuildSystem(a, b);
    EXPECT_EQ(a.GetRowCount(), c.rows) << c.widths << " " << c.lambda;
    EXPECT_EQ(b.GetCount(), c.rows);
  }
  EXPECT_EQ(CDFTKernelFit(*std::make_unique<CDFTFitResult>(CDFTRegularization(), L"", L""), nullptr, 0).GetStatus(),
            SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable));
}

TEST(KernelFit, AnEnergyKernelStartsItsVolumeAtZeroAndUsesEveryColumn) {
  const std::shared_ptr<CDFTModel> model = SmallModel(4, CDFTModelID::eSurfaceEnergy);
  EXPECT_EQ(model->GetWidthRange().count, 4);
  CDFTFitResult result(CDFTRegularization(), L"", L"");
  ASSERT_TRUE(CDFTKernelFit(result, model.get(), 0).IsOk());
  EXPECT_FALSE(result.HasAreaAbove());
  EXPECT_FALSE(result.HasVolumeBelow());
  EXPECT_EQ(result.GetWidthCount(), 4);
  EXPECT_EQ(CDFTKernelFit::GetRoughness(CDoubleArray{1, 2}), 0);
  EXPECT_DOUBLE_EQ(CDFTKernelFit::GetRoughness(CDoubleArray{0, 1, 0, 1}), std::sqrt(8.0 / 2));
}

TEST(KernelFit, ShowsTheFitAtTheUsedPressuresOfAKernelWhosePressuresDoNotRise) {
  // The isotherm covers 0.1 to 0.3, so the row at 0.5 is left out.
  CDoubleMatrix kernel(4, 3);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) kernel(r, c) = (r + 1) * 0.1 + c * 0.01;
  CDFTModel model(CDFTModelID(CDFTModelID::eSurfaceEnergy, 0, 1, 77.35, L"N2", L"Unsorted", L"", L""), 1e9,
                  CDoubleArray{0.1, 0.5, 0.2, 0.3}, CDoubleArray{10, 20, 30}, kernel);
  PointTable points;
  for (const double p : {0.1, 0.2, 0.3}) points.Add(CKQPoint(p, 10 * p));
  ASSERT_TRUE(model.Prepare(points).IsValid());
  for (const double lambda : {0.0, 0.1}) {
    CDFTFitResult result(CDFTRegularization(), L"", L"");
    ASSERT_TRUE(CDFTKernelFit(result, &model, lambda).IsOk());
    ASSERT_EQ(result.GetFittedTotal(), 3) << lambda;
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(result.GetFittedPressure(i).GetValue(), 0.1 * (i + 1)) << lambda;
      EXPECT_NEAR(result.GetFittedMeasuredAmount(i), i + 1.0, 1e-12) << lambda;
    }
  }
}

TEST(KernelFitResult, DerivesStepsAndErrorsWithinTheirLimits) {
  CDFTFitResult result(CDFTRegularization(), L"", L"");
  result.SetDistribution({10, 20, 40}, {1, 2, 3}, {0.1, 0.2, 0.3}, 0.05);
  EXPECT_DOUBLE_EQ(result.GetCumulativeVolume(2), 0.65);
  EXPECT_DOUBLE_EQ(result.GetCumulativeArea(2), 6);
  EXPECT_DOUBLE_EQ(result.GetWidthStep(1), 15);
  EXPECT_DOUBLE_EQ(result.GetLogWidthStep(1), std::log10(2.0));
  EXPECT_DOUBLE_EQ(result.GetValue(10, 2), 0.3 / 20);
  EXPECT_EQ(result.GetValue(8, 0), 0);

  result.SetFittedIsotherm({0.1, 0.2, 0.3}, {0, 2, 4}, {-1, 2, 5}, 3);
  EXPECT_DOUBLE_EQ(result.GetRelativeError(0).GetValue(), 9.999999);
  EXPECT_EQ(result.GetRelativeError(1).GetValue(), 0);
  EXPECT_DOUBLE_EQ(result.GetRelativeError(2).GetValue(), -0.25);
  EXPECT_DOUBLE_EQ(result.GetFitStandardDeviation().GetValue(), std::sqrt(2.0 / 3));
}

}  // namespace

namespace {

/// An energy kernel over these widths, rows at 0.1, 0.2 and 0.3, prepared for an isotherm that covers them all.
std::shared_ptr<CDFTModel> PreparedModel(const std::vector<double>& widths, double scale) {
  const int m = static_cast<int>(widths.size());
  CDoubleMatrix kernel(3, m);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < m; ++c) kernel(r, c) = scale * (r + 1) + c;
  auto model =
      std::make_shared<CDFTModel>(CDFTModelID(CDFTModelID::eSurfaceEnergy, 0, 0, 77.35, L"N2", L"Grid", L"", L""), 1e9,
                                  CDoubleArray{0.1, 0.2, 0.3}, CDoubleArray(widths), kernel);
  PointTable points;
  for (const double p : {0.1, 0.2, 0.3}) points.Add(CKQPoint(p, 10 * p));
  EXPECT_TRUE(model->Prepare(points).IsValid());
  return model;
}

}  // namespace

TEST(KernelDualModel, MergesTwoGridsThatAgreeAndSpreadsEachKernelOverTheMergedGrid) {
  // 10, 12, 14 and 10.2, 12.1, 14.3, 16: means 10.1, 12.05, 14.15 and the second's 16 alone; the differences 0.2,
  // 0.1 and 0.3 stay within 0.6, their root mean square sqrt(0.14 / 3) = 0.216 within 0.3.
  const CDFTDualModel dual(PreparedModel({10, 12, 14}, 1), PreparedModel({10.2, 12.1, 14.3, 16}, 100));
  ASSERT_TRUE(dual.GetStatus().IsValid());
  ASSERT_EQ(dual.GetWidthCount(), 4);
  const std::array<double, 4> merged{10.1, 12.05, 14.15, 16};
  for (int column = 0; column < 4; ++column) EXPECT_NEAR(dual.GetWidth(column), merged[column], 1e-12) << column;
  // The first's three rows, then the second's; the first has nothing at the fourth width.
  EXPECT_EQ(dual.GetFirstRowCount(), 3);
  ASSERT_EQ(dual.GetPressureCount(), 6);
  EXPECT_EQ(dual.GetPressure(3), 0.1);
  EXPECT_THAT((std::array{dual.GetKernel()(1, 0), dual.GetKernel()(1, 2), dual.GetKernel()(1, 3)}),
              testing::ElementsAre(2, 4, 0));
  EXPECT_THAT((std::array{dual.GetKernel()(5, 0), dual.GetKernel()(5, 3)}), testing::ElementsAre(300, 303));
  EXPECT_EQ(dual.GetPressureRange().count, 6);
}

TEST(KernelDualModel, RefusesGridsThatDisagreeInOneColumnOrInTheMean) {
  const SStatusWord refused = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eNotPrepared);
  // One column 0.7 apart, beyond twice the tolerance of 0.3.
  EXPECT_EQ(CDFTDualModel(PreparedModel({10, 12, 14}, 1), PreparedModel({10, 12.7, 14}, 1)).GetStatus(), refused);
  // Each column 0.5 apart, within 0.6, but their root mean square 0.5 is above 0.3.
  EXPECT_EQ(CDFTDualModel(PreparedModel({10, 12, 14}, 1), PreparedModel({10.5, 12.5, 14.5}, 1)).GetStatus(), refused);
  // Without its second model there is nothing to merge.
  EXPECT_EQ(CDFTDualModel(PreparedModel({10, 12, 14}, 1), nullptr).GetStatus(),
            SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable));
}
