#include <gmock/gmock.h>

#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/types/langmuir_report.h"
#include "chemisorption_reports/types/sinfelt_report.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/output/report_file.h"
#include "samples/sample_reports.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/other_readers.h"
#include "support/report_samples.h"
#include "support/report_text.h"
#include "texts/chem_reports.h"
#include "texts/messages.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

const PointTable kFirst{{100, 0.66}, {200, 0.72}, {300, 0.78}};
const PointTable kRepeat{{100, 0.26}, {200, 0.32}, {300, 0.38}};

MATCHER_P(Says, words, std::string("says ") + words) { return arg.contains(QString::fromUtf8(words)); }
auto HasRows(const QStringList& rows) { return IsSupersetOf(rows.begin(), rows.end()); }

PointTable Isotherm(double (*quantity)(double)) {
  PointTable points;
  for (double pressure : {10, 25, 60, 150, 400}) points.Add({pressure, quantity(pressure)});
  return points;
}

class Reports : public testing::Test, public test::ReportSamples {
 protected:
  /// Runs the sample's reports, and answers the names of the pages.
  QStringList Run(COrdaneSample& sample) {
    model_ = std::make_unique<CReportModel>();
    sample.FillReport(*model_);
    QStringList names;
    for (const std::string& name : test::PageNames(*model_)) names.append(name.c_str());
    return names;
  }
  QStringList Rows(const QString& page) const { return test::PageRows(*model_, page); }
  QStringList Rows(COrdaneSample& sample, const QString& page) {
    Run(sample);
    return Rows(page);
  }
  QStringList Curves(const CStr& page) const {
    QStringList names;
    for (const auto& item : model_->FindPage(page)->GetItems()) {
      const auto* graph = dynamic_cast<CReportGraphData*>(item.get());
      for (int i = 0; graph && graph->GetCurve(i); ++i) names.append(graph->GetCurve(i)->GetName().ToQString());
    }
    return names;
  }

  test::CapturedMessages messages;

 private:
  std::unique_ptr<CReportModel> model_;
};

TEST_F(Reports, GiveTheUptakesAndTheMetalResultsAgainAndAgain) {
  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  const QStringList pages = Run(*sample);
  EXPECT_THAT(pages,
              ElementsAre("Isotherm Table", "Isotherm Plot", "Difference Results", "Difference Plot", "Sinfelt Results",
                          "Sinfelt Plot", "Langmuir Results", "Langmuir Plot", "Freundlich Results", "Freundlich Plot",
                          "Temkin Results", "Temkin Plot", "Options Report", "Sample Log"));
  const QStringList strong{"Metal dispersion: 69.63 %", "Metal surface area: 1.7195 m²/g of sample",
                           "171.95 m²/g of metal", "Crystallite size: 1.627 nm"};
  EXPECT_THAT(Rows("Difference Results"),
              HasRows({"Total uptake: 0.6000 ± 0.0000 cm³/g STP", "Strongly bound uptake: 0.4000 ± 0.0000 cm³/g STP"}));
  EXPECT_THAT(Rows("Difference Results"), HasRows(strong));
  EXPECT_THAT(Rows("Sinfelt Results"), HasRows({"Strongly bound uptake: 0.4000 ± 0.0000 cm³/g STP"}));
  EXPECT_THAT(Rows("Sinfelt Results"), HasRows(strong));

  std::vector<QStringList> before;
  for (const QString& page : pages) before.push_back(Rows(page));
  EXPECT_EQ(Run(*sample), pages);
  for (size_t i = 0; const QString& page : pages) EXPECT_EQ(Rows(page), before[i++]);

  SetOption(EOption::ServiceMode);
  EXPECT_THAT(Run(*sample), Contains("Manufacturing Isotherm"));
}

