#include "gasads_reports/freundlich/freundlich_report.h"

#include <gmock/gmock.h>

#include <cmath>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/data_set_loop.h"
#include "support/driver.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/freundlich_report.h"
#include "texts/gas_isotherm.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

using namespace test;

namespace {

class FreundlichReport : public GasReportSamples {
 protected:
  FreundlichReport() { options.AddSelected(report_id::Freundlich); }
  CFreundlichReportType& Freundlich() { return Report<CFreundlichReportType>(report_id::Freundlich); }
};

/// Points (x, q) at P = 760 x mmHg.
std::vector<std::pair<double, double>> PointsOf(double (*q)(double)) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [x, ignored] : kFixturePoints) points.emplace_back(x, q(760 * x));
  return points;
}

TEST_F(FreundlichReport, FitsTheFixtureAndAPowerLawInTheUsersUnits) {
  // A line through (log10 P, log10 q) of the fixture, in mmHg and cm³/g STP, fitted once in Python: slope
  // 0.281922, intercept 1.180413 ± 0.040341.
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Freundlich().Calculate(run));
  EXPECT_NEAR(Freundlich().GetExponent(), 3.5471, 5e-5);
  EXPECT_NEAR(Freundlich().GetExponentError(), 0.2311, 5e-5);
  EXPECT_NEAR(Freundlich().GetConstant(), 15.1500, 5e-5);
  EXPECT_NEAR(Freundlich().GetConstantError(), 1.4073, 5e-5);  // With ln 10.
  EXPECT_FALSE(Freundlich().FailsValidation(run));

  // In kPa and mmol/g n stays and K moves by the units: the same fit there gives 1.192900.
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Mmol);
  ASSERT_TRUE(Freundlich().Calculate(run));
  EXPECT_NEAR(Freundlich().GetExponent(), 3.5471, 5e-5);
  EXPECT_NEAR(Freundlich().GetConstant(), 1.1929, 5e-4);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);

  auto root = MakeSample(L"Root.SMP", PointsOf([](double p) { return 2 * std::sqrt(p); }));
  CGasAdsReportGen rootRun(*root, options);
  ASSERT_TRUE(Freundlich().Calculate(rootRun));
  EXPECT_NEAR(Freundlich().GetExponent(), 2, 1e-9);
  EXPECT_NEAR(Freundlich().GetConstant(), 2, 1e-9);
  EXPECT_NEAR(Freundlich().GetResults().fitted[3].y, 2 * std::sqrt(152.0), 1e-9);

  Freundlich().useMonolayerCapacity = true;
  Freundlich().monolayerCapacity.Value() = 4;
  ASSERT_TRUE(Freundlich().Calculate(rootRun));
  EXPECT_NEAR(Freundlich().GetConstant(), 0.5, 1e-9);
  EXPECT_NEAR(Freundlich().GetExponent(), 2, 1e-9);
}

TEST_F(FreundlichReport, OverlaysKeepTheirPlaceAndLeaveTheSamplesOwnResults) {
  // Twice the fixture's quantities: the same n, log10 K higher by log10 2, so K = 2 · 15.1500.
  std::vector<std::pair<double, double>> doubled;
  for (const auto& [x, q] : kFixturePoints) doubled.emplace_back(x, 2 * q);
  MakeSample(L"Doubled.SMP", doubled);
  MakeSample(L"Flat.SMP", {{0.05, 10}, {0.05, 10}});  // One pressure: no line.
  options.GetOverlays().SetNames({L"Doubled.SMP", L"Flat.SMP"});
  Freundlich().freundlichPlot.overlay = true;
  Freundlich().isothermPlotSelected = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  EXPECT_EQ(report->GetPages()[0]->GetName(), FitPageTitle(text::FreundlichReportName, -1));  // The error page.

  // Either plot asks for the overlays, and both show them.
  const std::vector<const CReportGraphData*> graphs = GraphsOf(*report);
  ASSERT_EQ(graphs.size(), 2U);
  for (const CReportGraphData* graph : graphs) {
    ASSERT_EQ(graph->GetCurves().size(), 3U);
    EXPECT_EQ(graph->GetCurves()[1]->GetName(), L"Doubled (Doubled.SMP)");
    EXPECT_EQ(graph->GetCurves()[2]->GetName(), CStr(text::FailedDataSetPrefix) + L"Flat (Flat.SMP)");
  }
  // The linear form: the doubled sample's line has the slope 1/n and the intercept log10(2 K); the failed one none.
  const CRSGraphOverlayData* line = graphs[0]->GetCurves()[1]->GetLineOverlay();
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->GetPolynomial().GetCoefficient(1), 1 / 3.5471, 5e-5);
  EXPECT_NEAR(line->GetPolynomial().GetCoefficient(0), std::log10(2 * 15.1500), 5e-6);
  const CRSGraphOverlayData* none = graphs[0]->GetCurves()[2]->GetLineOverlay();
  EXPECT_TRUE(none == nullptr || !none->IsVisible());
  // The isotherm: the failed sample has no model curve.
  const CRSGraphCurveData* failedModel = graphs[1]->GetCurves()[2]->GetSubCurve();
  EXPECT_TRUE(failedModel == nullptr || failedModel->GetPointCount() == 0);

  // What other reports read is the sample's own.
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Freundlich().Calculate(run));
  EXPECT_TRUE(Freundlich().HasFailed(2));
  EXPECT_NEAR(Freundlich().GetExponent(), 3.5471, 5e-5);
  EXPECT_NEAR(Freundlich().GetConstant(), 15.1500, 5e-5);
}

