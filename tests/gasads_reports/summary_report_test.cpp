#include "gasads_reports/summary/summary_report.h"

#include <gmock/gmock.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <cstdlib>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_options_table.h"
#include "report_views/output/report_printing.h"
#include "support/driver.h"
#include "support/report_text.h"
#include "texts/gas_isotherm.h"
#include "texts/summary_report.h"
#include "ui_framework/frames/container.h"

using namespace test;
using S = CSummaryReportType;

namespace {

/// The isotherm that the import example reads: six points within the BET limits, a rising branch of eight points and
/// a falling one of two, on 0.5 g.
///
/// Figures, worked out once with NumPy from these points (nitrogen: 0.162 nm², 0.0015468 cm³ liquid per cm³ STP):
/// - BET: the line through x/(Q(1-x)) of the six points gives vm, and vm · 6.02214129e23 · 0.162e-18 / 22414
///   = 435.2577 m²/g;
/// - single point at the nearest point to 0.3, 0.29: 0.71 · 137.4792 · 0.162 · 6.02214129e23 / 2.2414e22
///   = 424.8562 m²/g;
/// - pore volumes at 0.95: 400 · 0.0015468 = 0.618720 and 410 · 0.0015468 = 0.634188 cm³/g;
/// - width at 0.95: 2 (9.53 / -ln 0.95 + (13.99 / (0.034 - log10 0.95))^0.5) = 403.122 Å;
/// - average widths 4V/A: 56.8601 and 58.2816 Å; nanoparticle size at 2.2 g/cm³: 6e4 / (435.2577 · 2.2)
///   = 62.6588 Å; a minimum of 500 m²/g fails by 64.7423.
const std::vector<std::pair<double, double>> kImportExample = {
    {0.06, 91.9738},  {0.10, 101.9368}, {0.15, 111.3379}, {0.20, 120.1923}, {0.25, 129.4498},
    {0.29, 137.4792}, {0.95, 400},      {0.99, 420},      {0.95, 410},      {0.50, 200}};

class SummaryReport : public GasReportSamples {
 protected:
  SummaryReport() { options.AddSelected(report_id::Summary); }

  CSummaryReport& Summary() { return Report<CSummaryReport>(report_id::Summary); }

  std::unique_ptr<CGasAdsSample> Example(double density = 0) {
    auto sample = MakeSample(L"Example.SMP", kImportExample, 0.5);
    if (density > 0) sample->GetSampleInformation().Mass.Density.Value() = density;
    return sample;
  }