TEST_F(Reports, HeadTheQuantitiesOfASampleWithoutAMassAsThoseOfTheWholeSample) {
  struct Case {
    double mass;
    const char* metals;
    const char* note;
  };
  // The metal block gives the header's reason: a mass of 0, or a calculated one below 0, which is no mass.
  const Case cases[] = {
      {0, "Active-metal results: Not available: the sample mass is 0, and the metal content is a share of the mass.",
       "The sample mass is 0, so the quantities are for the whole sample, not per gram."},
      {-0.5126,
       "Active-metal results: Not available: the sample mass is below 0, which is not a valid mass, and the metal "
       "content is a share of the mass.",
       "The sample mass is below 0, which is not a valid mass, so the quantities are for the whole sample, not per "
       "gram. Enter the sample mass on Sample Description."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    const auto sample = Make(L"a.SMP", kFirst, kRepeat);
    sample->GetSampleInformation().Mass.SetSampleMass(c.mass);
    Run(*sample);
    // A mass of 0 divides by nothing, so the uptake is that of the whole sample; the metal content is a share of a
    // mass.
    EXPECT_THAT(Rows("Difference Results"),
                HasRows({"Total uptake: 0.3000 ± 0.0000 cm³ STP", "Strongly bound uptake: 0.2000 ± 0.0000 cm³ STP"}));
    for (const char* page : {"Difference Results", "Sinfelt Results", "Langmuir Results"})
      EXPECT_THAT(Rows(page), HasRows({c.metals})) << page;
    EXPECT_THAT(Rows("Langmuir Results"), Not(Contains(Says("/g"))));
    CReportModel model;
    sample->FillReport(model);
    EXPECT_THAT(test::NoteLines(*model.GetPages().front()->GetHeader()), Contains(c.note));
  }
}

TEST_F(Reports, ShowThePressuresWithTheDigitsThatTheReadingsHave) {
  // A correction of a few millionths of a mmHg is no digit that a transducer read.
  const auto sample = Make(L"digits.SMP", {{100.000005, 0.66}, {460.000001, 0.72}}, {{100.100003, 0.26}});
  const QStringList table = Rows(*sample, "Isotherm Table");
  EXPECT_THAT(table, Contains(Says("100.000 0.6600")));
  EXPECT_THAT(table, Contains(Says("100.100 0.2600")));
  EXPECT_THAT(table, Not(Contains(Says("100.00000"))));

  const auto low = Make(L"low.SMP", {{0.123456, 0.1}, {5.432101, 0.2}});
  EXPECT_THAT(Rows(*low, "Isotherm Table"), IsSupersetOf({Says("0.12346 0.1000"), Says("5.43210 0.2000")}));

  // In kPa the same step: 460 mmHg is 61.3283 kPa (101.325 kPa to 760 mmHg), as the status and the targets show it.
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  const auto high = Make(L"kpa.SMP", {{100.000005, 0.66}, {460.000001, 0.72}});
  EXPECT_THAT(Rows(*high, "Isotherm Table"), IsSupersetOf({Says("13.3322 0.6600"), Says("61.3283 0.7200")}));
}

TEST_F(Reports, NameTheEndOfTheAnalysisByWhatBecameOfIt) {
  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  const auto header = [&] {
    CReportModel model;
    sample->FillReport(model);
    const CReportTableData& table = model.GetPages().front()->GetHeader()->GetSampleInfoTable();
    QStringList cells;
    for (int row = 0; row < table.GetRowCount(); ++row) {
      for (const STableColumnInfo* column : table.GetVisibleColumns())
        cells.append(column->GetCellText(row).ToQString());
    }
    return cells;
  };
  const char* const labels[] = {"Completed:", "Interrupted:", "Cancelled:", "Last point:"};
  const std::pair<std::uint16_t, const char*> cases[] = {{sample_status::Complete, labels[0]},
                                                         {sample_status::Interrupted, labels[1]},
                                                         {sample_status::Cancelled, labels[2]},
                                                         {sample_status::Analyzing, labels[3]}};
  for (const auto& [status, label] : cases) {
    sample->SetTypeWord(status);
    const QStringList cells = header();
    // One line names the end, and only by what became of the run: a cancelled run is not called completed.
    for (const char* other : labels) EXPECT_EQ(cells.count(other), other == label ? 1 : 0) << status << " " << other;
  }
}

TEST_F(Reports, GiveTheElapsedTimeOfEachPointFromTheSecondsThatTheAnalyzerRecords) {
  const auto sample = Make(L"a.SMP", kFirst);
  const std::uint16_t seconds[] = {10, 754, 4000};  // 0:00:10, 0:12:34 and 1:06:40.
  for (int i = 0; i < 3; ++i) sample->GetCollectedData().GetFirstSeries()[i].option = seconds[i];
  const QStringList table = Rows(*sample, "Isotherm Table");
  EXPECT_THAT(table, IsSupersetOf({Says("0:00:10 100.000"), Says("0:12:34 200.000"), Says("1:06:40 300.000")}));
}

TEST_F(Reports, RecoverTheConstantsOfTheModelsInTheUsersUnits) {
  const auto langmuir = Make(L"a.SMP", Isotherm([](double p) { return 2 * 0.05 * p / (1 + 0.05 * p); }));
  EXPECT_THAT(Rows(*langmuir, "Langmuir Results"),
              HasRows({"Monolayer capacity Qm: 2.0000 ± 0.0000 cm³/g STP", "Langmuir constant b: 0.050000 1/mmHg"}));

  const auto split = Make(L"b.SMP", Isotherm([](double p) { return 3 / (1 + 2 / std::sqrt(p)); }));
  Report<CLigarLangmuirReportType>(*split, report_id::ChemLangmuir).dissociative = true;
  EXPECT_THAT(Rows(*split, "Langmuir Results"), Contains(Says("Qm: 3.0000")));
  EXPECT_THAT(Rows("Langmuir Results"), Contains(Says("b: 0.50000")));

  const auto freundlich = Make(L"c.SMP", Isotherm([](double p) { return 2 * std::sqrt(p); }));
  EXPECT_THAT(Rows(*freundlich, "Freundlich Results"),
              HasRows({"Exponent n: 2.0000 ± 0.0000", "Constant K: 2.0000 ± 0.0000 cm³/g STP at 1 mmHg"}));

  const auto temkin = Make(L"d.SMP", Isotherm([](double p) { return 10 * std::log(2 * p); }));
  EXPECT_THAT(Rows(*temkin, "Temkin Results"), HasRows({"Binding constant K: 2.0000 ± 0.0000 1/mmHg"}));

  // 1 kPa is 7.50062 mmHg, and 1 mmol is 22.414 cm3.
  const QStringList metal = Rows(*langmuir, "Langmuir Results").filter("Metal");
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Mmol);
  EXPECT_THAT(Rows(*temkin, "Temkin Results"), HasRows({"Binding constant K: 15.001 ± 0.000 1/kPa"}));
  EXPECT_THAT(Rows(*langmuir, "Langmuir Results"), HasRows({"Langmuir constant b: 0.37503 1/kPa"}));
  EXPECT_THAT(Rows("Langmuir Results"), Contains(Says("Qm: 0.0892")));
  EXPECT_EQ(Rows("Langmuir Results").filter("Metal"), metal);
}

