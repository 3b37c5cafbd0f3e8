#include "gasads_reports/langmuir/langmuir_report.h"

#include <gmock/gmock.h>

#include <cstring>
#include <tuple>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "report_model/script_data_series.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/langmuir_report.h"
#include "units/base_units.h"

using namespace test;

namespace {

// The fixture's figures, from a least-squares line through (P, P/Q) at P = 760 x, done once in Python with the
// formulas of the report: slope 0.010394493, its error 6.719e-4, intercept 0.767862.
constexpr double kArea = 418.7388;
constexpr double kAreaError = 27.0680;
constexpr double kMonolayer = 96.2048;
constexpr double kConstant = 0.013537;
constexpr double kCorrelation = 0.987695;

/// The fixture's relative pressures with the Langmuir isotherm of 50 cm³/g STP and b = 0.01 per mmHg.
std::vector<std::pair<double, double>> ExactLangmuir(double monolayer = 50) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [x, q] : kFixturePoints) {
    const double p = 760 * x;
    points.emplace_back(x, monolayer * 0.01 * p / (1 + 0.01 * p));
  }
  return points;
}

class LangmuirReport : public GasReportSamples {
 protected:
  LangmuirReport() { options.AddSelected(report_id::Langmuir); }
  CLangmuirReportType& Langmuir() { return Report<CLangmuirReportType>(report_id::Langmuir); }
  static const CStr& ReportPage() {
    static const CStr title(text::LangmuirReportPageTitle);
    return title;
  }
  static const CStr& PlotPage() {
    static const CStr title(text::LangmuirPlotPageTitle);
    return title;
  }
};

const CReportGraphData& GraphOf(const CReportTypeData& page) {
  for (const auto& item : page.GetItems())
    if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) return *graph;
  throw std::runtime_error("no graph");
}

TEST_F(LangmuirReport, FitsTheFixtureAndClosedForms) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Langmuir().Calculate(run));
  const CLangmuirReportType::SResults& r = Langmuir().GetResults();
  EXPECT_EQ(r.reportPoints.GetCount(), 8);
  EXPECT_NEAR(r.surfaceArea, kArea, 5e-5);
  EXPECT_NEAR(r.surfaceAreaError, kAreaError, 5e-5);
  EXPECT_NEAR(r.monolayerCapacity, kMonolayer, 5e-5);
  EXPECT_NEAR(Langmuir().GetLangmuirConstant(), kConstant, 5e-7);
  EXPECT_NEAR(Langmuir().GetCorrelation(), kCorrelation, 5e-7);
  EXPECT_DOUBLE_EQ(r.crossSection, 0.162);

  // An exact Langmuir isotherm: Qm 50, b 0.01, and σ N_A / V_m · Qm = 0.162 · 6.02214129e23 / 2.2414e22 · 50.
  auto exact = MakeSample(L"Exact.SMP", ExactLangmuir());
  CGasAdsReportGen exactRun(*exact, options);
  ASSERT_TRUE(Langmuir().Calculate(exactRun));
  EXPECT_NEAR(Langmuir().GetResults().monolayerCapacity, 50, 1e-9);
  EXPECT_NEAR(Langmuir().GetLangmuirConstant(), 0.01, 1e-12);
  EXPECT_NEAR(Langmuir().GetSurfaceArea(), 217.6289125, 1e-6);
  EXPECT_NEAR(Langmuir().GetResults().surfaceAreaError, 0, 1e-6);

  // Three points: (50, 10), (100, 12.5), (150, 15) lie on P/Q = 7.5 + 0.05 P.
  auto three = MakeSample(L"Three.SMP", {{50.0 / 760, 5}, {100.0 / 760, 8}, {150.0 / 760, 10}});
  CGasAdsReportGen threeRun(*three, options);
  ASSERT_TRUE(Langmuir().Calculate(threeRun));
  const SLinearFit& fit = Langmuir().GetResults().fit;
  EXPECT_NEAR(fit.slope, 0.05, 1e-12);
  EXPECT_NEAR(fit.intercept, 7.5, 1e-10);
  EXPECT_NEAR(Langmuir().GetResults().monolayerCapacity, 20, 1e-9);
  EXPECT_NEAR(Langmuir().GetLangmuirConstant(), 0.05 / 7.5, 1e-12);
  EXPECT_NEAR(fit.correlation, 1, 1e-12);
  EXPECT_DOUBLE_EQ(CLangmuirReportType::Transform(50, 0), 0);
  EXPECT_DOUBLE_EQ(CLangmuirReportType::ModelQuantity(100, 20, -0.01), 0);  // 1 + b P = 0.
}

