#include "gasads_reports/tplot/tplot_report.h"

#include <gmock/gmock.h>

#include <cstring>

#include "gas_report_samples.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/tplot_report.h"

using namespace test;

namespace {

// The figures of the fixture, Harkins-Jura from 3.5 to 5.0 Å, which keeps the points at 0.10 to 0.25. Checked once
// with NumPy: t = (13.99 / (0.034 - log10 x))^0.5; numpy.polyfit of Q on t over those four points gives slope
// 13.513557 ± 0.2057718 cm³/g STP per Å (135.135573 ± 2.057718 per nm) and intercept 1.201802 ± 0.866435,
// numpy.corrcoef 0.999768; with D = 0.0015468 the external area is 13.513557 · D · 1e4 = 209.0277 ± 3.1829 m²/g and
// the micropore volume 1.201802 · D = 0.001859 cm³/g; with the BET area 217.5908 the micropore area is 8.5631 m²/g.
constexpr double kExternalArea = 209.0277;
constexpr double kMicroporeVolume = 0.001859;
constexpr double kBetArea = 217.5908;

class TPlotReports : public GasReportSamples {
 protected:
  TPlotReports() {
    options.AddSelected(report_id::TPlot);
    sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  }

  CTPlotReportType& TPlot() { return Report<CTPlotReportType>(report_id::TPlot); }
  /// Runs the reports and gives the rows of each t-plot page, by title.
  QStringList Rows(const CReportModel& model, TextId page) { return PageRows(model, TitleOf(page)); }
  static QString TitleOf(TextId suffix) { return (CStr(text::TPlotName) + CStr(suffix)).ToQString(); }
  /// The text items of a page, in order.
  static std::vector<std::string> Notes(const CReportTypeData& page) {
    std::vector<std::string> notes;
    for (const auto& item : page.GetItems()) {
      if (const auto* note = dynamic_cast<const CReportTextData*>(item.get()))
        notes.push_back(note->GetText().ToUtf8());
    }
    return notes;
  }

  std::unique_ptr<CGasAdsSample> sample;
};

TEST_F(TPlotReports, ReportTheFixtureWithHarkinsJura) {
  const auto model = RunReports(*sample);
  EXPECT_THAT(PageNames(*model), testing::IsSupersetOf({"t-Plot Report", "t-Plot Plot"}));
  EXPECT_THAT(PageNames(*model), testing::Not(testing::Contains("t-Plot Error Report")));
  const QStringList rows = PageRows(*model, "t-Plot Report");
  const int first = static_cast<int>(rows.indexOf("t-Plot Results"));
  ASSERT_GE(first, 0) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.mid(first + 1, 11),
            QStringList({"Micropore volume: 0.001859 cm³/g", "Micropore area: 8.5631 m²/g",
                         "External surface area: 209.0277 ± 3.1829 m²/g", "Slope: 135.135573 ± 2.057718 (cm³/g STP)/nm",
                         "Y-intercept: 1.201802 ± 0.866435 cm³/g STP", "Correlation coefficient: 0.999768",
                         "Surface area correction factor: 1.000", "Density conversion factor: 0.0015468",
                         "Total surface area (BET): 217.5908 m²/g", "Thickness range: 0.35000 nm to 0.50000 nm",
                         "Thickness curve: Harkins and Jura"}))
      << rows.join('\n').toStdString();
  // The formula of the curve, then the points with a mark on those in the range.
  const CStr formula = TPlot().GetEquation().GetFormula();
  EXPECT_TRUE(rows.contains(formula.ToQString().simplified())) << rows.join('\n').toStdString();
  const int table = static_cast<int>(rows.indexOf("t-Plot Points"));
  ASSERT_GE(table, 0);
  EXPECT_EQ(rows.mid(table + 1, 8), QStringList({"0.050000000 0.32372 44.2000", "0.100000000 0.36783 51.0000 *",
                                                 "0.150000000 0.40382 55.7000 *", "0.200000000 0.43688 60.1000 *",
                                                 "0.250000000 0.46899 64.7000 *", "0.300000000 0.50122 69.8000",
                                                 "0.400000000 0.56911 77.0000", "0.500000000 0.64620 85.0000"}))
      << rows.join('\n').toStdString();