TEST_F(Reports, ConvertEveryResultThatHasAUnit) {
  // 1 mmHg is 1.333224 mbar, and 1 cm3 is 44.6148 micromoles.
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::Mbar);
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Micromol);
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);

  const auto lines = Make(L"a.SMP", kFirst, {{100, 0.26}, {200, 0.36}, {300, 0.46}});
  Report<CFitReportType>(*lines, report_id::ChemSinfelt).GetPressureRange().Set(50, 250, false);
  EXPECT_THAT(Rows(*lines, "Difference Results"),
              HasRows({"Total uptake: 26.769 ± 0.000 µmol/g", "Slope: 0.020078 ± 0.000000 µmol/g per mbar"}));
  EXPECT_THAT(Rows("Sinfelt Results"),
              HasRows({"Pressure range: 66.661 to 333.31 mbar", "Reference pressure: 133.32 mbar",
                       "Strongly bound uptake: 17.846 µmol/g", "Metal dispersion: 69.63 %",
                       "Metal surface area: 1.7195 m²/g of sample"}));
  EXPECT_THAT(Rows("Sinfelt Results"), Contains(Says("Crystallite size: 16.2")));

  const auto split = Make(L"b.SMP", Isotherm([](double p) { return 3 / (1 + 2 / std::sqrt(p)); }));
  Report<CLigarLangmuirReportType>(*split, report_id::ChemLangmuir).dissociative = true;
  EXPECT_THAT(Rows(*split, "Langmuir Results"),
              HasRows({"Monolayer capacity Qm: 133.844 ± 0.000 µmol/g", "Langmuir constant b: 0.43303 1/√mbar"}));

  EXPECT_THAT(Rows(*Make(L"c.SMP", Isotherm([](double p) { return 2 * std::sqrt(p); })), "Freundlich Results"),
              HasRows({"Exponent n: 2.0000 ± 0.0000", "Constant K: 77.278 ± 0.000 µmol/g at 1 mbar"}));
  EXPECT_THAT(Rows(*Make(L"d.SMP", Isotherm([](double p) { return 10 * std::log(2 * p); })), "Temkin Results"),
              HasRows({"Slope B: 446.15 ± 0.00 µmol/g", "Binding constant K: 1.5001 ± 0.0000 1/mbar"}));
}

