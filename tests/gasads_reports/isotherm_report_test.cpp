#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/isotherm/isotherm.h"
#include "gasads_reports/sample_reports.h"
#include "platform/home_folder.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_options_table.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gasads_conditions.h"
#include "texts/python_reports.h"
#include "units/units_type.h"

using namespace test;
using testing::ElementsAre;

namespace {

class IsothermReport : public GasReportSamples {
 protected:
  IsothermReport() { options.AddSelected(report_id::Isotherm); }

  static const CReportGraphData& GraphOf(const CReportTypeData& page) {
    return dynamic_cast<const CReportGraphData&>(*page.GetItems().back());
  }
  static std::vector<double> Column(const CRSGraphCurveData& curve, bool x) {
    const CDataSetColumn* column = x ? curve.GetXDataSet() : curve.GetYDataSet();
    return column->GetDoubles();
  }
};

TEST_F(IsothermReport, GivesTheTableAndTheFivePlotsAndTheOtherTickedReports) {
  for (ReportId id : {report_id::Bet, report_id::Validation, report_id::OptionsReport, report_id::SampleLog})
    options.AddSelected(id);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const CStr bet(text::BetPageTitle);
  EXPECT_THAT(PageNames(*report),
              ElementsAre(CStr(text::GasIsothermTableTitle).ToUtf8(), CStr(text::LinearIsothermPlotTitle).ToUtf8(),
                          CStr(text::LogIsothermPlotTitle).ToUtf8(), CStr(text::LinearAbsolutePlotTitle).ToUtf8(),
                          CStr(text::LogAbsolutePlotTitle).ToUtf8(), CStr(text::PressureCompositionPlotTitle).ToUtf8(),
                          (bet + CStr(text::ReportPageSuffix)).ToUtf8(), (bet + CStr(text::PlotPageSuffix)).ToUtf8(),
                          CStr(text::GasOptionsReportName).ToUtf8(), CStr(text::SampleLogReportName).ToUtf8(),
                          CStr(text::ValidationReportName).ToUtf8()));
  for (const auto& page : report->GetPages()) EXPECT_NE(page->GetHeader(), nullptr) << page->GetName().ToUtf8();

  const QStringList table = PageRows(*report->GetPages()[0]);
  ASSERT_EQ(table.size(), 9) << table.join('\n').toStdString();
  // Po was entered, and counts as read with the first point.
  EXPECT_EQ(table[1], "0.050000000 38.000000 44.2000 760.000000");
  EXPECT_EQ(table[8], "0.500000000 380.000000 85.0000");

  for (int plot = 1; plot <= 5; ++plot) {
    const CReportGraphData& graph = GraphOf(*report->GetPages()[plot]);
    ASSERT_EQ(graph.GetCurves().size(), 1U) << plot;
    EXPECT_EQ(graph.GetCurves()[0]->GetPointCount(), 8);
  }
  // The options report names each ticked report.
  const QStringList listed = PageRows(Page(*report, CStr(text::GasOptionsReportName)));
  EXPECT_TRUE(listed.contains("BET report: Yes")) << listed.join('\n').toStdString();
}

TEST_F(IsothermReport, ListsOnlyPressuresQuantitiesAndPoOfEnteredData) {
  Isotherm().showWeightPercent = Isotherm().showInterval = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  sample->GetSampleInformation().StatusWord = CollectedDataType::Entered;
  const auto report = RunReports(*sample);
  const auto& table = dynamic_cast<const CReportTableData&>(*report->GetPages()[0]->GetItems().back());
  ASSERT_EQ(table.GetVisibleColumns().size(), 3U);
  // Every reading of Po stands above the points, which carry none.
  const QStringList rows = PageRows(*report->GetPages()[0]);
  ASSERT_EQ(rows.size(), 10) << rows.join('\n').toStdString();
  EXPECT_EQ(rows[1].trimmed(), "760.000000");
  EXPECT_EQ(rows[2], "0.050000000 44.2000");

  // Calculated data lists the same columns, its Po where it was read.
  sample->GetSampleInformation().StatusWord = CollectedDataType::Calculated;
  const auto calculated = RunReports(*sample);
  EXPECT_EQ(PageRows(*calculated->GetPages()[0])[1], "0.050000000 44.2000 760.000000");
}

TEST_F(IsothermReport, GivesTheQuantitiesPerSquareMetre) {
  options.AddSelected(report_id::Bet);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  Isotherm().surfaceAreaSource = CIsothermReportType::PerEnteredArea;
  Isotherm().enteredSurfaceArea.Value() = 50;
  Isotherm().showWeightPercent = true;
  {
    const auto report = RunReports(*sample);
    const CReportTypeData& page = *report->GetPages()[0];
    const auto& table = dynamic_cast<const CReportTableData&>(*page.GetItems().back());
    EXPECT_NE(table.GetVisibleColumns()[2]->title.Find(L"/(m²/g)"), -1);
    EXPECT_EQ(table.GetVisibleColumns()[2]->GetCellText(0).Trim(), L"0.8840");
    // 0.884 / 22414.1 × 28.0134 × 100, the nitrogen of the sample's adsorptive.
    EXPECT_EQ(table.GetVisibleColumns()[3]->GetCellText(0).Trim(), L"0.110");
    EXPECT_EQ(table.GetVisibleColumns()[3]->title, CStr(L"Weight % (M = 28.01 g/mol)"));
    const CRSGraphCurveData& composition = *GraphOf(*report->GetPages()[5]).GetCurves()[0];
    EXPECT_NEAR(Column(composition, true)[0], 0.110483, 5e-7);
    EXPECT_NE(GraphOf(*report->GetPages()[1]).FindAxis(kYAxisId)->GetTitle().Find(L"/(m²/g)"), -1);
  }
  // By the BET area: 44.2 / 217.5908.
  Isotherm().surfaceAreaSource = CIsothermReportType::PerBetArea;
  const auto report = RunReports(*sample);
  const CRSGraphCurveData& linear = *GraphOf(*report->GetPages()[1]).GetCurves()[0];
  EXPECT_NEAR(Column(linear, false)[0], 0.203134, 5e-6);
}

TEST_F(IsothermReport, LeavesTheQuantitiesOutAndSaysWhyWithoutAUsableArea) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  Isotherm().surfaceAreaSource = CIsothermReportType::PerBetArea;  // The BET limits take in too few points.
  Bet().lowerLimit.Value() = 0.12;
  Bet().upperLimit.Value() = 0.18;
  const auto report = RunReports(*sample);
  ASSERT_EQ(PageNames(*report)[0], (CStr(text::IsothermName) + CStr(text::ErrorReportSuffix)).ToUtf8());
  const QStringList errors = PageRows(*report->GetPages()[0]);
  EXPECT_TRUE(errors.filter(CStr(text::NoUsableSurfaceArea).ToQString().trimmed()).size() == 1)
      << errors.join('\n').toStdString();
  const auto& table = dynamic_cast<const CReportTableData&>(*report->GetPages()[1]->GetItems().back());
  EXPECT_EQ(table.GetVisibleColumns()[2]->GetCellText(0).Trim(), L"");
  EXPECT_TRUE(GraphOf(*report->GetPages()[2]).GetCurves().empty());
}

