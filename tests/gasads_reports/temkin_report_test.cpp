#include "gasads_reports/temkin/temkin_report.h"

#include <gmock/gmock.h>

#include <cmath>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/data_set_loop.h"
#include "support/driver.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

using namespace test;

namespace {

class TemkinReport : public GasReportSamples {
 protected:
  TemkinReport() { options.AddSelected(report_id::Temkin); }
  CTemkinReportType& Temkin() { return Report<CTemkinReportType>(report_id::Temkin); }
};

TEST_F(TemkinReport, FitsTheFixtureAndALogarithmicIsotherm) {
  // A line through (ln P, Q) of the fixture in mmHg, fitted once in Python: slope B 17.309558, and at the fixture's
  // 77.35 K the coefficient 0.00831441 · 77.35 / 17.309558 = 0.037154.
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, 1, 77.35);
  CGasAdsReportGen run(*sample, options);
  const double t = run.GetAt(0)->GetValue(GAD::AnalysisTemperature);
  EXPECT_DOUBLE_EQ(t, 77.35);
  ASSERT_TRUE(Temkin().Calculate(run));
  EXPECT_NEAR(Temkin().GetCoefficient(), 0.037154, 5e-7);
  EXPECT_NEAR(Temkin().GetBindingConstant(), 0.2611, 5e-5);
  EXPECT_TRUE(Temkin().FailsValidation(run));  // K below 1 per mmHg.

  // Q = 10 ln(2 P): B = 10, K = 2 and the coefficient R T / 10.
  std::vector<std::pair<double, double>> points;
  for (const auto& [x, ignored] : kFixturePoints) points.emplace_back(x, 10 * std::log(2 * 760 * x));
  auto exact = MakeSample(L"Exact.SMP", points, 1, 77.35);
  CGasAdsReportGen exactRun(*exact, options);
  ASSERT_TRUE(Temkin().Calculate(exactRun));
  EXPECT_NEAR(Temkin().GetBindingConstant(), 2, 1e-9);
  EXPECT_NEAR(Temkin().GetCoefficient(), 0.00831441 * t / 10, 1e-9);
  EXPECT_NEAR(Temkin().GetBindingConstantError(), 0, 1e-6);
  EXPECT_FALSE(Temkin().FailsValidation(exactRun));

  // Both normalisations: R T Qm / (B Q), the multiplication first.
  Temkin().useMonolayerCapacity = Temkin().useHeatOfAdsorption = true;
  Temkin().monolayerCapacity.Value() = 50;
  Temkin().heatOfAdsorption.Value() = 20;
  ASSERT_TRUE(Temkin().Calculate(exactRun));
  EXPECT_NEAR(Temkin().GetCoefficient(), 0.00831441 * t * 50 / (10 * 20), 1e-9);
}

TEST_F(TemkinReport, InKilopascalsAndMillimolesOnlyTheUnitsMove) {
  // Q = 10 ln(2 P), P in mmHg and Q in cm³/g STP. In kPa and mmol/g, with 0.1333224 kPa per mmHg and
  // 0.04461477 mmol per cm³ STP: Q' = 0.4461477 ln(2 P' / 0.1333224), so B' = 0.4461477, K' = 15.001230 per kPa
  // and the coefficient R T / B' = 0.00831441 · 77.35 / 0.4461477 = 1.441494.
  std::vector<std::pair<double, double>> points;
  for (const auto& [x, ignored] : kFixturePoints) points.emplace_back(x, 10 * std::log(2 * 760 * x));
  auto sample = MakeSample(L"Exact.SMP", points, 1, 77.35);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Mmol);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Temkin().Calculate(run));
  EXPECT_NEAR(Temkin().GetBindingConstant(), 15.001230, 5e-6);
  EXPECT_NEAR(Temkin().GetCoefficient(), 1.441494, 5e-6);
  EXPECT_FALSE(Temkin().FailsValidation(run));
  const auto report = RunReports(*sample);
  const QStringList rows = PageRows(*report->GetPages()[0]);
  EXPECT_TRUE(rows.contains("Binding constant K: 15.0012 ± 0.0000 1/kPa")) << rows.join('\n').toStdString();
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);
}