  QStringList SummaryRows(CGasAdsSample& sample) {
    const auto model = RunReports(sample);
    return PageRows(*model, QString::fromStdWString(CStr(text::SummaryTitle).Str()));
  }
};

bool Has(const QStringList& rows, const QString& text) { return !rows.filter(text).isEmpty(); }

TEST_F(SummaryReport, GivesTheImportExamplesFigures) {
  auto sample = Example(2.2);
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  // Lengths show in the user's unit, nm at first; the results are kept in Å.
  EXPECT_TRUE(Has(rows, "BET surface area: 435.2577")) << page;
  // The row names the point at 0.29 that gave the area; the option stays 0.3.
  EXPECT_TRUE(Has(rows, "Single point surface area at P/Po = 0.290000000: 424.8562")) << page;
  EXPECT_DOUBLE_EQ(Summary().AreaPressure(), 0.3);
  EXPECT_TRUE(Has(rows, "less than 40.3122 nm width at P/Po = 0.950000000: 0.618720")) << page;
  EXPECT_TRUE(Has(rows, "0.634188")) << page;
  EXPECT_TRUE(Has(rows, "Adsorption average pore width (4V/A by BET): 5.68601 nm")) << page;
  EXPECT_TRUE(Has(rows, "Desorption average pore width (4V/A by BET): 5.82816 nm")) << page;
  EXPECT_TRUE(Has(rows, "Average nanoparticle size: 6.2659 nm")) << page;
  EXPECT_NEAR(Summary().GetSinglePointArea(), 424.8561728, 1e-6);
  EXPECT_NEAR(Summary().GetSinglePointAdsorptionVolume(), 0.61872, 1e-9);
  EXPECT_NEAR(Summary().GetSinglePointDesorptionVolume(), 0.634188, 1e-9);
  EXPECT_NEAR(Summary().GetSinglePointWidth(0), 403.12229, 1e-3);
  EXPECT_NEAR(Summary().GetAverageWidth(0), 56.86010, 1e-4);
  EXPECT_NEAR(Summary().GetAverageWidth(1), 58.28161, 1e-4);
  EXPECT_FALSE(Has(rows, "Pass/Fail")) << page;  // No criterion is enabled.
}

TEST_F(SummaryReport, GivesTheTemkinBindingConstantPerUnitOfPressure) {
  // K of Q = B ln(K P) is the inverse of a pressure, as the Temkin report's own page has it.
  options.AddSelected(report_id::Temkin);
  auto sample = Example();
  const QStringList rows = SummaryRows(*sample).filter("Binding constant K:");
  ASSERT_EQ(rows.size(), 1) << SummaryRows(*sample).join('\n').toStdString();
  EXPECT_TRUE(rows.front().endsWith(" 1/mmHg")) << rows.front().toStdString();
}

TEST_F(SummaryReport, WritesEveryFigureWithTheUsersDecimalSignAndEachQuantityAlike) {
  QLocale::setDefault(QLocale(QLocale::German));
  for (ReportId id : {report_id::Freundlich, report_id::Temkin, report_id::BjhAdsorption, report_id::BjhDesorption,
                      report_id::DhAdsorption, report_id::DhDesorption, report_id::MpMethod, report_id::OptionsReport})
    options.AddSelected(id);
  auto sample = Example(2.2);
  const auto model = RunReports(*sample);
  const QStringList rows = PageRows(*model, QString::fromStdWString(CStr(text::SummaryTitle).Str()));
  const std::string page = rows.join('\n').toStdString();
  for (const char* row :
       {"K:", "n:", "Binding constant K:", "BJH adsorption cumulative", "BJH desorption cumulative", "MP"})
    EXPECT_TRUE(Has(rows, row)) << row << " is missing from\n" << page;
  // A figure with "." between digits, other than between groups of thousands, is one written for a data file.
  static const QRegularExpression kPoint(R"(\d\.(?!\d{3}(,|\.\d{3}))\d)");
  EXPECT_TRUE(rows.filter(kPoint).isEmpty()) << page;
  // The values of one quantity have one number of decimals: every area in m²/g, every volume in cm³/g.
  for (const char* unit : {" m²/g", " cm³/g"}) {
    QSet<qsizetype> decimals;
    static const QRegularExpression kValue(R"(: ([\d.]+),(\d+) )");
    for (const QString& row : rows) {
      const QRegularExpressionMatch match = kValue.match(row);
      if (match.hasMatch() && row.endsWith(unit)) decimals.insert(match.captured(2).size());
    }
    EXPECT_EQ(decimals.size(), 1) << unit << " in\n" << page;
  }
  // The options report's single-point pressures, too.
  const QStringList listed = PageRows(*model, QString::fromStdWString(CStr(text::GasOptionsReportName).Str()));
  EXPECT_TRUE(Has(listed, "0,950000000")) << listed.join('\n').toStdString();
}

TEST_F(SummaryReport, JudgesItsCriteriaAndSaysWhenAResultWasNotComputed) {
  auto sample = Example(2.2);
  CSummaryPassFail& bet = Summary().GetCriterion(0);
  bet.enabled = true;
  bet.quantity = CSummaryPassFail::BetArea;
  bet.TakeQuantityType(false);
  bet.minimumOn = true;
  bet.minimum.Value() = 500;
  bet.belowMinimumMessage = L"Regrind the batch.";
  // Volume at the criterion's own pressure, 0.99: 420 · 0.0015468 = 0.649656, above a maximum of 0.64 by 0.009656.
  CSummaryPassFail& volume = Summary().GetCriterion(1);
  volume.enabled = true;
  volume.quantity = CSummaryPassFail::SinglePointAdsorptionVolume;
  volume.adsorptionPressure = 0.99;
  volume.TakeQuantityType(false);
  volume.maximumOn = true;
  volume.maximum.Value() = 0.64;
  // A limit equal to the displayed value passes.
  CSummaryPassFail& size = Summary().GetCriterion(2);
  size.enabled = true;
  size.quantity = CSummaryPassFail::NanoparticleSize;
  size.TakeQuantityType(false);
  size.minimumOn = size.maximumOn = true;
  size.minimum.Value() = 62.659;
  size.maximum.Value() = 62.659;
  Summary().GetCriterion(3).enabled = true;  // Quantity 0 without limits.

  QStringList rows = SummaryRows(*sample);
  std::string page = rows.join('\n').toStdString();
  KeepPdf(*RunReports(*sample), "summary_page");
  EXPECT_TRUE(Has(rows, "Surface area: BET surface area FAILED: below the minimum of 500.0000 m²/g by 64.7423 m²/g"))
      << page;
  EXPECT_TRUE(Has(rows, "Regrind the batch.")) << page;
  EXPECT_TRUE(Has(rows,
                  "Single point adsorption total pore volume at P/Po = 0.990000000 FAILED: above the maximum "
                  "of 0.640000 cm³/g by 0.009656 cm³/g"))
      << page;
  EXPECT_TRUE(Has(rows, "Nanoparticle Size Passed")) << page;
  EXPECT_TRUE(Has(rows, "Single point surface area No limit set")) << page;

  // With no point in the BET range the BET area was not computed, which is no pass for a maximum either.
  Bet().GetPressureRange() = CPressureRange(0.4, 0.5, true);
  if (sample->GetReportOptions()) {
    if (auto* own = dynamic_cast<CBETReportType*>(sample->GetReportOptions()->GetReportList().FindById(report_id::Bet)))
      own->GetPressureRange() = CPressureRange(0.4, 0.5, true);
  }
  bet.minimumOn = false;
  bet.maximumOn = true;
  bet.maximum.Value() = 1000;
  rows = SummaryRows(*sample);
  page = rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "Surface area: BET surface area Not computed")) << page;
  EXPECT_FALSE(Has(rows, "BET surface area:")) << page;
  EXPECT_FALSE(Has(rows, "Nanoparticle Size Passed")) << page;
}