TEST_F(Reports, FitOnlyThePointsThatCount) {
  // The repeat does not reach the first point, the third is an outlier, and the last lies beyond the range.
  const auto sample = Make(L"a.SMP", {{10, 0.606}, {100, 0.66}, {150, 0.9}, {200, 0.72}, {300, 0.78}, {400, 2}},
                           {{100, 0.26}, {150, 0.29}, {200, 0.32}, {300, 0.38}, {400, 0.44}});
  Report<CFitReportType>(*sample, report_id::ChemDifference).GetPressureRange().Set(350, 0, false);
  COrdaneReportGen(*sample).GetAt(0)->SetExclusions(report_id::ChemDifference, {false, false, true});

  EXPECT_THAT(Rows(*sample, "Difference Results"),
              HasRows({"Total uptake: 0.6000 ± 0.0000 cm³/g STP", "Points in fit: 4",
                       "Strongly bound uptake: 0.4000 ± 0.0000 cm³/g STP", "Points in fit: 3"}));
  EXPECT_THAT(Rows("Langmuir Results"), HasRows({"Points in fit: 6"}));
}

TEST_F(Reports, SinfeltTakesTheLinesAtItsReferencePressure) {
  const auto sample = Make(L"a.SMP", kFirst, {{100, 0.26}, {200, 0.36}});
  EXPECT_THAT(Rows(*sample, "Sinfelt Results"), HasRows({"Strongly bound uptake: 0.4000 cm³/g STP"}));
  Report<COrdaneSinfeltReportType>(*sample, report_id::ChemSinfelt).referencePressure.SetValue(250);
  EXPECT_THAT(Rows(*sample, "Sinfelt Results"), HasRows({"Strongly bound uptake: 0.3400 cm³/g STP"}));
}

TEST_F(Reports, SayWhyAMetalResultIsMissing) {
  const std::pair<void (*)(Metal&), const char*> cases[] = {
      {[](Metal& metal) { metal.percentOfSample.SetValue(0); }, "the sample has no active metal"},
      {[](Metal& metal) { metal.density.SetValue(0); }, "Crystallite size: Not available"},
      {[](Metal& metal) { metal.stoichiometry.Remove(L"Hydrogen"); }, "No stoichiometry factor: platinum"},
  };
  for (const auto& [spoil, words] : cases) {
    const auto sample = Make(L"a.SMP", kFirst, kRepeat);
    spoil(Platinum(*sample));
    EXPECT_THAT(Rows(*sample, "Sinfelt Results"), Contains(Says(words)));
  }

  const auto inert = Make(L"a.SMP", kFirst, {{100, 0.65995}, {200, 0.71995}, {300, 0.77995}});
  EXPECT_THAT(Rows(*inert, "Sinfelt Results"), Contains(Says("no measurable uptake")));
  EXPECT_THAT(Rows("Sinfelt Results"), Not(Contains(Says("dispersion"))));
}