TEST_F(LangmuirReport, ShowsItsResultsAndThePointsOfItsRangeInTheUsersUnits) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  Langmuir().SetFitRange(50, 300);  // Five of the eight points.
  Langmuir().isothermPlotSelected = true;
  auto report = RunReports(*sample);
  ASSERT_EQ(report->GetPages().size(), 3U);
  QStringList rows = PageRows(Page(*report, ReportPage()));
  // The line through the five points from 76 to 228 mmHg, fitted the same way: r 0.994989, area 372.3074 m²/g.
  EXPECT_TRUE(rows.contains("Correlation coefficient: 0.994989")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("Langmuir surface area: 372.3074 ± 21.6005 m²/g"));
  EXPECT_EQ(rows.filter(QRegularExpression("^\\d")).size(), 5) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("76.000000 51.0000 1.490")) << rows.join('\n').toStdString();
  const CReportGraphData& plot = GraphOf(Page(*report, PlotPage()));
  ASSERT_EQ(plot.GetCurves().size(), 1U);
  EXPECT_EQ(plot.GetCurves()[0]->GetPointCount(), 5);
  EXPECT_EQ(plot.GetCurves()[0]->GetSubCurve()->GetPointCount(), 3);
  EXPECT_EQ(plot.GetCurves()[0]->GetSubCurve()->GetName(), CStr(text::ExcludedPointsCurve));
  ASSERT_NE(plot.GetCurves()[0]->GetLineOverlay(), nullptr);
  const CReportGraphData& isotherm = GraphOf(Page(*report, CStr(text::LangmuirIsothermPageTitle)));
  ASSERT_EQ(isotherm.GetCurves().size(), 1U);
  EXPECT_EQ(isotherm.GetCurves()[0]->GetPointCount(), 8);
  EXPECT_EQ(isotherm.GetCurves()[0]->GetSubCurve()->GetPointCount(), 8);

  // In kPa and mmol/g the area and Qm's meaning stay; the range lists in kPa, and the points too.
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Mmol);
  report = RunReports(*sample);
  rows = PageRows(Page(*report, ReportPage()));
  const QStringList area = rows.filter("Langmuir surface area:");
  ASSERT_EQ(area.size(), 1);
  EXPECT_TRUE(area[0].contains("m²/g")) << area[0].toStdString();
  EXPECT_TRUE(rows.filter("kPa").size() > 0);
  EXPECT_NEAR(Langmuir().lowerLimit.GetValue(), 50, 1e-12);  // Stored in mmHg, whatever is shown.
}

TEST_F(LangmuirReport, ARangeOfOnePointFailsWithItsMessageAndNoStaleFit) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen good(*sample, options);
  ASSERT_TRUE(Langmuir().Calculate(good));
  ASSERT_TRUE(Langmuir().GetResults().fit.valid);
  Langmuir().SetFitRange(30, 50);
  CGasAdsReportGen run(*sample, options);
  EXPECT_FALSE(Langmuir().Calculate(run));
  EXPECT_FALSE(Langmuir().IsResultValid());
  EXPECT_FALSE(Langmuir().GetResults().fit.valid);
  EXPECT_DOUBLE_EQ(Langmuir().GetSurfaceArea(), 0);
  const auto report = RunReports(*sample);
  ASSERT_EQ(report->GetPages().size(), 1U);
  EXPECT_EQ(report->GetPages()[0]->GetName(), Langmuir().GetDisplayName());
  EXPECT_TRUE(PageRows(*report->GetPages()[0]).contains(CStr(text::FitNeedsTwoPoints).ToQString()))
      << TextOf(*report->GetPages()[0]);
}

