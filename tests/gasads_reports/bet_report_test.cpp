#include "texts/bet_report.h"

#include <gmock/gmock.h>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/script_data_series.h"
#include "texts/gas_isotherm.h"
#include "texts/python_reports.h"

using namespace test;
using testing::ElementsAre;

namespace {

// The figures of the fixture come from a least-squares fit of the BET transform done once with NumPy: slope
// 0.01980437941, intercept 0.00019912547, their errors 7.01809e-6 and 1.36658e-6.
constexpr double kArea = 217.5908;
constexpr double kAreaError = 0.0778;
constexpr double kC = 100.456784;
constexpr double kMonolayer = 49.9912;
constexpr double kCorrelation = 0.9999997;

/// The BET isotherm of a monolayer of 50 cm³/g STP and C = `c`, at the fixture's pressures.
std::vector<std::pair<double, double>> ExactBet(double c) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [x, q] : kFixturePoints) points.emplace_back(x, 50 * c * x / ((1 - x) * (1 + (c - 1) * x)));
  return points;
}

class BetReport : public GasReportSamples {
 protected:
  BetReport() { options.AddSelected(report_id::Bet); }
};

TEST_F(BetReport, FitsTheFixtureBetweenTheDefaultLimits) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Bet().Calculate(run));
  const CBETFit& fit = Bet().GetFit(0);
  EXPECT_EQ(fit.GetFittedPoints().relativePressures.GetCount(), 6);
  EXPECT_NEAR(fit.GetResults().surfaceArea, kArea, 5e-5);
  EXPECT_NEAR(fit.GetResults().surfaceAreaError, kAreaError, 5e-5);
  EXPECT_NEAR(fit.GetResults().c, kC, 5e-7);
  EXPECT_NEAR(fit.GetResults().monolayerQuantity, kMonolayer, 5e-5);
  EXPECT_NEAR(fit.GetResults().correlation, kCorrelation, 5e-8);
  EXPECT_DOUBLE_EQ(fit.GetCrossSectionalArea(), 0.162);
  EXPECT_NEAR(Bet().GetSurfaceArea(run, 0), kArea, 5e-5);

  // σ · N_A / V_m · Qm = 0.162 · 6.02214129e23 / 2.2414e22 · 50.
  auto exact = MakeSample(L"Exact.SMP", ExactBet(100));
  CGasAdsReportGen exactRun(*exact, options);
  EXPECT_NEAR(Bet().GetSurfaceArea(exactRun, 0), 217.6289125, 1e-6);
  EXPECT_NEAR(Bet().GetFit(0).GetResults().surfaceAreaError, 0, 5e-5);  // Reads 0.0000.
}

TEST_F(BetReport, FitsEachOverlayWithTheLimitsOfItsOwnSample) {
  // Samples with report options of their own, as the program makes them.
  GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  const auto betOf = [](CGasAdsSample& sample) -> CBETReportType& {
    return dynamic_cast<CBETReportType&>(*sample.GetReportOptions()->GetReportList().FindById(report_id::Bet));
  };
  std::vector<std::pair<double, double>> doubled = kFixturePoints;
  for (auto& point : doubled) point.second *= 2;
  {
    auto overlay = MakeSample(L"Doubled.SMP", doubled);
    betOf(*overlay).upperLimit.Value() = 0.2;
    ASSERT_TRUE(overlay->Save());
  }
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CReportOptionsBase& own = *sample->GetReportOptions();
  own.AddSelected(report_id::Bet);
  own.GetOverlays().SetNames({L"Doubled.SMP"});
  CBETReportType& bet = betOf(*sample);
  bet.betOverlays = true;
  CReportModel model;
  const CGasAdsReportGen run(*sample, own, &model);
  ASSERT_EQ(run.GetCount(), 2);
  EXPECT_EQ(bet.GetFit(0).GetFittedPoints().relativePressures.GetCount(), 6);
  EXPECT_NEAR(bet.GetFit(0).GetResults().surfaceArea, kArea, 5e-5);
  // Four points of twice the quantities, from 0.05 to 0.2; their least-squares line, worked out once by hand, has the
  // slope 0.0098965062 and the intercept 0.00010010872.
  EXPECT_EQ(bet.GetFit(1).GetFittedPoints().relativePressures.GetCount(), 4);
  EXPECT_NEAR(bet.GetFit(1).GetResults().surfaceArea, 435.4052, 5e-4);
}