TEST_F(Reports, SayThatALangmuirFitWithANegativeCapacityIsNotPhysical) {
  // An isotherm that curves upward, Q = P²/10⁶. P/Q is 10000, 5000, 3333.3 and 2500 at P = 100 to 400, a line that
  // falls: about the mean P of 250, Sxx = 50000 and Sxy = -3625000/3, so the slope is -145/6 and Qm = 1/slope =
  // -6/145 = -0.041379. The intercept is 5208.3 + 250·145/6 = 11250, so b = slope/intercept = -0.0021481. The residuals
  // 1166.7, -1416.7, -666.7 and 916.7 sum to 4652778 in squares, so the slope's error is √(4652778/2/50000) = 6.8211
  // and Qm's 6.8211·(6/145)² = 0.0117.
  const auto rising = Make(L"a.SMP", {{100, 0.01}, {200, 0.04}, {300, 0.09}, {400, 0.16}});
  for (bool dissociative : {false, true}) {  // √P/Q falls as well: 1000, 353.6, 192.5 and 125.
    Report<CLigarLangmuirReportType>(*rising, report_id::ChemLangmuir).dissociative = dissociative;
    const QStringList rows = Rows(*rising, "Langmuir Results");
    EXPECT_THAT(rows, Contains(Says("Monolayer capacity Qm: -0.0")));
    EXPECT_THAT(rows, Contains(Says("Not physical: a negative monolayer capacity means that the points do not follow "
                                    "the Langmuir model.")));
    EXPECT_THAT(rows, Contains("Active-metal results: Not available: the fitted monolayer capacity is negative, so "
                               "the points do not follow the Langmuir model."));
    EXPECT_THAT(rows, Not(Contains(Says("no measurable uptake"))));
    EXPECT_THAT(rows, Not(Contains(Says("dispersion"))));
  }
  Report<CLigarLangmuirReportType>(*rising, report_id::ChemLangmuir).dissociative = false;
  EXPECT_THAT(Rows(*rising, "Langmuir Results"),
              HasRows({"Monolayer capacity Qm: -0.0414 ± 0.0117 cm³/g STP", "Langmuir constant b: -0.0021481 1/mmHg"}));

  // A Langmuir isotherm of Qm = 0.00005 cm³/g is too small an uptake to measure, but a physical one.
  const auto inert = Make(L"b.SMP", Isotherm([](double p) { return 0.00005 * 0.05 * p / (1 + 0.05 * p); }));
  const QStringList rows = Rows(*inert, "Langmuir Results");
  EXPECT_THAT(rows, Contains("Active-metal results: Not available: there is no measurable uptake."));
  EXPECT_THAT(rows, Not(Contains(Says("Not physical"))));

  // With no active metal, that remains the reason, and the fit is still called what it is.
  Platinum(*rising).percentOfSample.SetValue(0);
  EXPECT_THAT(Rows(*rising, "Langmuir Results"),
              IsSupersetOf({Says("Not physical"), Says("Not available: the sample has no active metal.")}));
}

TEST_F(Reports, GiveALineThroughTwoPointsNoCorrelationCoefficient) {
  // From 150 to 350 mmHg the Langmuir line runs through two points, which give r = 1 whatever they are.
  const auto sample = Make(L"a.SMP", kFirst);
  auto& langmuir = Report<CFitReportType>(*sample, report_id::ChemLangmuir);
  langmuir.GetPressureRange().Set(150, 350, false);
  Run(*sample);
  EXPECT_THAT(Rows("Langmuir Results"), Contains(QString("Correlation coefficient: Not defined: two points always lie "
                                                         "on a line")));
  langmuir.GetPressureRange().Set(50, 350, false);
  Run(*sample);
  const QStringList rows = Rows("Langmuir Results").filter("Correlation coefficient:");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(QRegularExpression("^Correlation coefficient: [01]\\.\\d{6}$").match(rows[0]).hasMatch())
      << rows[0].toStdString();
}