TEST_F(FreundlichReport, APointAtNoPressureKeepsItsRowButHasNoModel) {
  std::vector<std::pair<double, double>> points = PointsOf([](double p) { return 2 * std::sqrt(p); });
  points.insert(points.begin(), {0.0, 0.0});
  auto sample = MakeSample(L"Zero.SMP", points);
  Freundlich().isothermPlotSelected = true;
  const auto report = RunReports(*sample);
  const QStringList rows = PageRows(*report->GetPages()[0]);
  EXPECT_TRUE(rows.contains("n: 2.0000 ± 0.0000")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("K: 2.0000 ± 0.0000 cm³/g STP")) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter(QRegularExpression("^\\d")).size(), 9) << rows.join('\n').toStdString();
  EXPECT_EQ(Freundlich().GetResults().fitted.GetCount(), 8);
  ASSERT_EQ(report->GetPages().size(), 3U);
}

TEST_F(FreundlichReport, FewerThanTwoPositivePointsFail) {
  auto sample = MakeSample(L"One.SMP", {{0.1, 10}, {0.2, 0}});
  CGasAdsReportGen run(*sample, options);
  EXPECT_FALSE(Freundlich().Calculate(run));
  EXPECT_DOUBLE_EQ(Freundlich().GetConstant(), 0);
  const auto report = RunReports(*sample);
  ASSERT_EQ(report->GetPages().size(), 1U);
  EXPECT_TRUE(PageRows(*report->GetPages()[0]).contains(CStr(text::FreundlichNeedsTwoPoints).ToQString()));
}

/// The options record of version 3, with a Freundlich plot of these ranges.
Bytes Record(const CFreundlichReportType& type, std::uint8_t version, CKQPoint lower, CKQPoint upper) {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  out.U8(version);
  out.U16(1);
  out.F64(12.5);
  out.U16(0);
  out.U16(1);
  CPlotData plot;
  plot.autoX = false;
  plot.lower = lower;
  plot.upper = upper;
  plot.Write(out);
  if (version >= 2) {
    out.U16(1);
    CPlotData().Write(out);
  }
  if (version >= 3) {
    for (std::uint16_t flag : {0, 1, 1}) out.U16(flag);
    out.U8(2);  // The pressure range: version, ends and flag.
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

TEST_F(FreundlichReport, ReadsEveryVersionOfItsRecord) {
  CFreundlichReportType& type = Freundlich();
  const Bytes record = Record(type, 3, {-5, -4}, {3, 4});
  ByteReader in(record);
  ASSERT_TRUE(type.Read(in));
  EXPECT_TRUE(type.useMonolayerCapacity);
  EXPECT_DOUBLE_EQ(type.monolayerCapacity.GetValue(), 12.5);
  EXPECT_FALSE(type.reportSelected);
  EXPECT_FALSE(type.freundlichPlot.autoX);
  EXPECT_EQ(type.freundlichPlot.lower, CKQPoint(-5, -4));
  EXPECT_TRUE(type.isothermPlotSelected);
  EXPECT_EQ(type.furtherFlags, (std::array<bool, 3>{false, true, true}));
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 600);
  ByteWriter again;
  ASSERT_TRUE(type.Write(again));
  EXPECT_EQ(again.Data(), record);

  // Version 2 keeps its range as two numbers, and no further flags.
  const Bytes two = Record(type, 2, {-1, -1}, {1, 1});
  ByteReader in2(two);
  ASSERT_TRUE(type.Read(in2));
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 5);
  EXPECT_FALSE(type.GetPressureRange().GetFlag());
  EXPECT_EQ(type.furtherFlags, (std::array<bool, 3>{true, false, false}));

  // A Freundlich plot beyond its ranges gives the defaults of all the Freundlich options.
  for (const auto& [lower, upper] : {std::pair{CKQPoint(-6, 0), CKQPoint(1, 1)},
                                     {CKQPoint(0, 0), CKQPoint(3.5, 1)},
                                     {CKQPoint(0, 0), CKQPoint(1, 4.5)}}) {
    const Bytes bad = Record(type, 3, lower, upper);
    ByteReader badIn(bad);
    ASSERT_TRUE(type.Read(badIn));
    EXPECT_FALSE(type.useMonolayerCapacity);
    EXPECT_TRUE(type.freundlichPlot.autoX);
    EXPECT_EQ(type.freundlichPlot.lower, CKQPoint(-5, -4));
    EXPECT_EQ(type.freundlichPlot.upper, CKQPoint(3, 4));
  }

  type.ImportLegacyOptions(catalogue, {});
  EXPECT_FALSE(type.isothermPlotSelected);
  EXPECT_EQ(type.isothermPlot.upper, CKQPoint(1000, 1000));
  EXPECT_TRUE(type.isothermPlot.autoX);
}

using FreundlichOwner = EditorOwner<CFreundlichReportType>;

class FreundlichEditor : public FreundlichReport, public Driver {};

TEST_F(FreundlichEditor, FollowsItsEnableRulesAndRestoresOnCancel) {
  Freundlich().freundlichPlotSelected = false;
  Freundlich().freundlichPlot.autoX = false;
  Freundlich().isothermPlotSelected = false;
  Freundlich().isothermPlot.autoX = false;
  FreundlichOwner owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), Freundlich());
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  Screenshot("freundlich_option_editor", window.get());
  EXPECT_FALSE(editor->FindField(101)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11034)->IsEnabled());  // The plot is off.
  EXPECT_FALSE(editor->FindField(11047)->IsEnabled());
  // The isotherm plot's range follows its own autoscale switch alone.
  EXPECT_TRUE(editor->FindField(11042)->IsEnabled());
  Freundlich().useMonolayerCapacity = true;
  Freundlich().reportSelected = false;
  editor->RevertData();
  EXPECT_FALSE(Freundlich().useMonolayerCapacity);
  EXPECT_TRUE(Freundlich().reportSelected);
}

}  // namespace