TEST_F(TemkinReport, OverlaysKeepTheirPlaceAndLeaveTheSamplesOwnResults) {
  // Twice the fixture's quantities: B and A double, so the coefficient halves and K = exp(A / B) stays 0.2611.
  std::vector<std::pair<double, double>> doubled;
  for (const auto& [x, q] : kFixturePoints) doubled.emplace_back(x, 2 * q);
  MakeSample(L"Doubled.SMP", doubled, 1, 77.35);
  MakeSample(L"Flat.SMP", {{0.05, 10}, {0.05, 10}});  // One pressure: no line.
  options.GetOverlays().SetNames({L"Doubled.SMP", L"Flat.SMP"});
  Temkin().temkinPlot.overlay = true;
  Temkin().isothermPlotSelected = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, 1, 77.35);
  const auto report = RunReports(*sample);
  EXPECT_EQ(report->GetPages()[0]->GetName(), FitPageTitle(text::TemkinReportName, -1));  // The error page.

  const std::vector<const CReportGraphData*> graphs = GraphsOf(*report);
  ASSERT_EQ(graphs.size(), 2U);
  for (const CReportGraphData* graph : graphs) {
    ASSERT_EQ(graph->GetCurves().size(), 3U);
    EXPECT_EQ(graph->GetCurves()[1]->GetName(), L"Doubled (Doubled.SMP)");
    EXPECT_EQ(graph->GetCurves()[2]->GetName(), CStr(text::FailedDataSetPrefix) + L"Flat (Flat.SMP)");
  }
  // The doubled sample's line: slope 2 · 17.309558, and ln K = A / B as for the sample.
  const CRSGraphOverlayData* line = graphs[0]->GetCurves()[1]->GetLineOverlay();
  ASSERT_NE(line, nullptr);
  const CPolynomial& fitted = line->GetPolynomial();
  EXPECT_NEAR(fitted.GetCoefficient(1), 2 * 17.309558, 5e-5);
  EXPECT_NEAR(std::exp(fitted.GetCoefficient(0) / fitted.GetCoefficient(1)), 0.2611, 5e-5);
  const CRSGraphOverlayData* none = graphs[0]->GetCurves()[2]->GetLineOverlay();
  EXPECT_TRUE(none == nullptr || !none->IsVisible());
  const CRSGraphCurveData* failedModel = graphs[1]->GetCurves()[2]->GetSubCurve();
  EXPECT_TRUE(failedModel == nullptr || failedModel->GetPointCount() == 0);

  // What other reports read is the sample's own.
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Temkin().Calculate(run));
  EXPECT_NEAR(Temkin().GetCoefficient(), 0.037154, 5e-7);
  EXPECT_NEAR(Temkin().GetBindingConstant(), 0.2611, 5e-5);
}

TEST_F(TemkinReport, AFailureNamesItsCause) {
  // A pressure of 0 has no logarithm; a single point, at a pressure above 0, is only too few for a line.
  std::vector<std::pair<double, double>> zero = kFixturePoints;
  zero.insert(zero.begin(), {0.0, 0.0});
  const struct {
    const wchar_t* file;
    std::vector<std::pair<double, double>> points;
    TextId cause;
    TextId notCause;
  } cases[] = {
      {L"Zero.SMP", zero, text::TemkinNeedsPressures, text::FitNeedsTwoPoints},
      {L"One.SMP", {{0.1, 20.0}}, text::FitNeedsTwoPoints, text::TemkinNeedsPressures},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStr(c.file).ToUtf8());
    auto sample = MakeSample(c.file, c.points);
    CGasAdsReportGen run(*sample, options);
    EXPECT_FALSE(Temkin().Calculate(run));
    EXPECT_DOUBLE_EQ(Temkin().GetBindingConstant(), 0);
    const auto report = RunReports(*sample);
    ASSERT_EQ(report->GetPages().size(), 1U);
    const QStringList rows = PageRows(*report->GetPages()[0]);
    EXPECT_TRUE(rows.contains(CStr(c.cause).ToQString())) << rows.join('\n').toStdString();
    EXPECT_FALSE(rows.contains(CStr(c.notCause).ToQString()));
  }
}

