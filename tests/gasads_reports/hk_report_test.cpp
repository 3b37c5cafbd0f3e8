#include <gmock/gmock.h>

#include <cstring>

#include "adsorptives/adsorptive_data.h"
#include "foundation/option_flags.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "samples/sample_status.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

using namespace test;

namespace {

struct HkCatalogue : CReportListBase {
  HkCatalogue() { Adopt(std::make_unique<CHorvathKawazoe>(nullptr)); }
};

class HkReport : public testing::Test {
 protected:
  void TearDown() override { GetBaseUnits() = CBaseUnits(); }

  /// A data set of these points, of the sample whose options are `owner` (the reporting sample's by default).
  GAD& AddDataSet(const std::vector<std::pair<double, double>>& points, double temperature = 77.35,
                  COrdaneReportOptions* owner = nullptr) {
    if (!owner) owner = &options;
    tables.push_back(std::make_unique<CPressureTable>(IsothermTable(owner->GetReportList(), points)));
    auto* set = list.Adopt(std::make_unique<GAD>(nullptr, owner, tables.back().get()));
    set->SetPressureTable(*tables.back());
    set->SetPointCounts(static_cast<int>(points.size()), 0);
    set->SetValue(GAD::DensityFactor, 0.0015468);
    set->SetValue(GAD::AnalysisTemperature, temperature);
    set->SetAnalysisGas(L"N2");
    return *set;
  }

  CHorvathKawazoe& Type() {
    return *dynamic_cast<CHorvathKawazoe*>(options.GetReportList().FindReportType(report_id::HorvathKawazoe));
  }

  HkCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::vector<std::unique_ptr<CPressureTable>> tables;
  GADList list;
};

// Nitrogen at 77.35 K in slits of carbon (the default solid, K = 2.8426e-43 erg·cm⁴): slits of 5, 7 and 10 Å fill at
// these relative pressures, from the slit formula evaluated with NumPy; the search stops within 0.003 Å.
TEST_F(HkReport, TheDefaultSolidGivesTheSlitWidthsOfTheirFillingPressures) {
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}, {3.940e-2, 200}});
  CHorvathKawazoe& type = Type();
  EXPECT_NEAR(type.InteractionParameter(L"N2"), 2.8426e-43, 5e-48);
  ASSERT_TRUE(type.Calculate(list));
  const SHKWidths* result = type.GetResult(0);
  ASSERT_NE(result, nullptr);
  EXPECT_THAT(result->widths, testing::Pointwise(testing::DoubleNear(0.003), std::vector<double>{5, 7, 10}));
  EXPECT_NEAR(type.GetMaximumVolume().GetValue(), 200 * 0.0015468, 1e-12);
  EXPECT_DOUBLE_EQ(type.GetPressureAtMaximum().GetValue(), 3.940e-2);
  EXPECT_EQ(type.GetSubReportCount(), 3);

  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(1, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetCurve(0)->GetPointCount(), 3);

  // Scripts receive the increments of volume at each width.
  SScriptDataSeries series;
  type.AppendScriptData(series, 0);
  ASSERT_EQ(series.y.size(), 3U);
  EXPECT_NEAR(series.y[1], 50 * 0.0015468, 1e-12);
}

// An overlay without a temperature fails: the error page comes first, its curve is empty and marked as failed, and
// the sample keeps its widths.
TEST_F(HkReport, AFailedOverlayLeavesTheSamplesResultAndAnEmptyCurveMarkedAsFailed) {
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}, {3.940e-2, 200}});
  HkCatalogue other;
  COrdaneReportOptions overlayOptions{other, nullptr};
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}}, 0, &overlayOptions);
  CHorvathKawazoe& type = Type();
  type.GetPlotOptions(0).overlaySelection = eHKOverlaySamples;
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_NE(type.GetResult(0), nullptr);
  EXPECT_EQ(type.GetResult(1), nullptr);
  EXPECT_EQ(type.GetReportEntry(0), CHorvathKawazoe::kErrorEntry);
  EXPECT_EQ(type.GetSubReportCount(), 4);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(2, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetCurves().size(), 2U);
  EXPECT_EQ(graph->GetCurve(0)->GetPointCount(), 3);
  EXPECT_EQ(graph->GetCurve(1)->GetPointCount(), 0);
  EXPECT_THAT(graph->GetCurve(1)->GetName().ToUtf8(), testing::StartsWith(CStr(text::FailedDataSetPrefix).ToUtf8()));
}