TEST_F(IsothermReport, OverlaysAnotherSampleOnEachPlot) {
  std::vector<std::pair<double, double>> doubled = kFixturePoints;
  for (auto& point : doubled) point.second *= 2;
  MakeSample(L"Doubled.SMP", doubled);
  options.GetOverlays().SetNames({L"Doubled.SMP"});
  for (CPlotData& plot : Isotherm().plots) plot.overlay = true;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  for (int plot = 1; plot <= 5; ++plot) {
    const CReportGraphData& graph = GraphOf(*report->GetPages()[plot]);
    ASSERT_EQ(graph.GetCurves().size(), 2U) << plot;
    EXPECT_EQ(graph.GetCurves()[1]->GetName(), L"Doubled (Doubled.SMP)");
  }
  const CRSGraphCurveData& overlay = *GraphOf(*report->GetPages()[1]).GetCurves()[1];
  EXPECT_DOUBLE_EQ(Column(overlay, false)[0], 88.4);
  // The sample's own table stays.
  EXPECT_EQ(PageRows(*report->GetPages()[0])[1], "0.050000000 38.000000 44.2000 760.000000");

  // The BET plot overlays it too, under the same name, and the sample's own results stay.
  options.AddSelected(report_id::Bet);
  Bet().betOverlays = true;
  {
    const auto withBet = RunReports(*sample);
    const CStr betPlot = CStr(text::BetPageTitle) + CStr(text::PlotPageSuffix);
    const CReportGraphData& graph = GraphOf(Page(*withBet, betPlot));
    ASSERT_EQ(graph.GetCurves().size(), 2U);
    EXPECT_EQ(graph.GetCurves()[1]->GetName(), L"Doubled (Doubled.SMP)");
    EXPECT_NEAR(Bet().GetFit(0).GetResults().surfaceArea, 217.5908, 5e-5);
    EXPECT_NEAR(Bet().GetFit(1).GetResults().surfaceArea, 2 * 217.5908, 5e-4);
  }
  Bet().betOverlays = false;

  // Per square metre of BET area, the overlay takes its own, which the BET report fits for it although its own
  // pages show no overlays: twice the quantities give twice the area, and the same quantities per area.
  Isotherm().surfaceAreaSource = CIsothermReportType::PerBetArea;
  const auto perArea = RunReports(*sample);
  const CReportGraphData& linear = GraphOf(*perArea->GetPages()[1]);
  ASSERT_EQ(linear.GetCurves().size(), 2U);
  EXPECT_NEAR(Column(*linear.GetCurves()[1], false)[0], 0.203134, 5e-6);
}