// An MP calculation that overran its grid goes on for the overlays, but the sample has no result: no MP row, no figure
// of 0, and a criterion that says that it was not computed. A sound one is judged also when no MP row is shown.
TEST_F(SummaryReport, GivesAFailedTypeNoRowsAndItsCriteriaNoVerdict) {
  options.AddSelected(report_id::MpMethod);
  CSummaryPassFail& area = ShowAndJudge(Summary(), {S::MpArea, S::MpVolume, S::MpRadius}, CSummaryPassFail::MpArea);
  area.minimumOn = area.maximumOn = true;
  // 309.36 m²/g of micropore walls.
  area.minimum.Value() = 300;
  area.maximum.Value() = 320;

  auto sample = MakeSample(L"Micropores.SMP", MicroporousPoints());
  QStringList rows = SummaryRows(*sample);
  std::string page = rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "MP-Method cumulative surface area of pores")) << page;
  EXPECT_TRUE(Has(rows, "MP-Method: surface area Passed")) << page;
  // Judged without its rows, too, where it was left uncalculated.
  Summary().SelectAll(false);
  rows = SummaryRows(*sample);
  page = rows.join('\n').toStdString();
  EXPECT_FALSE(Has(rows, "MP-Method cumulative")) << page;
  EXPECT_TRUE(Has(rows, "MP-Method: surface area Passed")) << page;

  // t = A / (B − log10 x) with A = 0.701776, B = −0.298224 runs from 1 Å at 0.1 to 250.1 Å at 0.5: 1248 steps of
  // 0.2 Å, more than the grid's 1000.
  for (int option : {S::MpArea, S::MpVolume, S::MpRadius}) Summary().SetOn(option, true);
  auto overrun = MakeSample(L"Overrun.SMP", {{0.1, 10}, {0.5, 20}});
  HarkinsEquation& curve = Report<CMPMethod>(report_id::MpMethod).GetHarkins();
  curve.Coefficient(0) = 0.701776;
  curve.Coefficient(1) = -0.298224;
  curve.Coefficient(2) = 1;
  rows = SummaryRows(*overrun);
  page = rows.join('\n').toStdString();
  EXPECT_FALSE(rows.contains("MP-Method")) << page;  // The section's title.
  EXPECT_FALSE(Has(rows, "MP-Method cumulative")) << page;
  EXPECT_FALSE(Has(rows, "0.00000 nm")) << page;
  EXPECT_FALSE(Has(rows, "Average hydraulic radius")) << page;
  EXPECT_TRUE(Has(rows, "MP-Method: surface area Not computed")) << page;
  KeepPdf(*RunReports(*overrun), "summary_mp_overrun");
}

// A t-plot on a line through the origin, V = 64 t on the Harkins-Jura curve, has no micropores: its MP area and volume
// are 0, which are figures, but their ratio, the hydraulic radius, is 0/0 and is said to be undefined, also when
// judged.
TEST_F(SummaryReport, GivesNoHydraulicRadiusWithoutMicroporeArea) {
  options.AddSelected(report_id::MpMethod);
  CSummaryPassFail& radius = ShowAndJudge(Summary(), {S::MpArea, S::MpRadius}, CSummaryPassFail::MpRadius);
  radius.minimumOn = true;
  std::vector<std::pair<double, double>> straight;
  for (int k = 1; k <= 40; ++k) {
    const double p = 0.02 * k;
    straight.emplace_back(p, 64 * std::pow(13.99 / (0.034 - std::log10(p)), 0.5));
  }
  auto sample = MakeSample(L"Straight.SMP", straight);
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  const QString undefined = CStr(text::SummaryNoMicroporeArea).ToQString();
  EXPECT_TRUE(Has(rows, "hydraulic radius: 0.0000 m²/g")) << page;
  EXPECT_TRUE(rows.contains("Average hydraulic radius: " + undefined)) << page;
  EXPECT_FALSE(Has(rows, "Average hydraulic radius: 0")) << page;
  EXPECT_TRUE(Has(rows, "MP-Method: average hydraulic radius " + undefined)) << page;
  KeepPdf(*RunReports(*sample), "summary_mp_no_micropores");
}

// The nanoparticle size, 6 / (ρ A), of a sample whose density is left at 0 is no figure, nor one to judge, while the
// BET area that it divides stays.
TEST_F(SummaryReport, GivesNoNanoparticleSizeWithoutADensity) {
  CSummaryPassFail& size = ShowAndJudge(Summary(), {S::BetArea, S::Nanoparticle}, CSummaryPassFail::NanoparticleSize);
  size.maximumOn = true;
  size.maximum.Value() = 100;
  auto sample = Example();
  sample->GetSampleInformation().Mass.Density.Value() = 0;
  QStringList rows = SummaryRows(*sample);
  std::string page = rows.join('\n').toStdString();
  const QString undefined = CStr(text::SummaryNoDensity).ToQString();
  EXPECT_TRUE(Has(rows, "BET surface area: 435.2577")) << page;
  EXPECT_TRUE(rows.contains("Average nanoparticle size: " + undefined)) << page;
  EXPECT_TRUE(Has(rows, "Nanoparticle Size " + undefined)) << page;
  EXPECT_FALSE(Has(rows, "Passed")) << page;
  KeepPdf(*RunReports(*sample), "summary_no_density");

  // At 2.2 g/cm³ it is 62.6588 Å, below the maximum.
  sample->GetSampleInformation().Mass.Density.Value() = 2.2;
  rows = SummaryRows(*sample);
  page = rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "Average nanoparticle size: 6.2659 nm")) << page;
  EXPECT_TRUE(Has(rows, "Nanoparticle Size Passed")) << page;
}