// A fixed range is kept in Å and in cm³/g (per Å): the x range is a width, shown in the user's length unit, and the y
// range follows the plot's quantity whatever slot the plot is in.
TEST_F(HkReport, FixedRangesAreShownInTheUsersUnitsOfTheirQuantity) {
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}, {3.940e-2, 200}});
  CHorvathKawazoe& type = Type();
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  for (HKPlotData& plot : {std::ref(type.GetPlotOptions(0)), std::ref(type.GetPlotOptions(1))}) {
    plot.autoX = plot.autoY = false;
    plot.lower = {5, 0};
    plot.upper = {20, 0.05};
  }
  // The first slot shows the differential volume, the second the cumulative one.
  type.GetPlotOptions(0).plotType = eHKDifferential;
  type.GetPlotOptions(1).plotType = eHKCumulative;
  ASSERT_TRUE(type.Calculate(list));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  for (const auto& [output, yMaximum] : {std::pair{1, 0.5}, std::pair{2, 0.05}}) {
    auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(output, model, page, list, nullptr));
    ASSERT_NE(graph, nullptr);
    EXPECT_NEAR(graph->FindAxis(kXAxisId)->GetMinimum(), 0.5, 1e-12) << output;
    EXPECT_NEAR(graph->FindAxis(kXAxisId)->GetMaximum(), 2, 1e-12) << output;
    EXPECT_NEAR(graph->FindAxis(kYAxisId)->GetMaximum(), yMaximum, 1e-12) << output;
  }
}

TEST_F(HkReport, ASampleWithoutATemperatureOrPointsFailsWithWordedMessages) {
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}}, 0);
  CHorvathKawazoe& type = Type();
  EXPECT_FALSE(type.Calculate(list));
  EXPECT_THAT(type.GetErrors(), testing::Contains(CStr(text::HkSampleNotUsable)));
  EXPECT_EQ(type.GetReportEntry(0), CHorvathKawazoe::kErrorEntry);
}

// After the error page, a second plot of the quantity of an earlier one takes the number 2 in its title.
TEST_F(HkReport, PageTitlesFollowTheErrorPageAndNumberARepeatedPlot) {
  AddDataSet({{1.833e-4, 100}, {5.120e-3, 150}}, 0);
  CHorvathKawazoe& type = Type();
  for (int item = 0; item < 4; ++item) type.SetReportFlag(item, item < 3);
  type.GetPlotOptions(0).plotType = eHKCumulative;
  type.GetPlotOptions(1).plotType = eHKCumulative;
  EXPECT_FALSE(type.Calculate(list));
  ASSERT_EQ(type.GetSubReportCount(), 4);
  EXPECT_EQ(type.GetOutputTitle(0), L"Horvath-Kawazoe Differential Pore Volume Report Error Report");
  EXPECT_EQ(type.GetOutputTitle(1), L"Horvath-Kawazoe Tabular Report");
  EXPECT_EQ(type.GetOutputTitle(2), L"Horvath-Kawazoe Cumulative Pore Volume Plot");
  EXPECT_EQ(type.GetOutputTitle(3), L"Horvath-Kawazoe Cumulative Pore Volume Plot 2");
}

TEST_F(HkReport, ValidationWarnsFromARelativePressureOfOneTenth) {
  AddDataSet({{1.833e-4, 100}, {0.0999, 150}});
  EXPECT_FALSE(Type().FailsValidation(list));
  list.RemoveAll();
  AddDataSet({{1.833e-4, 100}, {0.1, 150}});
  EXPECT_TRUE(Type().FailsValidation(list));
}

// The table and the defaults against which the calculation looks up its constants.
TEST_F(HkReport, ThePhysicalParametersGiveTheInteractionParametersOfTheirRows) {
  CHKPhysicalParams params;
  params.SetDefaults();
  EXPECT_EQ(params.GetSelectedAdsorbent(), 2);
  EXPECT_EQ(params.GetAdsorbent(-1).GetName(), L"Carbon-Graphite (Ross/Olivier)");
  struct Case {
    int solid;
    const wchar_t* gas;
    double k;
  };
  for (const Case& c : {Case{2, L"N2", 2.8426e-43}, Case{3, L"N2", 6.5260e-43}, Case{4, L"N2", 3.4930e-43},
                        Case{2, L"Ar", 2.6143e-43}, Case{2, L"n2", 2.8426e-43}, Case{2, L"Kr", 2.8426e-43}}) {
    params.SelectAdsorbent(c.solid);
    EXPECT_NEAR(params.ComputeInteractionParameter(c.gas), c.k, 5e-48) << c.gas << " " << c.solid;
  }
  params.SelectAdsorbent(8);
  EXPECT_EQ(params.GetSelectedAdsorbent(), 2);
  EXPECT_DOUBLE_EQ(params.GetAdsorptiveByName(L"Kr").diameter, 3.0);
  for (int row = 3; row < 8; ++row) {
    CPhysParameter gas;
    gas.SetName(L"G" + CStr::FromInt(row));
    EXPECT_EQ(params.StoreAdsorptive(gas), row);
  }
  CPhysParameter ninth;
  ninth.SetName(L"Xe");
  EXPECT_EQ(params.StoreAdsorptive(ninth), -1);
}

