// The standard errors of the reports that fit a straight line: a line through two points has none to show.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "gas_report_samples.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "report_views/output/workbook.h"
#include "support/environment.h"
#include "support/other_readers.h"
#include "texts/alphas_report.h"
#include "texts/bet_report.h"
#include "texts/freundlich_report.h"
#include "texts/gas_isotherm.h"
#include "texts/langmuir_report.h"
#include "texts/pore_reports.h"
#include "texts/summary_report.h"
#include "texts/temkin_report.h"
#include "texts/tplot_report.h"

using namespace test;

namespace {

/// One line-fitting report: how its range takes in the first two or three points of the fixture, and the rows of its
/// results that the line through them gives.
struct SFitCase {
  const char* name;
  ReportId id;
  std::function<void(CReportTypeBase&, int points)> takeFirst;
  /// The label of the row of the correlation coefficient.
  TextId correlation;
  QStringList twoPoints;
  QStringList threePoints;
};

template <class Type>
Type& As(CReportTypeBase& type) {
  return dynamic_cast<Type&>(type);
}

/// The range (relative pressure) from 0.04 to just past the fixture's second or third point.
CPressureRange FirstPoints(int points) { return CPressureRange(0.04, points == 2 ? 0.12 : 0.17, true); }

// The expected figures. Through two points the line is worked out by hand: slope (y2 − y1) / (x2 − x1), intercept
// y1 − slope · x1, and what each model derives from them. Through three points, slope and intercept and their standard
// errors come from numpy.polyfit(x, y, 1, cov='unscaled'), its covariance scaled by the residual sum of squares over
// n − 2, and the derived errors follow from those as each model propagates them:
// - BET, x / ((1 − x) q) on x: two points give slope 0.019758, intercept 0.000203, area 0.162 · 6.02214129e23 /
//   ((s + i) · 2.2414e22) = 218.0578; three give area 217.8852 ± 0.1073 (√(σs² + σi²) · area / (s + i)).
// - Langmuir, P / Q on P in mmHg: area 0.162 · 6.02214129e23 / 2.2414e22 / slope = 262.3418; three points 278.6941,
//   slope 0.0156178 ± 0.000562043, so ± 278.6941 · σs / s = 10.0295.
// - t-plot, q on t = (13.99 / (0.034 − log10 x))^0.5 Å at 0.10 and 0.15 (3.6783 and 4.0382 Å), and 0.20 (4.3688 Å):
//   slope 130.594618 per nm, intercept 2.963222; three points 131.766489 ± 0.715355 and 2.518516 ± 0.288882.
// - alpha-S, q on the reference's alpha = q / 77 to four decimals: slope 77.0102, intercept -0.0039; three points
//   76.9771 ± 0.0240 and 0.0160 ± 0.0158.
// - Freundlich, log10 q on log10 P: n = 1 / slope = 4.8438, K = 10^intercept = 20.8581; three points n 4.7605 ±
//   σs / s² = 0.0653 and K 20.5720 ± ln 10 · K · σi = 0.2525.
// - Temkin at 77.35 K, q on ln P: R T / slope = 0.065555, K = exp(intercept / slope) = 2.3818; three points 0.061857
//   ± R T σs / s² = 0.002786 and 1.8278 ± K √((σi / s)² + (i σs / s²)²) = 0.3541.
// - Dubinin-Radushkevich, log10 q on (log10 1/x)²: slope -0.089721, intercept 1.797291, W0 = 0.0015468 · 10^i =
//   0.096990; three points -0.097569 ± 0.007052, 1.809267 ± 0.008469 and 0.099701 ± (10^σi − 1) W0 = 0.001963.
const SFitCase kCases[] = {
    {"BET",
     report_id::Bet,
     [](CReportTypeBase& type, int points) {
       As<CBETReportType>(type).lowerLimit.Value() = 0.04;
       As<CBETReportType>(type).upperLimit.Value() = points == 2 ? 0.12 : 0.17;
     },
     text::BetCorrelationLabel,
     {"BET surface area: 218.0578 m²/g", "Slope: 0.019758 g/cm³ STP", "Y-intercept: 0.000203 g/cm³ STP"},
     {"BET surface area: 217.8852 ± 0.1073 m²/g"}},
    {"Langmuir",
     report_id::Langmuir,
     [](CReportTypeBase& type, int points) { As<CLangmuirReportType>(type).SetFitRange(30, points == 2 ? 80 : 120); },
     text::LangmuirCorrelationLabel,
     {"Langmuir surface area: 262.3418 m²/g"},
     {"Langmuir surface area: 278.6941 ± 10.0295 m²/g"}},
    {"t-plot",
     report_id::TPlot,
     [](CReportTypeBase& type, int points) {
       As<CTPlotReportType>(type).lowerThickness = 3.6;
       As<CTPlotReportType>(type).upperThickness = points == 2 ? 4.1 : 4.4;
     },
     text::TPlotCorrelationLabel,
     {"Slope: 130.594618 (cm³/g STP)/nm", "Y-intercept: 2.963222 cm³/g STP"},
     {"Slope: 131.766489 ± 0.715355 (cm³/g STP)/nm", "Y-intercept: 2.518516 ± 0.288882 cm³/g STP"}},
    {"alpha-S",
     report_id::AlphaS,
     [](CReportTypeBase& type, int points) {
       auto& alphaS = As<CAlphaSReportType>(type);
       alphaS.referenceCurve.RemoveAll();
       for (const auto& [x, q] : kFixturePoints) alphaS.referenceCurve.Add(CKQPoint(x, std::round(q / 77 * 1e4) / 1e4));
       alphaS.referenceArea.Value() = 100;
       alphaS.referenceQuantity.Value() = 77;
       alphaS.SetFitRange(0.55, points == 2 ? 0.7 : 0.75);
     },
     text::AlphaSCorrelationLabel,
     {"Slope: 77.0102 cm³/g STP", "Y-intercept: -0.0039 cm³/g STP"},
     {"Slope: 76.9771 ± 0.0240 cm³/g STP", "Y-intercept: 0.0160 ± 0.0158 cm³/g STP"}},
    {"Freundlich",
     report_id::Freundlich,
     [](CReportTypeBase& type, int points) {
       As<CFreundlichReportType>(type).GetPressureRange() = FirstPoints(points);
     },
     text::FreundlichCorrelationLabel,
     {"K: 20.8581 cm³/g STP", "n: 4.8438"},
     {"K: 20.5720 ± 0.2525 cm³/g STP", "n: 4.7605 ± 0.0653"}},
    {"Temkin",
     report_id::Temkin,
     [](CReportTypeBase& type, int points) { As<CTemkinReportType>(type).GetPressureRange() = FirstPoints(points); },
     text::TemkinCorrelationLabel,
     {"Temkin coefficient R·T/B: 0.065555 kJ/mol per cm³/g STP", "Binding constant K: 2.3818 1/mmHg"},
     {"Temkin coefficient R·T/B: 0.061857 ± 0.002786 kJ/mol per cm³/g STP",
      "Binding constant K: 1.8278 ± 0.3541 1/mmHg"}},
    {"Dubinin-Radushkevich",
     report_id::Dubinin,
     [](CReportTypeBase& type, int points) {
       auto& dubinin = As<CDubininReportType>(type);
       dubinin.EnableMethods(false, true);
       dubinin.SetRange(CDubininReportType::eRadushkevich, 0.04, points == 2 ? 0.12 : 0.17);
     },
     text::DubininCorrelationLabel,
     {"Slope -0.089721", "Y-intercept 1.797291", "Micropore volume W0 0.096990 cm³/g"},
     {"Slope -0.097569 ± 0.007052", "Y-intercept 1.809267 ± 0.008469",
      "Micropore volume W0 0.099701 ± 0.001963 cm³/g"}},
};

class FitErrors : public GasReportSamples {
 protected:
  /// Selects `fit`'s report alone, or with the validation report, its range taking in the first `points` points of
  /// the fixture.
  CReportType& Select(const SFitCase& fit, int points, bool validation = false) {
    options.ClearSelection();
    options.AddSelected(fit.id);
    if (validation) options.AddSelected(report_id::Validation);
    CReportTypeBase& type = *options.GetReportList().FindById(fit.id);
    fit.takeFirst(type, points);
    return dynamic_cast<CReportType&>(type);
  }