TEST_F(LangmuirReport, InterpolatesOnlyATableThatTheIsothermCovers) {
  auto sample = MakeSample(L"Exact.SMP", ExactLangmuir());
  CLangmuirReportType& type = Langmuir();
  type.useInterpolationTable = true;
  {
    // The default table, 38 to 228 mmHg: the fixture's points reach beyond 190.
    CGasAdsReportGen run(*sample, options);
    ASSERT_TRUE(type.Calculate(run));
    EXPECT_EQ(type.GetResults().reportPoints.GetCount(), 6);
    EXPECT_NEAR(type.GetResults().reportPoints[3].x, 152, 1e-12);
    EXPECT_NEAR(type.GetResults().monolayerCapacity, 50, 0.5);
  }
  const auto errors = [&type] {
    QStringList list;
    for (const CStr& error : type.GetErrors()) list << error.ToQString();
    return list;
  };
  {
    type.interpolationTable.RemoveAll();
    for (double p : {100.0, 200.0}) type.interpolationTable.AppendPoint(CPressureData(p, 0, 0, 0));
    type.ResetErrors();
    CGasAdsReportGen run(*sample, options);
    ASSERT_TRUE(type.Calculate(run));
    EXPECT_TRUE(errors().contains("Fewer than three points provided to Interpolation Table"));
    EXPECT_EQ(type.GetResults().reportPoints.GetCount(), 8);  // The measured ones.
  }
  {
    // The second entry lies below the first measured pressure, 38 mmHg.
    type.interpolationTable.RemoveAll();
    for (double p : {10.0, 30.0, 100.0, 200.0}) type.interpolationTable.AppendPoint(CPressureData(p, 0, 0, 0));
    type.ResetErrors();
    CGasAdsReportGen run(*sample, options);
    EXPECT_FALSE(type.Calculate(run));
    EXPECT_TRUE(errors().contains(CStr(text::LangmuirTableNotCovered).ToQString()));
    // Interactive, the measured points are fitted, whatever the table.
    type.SetOptionFlag(true);
    EXPECT_TRUE(type.Calculate(run));
    EXPECT_EQ(type.GetResults().reportPoints.GetCount(), 8);
    type.SetOptionFlag(false);
  }
}

TEST_F(LangmuirReport, OverlaysKeepTheirPlaceAndLeaveTheSamplesOwnResults) {
  MakeSample(L"Doubled.SMP", ExactLangmuir(100));
  // Its own options would fit it in a range of one point, but it is fitted with its own sample's range: these.
  MakeSample(L"Flat.SMP", {{0.05, 10}, {0.05, 10}});
  options.GetOverlays().SetNames({L"Doubled.SMP", L"Flat.SMP"});
  Langmuir().langmuirPlot.overlay = true;
  Langmuir().isothermPlotSelected = true;
  Langmuir().isothermPlot.overlay = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const CReportGraphData& plot = GraphOf(Page(*report, PlotPage()));
  ASSERT_EQ(plot.GetCurves().size(), 3U);
  EXPECT_EQ(plot.GetCurves()[1]->GetName(), L"Doubled (Doubled.SMP)");
  EXPECT_EQ(plot.GetCurves()[2]->GetName(), CStr(text::FailedDataSetPrefix) + L"Flat (Flat.SMP)");
  // A failed data set draws no line of another sample's.
  const CRSGraphOverlayData* line = plot.GetCurves()[2]->GetLineOverlay();
  EXPECT_TRUE(line == nullptr || !line->IsVisible());
  const CReportGraphData& isotherm = GraphOf(Page(*report, CStr(text::LangmuirIsothermPageTitle)));
  ASSERT_EQ(isotherm.GetCurves().size(), 3U);
  EXPECT_EQ(isotherm.GetCurves()[2]->GetPointCount(), 0);
  // The first page is the error page, for the failed overlay; the results are the sample's own.
  EXPECT_EQ(report->GetPages()[0]->GetName(), CStr(text::LangmuirErrorPageTitle));
  EXPECT_TRUE(Langmuir().HasFailed(2));
  EXPECT_FALSE(Langmuir().HasFailed(1));
  EXPECT_NEAR(Langmuir().GetSurfaceArea(), kArea, 5e-5);
  EXPECT_TRUE(Langmuir().IsResultValid());
  SScriptDataSeries series;
  Langmuir().AppendScriptData(series, 0);
  ASSERT_EQ(series.values.size(), 3U);
  EXPECT_NEAR(series.values[0], kArea, 5e-5);
  EXPECT_NEAR(series.values[1], kConstant, 5e-7);
}