  // The graph: the range's points with the line, the others grey.
  const CReportTypeData& plot = Page(*model, L"t-Plot Plot");
  const CReportGraphData* graph = nullptr;
  for (const auto& item : plot.GetItems()) graph = graph ? graph : dynamic_cast<const CReportGraphData*>(item.get());
  ASSERT_NE(graph, nullptr);
  const CRSGraphCurveData& inRange = *graph->GetCurve(0);
  EXPECT_EQ(inRange.GetPointCount(), 4);
  EXPECT_EQ(inRange.GetSubCurve()->GetPointCount(), 4);
  ASSERT_NE(inRange.GetLineOverlay(), nullptr);
  EXPECT_TRUE(inRange.GetLineOverlay()->IsVisible());
  const CBoundedPolynomial& line = inRange.GetLineOverlay()->GetPolynomial();
  EXPECT_NEAR(line.Evaluate(1) - line.Evaluate(0), 135.135573, 5e-6);  // Per nm.
  EXPECT_NEAR(line.Evaluate(0), 1.201802, 5e-7);
  EXPECT_EQ(graph->GetSubtitleItem().GetText(), CStr(L"Harkins and Jura"));

  EXPECT_NEAR(TPlot().GetExternalSurfaceArea(), kExternalArea, 5e-5);
  EXPECT_NEAR(TPlot().GetMicroporeVolume(), kMicroporeVolume, 5e-7);
  EXPECT_NEAR(TPlot().GetMicroporeArea(), kBetArea - kExternalArea, 1e-4);
}

TEST_F(TPlotReports, TakeTheTotalAreaFromTheChosenSource) {
  struct Case {
    const char* what;
    std::uint16_t source;
    double user;
    bool langmuirFails;
    bool errorPage;
    double microporeArea;
  };
  for (const Case& c :
       {Case{"entered", CTPlotReportType::AreaFromUser, 300, false, false, 300 - kExternalArea},
        Case{"entered as 0", CTPlotReportType::AreaFromUser, 0, false, true, -kExternalArea},
        Case{"a failed Langmuir fit", CTPlotReportType::AreaFromLangmuir, 0, true, true, -kExternalArea}}) {
    SCOPED_TRACE(c.what);
    TPlot().totalAreaSource = c.source;
    TPlot().userTotalArea.Value() = c.user;
    // A range without points leaves the Langmuir report without a fit; its earlier area must not stand in.
    auto& langmuir = Report<CLangmuirReportType>(report_id::Langmuir);
    langmuir.SetFitRange(0, 760);
    if (c.langmuirFails) {
      CGasAdsReportGen earlier(*sample, options);
      ASSERT_TRUE(langmuir.Calculate(earlier));
      ASSERT_GT(langmuir.GetSurfaceArea(), 0);
      langmuir.SetFitRange(0, 1);
    }
    const auto model = RunReports(*sample);
    const std::vector<std::string> pages = PageNames(*model);
    EXPECT_EQ(std::find(pages.begin(), pages.end(), "t-Plot Error Report") != pages.end(), c.errorPage);
    if (c.errorPage) {
      // The error page comes before the others, which still give the results.
      const auto error = std::find(pages.begin(), pages.end(), "t-Plot Error Report");
      EXPECT_EQ(*(error + 1), "t-Plot Report");
      EXPECT_TRUE(PageRows(*model, "t-Plot Error Report").contains(CStr(text::TPlotNoTotalArea).ToQString()))
          << PageRows(*model, "t-Plot Error Report").join('\n').toStdString();
    }
    EXPECT_NEAR(TPlot().GetMicroporeArea(), c.microporeArea, 1e-4);
    const QStringList rows = PageRows(*model, "t-Plot Report");
    // Without a total above the external area the micropore area is a star, with its footnote.
    const bool starred = c.microporeArea <= 0;
    EXPECT_EQ(rows.contains("Micropore area: *"), starred) << rows.join('\n').toStdString();
    const std::vector<std::string> notes = Notes(Page(*model, L"t-Plot Report"));
    EXPECT_EQ(
        std::find(notes.begin(), notes.end(), "* " + CStr(text::TPlotMicroporeAreaFootnote).ToUtf8()) != notes.end(),
        starred);
  }
}