// A mass of 0 or less divides by nothing, so the quantities are the whole sample's: the import example's 0.5 g give
// 435.2577 · 0.5 = 217.6289 m² of BET area. The nanoparticle size, 6 / (ρ A), needs the area per gram, so it is no
// figure nor one to judge; the note says whether the mass is 0 or not valid at all, and no heading is per gram.
TEST_F(SummaryReport, GivesASampleWithoutAValidMassNoNanoparticleSize) {
  CSummaryPassFail& size = ShowAndJudge(Summary(), {S::BetArea, S::Nanoparticle}, CSummaryPassFail::NanoparticleSize);
  size.maximumOn = true;
  size.maximum.Value() = 100;
  // A limit on an area is one per gram, which the whole sample's 217.6289 m² would seem to pass; the average width,
  // 4V/A, is the same for any mass, and is judged.
  const auto judge = [&](int index, CSummaryPassFail::EQuantity quantity) -> CSummaryPassFail& {
    CSummaryPassFail& criterion = Summary().GetCriterion(index);
    criterion.enabled = true;
    criterion.quantity = quantity;
    criterion.TakeQuantityType(false);
    criterion.minimumOn = true;
    criterion.minimum.Value() = 1;
    return criterion;
  };
  judge(1, CSummaryPassFail::BetArea);
  judge(2, CSummaryPassFail::AverageWidth);
  const struct {
    double mass;
    const char* note;
  } cases[] = {
      {0, "Note: The sample mass is 0, so the quantities are for the whole sample, not per gram."},
      {-0.5,
       "Note: The sample mass is below 0, which is not a valid mass, so the quantities are for the whole sample, "
       "not per gram. Enter the sample mass on Sample Description."},
  };
  auto sample = Example(2.2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mass);
    sample->GetSampleInformation().Mass.SetSampleMass(c.mass);
    const auto model = RunReports(*sample);
    const QString title = CStr(text::SummaryTitle).ToQString();
    const QStringList rows = PageRows(*model, title);
    const std::string page = rows.join('\n').toStdString();
    const QString undefined = CStr(text::SummaryNoMassForSize).ToQString();
    EXPECT_TRUE(rows.contains("BET surface area: 217.6289 m²")) << page;
    EXPECT_TRUE(rows.contains("Average nanoparticle size: " + undefined)) << page;
    EXPECT_TRUE(Has(rows, "Nanoparticle Size " + undefined)) << page;
    EXPECT_TRUE(Has(rows, "Surface area: BET surface area " + CStr(text::VerdictNeedsMass).ToQString())) << page;
    EXPECT_EQ(rows.filter("Passed").join('\n').toStdString(), "Pore size: Average pore width (4V/A) Passed");
    EXPECT_THAT(rows.filter("/g"), testing::IsEmpty()) << page;
    const CReportHeaderData* header = Page(*model, CStr(text::SummaryTitle)).GetHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_THAT(test::NoteLines(*header), testing::Contains(c.note));
  }
}

// A desorption branch that never falls empties no pore: the D-H area is 0, a figure, but the average width 4V/A is 0/0,
// and is said to be undefined, also when judged.
TEST_F(SummaryReport, GivesNoAverageWidthWithoutPoreArea) {
  options.AddSelected(report_id::DhDesorption);
  CSummaryPassFail& width =
      ShowAndJudge(Summary(), {S::DhDesorptionArea, S::DhDesorptionWidth}, CSummaryPassFail::DhDesorptionWidth);
  width.minimumOn = true;
  auto sample =
      MakeSample(L"Flat.SMP", {{0.1, 100}, {0.3, 150}, {0.6, 200}, {0.99, 300}, {0.9, 300}, {0.7, 300}, {0.5, 300}});
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  const QString undefined = CStr(text::SummaryNoPoreArea).ToQString();
  EXPECT_TRUE(Has(rows, "width: 0.0000 m²/g")) << page;
  EXPECT_TRUE(rows.contains("D-H desorption average pore width (4V/A): " + undefined)) << page;
  EXPECT_TRUE(Has(rows, "D-H desorption average pore size " + undefined)) << page;
  EXPECT_FALSE(Has(rows, "FAILED")) << page;
}