TEST_F(IsothermReport, ReadsTheOlderRecords) {
  CIsothermReportType& isotherm = Isotherm();
  const auto read = [&isotherm](int version, const std::function<void(ByteWriter&)>& body) {
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(version));
    isotherm.CReportTypeBase::WriteData(out);
    body(out);
    ByteReader in(out.Data());
    return isotherm.Read(in);
  };
  const auto plot = [](ByteWriter& out, double upperX) {
    out.U8(1);
    for (std::uint16_t flag : {1, 0, 0, 1, 0}) out.U16(flag);
    out.U16(2);
    out.F64(0);
    out.F64(0);
    out.U16(2);
    out.F64(upperX);
    out.F64(500);
  };
  // Version 1 had one plot; with the word 0 it was the logarithmic one.
  ASSERT_TRUE(read(1, [&](ByteWriter& out) {
    out.U16(0);
    plot(out, 0.9);
    for (std::uint16_t value : {1, 0, 1, 1}) out.U16(value);
  }));
  EXPECT_FALSE(isotherm.pageSelected[1 + CIsothermReportType::LinearPlot]);
  EXPECT_TRUE(isotherm.pageSelected[1 + CIsothermReportType::LogPlot]);
  EXPECT_FALSE(isotherm.plots[CIsothermReportType::LogPlot].autoX);
  EXPECT_DOUBLE_EQ(isotherm.plots[CIsothermReportType::LogPlot].upper.x, 0.9);
  EXPECT_FALSE(isotherm.plotDesorption);
  EXPECT_TRUE(isotherm.WasOlderThanVersion6());

  // Version 2 knew three pages; the pressure-composition page keeps its selection.
  isotherm.pageSelected[1 + CIsothermReportType::PressureCompositionPlot] = false;
  ASSERT_TRUE(read(2, [&](ByteWriter& out) {
    plot(out, 0.8);
    plot(out, 0.7);
    for (std::uint16_t value : {1, 1, 1, 0, 1}) out.U16(value);
  }));
  EXPECT_THAT(isotherm.pageSelected, ElementsAre(true, false, true, false, false, false));

  // The current version reads what it writes.
  isotherm.SetDefaults();
  isotherm.surfaceAreaSource = CIsothermReportType::PerEnteredArea;
  isotherm.enteredSurfaceArea.Value() = 12.5;
  isotherm.interactivePlotType = CIsothermReportType::AbsolutePressurePlot;
  ByteWriter out;
  ASSERT_TRUE(isotherm.Write(out));
  // The base, five plots of 47 bytes and 42 bytes of switches, area, selections, molar mass and plot type.
  ByteWriter base;
  isotherm.CReportTypeBase::WriteData(base);
  EXPECT_EQ(out.Size(), 1 + base.Size() + 5 * 47 + 42);
  isotherm.SetDefaults();
  ByteReader in(out.Data());
  ASSERT_TRUE(isotherm.Read(in));
  EXPECT_EQ(isotherm.surfaceAreaSource, CIsothermReportType::PerEnteredArea);
  EXPECT_DOUBLE_EQ(isotherm.enteredSurfaceArea.GetValue(), 12.5);
  EXPECT_EQ(isotherm.interactivePlotType, CIsothermReportType::AbsolutePressurePlot);
  EXPECT_FALSE(isotherm.WasOlderThanVersion6());
}

}  // namespace