TEST_F(TPlotReports, LeaveTheFailureOfTheAreaSourceToItsOwnErrorPageOnce) {
  // The BET limits 0.06 to 0.12 hold one point of the fixture, 0.10; the Langmuir range 0 to 1 mmHg holds none.
  const CStr betError =
      L"BET Calculation: At least 2 Points must be supplied for the BET Calculation's Least Squares Fit";
  struct Case {
    const char* what;
    std::uint16_t source;
    ReportId source_id;
    CStr error;
    TextId tplotError;
  };
  for (const Case& c : {Case{"BET", CTPlotReportType::AreaFromBet, report_id::Bet, betError, text::TPlotNoBetArea},
                        Case{"Langmuir", CTPlotReportType::AreaFromLangmuir, report_id::Langmuir,
                             CStr(text::FitNeedsTwoPoints), text::TPlotNoTotalArea}}) {
    SCOPED_TRACE(c.what);
    options.AddSelected(c.source_id);
    TPlot().totalAreaSource = c.source;
    auto& bet = Report<CBETReportType>(report_id::Bet);
    bet.lowerLimit.Value() = 0.06;
    bet.upperLimit.Value() = 0.12;
    Report<CLangmuirReportType>(report_id::Langmuir).SetFitRange(0, 1);
    const auto model = RunReports(*sample);
    const std::vector<CStr>& errors = Report<CReportType>(c.source_id).GetErrors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), c.error), 1);
    for (const CStr& error : errors) EXPECT_EQ(std::count(errors.begin(), errors.end(), error), 1) << error.ToUtf8();
    // The t-plot still says that it has no total area, under the reported sample, and not that its data are without
    // problems.
    const QStringList page = PageRows(*model, "t-Plot Error Report");
    const qsizetype heading = page.indexOf(CStr(text::ReportedSampleHeading).ToQString());
    ASSERT_GE(heading, 0) << page.join('\n').toStdString();
    EXPECT_EQ(page.indexOf(CStr(c.tplotError).ToQString()), heading + 1) << page.join('\n').toStdString();
    EXPECT_FALSE(page.contains(CStr(text::DataSetWithoutProblems).ToQString())) << page.join('\n').toStdString();
    KeepPdf(*model, c.source == CTPlotReportType::AreaFromBet ? "tplot_no_bet_area" : "tplot_no_langmuir_area");
    // Its results name the total area that it could not have, where they printed it as 0.0000 m²/g.
    const QStringList total = PageRows(*model, "t-Plot Report").filter("Total surface area (");
    ASSERT_EQ(total.size(), 1);
    EXPECT_TRUE(total.front().endsWith(CStr(c.tplotError).ToQString())) << total.front().toStdString();
  }
}

TEST_F(TPlotReports, StarTheMicroporeAreaWithoutAPositiveVolume) {
  // Harkins-Jura gives t = 3.6783, 4.0382, 4.3688 and 4.6899 Å at these pressures; the quantities lie on
  // Q = 10 t - 1, whose intercept is a negative volume.
  auto line = MakeSample(L"Line.SMP", {{0.10, 35.783}, {0.15, 39.382}, {0.20, 42.688}, {0.25, 45.899}});
  TPlot().totalAreaSource = CTPlotReportType::AreaFromUser;
  TPlot().userTotalArea.Value() = 9000;
  const auto model = RunReports(*line);
  EXPECT_NEAR(TPlot().GetMicroporeVolume(), -0.0015468, 1e-5);
  EXPECT_TRUE(PageRows(*model, "t-Plot Report").contains("Micropore area: *"));
}

