// Gas-adsorption samples in the heat-of-adsorption report.

#include <gmock/gmock.h>

#include "chemisorption_reports/heat/hoa_report_ordane.h"
#include "chemisorption_reports/heat/hoa_sample_kinds.h"
#include "gas_report_samples.h"

using namespace test;

namespace {

/// The import example on 0.5 g.
const std::vector<std::pair<double, double>> kExample = {
    {0.06, 91.9738},  {0.10, 101.9368}, {0.15, 111.3379}, {0.20, 120.1923}, {0.25, 129.4498},
    {0.29, 137.4792}, {0.95, 400},      {0.99, 420},      {0.95, 410},      {0.50, 200}};

class HeatOfAdsorption : public GasReportSamples {};

}  // namespace

TEST_F(HeatOfAdsorption, TakesGasSamples) {
  // The same isotherm with its pressures doubled, at 87.30 K in place of 77.35 K: q = R ln 2 / (1/77.35 - 1/87.30).
  MakeSample(L"Cold.SMP", kExample, 0.5, 77.35);
  MakeSample(L"Warm.SMP", kExample, 0.5, 87.30, 1520);
  const CHOASampleKind* kind = FindHOASampleKind(folders.manager, SamplePath(L"Cold.SMP"));
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->GetBathTemperature(folders.manager, SamplePath(L"Warm.SMP")), 87.30);

  SHOASettings settings;
  settings.samples = {{SamplePath(L"Cold.SMP"), DBathTemp(77.35)}, {SamplePath(L"Warm.SMP"), DBathTemp(87.30)}};
  settings.quantities = {100, 120};
  CHOAReportOrdane report(folders.manager, settings, false, false);
  ASSERT_TRUE(report.Calculate()) << report.GetFailure();
  const auto& isosteres = report.GetBranches().front().isosteres;
  ASSERT_EQ(isosteres.size(), 2U);
  for (const CHOAIsostere& isostere : isosteres) {
    ASSERT_TRUE(isostere.HasHeat());
    EXPECT_NEAR(isostere.heat, 3.9112, 5e-5);
  }

  // Without a mass the quantities are the whole sample's, which are no coverage to compare at: no heat is given.
  for (const double mass : {0.0, -0.5}) {
    MakeSample(L"Warm.SMP", kExample, mass, 87.30, 1520);
    CHOAReportOrdane wholeSample(folders.manager, settings, false, false);
    EXPECT_FALSE(wholeSample.Calculate()) << mass;
    EXPECT_THAT(
        wholeSample.GetFailure().ToUtf8(),
        testing::AllOf(testing::HasSubstr("Warm.SMP has no sample mass above 0"), testing::HasSubstr("not per gram")))
        << mass;
  }
}