namespace {

TEST_F(IsothermReport, HandsTheMolarMassOfARecordBeforeVersion6ToTheAdsorptive) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  sample->GetAdsorptive().MolecularWeight.Value() = 0;
  Isotherm().molarMass.Value() = 44.0095;
  ByteWriter out;
  ASSERT_TRUE(Isotherm().Write(out));
  Bytes bytes(out.Data().begin(), out.Data().end());
  RegisterGasAdsReports();
  const auto& read = GetGasAdsSampleReportHooks().reportOptionsRead;
  ASSERT_TRUE(read);
  // A record of the current version leaves the adsorptive alone.
  read(*sample, options);
  EXPECT_DOUBLE_EQ(sample->GetAdsorptive().MolecularWeight.GetValue(), 0);
  bytes[0] = 5;
  ByteReader in(bytes);
  ASSERT_TRUE(Isotherm().Read(in));
  read(*sample, options);
  EXPECT_DOUBLE_EQ(sample->GetAdsorptive().MolecularWeight.GetValue(), 44.0095);
}

TEST_F(IsothermReport, ListsItsOptionsAndTheAxesOfEachSelectedPlot) {
  const auto listed = [this] {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Options");
    Isotherm().AddOptionsList(page, model, 0, nullptr, true);
    return PageRows(*page);
  };
  QStringList rows = listed();
  for (const char* row : {"Elapsed time column: Yes", "Interval column: No", "Adsorption branch: Yes",
                          "Quantity: per gram", "Tabular report: Yes", "Pressure composition plot: Yes"})
    EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter(" axis data").size(), 5);
  {
    // A sample without a mass above 0 has its quantities for the whole sample.
    const WholeSampleLabels wholeSample(true);
    EXPECT_TRUE(listed().contains("Quantity: for the whole sample")) << listed().join('\n').toStdString();
  }

  // Without plots the branches are not listed; an entered area is.
  for (int plot = 1; plot <= CIsothermReportType::kPlotCount; ++plot) Isotherm().pageSelected[plot] = false;
  Isotherm().surfaceAreaSource = CIsothermReportType::PerEnteredArea;
  Isotherm().enteredSurfaceArea.Value() = 50;
  rows = listed();
  EXPECT_TRUE(rows.filter("branch").isEmpty()) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("Quantity: per square metre of the entered surface area"));
  EXPECT_TRUE(rows.filter("Entered surface area: 50").size() == 1) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.filter(" axis data").isEmpty());
}