TEST_F(TemkinReport, ShowsItsPages) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  Temkin().isothermPlotSelected = true;
  const auto report = RunReports(*sample);
  ASSERT_EQ(report->GetPages().size(), 3U);
  const QStringList rows = PageRows(*report->GetPages()[0]);
  EXPECT_TRUE(rows.contains("Binding constant K: 0.2611 ± 0.1466 1/mmHg")) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter(QRegularExpression("^\\d")).size(), 8);
}

Bytes Record(const CTemkinReportType& type, std::uint8_t version, double lowestY) {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  out.U8(3);
  out.U16(1);
  out.F64(40);
  out.U16(1);
  out.F64(15);
  out.U16(1);
  out.U16(0);
  CPlotData plot;
  plot.autoY = false;
  plot.lower = {-2, lowestY};
  plot.upper = {6, 120};
  plot.Write(out);
  out.U16(1);
  CPlotData().Write(out);
  for (std::uint16_t flag : {0, 0, 1}) out.U16(flag);
  if (version >= 2) {
    out.U8(2);
    out.F64(5);
    out.F64(600);
    out.U16(0);
  } else {
    out.F64(5);
    out.F64(600);
  }
  Bytes record{version};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  return record;
}

TEST_F(TemkinReport, ReadsEveryVersionOfItsRecord) {
  CTemkinReportType& type = Temkin();
  // A y minimum below 0, which the editor allows, is kept.
  const Bytes record = Record(type, 2, -50);
  ByteReader in(record);
  ASSERT_TRUE(type.Read(in));
  EXPECT_TRUE(type.useMonolayerCapacity);
  EXPECT_DOUBLE_EQ(type.heatOfAdsorption.GetValue(), 15);
  EXPECT_FALSE(type.temkinPlotSelected);
  EXPECT_EQ(type.temkinPlot.lower, CKQPoint(-2, -50));
  EXPECT_TRUE(type.isothermPlotSelected);
  EXPECT_EQ(type.furtherFlags, (std::array<bool, 3>{false, false, true}));
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 600);
  ByteWriter again;
  ASSERT_TRUE(type.Write(again));
  EXPECT_EQ(again.Data(), record);

  const Bytes one = Record(type, 1, 0);
  ByteReader in1(one);
  ASSERT_TRUE(type.Read(in1));
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 5);
  EXPECT_FALSE(type.GetPressureRange().GetFlag());

  // Beyond the editor's range the Temkin options return to their defaults.
  const Bytes bad = Record(type, 2, -2 * DVolumeAds().GetMax());
  ByteReader badIn(bad);
  ASSERT_TRUE(type.Read(badIn));
  EXPECT_FALSE(type.useMonolayerCapacity);
  EXPECT_TRUE(type.temkinPlot.autoY);

  type.ImportLegacyOptions(catalogue, {}, 0, CStr());
  EXPECT_EQ(type.isothermPlot.upper, CKQPoint(999, 9999));
  EXPECT_EQ(type.temkinPlot.upper, CPlotData().upper);
}

using TemkinOwner = EditorOwner<CTemkinReportType>;

class TemkinEditor : public TemkinReport, public Driver {};

TEST_F(TemkinEditor, RaisesTheHeatToItsLowestAndRestoresOnCancel) {
  Temkin().heatOfAdsorption.Value() = 0;
  TemkinOwner owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), Temkin());
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  Screenshot("temkin_option_editor", window.get());
  EXPECT_DOUBLE_EQ(Temkin().heatOfAdsorption.GetValue(), DHeatOfAdsorption().GetMin());
  EXPECT_FALSE(editor->FindField(104)->IsEnabled());
  Temkin().useHeatOfAdsorption = true;
  editor->RevertData();
  EXPECT_FALSE(Temkin().useHeatOfAdsorption);
}

}  // namespace