TEST_F(Reports, SayWhyTheyCannotBeMade) {
  const auto once = Make(L"a.SMP", kFirst);
  Report<CFitReportType>(*once, report_id::ChemLangmuir).GetPressureRange().Set(150, 250, false);
  auto& temkin = Report<CFitReportType>(*once, report_id::ChemTemkin);
  temkin.tableSelected = temkin.plots[0].selected = false;
  EXPECT_EQ(Run(*once).front(), "Errors");
  EXPECT_THAT(Rows("Errors"), Contains(Says("Temkin")));
  EXPECT_THAT(Rows("Difference Results"), Contains(Says("0.6000")));
  EXPECT_THAT(Rows("Difference Results"), Contains(Says("there is no repeat analysis")));
  EXPECT_THAT(Rows("Sinfelt Report"), Contains(Says("needs a repeat analysis")));
  EXPECT_THAT(Rows("Langmuir Report"), Contains(Says("Fewer than two points")));

  const auto empty = Make(L"b.SMP", {});
  const QStringList pages = Run(*empty);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_THAT(Rows(pages.front()), Contains(Says("no ")));
}

TEST_F(Reports, DataThatCannotBeCalculatedGivesTheErrorPageWithAReason) {
  const auto sample = Make(L"a.SMP", kFirst);
  COrdanePressureTable& series = sample->GetCollectedData().GetFirstSeries();
  series.SetPressureMode(0);
  series.SetModeOverride(false);
  EXPECT_THAT(Run(*sample), ElementsAre("Errors"));
  const CStr reason = GetCalculationStatusText(ECalculationStatus::NotComputed);
  ASSERT_FALSE(reason.IsEmpty());
  EXPECT_THAT(Rows("Errors"), Contains(reason.ToQString()));
}

TEST_F(Reports, DataThatFailsItsCheckIsReportedBehindTheReason) {
  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  // No form offers the check; stored options ask for it in the word behind their title.
  COrdaneReportOptions& options = sample->GetReportOptions();
  options.GetHeaderOptions().title = L"###";
  Bytes stored = test::BytesOf(options);
  *std::ranges::search(stored, test::Hex("2300 2300 2300 0000")).end() = 1;
  ASSERT_TRUE(test::ReadAll(options, stored) && options.GetDataCheck());

  EXPECT_EQ(Run(*sample).front(), "Errors");
  EXPECT_THAT(Rows("Errors"), Contains(Says("did not pass the data check")));
  EXPECT_THAT(Rows("Difference Results"), Contains(Says("0.6000")));
}

TEST_F(Reports, StoredDissociativeOptionsProposeTheRangeOfTheirSquareRootAxis) {
  // Options stored before the √P axis had a range of its own hold the P axis's 0 to 760 mmHg there.
  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  auto& langmuir = Report<CLigarLangmuirReportType>(*sample, report_id::ChemLangmuir);
  langmuir.dissociative = true;
  ASSERT_EQ(langmuir.plots[0].options.upper.x, 760);
  langmuir.plots[1].options.upper.x = 500;  // The isotherm's P axis, chosen by the user.
  ASSERT_TRUE(test::ReadAll(langmuir, test::BytesOf(langmuir)));
  EXPECT_EQ(langmuir.plots[0].options.lower.x, 0);
  EXPECT_DOUBLE_EQ(langmuir.plots[0].options.upper.x, 27.568097504180443);  // √760
  EXPECT_EQ(langmuir.plots[1].options.upper.x, 500);
}