// Without a BET area the t-plot gives no micropore area, which its page marks "*": the summary shows no row for it and
// judges none, while the external area, 10⁴ · 0.0015468 · 13.5135573 = 209.0277 m²/g from the slope, stands.
TEST_F(SummaryReport, GivesNoTPlotMicroporeAreaWhereTheTPlotHasNone) {
  options.AddSelected(report_id::TPlot);
  Bet().lowerLimit.Value() = 0.06;
  Bet().upperLimit.Value() = 0.12;
  CSummaryPassFail& area =
      ShowAndJudge(Summary(), {S::TPlotMicroporeArea, S::TPlotExternalArea}, CSummaryPassFail::TPlotMicroporeArea);
  area.minimumOn = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("t-Plot external surface area: 209.0277 m²/g")) << page;
  EXPECT_FALSE(Has(rows, "t-Plot micropore area:")) << page;
  EXPECT_TRUE(Has(rows, " " + CStr(text::SummaryNoTPlotMicroporeArea).ToQString())) << page;
  EXPECT_FALSE(Has(rows, "FAILED")) << page;
}

TEST_F(SummaryReport, ForgetsResultsThatFailLater) {
  auto sample = Example();
  RunReports(*sample);
  ASSERT_TRUE(Summary().IsVolumeValid(1));
  // A desorption pressure that the falling branch does not reach: no volume, no width, no average width.
  Summary().DesorptionPressure() = 0.2;
  const QStringList rows = SummaryRows(*sample);
  EXPECT_FALSE(Summary().IsVolumeValid(1));
  EXPECT_EQ(Summary().GetSinglePointDesorptionVolume(), 0);
  EXPECT_FALSE(Summary().IsAverageWidthValid(1));
  EXPECT_FALSE(Has(rows, "0.634188"));
  EXPECT_FALSE(Has(rows, "Desorption average pore width (4V/A by"));
}

TEST_F(SummaryReport, GivesNoDesorptionFiguresOfAnIsothermThatOnlyRises) {
  // The desorption branch of a record starts at the turn, the last adsorption point, which is no desorption.
  std::vector<std::pair<double, double>> rising(kImportExample.begin(), kImportExample.begin() + 7);
  auto sample = MakeSample(L"Rising.SMP", rising, 0.5);
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "Single point adsorption total pore volume")) << page;
  EXPECT_TRUE(Has(rows, "Adsorption average pore width")) << page;
  EXPECT_FALSE(Has(rows, "Single point desorption")) << page;
  EXPECT_FALSE(Has(rows, "Desorption average pore width")) << page;
  EXPECT_FALSE(Summary().IsVolumeValid(1));
  EXPECT_FALSE(Summary().IsAverageWidthValid(1));
}

TEST_F(SummaryReport, TakesTheLangmuirAreaForTheAverageWidthWithoutABetArea) {
  // No point within these BET limits, so 4V/A falls back to the Langmuir area.
  Bet().GetPressureRange() = CPressureRange(0.4, 0.5, true);
  auto sample = Example();
  if (sample->GetReportOptions()) {
    if (auto* own = dynamic_cast<CBETReportType*>(sample->GetReportOptions()->GetReportList().FindById(report_id::Bet)))
      own->GetPressureRange() = CPressureRange(0.4, 0.5, true);
  }
  options.AddSelected(report_id::Langmuir);
  const QStringList rows = SummaryRows(*sample);
  const std::string page = rows.join('\n').toStdString();
  const QStringList areaRows = rows.filter("Langmuir surface area:");
  ASSERT_EQ(areaRows.size(), 1) << page;
  bool read = false;
  const double area = areaRows.front().section(' ', -2, -2).remove(',').toDouble(&read);
  ASSERT_TRUE(read && area > 0) << areaRows.front().toStdString();
  EXPECT_TRUE(Has(rows, "Adsorption average pore width (4V/A by Langmuir):")) << page;
  // 4V/A in Å from V in cm³/g and A in m²/g is 4e4 V/A; the area as shown carries 4 decimals.
  EXPECT_NEAR(Summary().GetAverageWidth(0), 4e4 * 0.618720 / area, 1e-6 * Summary().GetAverageWidth(0));
  EXPECT_NEAR(Summary().GetAverageWidth(1), 4e4 * 0.634188 / area, 1e-6 * Summary().GetAverageWidth(1));
}

TEST_F(SummaryReport, FindsTheAreaPressureWithinTheBetLimitsWhenAutomatic) {
  auto sample = Example();
  Summary().AreaPressure() = 0;
  const auto made = std::make_shared<CGasAdsReportGen>(*sample, options);
  GADList& run = *made;
  ASSERT_TRUE(Summary().CalculateSinglePointArea(*run.GetAt(0)));
  EXPECT_DOUBLE_EQ(Summary().AreaPressure(), 0.29);  // Kept, so that the next run is no longer automatic.
  EXPECT_DOUBLE_EQ(Summary().GetAreaPointPressure(), 0.29);
  EXPECT_NEAR(Summary().GetSinglePointArea(), 424.8561728, 1e-6);
  // A fixed 0.2 takes the point at 0.20 itself: 0.8 · 120.1923 · 0.162 · N_A / 2.2414e22 = 418.3758 m²/g.
  Summary().AreaPressure() = 0.2;
  ASSERT_TRUE(Summary().CalculateSinglePointArea(*run.GetAt(0)));
  EXPECT_NEAR(Summary().GetSinglePointArea(), 0.8 * 120.1923 * 0.162 * S::kAvogadro / S::kStpMolarVolume, 1e-9);
  EXPECT_DOUBLE_EQ(Summary().AreaPressure(), 0.2);
  EXPECT_DOUBLE_EQ(Summary().GetAreaPointPressure(), 0.2);
}