TEST_F(HkReport, TheLegacyBlockKeepsAnExistingGasesOwnConstants) {
  Bytes record(260, 0);
  const auto put = [&record](size_t offset, float value) { std::memcpy(record.data() + offset, &value, 4); };
  const size_t b = 156;
  put(b, 3.1F);
  put(b + 4, 2.6F);
  put(b + 8, 3.3F);
  put(b + 12, 2.8F);
  put(b + 16, 3.0F);
  record[b + 20] = 1;
  for (int column = 0; column < 6; ++column) record[b + 21 + column] = static_cast<uint8_t>(column + 1);
  record[b + 47] = 1;
  CHorvathKawazoe& type = Type();
  type.SetReportFlag(1, true);
  const CPhysParameter before = type.GetPhysicalParams().GetAdsorptiveByName(L"N2");
  // Row 5 of the gases is free, but an old import took its constants for the gas.
  type.GetPhysicalParams().GetAdsorptive(5).density = 1;
  type.ImportLegacyOptions(catalogue, record, 1, CStr(L"N2"));
  const CPhysParameter& n2 = type.GetPhysicalParams().GetAdsorptiveByName(L"N2");
  EXPECT_FLOAT_EQ(static_cast<float>(n2.diameter), 3.1F);
  EXPECT_DOUBLE_EQ(n2.density, before.density);
  EXPECT_DOUBLE_EQ(n2.polarizability, before.polarizability);
  EXPECT_EQ(type.GetPhysicalParams().GetSelectedAdsorbent(), 5);
  EXPECT_FLOAT_EQ(static_cast<float>(type.GetPhysicalParams().GetAdsorbent(-1).diameter), 3.3F);
  EXPECT_EQ(type.GetInteractionSelection(), CHorvathKawazoe::eEntered);
  EXPECT_NEAR(type.GetEnteredInteraction(), 3.0e-43, 1e-50);
  std::vector<int> kinds;
  for (int column = 0; column < 6; ++column) kinds.push_back(type.GetColumns().GetKind(column));
  EXPECT_EQ(kinds, (std::vector<int>{2, 1, 3, 4, 5, 6}));
  EXPECT_TRUE(type.GetReportFlag(0));
  EXPECT_FALSE(type.GetReportFlag(1));
  EXPECT_TRUE(type.GetReportFlag(2));
  // A gas that no row has gets a row of its own.
  type.ImportLegacyOptions(catalogue, record, 1, CStr(L"Kr"));
  EXPECT_GE(type.GetPhysicalParams().FindAdsorptive(L"Kr"), 0);
}

TEST_F(HkReport, OlderRecordsTakeTheirPlotKindsAndSolid) {
  CHorvathKawazoe& type = Type();
  const auto plot = [](ByteWriter& out) {
    out.U8(2);
    for (int flag = 0; flag < 5; ++flag) out.U16(flag < 4 ? 1 : 0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 1000.0}}) {
      out.U16(2);
      out.F64(x);
      out.F64(y);
    }
    out.U16(0);
    out.I32(9);  // Beyond the plot types: the slot's own.
  };
  {
    ByteWriter out;
    out.U8(3);
    type.CReportTypeBase::WriteData(out);
    for (int item = 0; item < 4; ++item) out.U16(1);
    out.U16(0);
    out.U16(0);
    out.F64(3.49e-43);
    out.U16(1);
    out.U16(0);
    CHKPhysicalParams params;
    params.SetDefaults();
    HKColumnArray columns;
    columns.SetDefaults();
    out.Write(params, columns);
    plot(out);
    plot(out);
    for (uint16_t kind : {0, 2, 1, 0}) out.U16(kind);
    out.Write(CPressureRange(0.001, 0.1, true));
    ByteReader in(out.Data());
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(type.GetPlotOptions(0).plotType, eHKDifferential);
    EXPECT_EQ(type.GetPlotOptions(1).plotType, eHKCumulative);
    EXPECT_EQ(type.GetGeometry(), EHKGeometry::Cylinder);
    EXPECT_FALSE(type.GetSmoothed());
  }
  {
    ByteWriter out;
    out.U8(1);
    type.CReportTypeBase::WriteData(out);
    for (double value : {3.2, 2.7, 4.0}) out.F64(value);
    for (int item = 0; item < 4; ++item) out.U16(1);
    out.U16(0);
    HKColumnArray columns;
    columns.SetDefaults();
    AdsParameters gases;
    gases.Set(L"N2", 3.05, 2.6);
    out.Write(columns, gases);
    plot(out);
    plot(out);
    ByteReader in(out.Data());
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(type.GetInteractionSelection(), CHorvathKawazoe::eEntered);
    EXPECT_NEAR(type.GetEnteredInteraction(), 4.0e-43, 1e-55);
    EXPECT_EQ(type.GetPhysicalParams().GetAdsorbent(-1).GetName(), L"Other");
    EXPECT_DOUBLE_EQ(type.GetPhysicalParams().GetAdsorbent(-1).diameter, 3.2);
    EXPECT_DOUBLE_EQ(type.GetPhysicalParams().GetAdsorptiveByName(L"N2").diameter, 3.05);
    EXPECT_EQ(type.GetGeometry(), EHKGeometry::Slit);
  }
}

}  // namespace