TEST_F(LangmuirReport, FailsItsCorrelationCheckOnTheFixture) {
  options.AddSelected(report_id::Validation);
  Report<CValidationReportType>(report_id::Validation).entries[report_id::Langmuir - 100] = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const auto* warning = dynamic_cast<const CReportTextData*>(Page(*report, ReportPage()).GetItems()[1].get());
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->GetText(), CStr(text::ValidationWarning));
  const QStringList validation = PageRows(Page(*report, CStr(text::ValidationReportName)));
  EXPECT_TRUE(validation.contains("Correlation coefficient: Poor Langmuir correlation"))
      << validation.join('\n').toStdString();
  EXPECT_TRUE(validation.contains("Langmuir constant b Pass"));

  auto exact = MakeSample(L"Exact.SMP", ExactLangmuir());
  CGasAdsReportGen run(*exact, options);
  ASSERT_TRUE(Langmuir().Calculate(run));
  EXPECT_FALSE(Langmuir().FailsValidation(run));
}

TEST_F(LangmuirReport, ListsItsOptions) {
  options.AddSelected(report_id::OptionsReport);
  Langmuir().langmuirPlot.autoX = false;
  Langmuir().langmuirPlot.lower.x = 10;
  Langmuir().langmuirPlot.upper.x = 400;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const QStringList rows = PageRows(Page(*report, CStr(text::GasOptionsReportName)));
  EXPECT_TRUE(rows.contains("Fit range: 0.000 to 760.000 mmHg")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("X range: 10.000 to 400.000 mmHg")) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter("Automatic x range").size(), 1);  // The isotherm plot is off.
}

// The fit range and the plot's pressure range read as the unit reads a typed pressure, not to the isotherm's six
// decimals. Expected figures: 50.0004 mmHg is 6.66617 kPa, 50 mmHg 6.66612 kPa and 500 mmHg 66.6612 kPa (101.325 kPa
// to 760 mmHg).
TEST_F(LangmuirReport, ListsItsRangesInThePressureUnitsFormat) {
  options.AddSelected(report_id::OptionsReport);
  Langmuir().SetFitRange(50.0004, 500);
  Langmuir().langmuirPlot.autoX = false;
  Langmuir().langmuirPlot.lower.x = 50;
  Langmuir().langmuirPlot.upper.x = 500;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const std::tuple<EUnit, const char*, const char*> cases[] = {
      {EUnit::MmHg, "Fit range: 50.000 to 500.000 mmHg", "X range: 50.000 to 500.000 mmHg"},
      {EUnit::KPa, "Fit range: 6.6662 to 66.6612 kPa", "X range: 6.6661 to 66.6612 kPa"}};
  for (const auto& [unit, fit, plot] : cases) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), unit);
    const auto report = RunReports(*sample);
    const QStringList rows = PageRows(Page(*report, CStr(text::GasOptionsReportName)));
    EXPECT_TRUE(rows.contains(fit)) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(plot)) << rows.join('\n').toStdString();
  }
  EXPECT_EQ(Langmuir().lowerLimit.GetValue(), 50.0004);  // Kept as stored, whatever is shown.
}