TEST_F(BetReport, GivesItsPagesAgainOnASecondReport) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  Bet().isothermPlotSelected = true;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto report = RunReports(*sample);
    const CReportModel& model = *report;
    const CStr title(text::BetPageTitle);
    EXPECT_THAT(PageNames(model), ElementsAre((title + CStr(text::ReportPageSuffix)).ToUtf8(),
                                              (title + CStr(text::PlotPageSuffix)).ToUtf8(),
                                              (title + CStr(text::IsothermPlotPageSuffix)).ToUtf8()));
    const QStringList rows = PageRows(*model.GetPages()[0]);
    EXPECT_TRUE(rows.contains("BET surface area: 217.5908 ± 0.0778 m²/g")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("C: 100.456784"));
    EXPECT_TRUE(rows.contains("Correlation coefficient: 0.9999997"));
    EXPECT_TRUE(rows.contains("Molecular cross-sectional area: 0.1620 nm²"));
    // The point table: one row for each fitted point, from 0.05 on.
    EXPECT_EQ(rows.filter(QRegularExpression("^0\\.0500")).size(), 1);

    const auto* graph = dynamic_cast<const CReportGraphData*>(model.GetPages()[1]->GetItems().back().get());
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->GetCurves().size(), 1U);
    const CRSGraphCurveData& fitted = *graph->GetCurves()[0];
    EXPECT_EQ(fitted.GetPointCount(), 6);
    EXPECT_EQ(fitted.GetSubCurve()->GetPointCount(), 0);
    ASSERT_NE(fitted.GetLineOverlay(), nullptr);
  }
}

TEST_F(BetReport, GivesASampleWithoutAMassTheAreaOfTheWholeSample) {
  // The isotherm is read in per gram of a gram; a mass of 0 then divides by nothing.
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, 0);
  const auto report = RunReports(*sample);
  const QStringList rows = PageRows(*report->GetPages()[0]);
  EXPECT_TRUE(rows.contains("BET surface area: 217.5908 ± 0.0778 m²")) << rows.join('\n').toStdString();
  EXPECT_THAT(
      test::NoteLines(*report->GetPages()[0]->GetHeader()),
      testing::Contains("Note: The sample mass is 0, so the quantities are for the whole sample, not per gram."));
}

TEST_F(BetReport, FailsWithTheTwoPointMessageOnceWhenOnePointIsWithinTheLimits) {
  // Samples with report options of their own, as the program makes them; the validation report, when it is chosen,
  // has the BET report checked as its page is built.
  GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  // One point within narrowed limits, and an isotherm of a single point within the default ones.
  for (const bool single : {false, true}) {
    for (const bool validation : {false, true}) {
      SCOPED_TRACE(testing::Message() << "single " << single << ", validation " << validation);
      auto sample = single ? MakeSample(L"Single.SMP", {{0.1, 50}}) : MakeSample(L"Fixture.SMP", kFixturePoints);
      CReportOptionsBase& own = *sample->GetReportOptions();
      own.AddSelected(report_id::Bet);
      if (validation) own.AddSelected(report_id::Validation);
      auto& bet = dynamic_cast<CBETReportType&>(*own.GetReportList().FindById(report_id::Bet));
      if (!single) {
        bet.lowerLimit.Value() = 0.12;
        bet.upperLimit.Value() = 0.18;
      }
      CReportModel model;
      const CGasAdsReportGen run(*sample, own, &model);
      ASSERT_FALSE(model.GetPages().empty());
      EXPECT_EQ(model.GetPages()[0]->GetName().ToUtf8(), "BET Reports");
      const QStringList rows = PageRows(*model.GetPages()[0]);
      EXPECT_EQ(rows.count("BET Calculation: At least 2 Points must be supplied for the BET Calculation's Least "
                           "Squares Fit"),
                1)
          << rows.join('\n').toStdString();
      EXPECT_EQ(rows.count(CStr(text::PrimaryDataSetFailed).ToQString()), 1);
    }
  }
}