TEST_F(IsothermReport, TakesItsOptionsFromTheRecordsOfOlderPrograms) {
  auto& isotherm = Report<::Isotherm>(report_id::Isotherm);
  CReportListBase& reports = options.GetReportList();
  const auto putFloat = [](Bytes& record, std::size_t at, float value) {
    std::memcpy(record.data() + at, &value, sizeof value);
  };

  // The long record names the linear plot by a word; the table is always on.
  Bytes whole(19604, 0);
  whole[8464] = 1;
  isotherm.pageSelected[CIsothermReportType::TablePage] = false;
  isotherm.plots[CIsothermReportType::LinearPlot].overlay = true;
  isotherm.ImportLegacyOptions(reports, whole);
  EXPECT_THAT(isotherm.pageSelected, ElementsAre(true, true, false, true, true, true));
  EXPECT_FALSE(isotherm.plots[CIsothermReportType::LinearPlot].overlay);

  // The block of the second layout: table, linear plot, points only, no logarithmic plot, both plots' ranges.
  Bytes block(100, 0);
  block[36] = 1;
  block[37] = 1;
  block[47] = 1;
  block[64] = 1;
  putFloat(block, 48, 0.05F);
  putFloat(block, 52, 0.5F);
  isotherm.ImportLegacyOptions(reports, block, 1, CStr());
  EXPECT_THAT(isotherm.pageSelected, ElementsAre(true, true, false, false, false, false));
  EXPECT_TRUE(isotherm.plotAdsorption);
  EXPECT_FALSE(isotherm.plotDesorption);
  for (const CPlotData* plot : {&isotherm.plots[0], &isotherm.plots[1]}) {
    EXPECT_FALSE(plot->autoX);
    EXPECT_DOUBLE_EQ(plot->upper.x, 0.5F);
    EXPECT_TRUE(plot->autoY);
  }
  EXPECT_FALSE(isotherm.plots[0].drawCurve);
  EXPECT_TRUE(isotherm.plots[0].drawPoints);

  // The short block: the desorption branch alone, as a curve, with a fixed quantity axis.
  Bytes shortBlock(80, 0);
  shortBlock[25] = 0;
  shortBlock[26] = 1;
  shortBlock[50] = 1;
  shortBlock[51] = 2;
  putFloat(shortBlock, 42, 10);
  putFloat(shortBlock, 46, 250);
  isotherm.ImportLegacyOptions(reports, shortBlock, CStr(L"N2"));
  EXPECT_THAT(isotherm.pageSelected, ElementsAre(false, true, false, false, false, false));
  EXPECT_FALSE(isotherm.plotAdsorption);
  EXPECT_TRUE(isotherm.plotDesorption);
  const CPlotData& linear = isotherm.plots[CIsothermReportType::LinearPlot];
  EXPECT_TRUE(linear.drawCurve);
  EXPECT_FALSE(linear.drawPoints);
  EXPECT_TRUE(linear.autoX);
  EXPECT_FALSE(linear.autoY);
  EXPECT_DOUBLE_EQ(linear.lower.y, 10);
  EXPECT_DOUBLE_EQ(linear.upper.y, 250);
}

TEST_F(IsothermReport, ReversesAFixedRangeWhoseEndsComeTheWrongWayRound) {
  CPlotData& linear = Isotherm().plots[CIsothermReportType::LinearPlot];
  linear.autoX = false;
  linear.lower.x = 1;
  linear.upper.x = 0;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const CRSGraphAxisData& x = *GraphOf(*report->GetPages()[1]).FindAxis(kXAxisId);
  EXPECT_EQ(x.GetScaleMode(), EAxisScaleMode::Reversed);
  EXPECT_DOUBLE_EQ(x.GetMinimum(), 0);
  EXPECT_DOUBLE_EQ(x.GetMaximum(), 1);
}

}  // namespace