/// The record of version 6 as it stands on disk, after the fields of every report type.
Bytes CurrentRecord(const CLangmuirReportType& type) {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  for (std::uint16_t flag : {0, 1, 1, 0, 1, 0, 1, 0, 1, 0}) out.U16(flag);
  for (const auto& [from, to] : {std::pair{10.0, 400.0}, {-2.0, 20.0}, {0.0, 1000.0}, {0.0, 300.0}}) {
    out.U16(2);
    out.F64(from);
    out.F64(to);
  }
  CPressureTable table;
  table.SetPressureMode(1);
  for (double p : {50.0, 100.0, 150.0}) table.AppendPoint(CPressureData(p, 0, 0, 0));
  table.Write(out);
  out.U8(2);  // The report's pressure range: its version, its ends and its flag.
  out.F64(5);
  out.F64(600);
  out.U16(0);
  out.F64(40);
  out.F64(500);
  out.U16(1);
  Bytes record{6};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  return record;
}

TEST_F(LangmuirReport, ReadsEveryVersionOfItsRecord) {
  CLangmuirReportType& type = Langmuir();
  const Bytes record = CurrentRecord(type);
  ByteReader in(record);
  ASSERT_TRUE(type.Read(in));
  EXPECT_FALSE(type.langmuirPlot.autoX);
  EXPECT_TRUE(type.langmuirPlot.autoY);
  EXPECT_TRUE(type.langmuirPlot.overlay);
  EXPECT_FALSE(type.isothermPlot.overlay);
  EXPECT_TRUE(type.isothermPlot.autoX);
  EXPECT_FALSE(type.isothermPlot.autoY);
  EXPECT_TRUE(type.reportSelected);
  EXPECT_FALSE(type.langmuirPlotSelected);
  EXPECT_TRUE(type.isothermPlotSelected);
  EXPECT_EQ(type.langmuirPlot.lower, CKQPoint(10, -2));
  EXPECT_EQ(type.langmuirPlot.upper, CKQPoint(400, 20));
  EXPECT_EQ(type.isothermPlot.upper, CKQPoint(1000, 300));
  EXPECT_EQ(type.interpolationTable.GetCount(), 3);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 600);
  EXPECT_DOUBLE_EQ(type.lowerLimit.GetValue(), 40);
  EXPECT_DOUBLE_EQ(type.upperLimit.GetValue(), 500);
  EXPECT_TRUE(type.useInterpolationTable);
  ByteWriter again;
  ASSERT_TRUE(type.Write(again));
  EXPECT_EQ(again.Data(), record);

  // Version 5 kept its fit range as a pressure range.
  ByteWriter five;
  type.CReportTypeBase::WriteData(five);
  for (std::uint16_t flag : {1, 1, 0, 0, 1, 1, 1, 1, 0, 0}) five.U16(flag);
  for (int point = 0; point < 4; ++point) {
    five.U16(2);
    five.F64(0);
    five.F64(100);
  }
  CPressureTable().Write(five);
  for (const auto& [from, to] : {std::pair{0.0, 760.0}, {20.0, 300.0}}) {
    five.U8(2);
    five.F64(from);
    five.F64(to);
    five.U16(1);
  }
  five.U16(1);
  Bytes version5{5};
  version5.insert(version5.end(), five.Data().begin(), five.Data().end());
  ByteReader in5(version5);
  ASSERT_TRUE(type.Read(in5));
  EXPECT_DOUBLE_EQ(type.lowerLimit.GetValue(), 20);
  EXPECT_DOUBLE_EQ(type.upperLimit.GetValue(), 300);
  EXPECT_FALSE(type.GetPressureRange().GetFlag());  // Absolute, whatever the record said.
  EXPECT_TRUE(type.useInterpolationTable);

  // Version 3, the oldest: its plot options give way to the defaults; its table of relative pressures becomes one of
  // absolute pressures at an atmosphere.
  ByteWriter old;
  type.CReportTypeBase::WriteData(old);
  for (std::uint16_t flag : {0, 0, 1, 1, 1, 0}) old.U16(flag);
  for (int point = 0; point < 2; ++point) {
    old.U16(2);
    old.F64(5);
    old.F64(50);
  }
  CPressureTable relative;
  relative.SetPressureMode(0);
  for (double x : {0.05, 0.1, 0.2}) relative.AppendPoint(CPressureData(0, x, 0, 0));
  relative.Write(old);
  Bytes version3{3};
  version3.insert(version3.end(), old.Data().begin(), old.Data().end());
  ByteReader in3(version3);
  ASSERT_TRUE(type.Read(in3));
  EXPECT_TRUE(type.langmuirPlot.autoX);
  EXPECT_FALSE(type.langmuirPlot.overlay);
  EXPECT_EQ(type.langmuirPlot.upper, CPlotData().upper);
  EXPECT_FALSE(type.isothermPlotSelected);
  ASSERT_EQ(type.interpolationTable.GetCount(), 3);
  EXPECT_DOUBLE_EQ(type.interpolationTable.GetAt(0)[CPressureData::AbsolutePressure], 38);
  EXPECT_DOUBLE_EQ(type.interpolationTable.GetAt(1)[CPressureData::AbsolutePressure], 76);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 10);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 500);
  EXPECT_DOUBLE_EQ(type.lowerLimit.GetValue(), 0);
  EXPECT_DOUBLE_EQ(type.upperLimit.GetValue(), 1000);
}