TEST_F(BetReport, FitsTheInterpolationTableWhereTheIsothermCoversIt) {
  Bet().useInterpolationTable = true;
  std::vector<std::pair<double, double>> wider = ExactBet(100);
  wider.insert(wider.begin(), {0.03, 50 * 100 * 0.03 / (0.97 * (1 + 99 * 0.03))});
  auto sample = MakeSample(L"Wider.SMP", wider);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Bet().Calculate(run));
  const CShortArray& flags = Bet().GetFit(0).GetFlags();
  EXPECT_THAT(std::vector<std::uint16_t>(flags.begin(), flags.end()), ElementsAre(15, 15, 15, 15, 11));
  EXPECT_NEAR(Bet().GetFit(0).GetRelativePressures()[1], 0.125, 1e-12);
  // Cubic Hermite pieces with Akima's slopes through the nine points, worked out by hand once: at 0.125 the curve
  // reads 53.360139 (straight segments would give 53.318677), and the four points within the limits fit to
  // 217.648486 m²/g (straight segments: 217.894651; the exact isotherm 217.6289).
  EXPECT_NEAR(Bet().GetFit(0).GetQuantities()[1], 53.360139, 1e-6);
  EXPECT_NEAR(Bet().GetFit(0).GetResults().surfaceArea, 217.648486, 1e-5);

  // The fixture starts at the table's first pressure, so it does not cover the table.
  auto fixture = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen fixtureRun(*fixture, options);
  Bet().ResetErrors();
  EXPECT_FALSE(Bet().Calculate(fixtureRun));
  EXPECT_EQ(std::ranges::count(Bet().GetErrors(), CStr(text::InterpolationTableNotCovered)), 2);

  // The interactive editor fits the measured points; the coverage test still fails it.
  Bet().SetOptionFlag(true);
  Bet().ResetErrors();
  EXPECT_FALSE(Bet().Calculate(fixtureRun));
  EXPECT_EQ(Bet().GetFit(0).GetFlags()[0], 7);
  Bet().SetOptionFlag(false);

  // Two entries are too few: the measured points stay, none within the limits.
  Bet().interpolationTable.SetDefaults();
  for (double p : {0.1, 0.2}) Bet().interpolationTable.AppendPoint(CPressureData(0, p, 0, 0));
  Bet().ResetErrors();
  EXPECT_FALSE(Bet().Calculate(run));
  EXPECT_THAT(Bet().GetErrors(), testing::Contains(CStr(L"Fewer than three points provided to Interpolation Table")));
}

TEST_F(BetReport, KeepsNoEarlierFitWhenTheTableIsNotCovered) {
  auto fixture = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*fixture, options);
  EXPECT_NEAR(Bet().GetSurfaceArea(run, 0), kArea, 5e-5);
  // The fixture starts at the table's first pressure: the table cannot be used, and no area is known.
  Bet().useInterpolationTable = true;
  Bet().ResetErrors();
  EXPECT_EQ(Bet().GetSurfaceArea(run, 0), 0);
  EXPECT_EQ(Bet().GetFit(0).GetRelativePressures().GetCount(), 0);
}

TEST_F(BetReport, ChecksTheFitForTheValidationReport) {
  options.AddSelected(report_id::Validation);
  auto sample = MakeSample(L"Steep.SMP", ExactBet(500));
  const auto report = RunReports(*sample);
  const CReportModel& model = *report;
  const CStr title(text::BetPageTitle);
  const CReportTypeData& results = Page(model, title + CStr(text::ReportPageSuffix));
  const auto* warning = dynamic_cast<const CReportTextData*>(results.GetItems()[1].get());
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->GetText(), CStr(text::ValidationWarning));

  const QStringList validation = PageRows(Page(model, CStr(text::ValidationReportName)));
  const int c = validation.indexOf((CStr(text::BetConstantCheck) + L" " + CStr(text::BetConstantAbove300)).ToQString());
  ASSERT_GE(c, 0) << validation.join('\n').toStdString();
  EXPECT_EQ(validation[c + 1], "");  // Without advice.

  // The fixture passes every check: C near 100, and its points lie from 0.05 to 0.30.
  auto fixture = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*fixture, options);
  EXPECT_FALSE(Bet().FailsValidation(run));
}