TEST_F(SummaryReport, NamesThePressureOfThePointThatGaveTheArea) {
  // Nitrogen: 0.162 nm² · 6.02214129e23 / 2.2414e22 = 4.3525783 m² per cm³ STP. Aiming at 0.3, the nearest point is
  // 0.28: (1 - 0.28) · 131 · 4.3525783 = 410.5352 m²/g; the only point of a second sample, 0.1, gives
  // (1 - 0.1) · 90 · 4.3525783 = 352.5588 m²/g. Each row names the point's pressure, and the option keeps its 0.3.
  struct SCase {
    std::vector<std::pair<double, double>> points;
    double used;
    double area;
    const char* summaryRow;
    const char* pressureRow;
  };
  const SCase cases[] = {
      {{{0.05, 100}, {0.12, 112}, {0.22, 125}, {0.28, 131}, {0.6, 160}},
       0.28,
       0.72 * 131 * 4.3525783,
       "Single point surface area at P/Po = 0.280000000: 410.5352 m²/g",
       "Relative pressure: 0.280000000"},
      {{{0.1, 90}},
       0.1,
       0.9 * 90 * 4.3525783,
       "Single point surface area at P/Po = 0.100000000: 352.5588 m²/g",
       "Relative pressure: 0.100000000"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.summaryRow);
    auto sample = MakeSample(L"Point.SMP", c.points);
    const QStringList rows = SummaryRows(*sample);
    EXPECT_TRUE(Has(rows, c.summaryRow)) << rows.join('\n').toStdString();
    EXPECT_FALSE(Has(rows, "area at P/Po = 0.300000000")) << rows.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(Summary().AreaPressure(), 0.3);
    EXPECT_DOUBLE_EQ(Summary().GetAreaPointPressure(), c.used);
    EXPECT_NEAR(Summary().GetSinglePointArea(), c.area, 1e-3);

    // The rows that the interactive isotherm shows name the same pressure.
    auto dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Values");
    CReportOptionsTable values(page, nullptr, CStr(), kReportLeft, kReportRight, model);
    Summary().AddSinglePointRows(values, *dataSets);
    const QStringList listed = PageRows(*page);
    EXPECT_TRUE(Has(listed, c.pressureRow)) << listed.join('\n').toStdString();
    EXPECT_FALSE(Has(listed, "Relative pressure: 0.300000000")) << listed.join('\n').toStdString();
  }
}

TEST_F(SummaryReport, ValueRowsNameASetPressureThatGivesNoValue) {
  // A rising branch to 0.6 only: 0.95 is set for both volumes, but no point lies there, and there is no desorption
  // branch. The pressures stay named, with a dash for each value; a result that is off is not set. The area takes the
  // nearest point, 0.6 (0.4 · 160 · 0.162 · 6.02214129e23 / 2.2414e22 = 278.5650 m²/g), which on the second isotherm
  // holds no quantity: its set pressure stays named as well.
  auto sample = MakeSample(L"Short.SMP", {{0.05, 100}, {0.12, 112}, {0.22, 125}, {0.28, 131}, {0.6, 160}});
  auto empty = MakeSample(L"Empty.SMP", {{0.2, 0}, {0.3, 0}});
  using F = CSinglePointSummary::ESummaryFilter;
  for (F item : {F::AdsorptionPoreVolume, F::DesorptionPoreVolume, F::SurfaceArea}) {
    Summary().SetSinglePointShown(item, true);
    Summary().SetSinglePointPressure(item, 0.95);
  }
  const auto listed = [&](CGasAdsSample& of) {
    auto dataSets = std::make_shared<CGasAdsReportGen>(of, options);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Values");
    CReportOptionsTable values(page, nullptr, CStr(), kReportLeft, kReportRight, model);
    Summary().AddSinglePointRows(values, *dataSets);
    return PageRows(*page).join('\n').toStdString();
  };
  EXPECT_EQ(listed(*sample),
            "Single point adsorption total pore volume\nPore volume: ---\nRelative pressure: 0.950000000\n"
            "Pore width less than: ---\n\n"
            "Single point desorption total pore volume\nPore volume: ---\nRelative pressure: 0.950000000\n"
            "Pore width less than: ---\n\n"
            "Single point surface area: 278.5650 m²/g\nRelative pressure: 0.600000000");
  EXPECT_THAT(listed(*empty), testing::HasSubstr("Single point surface area: ---\nRelative pressure: 0.950000000"));
  Summary().SetSinglePointShown(F::DesorptionPoreVolume, false);
  EXPECT_THAT(listed(*sample), testing::HasSubstr("Single point desorption total pore volume\nPore volume: ---\n"
                                                  "Relative pressure: not set\n"));
  // An area without a pressure of its own aims at 0.3 in the BET range; where no point lies there, that pressure is
  // named, not called unset.
  auto high = MakeSample(L"High.SMP", {{0.6, 160}, {0.8, 170}});
  Summary().SetSinglePointPressure(F::SurfaceArea, 0);
  EXPECT_THAT(listed(*high), testing::EndsWith("Single point surface area: ---\nRelative pressure: 0.300000000"));
}