TEST_F(Reports, OverlaysAddCurvesAndChangeNoResult) {
  ASSERT_TRUE(Make(L"other.SMP", {{50, 1}, {150, 2}, {250, 2.5}})->Save());
  test::WriteFile(Path(L"text.SMP"), "no sample");
  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  QStringList pages = Run(*sample);
  std::map<QString, QStringList> alone;
  for (const QString& page : pages.filter("Results") + pages.filter("Table")) alone[page] = Rows(page);

  sample->GetReportOptions().GetOverlays().SetNames({L"gone.SMP", L"other.SMP", L"text.SMP"});
  pages.prepend("Errors");
  EXPECT_EQ(Run(*sample), pages);
  EXPECT_THAT(Rows("Errors"), ElementsAre("Report Preparation Errors", Says("samples/gone.SMP was not found"),
                                          Says("text.SMP is not a readable")));
  for (const auto& [page, rows] : alone) EXPECT_EQ(Rows(page), rows);
  EXPECT_THAT(Curves(L"Langmuir Plot"), ElementsAre("a", "other"));
  EXPECT_THAT(Curves(L"Difference Plot"), ElementsAre("a: First analysis", "a: Difference", "other: First analysis"));
  EXPECT_THAT(Rows("Sinfelt Plot"), Contains(Says("other.SMP is not plotted")));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Reports, ASampleCutShortIsToldOnceAndNeitherReportedNorOverlaid) {
  ASSERT_TRUE(Make(L"whole.SMP", kFirst, kRepeat)->Save());
  const Bytes whole = test::ReadFile(Path(L"whole.SMP"));
  test::WriteFile(Path(L"cut.SMP"), ByteSpan(whole).first(whole.size() * 2 / 3));
  int reports = 0;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel>, const CReportDest&, const CFileSpec&) {
    return ++reports > 0;
  };
  CallSampleOfFile(Path(L"cut.SMP"), {}, false, true);
  EXPECT_EQ(reports, 0);
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_EQ(messages.Count(text::SystemError), 1);
  EXPECT_GE(messages.Shown().front().Find(L"(error 1002)"), 0);

  const auto sample = Make(L"a.SMP", kFirst, kRepeat);
  sample->GetReportOptions().GetOverlays().SetNames({L"cut.SMP"});
  EXPECT_EQ(Run(*sample).front(), "Errors");
  EXPECT_THAT(Rows("Errors"), Contains(Says("cut.SMP is not a readable chemisorption sample")));
  EXPECT_THAT(Curves(L"Langmuir Plot"), ElementsAre("First analysis"));  // The sample alone.
}

TEST_F(Reports, KeepTheirOptionsInTheSample) {
  {
    const auto sample = Make(L"a.SMP", kFirst, kRepeat);
    auto& sinfelt = Report<COrdaneSinfeltReportType>(*sample, report_id::ChemSinfelt);
    sinfelt.geometryFactor.SetValue(5);
    sinfelt.referencePressure.SetValue(200);
    sinfelt.GetPressureRange().Set(50, 250, false);
    sinfelt.plots[0].selected = false;
    ASSERT_TRUE(sample->Save());
  }
  const auto sample = OpenSampleForReport(&folders.manager, Path(L"a.SMP"));
  EXPECT_THAT(Run(*sample), Not(Contains("Sinfelt Plot")));
  EXPECT_THAT(Rows("Sinfelt Results"), HasRows({"Pressure range: 50 to 250 mmHg", "Reference pressure: 200 mmHg",
                                                "Crystallite size: 1.356 nm"}));
}

TEST_F(Reports, GiveTheAnalyzersPressuresToASpreadsheetAsTheyWereRead) {
  // The analyzer sends its pressures as floats; the isotherm table's cells hold 100.3, not 100.30000305175781.
  const auto sample = Make(L"a.SMP",
                           {{static_cast<float>(100.3), 0.66},
                            {static_cast<float>(200.7), 0.72},
                            {static_cast<float>(300.1), 0.78},
                            {static_cast<float>(400.9), 0.81}},
                           kRepeat);
  Run(*sample);
  CReportModel model;
  sample->FillReport(model);
  const CFileSpec file = test::HomeFile(L"a.xls");
  ASSERT_TRUE(SaveReport(model, file));
  EXPECT_EQ(test::AskXlrd(file,
                          "s = book.sheet_by_name('Isotherm Table')\n"
                          "top = s.col_values(0).index('First Pressure (mmHg)')\n"
                          "print(*(repr(s.cell_value(r, 0)) for r in range(top + 1, top + 5)))"),
            "100.3 200.7 300.1 400.9");
}