TEST_F(BetReport, ListsItsOptionsAndTheIsothermPlotsOnlyWhenSelected) {
  options.AddSelected(report_id::OptionsReport);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto listing = [&] {
    const auto report = RunReports(*sample);
    return PageRows(Page(*report, CStr(text::GasOptionsReportName)));
  };
  QStringList rows = listing();
  EXPECT_TRUE(rows.contains("BET limits: 0.050000000 to 0.300000000 P/Po")) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter("Automatic x range").size(), 1);
  Bet().isothermPlotSelected = true;
  Bet().isothermAutoX = false;
  rows = listing();
  EXPECT_EQ(rows.filter("Automatic x range").size(), 2);
  EXPECT_TRUE(rows.contains("X range: 0.000000000 to 1.000000000 P/Po")) << rows.join('\n').toStdString();
}

TEST_F(BetReport, ReadsEveryVersionOfItsRecord) {
  CBETReportType& bet = Bet();
  // The current record, field by field.
  ByteWriter out;
  bet.CReportTypeBase::WriteData(out);
  for (std::uint16_t flag : {0, 1, 1, 0, 1, 0, 1, 0, 1, 0}) out.U16(flag);
  for (const auto& [x, y] : {std::pair{0.01, 0.002}, {0.4, 0.02}, {0.0, 0.0}, {0.5, 300.0}}) {
    out.U16(2);
    out.F64(x);
    out.F64(y);
  }
  CPressureTable table;
  for (double p : {0.1, 0.2, 0.3}) table.AppendPoint(CPressureData(0, p, 0, 0));
  table.Write(out);
  out.U8(2);
  out.F64(0.02);
  out.F64(0.4);
  out.U16(1);
  out.F64(0.07);
  out.F64(0.28);
  out.U16(1);
  Bytes record{6};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  ByteReader in(record);
  ASSERT_TRUE(bet.Read(in));
  EXPECT_FALSE(bet.betAutoX);
  EXPECT_TRUE(bet.betAutoY);
  EXPECT_TRUE(bet.betOverlays);
  EXPECT_FALSE(bet.isothermAutoY);
  EXPECT_TRUE(bet.reportSelected);
  EXPECT_FALSE(bet.betPlotSelected);
  EXPECT_TRUE(bet.isothermPlotSelected);
  EXPECT_FALSE(bet.includeInSummary);
  EXPECT_EQ(bet.betMaximum, CKQPoint(0.4, 0.02));
  EXPECT_EQ(bet.isothermMaximum, CKQPoint(0.5, 300));
  EXPECT_EQ(bet.interpolationTable.GetCount(), 3);
  EXPECT_DOUBLE_EQ(bet.GetPressureRange().GetTo(), 0.4);
  EXPECT_DOUBLE_EQ(bet.lowerLimit.GetValue(), 0.07);
  EXPECT_DOUBLE_EQ(bet.upperLimit.GetValue(), 0.28);
  EXPECT_TRUE(bet.useInterpolationTable);
  EXPECT_FALSE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::A, 0));

  // Written again, it reads the same bytes.
  ByteWriter again;
  ASSERT_TRUE(bet.Write(again));
  EXPECT_EQ(again.Data(), record);

  // Version 5 kept its limits as a range, version 3 neither those nor the isotherm plot.
  ByteWriter older;
  bet.CReportTypeBase::WriteData(older);
  for (std::uint16_t flag : {1, 1, 1, 1, 1, 1}) older.U16(flag);
  for (int point = 0; point < 2; ++point) {
    older.U16(2);
    older.F64(0);
    older.F64(1);
  }
  CPressureTable().Write(older);
  Bytes version3{3};
  version3.insert(version3.end(), older.Data().begin(), older.Data().end());
  ByteReader in3(version3);
  ASSERT_TRUE(bet.Read(in3));
  EXPECT_FALSE(bet.isothermPlotSelected);
  EXPECT_TRUE(bet.includeInSummary);
  EXPECT_EQ(bet.isothermMaximum, CKQPoint(1, 9999.9999));
  EXPECT_DOUBLE_EQ(bet.lowerLimit.GetValue(), 0);
  EXPECT_DOUBLE_EQ(bet.upperLimit.GetValue(), 1);

  // Version 5: the fields of the current record, but its BET limits as the two ends of a second range record.
  ByteWriter fifth;
  bet.CReportTypeBase::WriteData(fifth);
  for (std::uint16_t flag : {1, 0, 0, 0, 1, 1, 1, 1, 1, 0}) fifth.U16(flag);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 99.999999}, {0.0, 0.0}, {1.0, 9999.9999}}) {
    fifth.U16(2);
    fifth.F64(x);
    fifth.F64(y);
  }
  table.Write(fifth);
  for (const auto& [from, to] : {std::pair{0.03, 0.45}, {0.06, 0.26}}) {
    fifth.U8(2);
    fifth.F64(from);
    fifth.F64(to);
    fifth.U16(1);
  }
  fifth.U16(0);
  Bytes version5{5};
  version5.insert(version5.end(), fifth.Data().begin(), fifth.Data().end());
  ByteReader in5(version5);
  ASSERT_TRUE(bet.Read(in5));
  EXPECT_EQ(in5.Remaining(), 0U);
  EXPECT_DOUBLE_EQ(bet.GetPressureRange().GetFrom(), 0.03);
  EXPECT_DOUBLE_EQ(bet.GetPressureRange().GetTo(), 0.45);
  EXPECT_DOUBLE_EQ(bet.lowerLimit.GetValue(), 0.06);
  EXPECT_DOUBLE_EQ(bet.upperLimit.GetValue(), 0.26);
  EXPECT_FALSE(bet.useInterpolationTable);
  EXPECT_TRUE(bet.isothermPlotSelected);
  EXPECT_FALSE(bet.includeInSummary);
  EXPECT_EQ(bet.interpolationTable.GetCount(), 3);
}