TEST_F(SummaryReport, LaysOutEverySectionOfTheReportsThatFeedIt) {
  for (ReportId id : {report_id::Bet, report_id::Langmuir, report_id::TPlot, report_id::BjhAdsorption,
                      report_id::BjhDesorption, report_id::DhAdsorption, report_id::DhDesorption, report_id::Freundlich,
                      report_id::Temkin, report_id::HorvathKawazoe, report_id::Dubinin, report_id::MpMethod})
    options.AddSelected(id);
  Report<CDubininReportType>(report_id::Dubinin).EnableMethods(true, true);
  Summary().SelectAll(true);
  // The example with points below its first, where the Dubinin fits lie.
  std::vector<std::pair<double, double>> points = {{0.001, 40}, {0.005, 55}, {0.01, 62}, {0.02, 72}, {0.03, 78}};
  points.insert(points.end(), kImportExample.begin(), kImportExample.end());
  auto sample = MakeSample(L"Example.SMP", points, 0.5);
  sample->GetSampleInformation().Mass.Density.Value() = 2.2;
  // Each section in its order, each row as it stands and the blank rows between them; a figure that a test of its
  // own report checks stands here only to show its place. The t-plot's micropore volume is negative, so it gives no
  // micropore area, and the summary shows none.
  const char* expected = R"(Summary
Surface Area
Single point surface area at P/Po = 0.290000000: 424.8562 m²/g

BET surface area: 435.2577 m²/g

Langmuir surface area: 2,013.8180 m²/g

t-Plot external surface area: 431.7183 m²/g

BJH adsorption cumulative surface area of pores
between 1.7000 nm and 300.0000 nm width: 1,246.5890 m²/g

BJH desorption cumulative surface area of pores
between 1.7000 nm and 300.0000 nm width: 643.5146 m²/g

D-H adsorption cumulative surface area of pores
between 1.7000 nm and 300.0000 nm width: 227.5527 m²/g

D-H desorption cumulative surface area of pores
between 1.7000 nm and 300.0000 nm width: 61.0090 m²/g

Pore Volume
Single point adsorption total pore volume of pores
less than 40.3122 nm width at P/Po = 0.950000000: 0.618720 cm³/g

Single point desorption total pore volume of pores
less than 40.3122 nm width at P/Po = 0.950000000: 0.634188 cm³/g

t-Plot micropore volume: -0.001821 cm³/g

BJH adsorption cumulative volume of pores
between 1.7000 nm and 300.0000 nm width: 0.663592 cm³/g

BJH desorption cumulative volume of pores
between 1.7000 nm and 300.0000 nm width: 0.723133 cm³/g

D-H adsorption cumulative volume of pores
between 1.7000 nm and 300.0000 nm width: 0.515989 cm³/g

D-H desorption cumulative volume of pores
between 1.7000 nm and 300.0000 nm width: 0.351413 cm³/g

Pore Size
Adsorption average pore width (4V/A by BET): 5.68601 nm

Desorption average pore width (4V/A by BET): 5.82816 nm

BJH adsorption average pore width (4V/A): 2.1293 nm

BJH desorption average pore width (4V/A): 4.4949 nm

D-H adsorption average pore width (4V/A): 9.0702 nm

D-H desorption average pore width (4V/A): 23.0401 nm

Freundlich
K: 32.3829 ± 5.6330 cm³/g STP

n: 3.2262 ± 0.4145

Temkin
Temkin coefficient R·T/B: 0.014104 ± 0.003683 kJ/mol per cm³/g STP

Binding constant K: 0.4367 ± 0.5070 1/mmHg

Nanoparticle Size
Average nanoparticle size: 6.2659 nm

Horvath-Kawazoe
Maximum pore volume at P/Po = 0.150000000: 0.172217 cm³/g

Median pore width: 0.7052 nm

Dubinin-Radushkevich
Micropore surface area: 412.7671 m²/g

Monolayer capacity: 94.8328 cm³/g STP

Dubinin-Astakhov
Micropore surface area: 441.6131 m²/g

Micropore volume: 0.238836 cm³/g

MP-Method
MP-Method cumulative surface area of pores
between 0.49472 nm and 1.90000 nm hydraulic radius: 336.9168 m²/g

MP-Method cumulative pore volume of pores
between 0.49472 nm and 1.90000 nm hydraulic radius: 0.476213 cm³/g

Average hydraulic radius: 1.41344 nm
)";
  EXPECT_EQ(SummaryRows(*sample).join('\n').toStdString(), expected);
}