namespace {

TEST_F(IsothermReport, ChecksTheOrderOfThePointsAndTheClosureOfTheLoop) {
  struct Case {
    const wchar_t* name;
    std::vector<std::pair<double, double>> tail;  ///< After the fixture's points.
    bool outOfOrder;
    bool open;
  };
  const Case cases[] = {
      {L"Adsorption.SMP", {}, false, false},
      {L"Closed.SMP", {{0.4, 77.0}, {0.3, 69.8}}, false, false},
      {L"Open.SMP", {{0.4, 90.0}, {0.3, 85.0}}, false, true},
      {L"Rising.SMP", {{0.4, 90.0}, {0.3, 95.0}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8());
    std::vector<std::pair<double, double>> points = kFixturePoints;
    points.insert(points.end(), c.tail.begin(), c.tail.end());
    auto sample = MakeSample(c.name, points);
    CGasAdsReportGen run(*sample, options);
    EXPECT_EQ(Isotherm().CheckPointOrder(run, nullptr), c.outOfOrder);
    EXPECT_EQ(Isotherm().CheckDesorptionClosure(run, nullptr), c.open);
  }
  // A quantity that falls on the adsorption branch is out of order.
  std::vector<std::pair<double, double>> falling = kFixturePoints;
  falling[2].second = 50;
  auto sample = MakeSample(L"Falling.SMP", falling);
  CGasAdsReportGen run(*sample, options);
  EXPECT_TRUE(Isotherm().CheckPointOrder(run, nullptr));
}

// A mesoporous isotherm, twelve points up to 0.95 and seven down: capillary condensation from 0.5 upwards, and a
// desorption branch that stays above the adsorption branch inside the loop and meets it again below 0.45.
const std::vector<std::pair<double, double>> kLoopPoints = {
    {0.05, 44.2},  {0.10, 51.0},  {0.15, 55.7},  {0.20, 60.1},  {0.30, 69.8},  {0.40, 77.0},  {0.50, 85.0},
    {0.60, 95.0},  {0.70, 130.0}, {0.80, 200.0}, {0.90, 230.0}, {0.95, 235.0}, {0.90, 233.0}, {0.80, 226.0},
    {0.70, 195.0}, {0.60, 140.0}, {0.50, 96.0},  {0.40, 77.0},  {0.30, 69.8}};

TEST_F(IsothermReport, JudgesTheClosureOfAHysteresisLoopWhereItsDesorptionBranchEnds) {
  struct Case {
    const wchar_t* name;
    double shift;  ///< cm³/g STP, added to the last two desorption entries.
    EGasFreeSpaceMode mode;
    bool open;
  };
  // The tolerance at the last entry, 0.30: 0.056 + 0.194 × 0.30 = 0.1142 cm³/g with entered free spaces,
  // 0.017 + 0.056 × 0.30 = 0.0338 cm³/g with measured ones.
  const Case cases[] = {
      {L"Loop.SMP", 0, EGasFreeSpaceMode::Entered, false},
      {L"LoopMeasured.SMP", 0, EGasFreeSpaceMode::Measured, false},
      {L"LoopNear.SMP", 0.10, EGasFreeSpaceMode::Entered, false},
      {L"LoopNearMeasured.SMP", 0.10, EGasFreeSpaceMode::Measured, true},
      {L"LoopAbove.SMP", 0.13, EGasFreeSpaceMode::Entered, true},
      {L"LoopBelow.SMP", -2.0, EGasFreeSpaceMode::Entered, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8());
    std::vector<std::pair<double, double>> points = kLoopPoints;
    for (std::size_t i = points.size() - 2; i < points.size(); ++i) points[i].second += c.shift;
    auto sample = MakeSample(c.name, points);
    sample->GetGasCollectedData().GetFreeSpace().mode = c.mode;
    CGasAdsReportGen run(*sample, options);
    EXPECT_FALSE(Isotherm().CheckPointOrder(run, nullptr));
    EXPECT_EQ(Isotherm().CheckDesorptionClosure(run, nullptr), c.open);
  }
}

TEST_F(IsothermReport, FindsTheShippedMesoporousExampleClosed) {
  ASSERT_TRUE(PrepareHomeFolder());
  CGasAdsSample sample(&folders.manager, HomeFile(L"samples/Example Mesoporous N2.SMP"), EAccessMode::Read);
  ASSERT_TRUE(sample.IsValid());
  CGasAdsReportGen run(sample, options);
  EXPECT_FALSE(Isotherm().CheckDesorptionClosure(run, nullptr));
  EXPECT_FALSE(Isotherm().FailsValidation(run));
}

/// The note of the one row that a validation check adds, with the result before it.
QString CheckRow(const std::function<void(CReportOptionsTable&)>& check) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"validation");
  CReportOptionsTable values(page, nullptr, L"", 75, 775, model);
  check(values);
  return PageRows(*page).join('\n');
}