TEST_F(BetReport, TakesItsOptionsFromTheOldestRecords) {
  struct Layout {
    int variant;  ///< 0 the short record of "SM" files, 1 that of "SI" and "SK" files.
    int report, plot, summary, ranges;
  };
  for (const Layout& layout : {Layout{0, 66, 68, 43, 70}, Layout{1, 52, 53, 33, 54}}) {
    SCOPED_TRACE(layout.variant);
    Bet().SetDefaults();
    std::vector<std::uint8_t> block(90);
    block[layout.report] = 1;
    block[layout.plot] = 0;
    block[layout.summary] = 1;
    const float range[] = {0.05F, 0.35F, 0, 0};
    std::memcpy(&block[layout.ranges], range, sizeof range);
    if (layout.variant == 0) {
      Bet().ImportLegacyOptions(catalogue, block, 0, CStr());
    } else {
      Bet().ImportLegacyOptions(catalogue, block, CStr(L"N2"));
    }
    EXPECT_TRUE(Bet().reportSelected);
    EXPECT_FALSE(Bet().betPlotSelected);
    EXPECT_FALSE(Bet().betAutoX);
    EXPECT_NEAR(Bet().betMaximum.x, 0.35, 1e-7);
    EXPECT_TRUE(Bet().betAutoY);
    EXPECT_DOUBLE_EQ(Bet().upperLimit.GetValue(), 1);
    EXPECT_EQ(Bet().interpolationTable.GetCount(), 5);  // The table and the range stay.
  }
  // The long record says only whether the BET plot was wanted.
  std::vector<std::uint8_t> record(19604);
  record[8466] = 1;
  Bet().betPlotSelected = false;
  Bet().ImportLegacyOptions(catalogue, record);
  EXPECT_TRUE(Bet().betPlotSelected);
  EXPECT_TRUE(Bet().betAutoX);
  EXPECT_DOUBLE_EQ(Bet().lowerLimit.GetValue(), 0);
}

TEST_F(BetReport, HandsItsResultsToScripts) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(Bet().Calculate(run));
  SScriptDataSeries series;
  Bet().AppendScriptData(series, 0);
  ASSERT_EQ(series.values.size(), 3U);
  EXPECT_NEAR(series.values[0], kArea, 5e-5);
  EXPECT_NEAR(series.values[1], kC, 5e-7);
  EXPECT_NEAR(series.values[2], kMonolayer, 5e-5);
  Bet().AppendScriptData(series, 1);  // Not calculated.
  EXPECT_EQ(series.values.size(), 3U);
}

}  // namespace