TEST_F(TPlotReports, ChooseEveryThicknessCurve) {
  TPlot().totalAreaSource = CTPlotReportType::AreaFromUser;
  TPlot().userTotalArea.Value() = 300;
  TPlot().lowerThickness = 0;
  TPlot().upperThickness = 999;
  UserDefinedEquation& table = TPlot().thickness.userDefined;
  for (const CKQPoint& point : {CKQPoint(0.01, 2.0), CKQPoint(0.6, 7.0)}) table.AddPoint(point);
  table.PointsChanged();
  for (int kind = Equation::eHalsey; kind <= Equation::eKrukJaroniecSayari; ++kind) {
    SCOPED_TRACE(kind);
    TPlot().thickness.selection = static_cast<std::uint16_t>(kind);
    const auto model = RunReports(*sample);
    EXPECT_TRUE(TPlot().GetResult(0).valid);
    const double t = TPlot().GetEquation().CalcThickness(0.2);
    EXPECT_EQ(TPlot().GetResult(0).plot.thickness[3], t);
    EXPECT_EQ(TPlot().GetEquationName(), TPlot().GetEquation().GetName());
  }
}

TEST_F(TPlotReports, LeaveOutThePointsBelowATabulatedCurve) {
  UserDefinedEquation& curve = TPlot().thickness.userDefined;
  curve.GetPoints().RemoveAll();
  for (const CKQPoint& point : {CKQPoint(0.12, 3.8), CKQPoint(0.3, 5.0), CKQPoint(0.6, 6.6)}) curve.AddPoint(point);
  curve.PointsChanged();
  TPlot().thickness.selection = Equation::eUserDefined;
  TPlot().upperThickness = 6.0;
  const auto model = RunReports(*sample);
  const QStringList rows = PageRows(*model, "t-Plot Report");
  // The curve's own table, then the points from 0.15 on: those below its first pressure have no thickness.
  const int curveTable = static_cast<int>(rows.indexOf(CStr(text::TPlotThicknessCurveTitle).ToQString()));
  ASSERT_GE(curveTable, 0) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.mid(curveTable + 1, 3),
            QStringList({"0.120000000 0.38000", "0.300000000 0.50000", "0.600000000 0.66000"}));
  const int table = static_cast<int>(rows.indexOf("t-Plot Points"));
  const QStringList points = rows.mid(table + 1);
  EXPECT_EQ(points.size(), 6) << rows.join('\n').toStdString();
  EXPECT_TRUE(points.front().startsWith("0.150000000")) << points.front().toStdString();
  EXPECT_EQ(TPlot().GetResult(0).plot.fitted, 5);
}

TEST_F(TPlotReports, CalculateOverlaysWithTheirOwnCurveAndThisReportsFactor) {
  // Samples with report options of their own, as the program makes them.
  GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& made) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &made);
  };
  const auto tplotOf = [](CGasAdsSample& of) -> CTPlotReportType& {
    return dynamic_cast<CTPlotReportType&>(*of.GetReportOptions()->GetReportList().FindById(report_id::TPlot));
  };
  {
    // Half a gram: the same quantities per gram. Halsey over all thicknesses, and a factor that is not used.
    auto overlay = MakeSample(L"Overlay.SMP", kFixturePoints, 0.5);
    CTPlotReportType& own = tplotOf(*overlay);
    own.thickness.selection = Equation::eHalsey;
    own.SetThicknessRange(0, 999);
    own.correctionFactor = 0.5;
    ASSERT_TRUE(overlay->Save());
  }
  auto reported = MakeSample(L"Reported.SMP", kFixturePoints);
  CReportOptionsBase& own = *reported->GetReportOptions();
  own.AddSelected(report_id::TPlot);
  own.GetOverlays().SetNames({L"Overlay.SMP"});
  CTPlotReportType& tplot = tplotOf(*reported);
  tplot.plot.overlay = true;
  tplot.correctionFactor = 0.8;
  CReportModel model;
  const CGasAdsReportGen run(*reported, own, &model);
  ASSERT_EQ(run.GetCount(), 2);
  const CTPlotReportType::SResult& second = tplot.GetResult(1);
  ASSERT_TRUE(second.valid);
  EXPECT_EQ(second.plot.fitted, 8);
  EXPECT_DOUBLE_EQ(second.plot.thickness[0], tplot.thickness.halsey.CalcThickness(0.05));
  EXPECT_NEAR(second.areas.externalArea, TPlotAreas(second.plot.line, 0.0015468, 0.8).externalArea, 1e-9);
  EXPECT_NEAR(tplot.GetExternalSurfaceArea(), kExternalArea / 0.8, 1e-4);
  // The graph draws both, each with its own line.
  const CReportGraphData* graph = nullptr;
  for (const auto& item : Page(model, L"t-Plot Plot").GetItems())
    graph = graph ? graph : dynamic_cast<const CReportGraphData*>(item.get());
  ASSERT_NE(graph, nullptr);
  ASSERT_NE(graph->GetCurve(1), nullptr);
  EXPECT_EQ(graph->GetCurve(1)->GetPointCount(), 8);
  EXPECT_EQ(graph->GetCurve(1)->GetName(), CStr(L"Overlay (Overlay.SMP)"));

  // A second calculation on the same list names each data set once; a new list of errors names them again.
  const std::vector<CStr> errors = tplot.GetErrors();
  EXPECT_THAT(testing::PrintToString(errors), testing::HasSubstr("Overlay.SMP"));
  ASSERT_TRUE(tplot.Calculate(run));
  EXPECT_EQ(tplot.GetErrors(), errors);
  tplot.ResetErrors();
  ASSERT_TRUE(tplot.Calculate(run));
  EXPECT_EQ(tplot.GetErrors(), errors);
}