TEST_F(IsothermReport, ChecksTheRatioOfTheFreeSpacesAndAdvisesByWhereTheyCameFrom) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsCollectedData& collected = sample->GetGasCollectedData();
  CGasCollFreespace& space = collected.GetFreeSpace();
  struct Case {
    double warm;
    double cold;
    bool fails;
  };
  // The cold free space passes from 3 to 3.4 times the warm one, both ends included. The 1 cm³ each of a new sample
  // were never entered, and are not judged; one of them entered is.
  space.mode = EGasFreeSpaceMode::Entered;
  for (const Case& c : {Case{10, 29.99, true}, Case{10, 30, false}, Case{10, 34, false}, Case{10, 34.01, true},
                        Case{1, 1, false}, Case{1, 2, true}, Case{2, 1, true}}) {
    space.warmEntered.Value() = c.warm;
    space.coldEntered.Value() = c.cold;
    CGasAdsReportGen run(*sample, options);
    EXPECT_EQ(Isotherm().CheckFreeSpaceRatio(run, nullptr), c.fails) << c.warm << " " << c.cold;
    EXPECT_EQ(Isotherm().FailsValidation(run), c.fails) << c.cold;
  }
  CGasAdsReportGen run(*sample, options);
  const auto row = [&] { return CheckRow([&](CReportOptionsTable& t) { Isotherm().CheckFreeSpaceRatio(run, &t); }); };
  space.warmEntered.Value() = 1;
  space.coldEntered.Value() = 1;
  for (const TextId said : {text::FreeSpacesNotEntered, text::FreeSpacesNotEnteredNote})
    EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(said).ToUtf8()));
  EXPECT_FALSE(row().contains(CStr(text::FreeSpaceRatioLow).ToQString())) << row().toStdString();
  space.warmEntered.Value() = 10;
  space.coldEntered.Value() = 20;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::EnteredFreeSpaceRatioLowAdvice).ToUtf8()));
  space.coldEntered.Value() = 40;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::EnteredFreeSpaceRatioHighAdvice).ToUtf8()));
  // Measured ones point at the tube.
  collected.SetMeasuredWarmFreeSpace(10, 0);
  collected.SetMeasuredColdFreeSpace(20, 0);
  space.mode = EGasFreeSpaceMode::Measured;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::FreeSpaceRatioLowAdvice).ToUtf8()));
  // An entered isotherm's points were computed with its own free space, which its Isotherm page changes, not the
  // analysis conditions.
  sample->GetSampleInformation().StatusWord = CollectedDataType::Entered;
  space.mode = EGasFreeSpaceMode::Entered;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::IsothermFreeSpaceRatioHighAdvice).ToUtf8()));
  space.coldEntered.Value() = 20;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::IsothermFreeSpaceRatioLowAdvice).ToUtf8()));
  space.warmEntered.Value() = 1;
  space.coldEntered.Value() = 1;
  EXPECT_THAT(row().toStdString(), testing::HasSubstr(CStr(text::IsothermFreeSpacesNotEnteredNote).ToUtf8()));
}

TEST_F(IsothermReport, TheOptionsReportSaysThatAnEnteredIsothermHasAFreeSpaceOfItsOwn) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  // The conditions' free space comes from the tube; the points were computed with 18.1031 and 38.3850 cm³ entered.
  sample->GetAnalysisCond().freeSpace.mode = EGasFreeSpaceMode::FromTube;
  CGasCollFreespace& space = sample->GetGasCollectedData().GetFreeSpace();
  space.mode = EGasFreeSpaceMode::Entered;
  space.warmEntered.Value() = 18.1031;
  space.coldEntered.Value() = 38.3850;
  const auto freeSpaceRows = [&] {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"options");
    sample->BuildOptionsSection(page, model, nullptr, nullptr);
    const QStringList rows = PageRows(*page);
    const auto at = rows.indexOf(CStr(text::GasFreeSpaceTitle).ToQString());
    return at < 0 ? QStringList() : rows.mid(at + 1, 3);
  };
  EXPECT_EQ(
      freeSpaceRows().join('\n').toStdString(),
      "Free space: Computed from the sample tube\nLower the bath before the evacuation after the measurement: No\n"
      "Pressure Options")
      << "A measured sample's conditions gave its free space.";
  sample->GetSampleInformation().StatusWord = CollectedDataType::Entered;
  EXPECT_THAT(freeSpaceRows(),
              testing::ElementsAre("Free space: Computed from the sample tube", testing::_,
                                   "Used for the points: No, the entered isotherm was computed with its own free "
                                   "space, Entered (warm 18.1031 cm³, cold 38.3850 cm³), which is shown beside the "
                                   "isotherm on the sample's Isotherm page and kept with its points."));
}