TEST_F(SummaryReport, ShowsOnlyTheNoteWhenNothingIsSelected) {
  auto sample = Example();
  Summary().SelectAll(false);
  QStringList rows = SummaryRows(*sample);
  EXPECT_EQ(rows, QStringList{"Summary"});
  auto model = RunReports(*sample);
  const CReportTypeData& page = Page(*model, CStr(text::SummaryTitle));
  bool note = false;
  for (const auto& item : page.GetItems()) {
    if (const auto* line = dynamic_cast<const CReportTextData*>(item.get()))
      note = note || line->GetText() == CStr(text::SummaryNothingSelected);
  }
  EXPECT_TRUE(note);
}

TEST_F(SummaryReport, ListsItsOptionsInFiveLists) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  Summary().AddOptionsList(page, model, 0, nullptr, true);
  std::vector<int> counts;
  for (const auto& item : page->GetItems()) {
    if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) counts.push_back(table->GetRowCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{9, 9, 5, 6, 4}));
  const QStringList rows = PageRows(*page);
  EXPECT_TRUE(Has(rows, "Relative pressure: 0.950000000 P/Po")) << rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "Pass/Fail Criteria 1: No"));
  // The shipped kernels are classical models, so the rows name kernels.
  EXPECT_TRUE(Has(rows, "Kernel pore size totals Yes")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.filter("DFT").isEmpty()) << rows.join('\n').toStdString();
  // A pressure as large as a damaged file may hold is listed in full.
  for (const auto branch : {CSinglePointSummary::AdsorptionPoreVolume, CSinglePointSummary::DesorptionPoreVolume})
    Summary().SetSinglePointPressure(branch, 1e300);
  CReportModel damaged;
  Summary().AddOptionsList(damaged.AddReportTypeData(L"Options"), damaged, 0, nullptr, true);
  EXPECT_EQ(PageRows(*damaged.GetPages()[0])
                .replaceInStrings(",", "")
                .filter(QRegularExpression("^Relative pressure: 1\\d{300}\\.0{9} P/Po$"))
                .size(),
            rows.filter("Relative pressure: ").size());

  // An enabled criterion with both limits has five rows.
  CSummaryPassFail& criterion = Summary().GetCriterion(0);
  criterion.enabled = criterion.minimumOn = criterion.maximumOn = true;
  CReportModel second;
  CReportTypeData* again = second.AddReportTypeData(L"Options");
  Summary().AddOptionsList(again, second, 0, nullptr, true);
  const auto* last = dynamic_cast<const CReportTableData*>(again->GetItems().back().get());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetRowCount(), 8);
}

}  // namespace

namespace {

class SummaryInTheIsotherm : public SummaryReport, public Driver {
 protected:
  ~SummaryInTheIsotherm() override {
    window.reset();
    SetSinglePointSummaryFinder(nullptr);
  }

  std::unique_ptr<CContainer> window;
};

TEST_F(SummaryInTheIsotherm, ShowsTheSinglePointResultsAndTakesTheMarker) {
  SetSinglePointSummaryFinder(FindSinglePointSummaryOf);
  auto sample = Example();
  auto dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
  CSinglePointSummary* summary = FindSinglePointSummaryOf(dataSets->GetAt(0)->GetReportOptions()->GetReportList());
  ASSERT_NE(summary, nullptr);
  PageOwner owner(&folders.manager, CFileSpec::InHome(L"page.SMP"));
  owner.type = &Isotherm();
  owner.isotherm = &Isotherm();
  owner.dataSets = dataSets;
  window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  window->resize(1200, 760);
  Settle();
  auto* page = dynamic_cast<CIsothermInteractiveEditor*>(window->GetCurrentView());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPointWindow(true)->GetMarkerCount(), 1);
  EXPECT_EQ(page->GetSummaryItem(), CSinglePointSummary::AdsorptionPoreVolume);
  EXPECT_DOUBLE_EQ(summary->GetSinglePointPressure(CSinglePointSummary::AdsorptionPoreVolume), 0.95);
  QStringList rows;
  for (const auto& shown : page->GetReportModel().GetPages()) rows += PageRows(*shown);
  const std::string list = rows.join('\n').toStdString();
  EXPECT_TRUE(Has(rows, "Pore volume: 0.618720 cm³/g")) << list;
  EXPECT_TRUE(Has(rows, "Pore volume: 0.634188 cm³/g")) << list;
  EXPECT_TRUE(Has(rows, "Single point surface area: 424.8562 m²/g")) << list;
  EXPECT_TRUE(Has(rows, "Relative pressure: 0.290000000")) << list;  // The point's, not the option's 0.3.
  Screenshot("summary_in_the_isotherm", window.get());

  // Dropped near the point at 0.25, the marker sets the adsorption volume's pressure there: 129.4498 · 0.0015468.
  page->OnPointMoved(0, true, 0.24);
  EXPECT_DOUBLE_EQ(summary->GetSinglePointPressure(CSinglePointSummary::AdsorptionPoreVolume), 0.25);
  rows.clear();
  for (const auto& shown : page->GetReportModel().GetPages()) rows += PageRows(*shown);
  EXPECT_TRUE(Has(rows, "Pore volume: 0.200233 cm³/g")) << rows.join('\n').toStdString();

  window.reset();

  // A sample whose list has no summary gets no interactive isotherm.
  CReportListBase bare;
  EXPECT_EQ(FindSinglePointSummaryOf(bare), nullptr);
}

}  // namespace
