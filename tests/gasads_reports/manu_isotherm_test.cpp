#include <gmock/gmock.h>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/manufacturing/manu_isotherm_report.h"
#include "texts/gas_isotherm.h"

using namespace test;
using testing::ElementsAre;

namespace {

class ManuIsotherm : public GasReportSamples {
 protected:
  ManuIsotherm() {
    SetOption(EOption::ServiceMode);
    options.AddSelected(report_id::ManufacturingIsotherm);
  }
  ~ManuIsotherm() override { ClearOption(EOption::ServiceMode); }

  CManuIsothermReport& Manu() { return Report<CManuIsothermReport>(report_id::ManufacturingIsotherm); }
  static const CReportGraphData& GraphOf(const CReportTypeData& page) {
    return dynamic_cast<const CReportGraphData&>(*page.GetItems().back());
  }
};

TEST_F(ManuIsotherm, GivesTheIsothermCheckWithAutomaticAxesByDefault) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  ASSERT_THAT(PageNames(*report), ElementsAre(CStr(text::ManuIsothermSection).ToUtf8()));
  const CReportGraphData& graph = GraphOf(*report->GetPages()[0]);
  EXPECT_TRUE(graph.FindAxis(kXAxisId)->IsAutoMinimum());
  EXPECT_TRUE(graph.FindAxis(kYAxisId)->IsAutoMaximum());
  ASSERT_EQ(graph.GetCurves().size(), 1U);  // The adsorption branch alone; no limits.
  EXPECT_EQ(graph.GetCurves()[0]->GetPointCount(), 8);
}

TEST_F(ManuIsotherm, DrawsTheCalibrationBoxAroundTheVolume) {
  Manu().sectionSelected = {false, true, false, false};
  Manu().calibrationVolume = 400;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  for (int run = 0; run < 2; ++run) {
    const auto report = RunReports(*sample);
    const CReportGraphData& graph = GraphOf(*report->GetPages()[0]);
    EXPECT_EQ(graph.GetSubtitleItem().GetText(), L"Calibration Volume : 400.000 cm³");
    // The same lines on every run.
    ASSERT_EQ(graph.GetCurves().size(), 2U) << run;
    const CRSGraphCurveData& box = *graph.GetCurves().back();
    EXPECT_THAT(box.GetXDataSet()->GetDoubles(), ElementsAre(0.5, 1.5, 1.5, 0.5, 0.5));
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    EXPECT_THAT(box.GetYDataSet()->GetDoubles(),
                ElementsAre(near(397.95), near(397.95), near(402.05), near(402.05), near(397.95)));
    EXPECT_EQ(box.GetName(), L"Overlay 1");
    EXPECT_DOUBLE_EQ(graph.FindAxis(kYAxisId)->GetMinimum(), 396);
  }
}

TEST_F(ManuIsotherm, MirrorsTheDesorptionBranchAndScalesQuantitiesToOneAtmosphere) {
  std::vector<std::pair<double, double>> points = kFixturePoints;
  points.insert(points.end(), {{0.4, 77.0}, {0.3, 69.8}});
  auto sample = MakeSample(L"Loop.SMP", points);
  const auto near = [](double value) { return testing::DoubleNear(value, 1e-9 * std::max(1.0, value)); };
  for (const bool scaled : {false, true}) {
    SCOPED_TRACE(scaled);
    Manu().sectionSelected = {false, scaled, !scaled, false};
    const auto report = RunReports(*sample);
    const CReportGraphData& graph = GraphOf(*report->GetPages()[0]);
    ASSERT_GE(graph.GetCurves().size(), 2U);
    const CRSGraphCurveData& adsorption = *graph.GetCurves()[0];
    const CRSGraphCurveData& desorption = *graph.GetCurves()[1];
    // The desorption branch starts at the last adsorption point and runs from 1 to 2, at 2.000001 less p/po.
    const int first = adsorption.GetPointCount();
    ASSERT_EQ(first + desorption.GetPointCount(), static_cast<int>(points.size()) + 1);
    const std::vector<double> x = desorption.GetXDataSet()->GetDoubles();
    const std::vector<double> y = desorption.GetYDataSet()->GetDoubles();
    EXPECT_THAT(x.front(), near(2.000001 - adsorption.GetXDataSet()->GetDoubles().back()));
    EXPECT_THAT(y.front(), near(adsorption.GetYDataSet()->GetDoubles().back()));
    EXPECT_THAT(std::vector(x.end() - 2, x.end()), ElementsAre(near(1.600001), near(1.700001)));
    // Scaled, a quantity is taken to one atmosphere: q × 760 mmHg / p, with Po 760 mmHg so p = 760 p/po.
    EXPECT_THAT(adsorption.GetYDataSet()->GetDoubles().front(), near(scaled ? 44.2 / 0.05 : 44.2));
    EXPECT_THAT(y.back(), near(scaled ? 69.8 / 0.3 : 69.8));
  }
}

TEST_F(ManuIsotherm, TakesTheLimitsOfTheInstrumentThatMeasuredTheSample) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Manu().Calculate(run));
  EXPECT_EQ(Manu().GetSection(0).lines.size(), 2U);
  EXPECT_DOUBLE_EQ(Manu().GetSection(0).yMaximum, 0.35);
  EXPECT_TRUE(Manu().GetSection(2).lines.empty());

  sample->GetGasCollectedData().SetSourceName(L"Ternova 2");
  ASSERT_TRUE(Manu().Calculate(run));
  const ManuSection& freeSpace = Manu().GetSection(0);
  ASSERT_EQ(freeSpace.lines.size(), 6U);
  EXPECT_EQ(freeSpace.lines[1].label, L"1/4\" Tube Limits");
  EXPECT_DOUBLE_EQ(freeSpace.lines[5].points[1].y, 0.167);
  EXPECT_EQ(freeSpace.lines[4].color, MakeReportColor(255, 0, 0));
}

TEST_F(ManuIsotherm, KeepsItsSelectionsOverlaysAndVolume) {
  Manu().sectionSelected = {true, false, false, true};
  Manu().overlayDataSets = false;
  Manu().calibrationVolume = 123.5;
  ByteWriter out;
  ASSERT_TRUE(Manu().Write(out));
  ByteWriter base;
  Manu().CReportTypeBase::WriteData(base);
  EXPECT_EQ(out.Size(), 1 + base.Size() + 18);
  CManuIsothermReport read(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(read.Read(in));
  EXPECT_THAT(read.sectionSelected, ElementsAre(true, false, false, true));
  EXPECT_FALSE(read.overlayDataSets);
  EXPECT_DOUBLE_EQ(read.calibrationVolume, 123.5);
}

}  // namespace