TEST_F(TPlotReports, ClearADataSetThatFailsAndGiveScriptsOnlyValidResults) {
  CGasAdsReportGen run(*sample, options);
  ASSERT_TRUE(TPlot().Calculate(run));
  SScriptDataSeries series;
  TPlot().AppendScriptData(series, 0);
  ASSERT_EQ(series.values.size(), 2U);
  EXPECT_NEAR(series.values[0], kExternalArea, 5e-5);
  EXPECT_NEAR(series.values[1], kMicroporeVolume, 5e-7);
  for (int index : {1, 25, 26, -1}) TPlot().AppendScriptData(series, index);
  EXPECT_EQ(series.values.size(), 2U);

  struct Case {
    const char* what;
    CPressureRange range;
    TextId error;
  };
  for (const Case& c :
       {Case{"one point in the pressure range", CPressureRange(0.04, 0.06, true), text::TPlotTooFewPoints},
        Case{"one point in the thickness range", CPressureRange(0.05, 0.10, true), text::TPlotTooFewInRange}}) {
    SCOPED_TRACE(c.what);
    TPlot().GetPressureRange() = c.range;
    TPlot().ResetErrors();
    CGasAdsReportGen again(*sample, options);
    EXPECT_FALSE(TPlot().Calculate(again));
    EXPECT_THAT(TPlot().GetErrors(), testing::Contains(CStr(c.error)));
    EXPECT_FALSE(TPlot().GetResult(0).valid);
    EXPECT_EQ(TPlot().GetExternalSurfaceArea(), 0);
    SScriptDataSeries none;
    TPlot().AppendScriptData(none, 0);
    EXPECT_TRUE(none.values.empty());
  }
}

TEST_F(TPlotReports, ValidateTheirAreasAndVolume) {
  TPlot().totalAreaSource = CTPlotReportType::AreaFromUser;
  for (const auto& [area, fails] : {std::pair{300.0, false}, {100.0, true}}) {
    TPlot().userTotalArea.Value() = area;
    CGasAdsReportGen run(*sample, options);
    ASSERT_TRUE(TPlot().Calculate(run));
    EXPECT_EQ(TPlot().FailsValidation(run), fails) << area;
  }
}

// The record.