  /// The rows of the first page of `fit`'s report.
  QStringList ResultRows(const SFitCase& fit, int points) {
    Select(fit, points);
    const auto model = RunReports(*sample_);
    return model->GetPages().empty() ? QStringList() : PageRows(*model->GetPages()[0]);
  }

  std::unique_ptr<CGasAdsSample> sample_ = MakeSample(L"Fixture.SMP", kFixturePoints, 1, 77.35);
};

TEST_F(FitErrors, ALineThroughTwoPointsShowsItsFiguresWithoutErrorsAndThreePointsGiveThem) {
  for (const SFitCase& fit : kCases) {
    SCOPED_TRACE(fit.name);
    const QStringList two = ResultRows(fit, 2);
    for (const QString& row : fit.twoPoints) EXPECT_TRUE(two.contains(row)) << row.toStdString();
    EXPECT_EQ(two.filter("±").join('\n').toStdString(), "") << two.join('\n').toStdString();

    const QStringList three = ResultRows(fit, 3);
    for (const QString& row : fit.threePoints) EXPECT_TRUE(three.contains(row)) << three.join('\n').toStdString();
  }
}

TEST_F(FitErrors, TheCorrelationOfALineThroughTwoPointsIsNotDefinedAndThreePointsGiveIt) {
  // Two points give r = ±1 whatever they are, so the row says why it has no figure; three print r as a figure (the
  // alpha-S fixture lies on its reference to four decimals, and r rounds to 1 there).
  for (const SFitCase& fit : kCases) {
    SCOPED_TRACE(fit.name);
    const QString label = CStr(fit.correlation).ToQString() + ' ';
    const QStringList two = ResultRows(fit, 2).filter(QRegularExpression('^' + QRegularExpression::escape(label)));
    EXPECT_EQ(two, QStringList{label + CStr(text::CorrelationNotDefined).ToQString()});
    const QStringList three = ResultRows(fit, 3).filter(QRegularExpression('^' + QRegularExpression::escape(label)));
    ASSERT_EQ(three.size(), 1);
    EXPECT_TRUE(QRegularExpression("^[01]\\.\\d{6,7}$").match(three[0].mid(label.size())).hasMatch())
        << three[0].toStdString();
  }
}

TEST_F(FitErrors, ADubininRadushkevichRangeWithoutPointsSaysThatTooFewLieInIt) {
  // No point of the fixture lies from 0.51 to 0.6: too few, not points at one pressure.
  options.ClearSelection();
  options.AddSelected(report_id::Dubinin);
  auto& dubinin = Report<CDubininReportType>(report_id::Dubinin);
  dubinin.EnableMethods(false, true);
  dubinin.SetRange(CDubininReportType::eRadushkevich, 0.51, 0.6);
  RunReports(*sample_);
  EXPECT_THAT(dubinin.GetErrors(), testing::Contains(CStr(text::DubininRadushkevichTooFew)));
  EXPECT_THAT(dubinin.GetErrors(), testing::Not(testing::Contains(CStr(text::DubininRadushkevichBadFit))));
}

TEST_F(FitErrors, ALangmuirInterceptBelowAThousandthKeepsItsFiguresAndItsError) {
  // The six points of a microporous carbon from 0.00228 to 0.76 mmHg (x = 3e-6 to 1e-3 at Po 760 mmHg): P / Q on P
  // gives, by numpy.polyfit(P, P / Q, 1, cov=True), slope 0.005976162 ± 0.000166203 and intercept 0.000125761 ±
  // 0.000054109 mmHg·g/cm³ STP, which is b = 47.520071 1/mmHg. The intercept is no 0, nor is its error.
  const std::vector<std::pair<double, double>> points = {{3e-6, 55.68697963}, {1e-5, 73.46192349}, {3e-5, 92.34813428},
                                                         {1e-4, 115.595522},  {3e-4, 138.549966},  {1e-3, 164.7113711}};
  const std::unique_ptr<CGasAdsSample> sample = MakeSample(L"Carbon.SMP", points, 1, 77.35);
  options.ClearSelection();
  options.AddSelected(report_id::Langmuir);
  Report<CLangmuirReportType>(report_id::Langmuir).SetFitRange(0, 1);
  const auto model = RunReports(*sample);
  ASSERT_FALSE(model->GetPages().empty());
  const QStringList rows = PageRows(*model->GetPages()[0]);
  for (const char* row : {"Slope: 0.005976 ± 0.000166 g/cm³ STP", "Y-intercept: 0.000126 ± 0.000054 mmHg·g/cm³ STP",
                          "b: 47.520071 1/mmHg"}) {
    EXPECT_TRUE(rows.contains(row)) << row << '\n' << rows.join('\n').toStdString();
  }
}

TEST_F(FitErrors, TheSummaryShowsTheConstantsOfALineThroughTwoPointsWithoutErrors) {
  for (const SFitCase* fit : {&kCases[4], &kCases[5]}) {
    SCOPED_TRACE(fit->name);
    Select(*fit, 2);
    options.AddSelected(report_id::Summary);
    CSummaryReport& summary = Report<CSummaryReport>(report_id::Summary);
    summary.SelectAll(false);
    summary.SetOn(fit->id == report_id::Freundlich ? CSummaryReport::Freundlich : CSummaryReport::Temkin, true);
    const QStringList rows = PageRows(*RunReports(*sample_), CStr(text::SummaryTitle).ToQString());
    for (const QString& row : fit->twoPoints) EXPECT_TRUE(rows.contains(row)) << rows.join('\n').toStdString();
    EXPECT_EQ(rows.filter("±").join('\n').toStdString(), "");
  }
}

TEST_F(FitErrors, TheWorkbookLeavesTheErrorCellOfALineThroughTwoPointsEmpty) {
  Select(kCases[0], 2);
  const std::optional<Bytes> book = MakeWorkbook(*RunReports(*sample_));
  ASSERT_TRUE(book);
  const CFileSpec file = folders.samples.path.WithFileName(L"TwoPoints.XLS");
  WriteFile(file, *book);
  EXPECT_EQ(
      AskXlrd(file, R"(
s = book.sheet_by_index(0)
for r in range(s.nrows):
  if s.cell_value(r, 0) in ('BET surface area:', 'Slope:', 'Correlation coefficient:'): print(s.row_values(r)[1:4])
)"),
      "[218.0578, '', 'm²/g']\n[0.019758, '', 'g/cm³ STP']\n['Not defined: two points always lie on a line', '', '']");
}

TEST_F(FitErrors, TheCorrelationOfALineThroughTwoPointsIsNotJudged) {
  // A line through two points correlates perfectly whatever they are: the check cannot pass on it. Through three,
  // both reports pass every check on the fixture, and the validation report leaves them out.
  const struct {
    const SFitCase& fit;
    TextId advice;
  } reports[] = {{kCases[0], text::BetTwoPointsAdvice}, {kCases[1], text::LangmuirTwoPointsAdvice}};
  Report<CValidationReportType>(report_id::Validation).entries[report_id::Langmuir - 100] = true;
  const QString notJudged = (CStr(text::BetCorrelationLabel) + L" " + CStr(text::CorrelationNotJudged)).ToQString();
  for (const auto& report : reports) {
    SCOPED_TRACE(report.fit.name);
    for (const int points : {2, 3}) {
      CReportType& type = Select(report.fit, points, true);
      const QStringList rows = PageRows(Page(*RunReports(*sample_), CStr(text::ValidationReportName)));
      const CGasAdsReportGen run(*sample_, options);
      EXPECT_EQ(type.FailsValidation(run), points == 2);
      const auto row = rows.indexOf(notJudged);
      if (points == 3) {
        EXPECT_EQ(row, -1) << rows.join('\n').toStdString();
        continue;
      }
      ASSERT_GE(row, 0) << rows.join('\n').toStdString();
      EXPECT_EQ(rows[row + 1], CStr(report.advice).ToQString());
    }
  }
}

}  // namespace