// The conditions are the method's settings, per gram whatever the sample's mass: a report of a sample without a mass
// heads its own quantities as the whole sample's, but not the limit of a dose or of a volume increment.
TEST_F(IsothermReport, TheOptionsReportGivesTheConditionsPerGramForASampleWithoutAMass) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto incrementRow = [&] {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"options");
    sample->BuildOptionsSection(page, model, nullptr, nullptr);
    for (const QString& row : PageRows(*page))
      if (row.startsWith(CStr(text::MaxVolumeIncrementLabel).ToQString())) return row;
    return QString();
  };
  const QString perGram = incrementRow();
  EXPECT_TRUE(perGram.contains("/g")) << perGram.toStdString();
  const WholeSampleLabels wholeSample(true);
  EXPECT_EQ(incrementRow().toStdString(), perGram.toStdString());
}

TEST_F(IsothermReport, ChecksThatPoReadingsLieInTheGasTableAndDoNotDrift) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasCollPoAndT& po = sample->GetGasCollectedData().GetPoAndT();
  CPSatTable& reference = sample->GetAdsorptive().PsatTable;
  reference.RemoveAll();
  reference.Add(CKQPoint(700, 76.2));
  reference.Add(CKQPoint(800, 78.1));
  po.poMode = PoAndTDC::PoMeasuredEach;
  struct Case {
    std::vector<double> readings;  ///< mmHg, in the order they were taken.
    TextId said;                   ///< None for a pass.
  };
  // Drift is a reading more than 0.01 mmHg from the mean of those up to it: 760.03 lies 0.015 from 760.015.
  for (const Case& c :
       {Case{{760, 760.005, 760.01}, TextId::None}, Case{{760, 760.03}, text::PoDrifted},
        Case{{650}, text::PoOutsideTable}, Case{{799.99}, TextId::None}, Case{{760, 810, 700}, text::PoOutsideTable}}) {
    po.poTable1.RemoveAll();
    for (std::size_t i = 0; i < c.readings.size(); ++i)
      po.poTable1.SetEntry(static_cast<int>(i), c.readings[i], static_cast<std::uint16_t>(i + 1));
    CGasAdsReportGen run(*sample, options);
    EXPECT_EQ(Isotherm().CheckSaturationPressure(run, nullptr), c.said != TextId::None) << c.readings.size();
    const QString row = CheckRow([&](CReportOptionsTable& t) { Isotherm().CheckSaturationPressure(run, &t); });
    for (const TextId id : {text::PoDrifted, text::PoOutsideTable})
      EXPECT_EQ(row.contains(CStr(id).ToQString()), id == c.said) << row.toStdString();
  }
}

TEST_F(IsothermReport, DrawsTheBranchesOfEachDataSetOnTheEditorsGraph) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  CReportModel model;
  CReportGraphData graph;
  Isotherm().BuildEditorGraph(model, graph, run, 0, true);
  ASSERT_EQ(graph.GetCurves().size(), 2U);
  EXPECT_EQ(graph.GetCurves()[0]->GetName(), L"Fixture.SMP : " + CStr(text::AdsorptionBranch));
  EXPECT_TRUE(graph.FindAxis(kXAxisId)->IsLinear());
  Isotherm().RefreshEditorGraph(graph, run, 1, true);
  EXPECT_EQ(graph.GetCurves()[0]->GetPointCount(), 8);
  EXPECT_DOUBLE_EQ(graph.GetCurves()[0]->GetXDataSet()->GetDoubles()[0], 38);  // mmHg.
  EXPECT_EQ(graph.GetCurves()[1]->GetPointCount(), 0);                         // No desorption branch.
}

}  // namespace