/// The fields of the t-plot's record after the base part, from the thickness curve to the tables flag, as version
/// `version` lays them down. The nested records of the curves, the plot and the range come from their own classes.
Bytes OwnFields(const CTPlotReportType& type, int version) {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  out.U16(0);  // Halsey.
  type.thickness.halsey.Write(out);
  type.thickness.harkinsJura.Write(out);
  out.U8(1);  // The plot: its version, five switches and two corners.
  for (std::uint16_t flag : {1, 1, 0, 1, 1}) out.U16(flag);
  for (const auto& [x, y] : {std::pair{0.5, 10.0}, {9.0, 400.0}}) {
    out.U16(2);
    out.F64(x);
    out.F64(y);
  }
  out.F64(3.0);
  out.F64(7.5);
  out.F64(0.9);
  if (version >= 3) {
    out.U16(0);  // No tables,
    out.U16(1);  // a graph.
  } else {
    for (std::uint16_t word : {0, 1, 7, 1, 9}) out.U16(word);
  }
  if (version >= 2) {
    type.thickness.carbonBlack.Write(out);
    out.U8(2);  // The pressure range: its version, its ends and its flag.
    out.F64(0.1);
    out.F64(0.6);
    out.U16(1);
  }
  if (version >= 3) {
    type.thickness.broekhoffDeBoer.Write(out);
    type.thickness.userDefined.Write(out);
    if (version >= 4) type.thickness.krukJaroniecSayari.Write(out);
    out.U16(2);  // The user's area,
    out.F64(321.5);
  }
  Bytes record{static_cast<std::uint8_t>(version)};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  return record;
}

TEST_F(TPlotReports, WriteTheirRecordAsLaidDown) {
  CTPlotReportType& type = TPlot();
  type.thickness.selection = Equation::eHalsey;
  type.thickness.halsey.Coefficient(0) = -4.5;
  type.thickness.carbonBlack.Coefficient(1) = 2.25;
  type.thickness.userDefined.AddPoint({0.5, 8});
  type.thickness.krukJaroniecSayari.Coefficient(2) = 0.4;
  type.plot.autoX = false;
  type.plot.overlay = true;
  type.plot.lower = {0.5, 10};
  type.plot.upper = {9, 400};
  type.SetThicknessRange(3.0, 7.5);
  type.correctionFactor = 0.9;
  type.tablesSelected = false;
  type.GetPressureRange() = CPressureRange(0.1, 0.6, true);
  type.totalAreaSource = CTPlotReportType::AreaFromUser;
  type.userTotalArea.Value() = 321.5;
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  EXPECT_EQ(out.Data(), OwnFields(type, 4));

  // Read back into defaults, every field returns, the tabulated curve with its points.
  const Bytes record = out.Take();
  CTPlotReportType copy(nullptr);
  ByteReader in(record);
  ASSERT_TRUE(copy.Read(in));
  ByteWriter again;
  ASSERT_TRUE(copy.Write(again));
  EXPECT_EQ(again.Data(), record);
  EXPECT_EQ(copy.thickness.userDefined.GetPoints().GetCount(), 2);
  EXPECT_DOUBLE_EQ(copy.userTotalArea.GetValue(), 321.5);
}

TEST_F(TPlotReports, ReadEveryOlderVersionWithDefaultsForWhatItLacks) {
  CTPlotReportType& type = TPlot();
  type.thickness.halsey.Coefficient(0) = -4.5;
  type.thickness.carbonBlack.Coefficient(1) = 2.25;
  type.thickness.broekhoffDeBoer.Coefficient(0) = -20;
  type.thickness.krukJaroniecSayari.Coefficient(2) = 0.4;
  CTPlotReportType defaults(nullptr);
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    CSummaryLegacyFlags::Clear();
    const Bytes record = OwnFields(type, version);
    CTPlotReportType read(nullptr);
    ByteReader in(record);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.thickness.selection, Equation::eHalsey);
    EXPECT_DOUBLE_EQ(read.thickness.halsey.GetCoefficient(0), -4.5);
    EXPECT_DOUBLE_EQ(read.upperThickness, 7.5);
    EXPECT_DOUBLE_EQ(read.correctionFactor, 0.9);
    EXPECT_TRUE(read.plot.overlay);
    EXPECT_EQ(read.plot.upper, CKQPoint(9, 400));
    EXPECT_FALSE(read.tablesSelected);
    EXPECT_TRUE(read.graphSelected);
    // The fourth of the old words tells the summary of the old selection.
    EXPECT_EQ(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::A, 2), version < 3);
    const auto carbon = read.thickness.carbonBlack.GetCoefficient(1);
    EXPECT_EQ(carbon, version >= 2 ? 2.25 : defaults.thickness.carbonBlack.GetCoefficient(1));
    EXPECT_DOUBLE_EQ(read.GetPressureRange().GetFrom(), version >= 2 ? 0.1 : 0);
    EXPECT_DOUBLE_EQ(read.GetPressureRange().GetTo(), version >= 2 ? 0.6 : 1);
    EXPECT_EQ(read.thickness.broekhoffDeBoer.GetCoefficient(0),
              version >= 3 ? -20 : defaults.thickness.broekhoffDeBoer.GetCoefficient(0));
    EXPECT_EQ(read.thickness.krukJaroniecSayari.GetCoefficient(2),
              version >= 4 ? 0.4 : defaults.thickness.krukJaroniecSayari.GetCoefficient(2));
    EXPECT_EQ(read.totalAreaSource, version >= 3 ? CTPlotReportType::AreaFromUser : CTPlotReportType::AreaFromBet);
    EXPECT_DOUBLE_EQ(read.userTotalArea.GetValue(), version >= 3 ? 321.5 : 1.0);
  }
  // An old options record that had the t-plot selected tells the summary so, in the other table.
  type.NoteOldSelection(true);
  EXPECT_TRUE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::B, 2));
  EXPECT_FALSE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::B, 0));

  // A record cut short leaves the defaults.
  Bytes cut = OwnFields(type, 4);
  cut.resize(cut.size() - 4);
  CTPlotReportType read(nullptr);
  ByteReader in(cut);
  EXPECT_FALSE(read.Read(in));
  EXPECT_DOUBLE_EQ(read.upperThickness, 5.0);
}