TEST_F(Reports, GiveASpreadsheetThatAChemistCanCalculateWith) {
  const auto sample = Make(L"a.SMP", {{100, 0.66}, {200, 0.72}, {300, 0.78}, {400, 0.81}}, kRepeat);
  Run(*sample);
  CReportModel model;
  sample->FillReport(model);
  const CFileSpec file = test::HomeFile(L"a.xls");
  ASSERT_TRUE(SaveReport(model, file));

  // The least-squares line through the four points, by exact arithmetic: intercept 0.615 with a standard error of
  // 0.0142302, slope 0.00051 with one of 0.0000520.
  const auto row = [&](const char* sheet, const char* label) {
    return test::AskXlrd(file,
                         QString("s = book.sheet_by_name('%1')\n"
                                 "print(*[s.row_values(r)[:4] for r in range(s.nrows) if s.cell_value(r, 0) == '%2'])")
                             .arg(sheet, label));
  };
  EXPECT_EQ(row("Difference Results", "Total uptake:"), "['Total uptake:', 0.615, 0.0142, 'cm³/g STP']");
  EXPECT_EQ(row("Difference Results", "Slope:"),
            "['Slope:', 0.00051, 5.2e-05, 'cm³/g STP per mmHg'] ['Slope:', 0.0, 0.0, 'cm³/g STP per mmHg']");
  EXPECT_EQ(row("Difference Results", "Points in fit:"),
            "['Points in fit:', 4.0, '', ''] ['Points in fit:', 3.0, '', '']");
  EXPECT_EQ(row("Difference Results", "Crystallite geometry factor:"), "['Crystallite geometry factor:', 6.0, '', '']");
  EXPECT_EQ(row("Langmuir Results", "Langmuir constant b:"), "['Langmuir constant b:', 0.026069, '', '1/mmHg']");
  EXPECT_EQ(row("Langmuir Results", "Model:"), "['Model:', 'Q = Qm·b·P / (1 + b·P)', '', '']");
  EXPECT_EQ(row("Langmuir Results", "Pressure range:"), "['Pressure range:', '0 to 1,000 mmHg', '', '']");
  // The header's figures too, with their units beside them.
  EXPECT_EQ(row("Isotherm Table", "Sample mass:"), "['Sample mass:', 0.5, 'g', 'Low pressure dose:']");
  EXPECT_EQ(
      test::AskXlrd(file,
                    "s = book.sheet_by_name('Isotherm Table')\n"
                    "print(*[s.row_values(r)[3:] for r in range(s.nrows) if s.cell_value(r, 0) == 'Completed:'])"),
      "['Analysis temperature:', 300.0, 'K']");

  // No number is a text, no text ends in blanks, and two columns under one heading hold the same thing: above the
  // headings of a graph's columns stand the names of its curves.
  EXPECT_EQ(test::AskXlrd(file, R"(import re
for s in book.sheets():
  for r in range(1, s.nrows - 1):
    cells, above, below = s.row(r), s.row(r - 1), s.row(r + 1)
    for c in cells:
      if c.ctype == 1 and (c.value != c.value.rstrip() or re.fullmatch(r'\s*[-+]?[\d.,]+(e[-+]?\d+)?', c.value)):
        print(s.name, r, repr(c.value))
    if any(c.ctype == 2 for c in below) and all(c.ctype in (0, 1) for c in cells):
      name, headings = '', []
      for i, c in enumerate(cells):
        if i < len(above) and above[i].ctype == 1: name = above[i].value
        if c.ctype == 1: headings.append((name, c.value))
      if len(set(headings)) < len(headings): print(s.name, r, headings))"),
            "");
}

TEST_F(Reports, CatalogueTakesTheUsersTypeInItsPlaceAndEndsAtATypeThatFails) {
  const auto ids = [](const CReportListBase& list) {
    std::vector<ReportId> found;
    for (int i = 0; i < list.GetCount(); ++i) found.push_back(list.GetAt(i)->GetOptionCode());
    return found;
  };
  EXPECT_THAT(ids(catalogue), ElementsAre(1000, 1001, 1007, 1004, 1005, 1006, 1002, 1003, 111));

  CReportListBase shorter;
  EXPECT_FALSE(FillOrdaneReportCatalogue(shorter, folders.manager, test::HomeFile(L"tarvex.SMP"),
                                         [](auto&&...) { return nullptr; }));
  EXPECT_THAT(ids(shorter), ElementsAre(1000, 1001, 1007, 1004, 1005, 1006));
  EXPECT_EQ(messages.Count(text::ReportTypeNotCreated), 1);
}

}  // namespace