namespace {

TEST_F(HkReport, AuditModeLocksTheEditorForAnOperatorOfAnAnalysedSample) {
  Driver ui;
  SetOption(EOption::LogonAndAudit);
  {
    CHKEditor editor(nullptr, Type());
    ui.Show(&editor);
    EXPECT_GT(editor.ApplyLockState(sample_status::Analyzing), 10);
    for (int id : {int{CHKEditor::ChengYang}, int{CHKEditor::Parameters}, int{CHKEditor::Computed},
                   int{report_pages::List}, int{report_pressures::Button}})
      EXPECT_FALSE(ui.IsEnabled(id)) << id;
  }
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(HkReport, TheEditorFollowsGeometryAndSelectionAndCancelRestores) {
  Driver ui;
  CHorvathKawazoe& type = Type();
  {
    CHKEditor editor(nullptr, type);
    editor.SaveSnapshot();
    ui.Show(&editor);
    Driver::Screenshot(QStringLiteral("hk-options"), &editor);
    EXPECT_FALSE(ui.IsEnabled(CHKEditor::EnteredValue));
    ui.SetChecked(CHKEditor::Entered, true);
    EXPECT_TRUE(ui.IsEnabled(CHKEditor::EnteredValue));
    EXPECT_FALSE(ui.IsEnabled(CHKEditor::ComputedValue));
    ui.Enter(CHKEditor::EnteredValue, QStringLiteral("4.5e-43"));
    ui.SetChecked(CHKEditor::FirstGeometry + 2, true);
    EXPECT_FALSE(ui.IsEnabled(CHKEditor::Entered));
    ui.SetChecked(CHKEditor::FirstGeometry + 1, true);
    ui.SetChecked(CHKEditor::ChengYang, true);
    ui.OnDialog(CHKEditor::kParameterForm, [&] {
      Driver::Screenshot(QStringLiteral("hk-parameters"));
      ui.Enter(11233, QStringLiteral("3.5"));
      ui.Press(form::OkButton);
    });
    ui.Press(CHKEditor::Parameters);
  }
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CHorvathKawazoe reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_EQ(reopened.GetInteractionSelection(), CHorvathKawazoe::eEntered);
  EXPECT_NEAR(reopened.GetEnteredInteraction(), 4.5e-43, 1e-48);
  EXPECT_EQ(reopened.GetGeometry(), EHKGeometry::Cylinder);
  EXPECT_TRUE(reopened.GetChengYang());
  EXPECT_DOUBLE_EQ(reopened.GetPhysicalParams().GetAdsorbent(-1).diameter, 3.5);
  {
    CHKEditor editor(nullptr, reopened);
    editor.SaveSnapshot();
    ui.Show(&editor);
    ui.SetChecked(CHKEditor::FirstGeometry, true);
    editor.RevertData();
  }
  EXPECT_EQ(reopened.GetGeometry(), EHKGeometry::Cylinder);
}

}  // namespace

namespace {

// The sample's report options give the Horvath-Kawazoe parameters a row for a gas that they lack.
TEST_F(HkReport, ChoosingTheSamplesAdsorptiveGivesTheParametersItsRow) {
  CReportOptionsSubset sampleOptions(catalogue, nullptr);
  CAnalysisCondAdsorptiveData krypton(nullptr);
  krypton.Formula = L"Kr";
  sampleOptions.SelectHKAdsorptive(krypton);
  auto& hk = dynamic_cast<CHorvathKawazoe&>(*sampleOptions.GetReportList().FindReportType(report_id::HorvathKawazoe));
  EXPECT_EQ(hk.GetPhysicalParams().GetAdsorptiveName(), L"Kr");
  const int row = hk.GetPhysicalParams().FindAdsorptive(L"Kr");
  ASSERT_GE(row, 3);
  EXPECT_DOUBLE_EQ(hk.GetPhysicalParams().GetAdsorptive(row).diameter, CPhysParameter().diameter);
  // Nitrogen keeps its own row.
  krypton.Formula = L"N2";
  sampleOptions.SelectHKAdsorptive(krypton);
  EXPECT_EQ(hk.GetPhysicalParams().FindAdsorptive(L"N2"), 0);
  EXPECT_EQ(hk.GetPhysicalParams().GetAdsorptiveName(), L"N2");
}

}  // namespace