/// An older record of `size` zero bytes, with 4-byte floats and single bytes set where given.
struct LegacyRecord {
  explicit LegacyRecord(std::size_t size) : bytes(size) {}
  LegacyRecord& Float(std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return *this;
  }
  LegacyRecord& Byte(std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return *this;
  }
  Bytes bytes;
};

TEST_F(TPlotReports, ImportTheThreeOlderLayouts) {
  CTPlotReportType& type = TPlot();
  CReportListBase reports;
  type.thickness.krukJaroniecSayari.Coefficient(0) = 77;  // Kept by every layout.

  // The long record: curve code 1 is Halsey, with the first two floats swapped and the second's sign turned.
  LegacyRecord whole(19604);
  whole.Byte(8308, 1).Float(8310, 3.54F).Float(8314, 5.0F).Float(8318, 0.333F);
  whole.Float(8322, 3.0F).Float(8326, 6.5F).Float(8330, 0.75F).Byte(8470, 1);
  type.tablesSelected = false;
  type.plot.autoX = false;
  type.ImportLegacyOptions(reports, whole.bytes);
  EXPECT_EQ(type.thickness.selection, Equation::eHalsey);
  EXPECT_DOUBLE_EQ(type.thickness.halsey.GetCoefficient(0), -5.0);
  EXPECT_FLOAT_EQ(static_cast<float>(type.thickness.halsey.GetCoefficient(1)), 3.54F);
  EXPECT_FLOAT_EQ(static_cast<float>(type.thickness.halsey.GetCoefficient(2)), 0.333F);
  EXPECT_DOUBLE_EQ(type.lowerThickness, 3.0);
  EXPECT_DOUBLE_EQ(type.upperThickness, 6.5);
  EXPECT_DOUBLE_EQ(type.correctionFactor, 0.75);
  EXPECT_TRUE(type.graphSelected);
  EXPECT_TRUE(type.tablesSelected);
  EXPECT_TRUE(type.plot.autoX);
  EXPECT_EQ(type.totalAreaSource, CTPlotReportType::AreaFromBet);
  EXPECT_DOUBLE_EQ(type.userTotalArea.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(type.thickness.krukJaroniecSayari.GetCoefficient(0), 77);
  // Codes 0 and 2 are Harkins-Jura and carbon black, in order; another code leaves the curve as it was.
  whole.Byte(8308, 2);
  type.ImportLegacyOptions(reports, whole.bytes);
  EXPECT_EQ(type.thickness.selection, Equation::eCarbonBlack);
  EXPECT_DOUBLE_EQ(type.thickness.carbonBlack.GetCoefficient(1), 5.0);
  whole.Byte(8308, 9);
  type.ImportLegacyOptions(reports, whole.bytes);
  EXPECT_EQ(type.thickness.selection, Equation::eCarbonBlack);

  // The "SM" layout: Harkins-Jura in order, and the plot's own block from byte 136.
  LegacyRecord sm(160);
  sm.Byte(110, 1).Float(111, 13.0F).Float(115, 0.05F).Float(119, 0.5F).Float(123, 3.25F).Float(127, 5.5F);
  sm.Byte(131, 1).Float(132, 0.5F).Byte(136, 1).Float(138, 0.2F).Float(142, 1.5F);
  type.ImportLegacyOptions(reports, sm.bytes, 0, CStr());
  EXPECT_EQ(type.thickness.selection, Equation::eHarkinsJura);
  EXPECT_FLOAT_EQ(static_cast<float>(type.thickness.harkinsJura.GetCoefficient(1)), 0.05F);
  EXPECT_DOUBLE_EQ(type.lowerThickness, 3.25);
  EXPECT_DOUBLE_EQ(type.correctionFactor, 0.5);
  EXPECT_TRUE(type.tablesSelected);
  EXPECT_TRUE(type.graphSelected);
  EXPECT_FALSE(type.plot.autoX);
  EXPECT_FLOAT_EQ(static_cast<float>(type.plot.upper.x), 1.5F);
  EXPECT_TRUE(type.plot.autoY);

  // The "SI" and "SK" layout: Halsey with its first two floats swapped; both x floats 0 scale x by itself and keep
  // the range as it was.
  LegacyRecord si(132);
  si.Byte(88, 0).Float(89, 3.54F).Float(93, -5.0F).Float(97, 0.333F).Byte(102, 0).Float(103, 0.8F);
  si.Float(107, 3.5F).Float(111, 5.0F).Byte(115, 1).Float(124, 10.0F).Float(128, 500.0F);
  type.ImportLegacyOptions(reports, si.bytes, CStr(L"N2"));
  EXPECT_EQ(type.thickness.selection, Equation::eHalsey);
  EXPECT_DOUBLE_EQ(type.thickness.halsey.GetCoefficient(0), -5.0);
  EXPECT_FLOAT_EQ(static_cast<float>(type.thickness.halsey.GetCoefficient(1)), 3.54F);
  EXPECT_FALSE(type.tablesSelected);
  EXPECT_FLOAT_EQ(static_cast<float>(type.correctionFactor), 0.8F);
  EXPECT_TRUE(type.plot.autoX);
  EXPECT_FLOAT_EQ(static_cast<float>(type.plot.upper.x), 1.5F);
  EXPECT_FALSE(type.plot.autoY);
  EXPECT_EQ(type.plot.upper.y, 500);
  EXPECT_DOUBLE_EQ(type.thickness.krukJaroniecSayari.GetCoefficient(0), 77);
}

TEST_F(TPlotReports, ListTheirOptionsAndValidation) {
  options.AddSelected(report_id::OptionsReport);
  options.AddSelected(report_id::Validation);
  Report<CValidationReportType>(report_id::Validation).entries[report_id::TPlot - 100] = true;
  // A total below the external area: the micropore area is negative.
  TPlot().totalAreaSource = CTPlotReportType::AreaFromUser;
  TPlot().userTotalArea.Value() = 100;
  const auto model = RunReports(*sample);
  const QStringList listed = PageRows(Page(*model, CStr(text::GasOptionsReportName)));
  for (const char* row : {"t-Plot report: Yes", "t-Plot graph: Yes", "Lower thickness limit: 0.35000 nm",
                          "Upper thickness limit: 0.50000 nm", "Surface area correction factor: 1.000",
                          "Total surface area from: entered"})
    EXPECT_TRUE(listed.contains(row)) << row << "\n" << listed.join('\n').toStdString();
  const QStringList validation = PageRows(Page(*model, CStr(text::ValidationReportName)));
  EXPECT_TRUE(validation.contains("External surface area: Pass")) << validation.join('\n').toStdString();
  EXPECT_TRUE(validation.contains("Micropore volume: Pass")) << validation.join('\n').toStdString();
  EXPECT_TRUE(validation.contains("Micropore area: Negative")) << validation.join('\n').toStdString();
}

}  // namespace