TEST_F(LangmuirReport, TakesItsOptionsFromTheOldestRecords) {
  struct Layout {
    int variant;  ///< 0 the record of "SM" files, 1 that of "SI" and "SK" files.
    int report, plot, ranges;
  };
  for (const Layout& layout : {Layout{0, 88, 90, 92}, Layout{1, 70, 71, 72}}) {
    SCOPED_TRACE(layout.variant);
    Langmuir().SetDefaults();
    std::vector<std::uint8_t> block(120);
    block[layout.report] = 0;
    block[layout.plot] = 1;
    const float range[] = {20, 400, 0, 0};
    std::memcpy(&block[layout.ranges], range, sizeof range);
    if (layout.variant == 0) {
      Langmuir().ImportLegacyOptions(catalogue, block, 0, CStr());
    } else {
      Langmuir().ImportLegacyOptions(catalogue, block, CStr(L"N2"));
    }
    EXPECT_FALSE(Langmuir().reportSelected);
    EXPECT_TRUE(Langmuir().langmuirPlotSelected);
    EXPECT_FALSE(Langmuir().langmuirPlot.autoX);
    EXPECT_DOUBLE_EQ(Langmuir().langmuirPlot.upper.x, 400);
    EXPECT_TRUE(Langmuir().langmuirPlot.autoY);
    EXPECT_DOUBLE_EQ(Langmuir().upperLimit.GetValue(), 1000);
    EXPECT_EQ(Langmuir().isothermPlot.upper, CKQPoint(1000, 1000));
  }
  std::vector<std::uint8_t> record(19604);
  record[8468] = 1;
  Langmuir().langmuirPlotSelected = false;
  Langmuir().ImportLegacyOptions(catalogue, record);
  EXPECT_TRUE(Langmuir().langmuirPlotSelected);
  EXPECT_TRUE(Langmuir().reportSelected);
  EXPECT_TRUE(Langmuir().langmuirPlot.autoX);
}

}  // namespace
