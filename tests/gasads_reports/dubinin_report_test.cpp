#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "foundation/option_flags.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "platform/home_folder.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "samples/sample_status.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

using namespace test;

namespace {

struct DubininCatalogue : CReportListBase {
  DubininCatalogue() { Adopt(std::make_unique<CDubininReportType>(nullptr)); }
};

constexpr double kDensity = 0.0015468;

/// Ideal Radushkevich data: log10 q = log10(W0/ρ) − D (log10 1/x)², W0 = 0.4 cm³/g, E0 = 20 kJ/mol (D = 0.021867 for
/// β 0.33 at 77.35 K), at x = 10^(−4.5 + k/5).
std::vector<std::pair<double, double>> IdealPoints() {
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 20; ++k) {
    const double x = std::pow(10.0, -4.5 + k / 5.0);
    const double l = std::log10(1 / x);
    points.emplace_back(x, std::pow(10.0, std::log10(0.4 / kDensity) - 0.021867 * l * l));
  }
  return points;
}

class DubininReport : public testing::Test {
 protected:
  void TearDown() override { GetBaseUnits() = CBaseUnits(); }

  GAD& AddDataSet(COrdaneReportOptions& owner, const std::vector<std::pair<double, double>>& points,
                  const CStr& gas = L"N2") {
    tables.push_back(std::make_unique<CPressureTable>(IsothermTable(owner.GetReportList(), points)));
    auto* set = list.Adopt(std::make_unique<GAD>(nullptr, &owner, tables.back().get()));
    set->SetPressureTable(*tables.back());
    set->SetPointCounts(static_cast<int>(points.size()), 0);
    set->SetValue(GAD::DensityFactor, kDensity);
    set->SetValue(GAD::CrossSection, 0.162);
    set->SetValue(GAD::AnalysisTemperature, 77.35);
    set->SetAnalysisGas(gas);
    return *set;
  }

  CDubininReportType& Type() {
    return *dynamic_cast<CDubininReportType*>(options.GetReportList().FindReportType(report_id::Dubinin));
  }

  DubininCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::vector<std::unique_ptr<CPressureTable>> tables;
  GADList list;
};

// The expected widths and area follow from the closed forms with n = 2, E0 = 20: modal 2 ((6/7)^(1/2) 8969/E0)^(1/3),
// mean 2 (8969/E0)^(1/3) / Γ(7/6), area 2·10⁴ W0 (E0/8969)^(1/3) Γ(7/6); the Radushkevich area is that of the
// capacity 0.4/ρ covered by 0.162 nm² molecules.
TEST_F(DubininReport, IdealDataGiveBackTheirVolumeEnergyExponentAndWidths) {
  AddDataSet(options, IdealPoints());
  CDubininReportType& type = Type();
  type.EnableMethods(true, true);
  ASSERT_TRUE(type.Calculate(list));
  const SDubininAnalysis& result = *type.GetResult(0);
  EXPECT_NEAR(result.astakhov.microporeVolume, 0.4, 4e-4);
  EXPECT_NEAR(result.astakhov.characteristicEnergy, 20, 0.02);
  EXPECT_NEAR(result.astakhov.exponent, 2, 2e-3);
  EXPECT_NEAR(result.astakhov.modalWidth, 14.92, 0.01);
  EXPECT_NEAR(result.astakhov.meanWidth, 16.50, 0.01);
  EXPECT_NEAR(type.GetAstakhovArea().GetValue(), 969.6, 0.1);
  EXPECT_NEAR(type.GetAstakhovPoreVolume().GetValue(), 0.4, 4e-4);
  EXPECT_NEAR(type.GetRadushkevichArea().GetValue(), 1125.57, 0.05);
  EXPECT_NEAR(type.GetRadushkevichCapacity().GetValue(), 0.4 / kDensity, 0.05);
  EXPECT_TRUE(type.GetMethodSwitch(0) && type.GetMethodSwitch(1));

  // Scripts receive the Astakhov distribution at the width that each point fills; it peaks at the point nearest the
  // modal width.
  SScriptDataSeries series;
  type.AppendScriptData(series, 0);
  ASSERT_EQ(series.x.size(), 20U);
  ASSERT_EQ(series.y.size(), 20U);
  const auto peak = std::ranges::max_element(series.y) - series.y.begin();
  const auto nearest =
      std::ranges::min_element(series.x, {}, [](double w) { return std::abs(w - 14.92); }) - series.x.begin();
  EXPECT_LE(std::abs(peak - nearest), 1) << series.x[peak];
  type.EnableMethods(false, true);
  EXPECT_FALSE(type.GetMethodSwitch(0));
  EXPECT_TRUE(type.GetMethodSwitch(1));
  EXPECT_FALSE(type.GetMethodSwitch(2));
}

TEST_F(DubininReport, EntriesFollowTheMethodsAndTheFailedOverlayAddsTheErrorPage) {
  CDubininReportType& type = Type();
  using K = CDubininReportType::EKind;
  EXPECT_EQ(type.GetSubReportCount(), 1);
  EXPECT_EQ(type.GetEntryKind(0), K::eAstakhovTable);
  type.EnableMethods(true, true);
  type.SetReportFlag(1, true);
  EXPECT_EQ(type.GetSubReportCount(), 4);
  EXPECT_EQ(type.GetEntryKind(0), K::eRadushkevichTable);
  EXPECT_EQ(type.GetEntryKind(3), K::eAstakhovPlot);
  type.SetReportFlag(2, true);
  EXPECT_EQ(type.GetEntryKind(4), K::eDistributionPlot);
  type.EnableMethods(false, true);
  EXPECT_EQ(type.GetSubReportCount(), 2);

  // An overlay of two points has no result and fails, but the sample's pages stay.
  type.EnableMethods(true, false);
  type.GetDistributionPlot().overlay = true;
  DubininCatalogue other;
  COrdaneReportOptions overlayOptions{other, nullptr};
  AddDataSet(options, IdealPoints());
  AddDataSet(overlayOptions, {{0.001, 100}, {0.01, 150}});
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_TRUE(type.HasFailed(1));
  EXPECT_EQ(type.GetResult(1), nullptr);
  EXPECT_EQ(type.GetEntryKind(0), K::eErrorPage);
  EXPECT_THAT(type.GetErrors(), testing::Contains(CStr(text::DubininTooFewPoints)));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(3, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetCurves().size(), 2U);
  EXPECT_EQ(graph->GetCurve(0)->GetPointCount(), 20);
  EXPECT_EQ(graph->GetCurve(1)->GetPointCount(), 0);
  EXPECT_THAT(graph->GetCurve(1)->GetName().ToUtf8(), testing::StartsWith(CStr(text::FailedDataSetPrefix).ToUtf8()));
}

TEST_F(DubininReport, KryptonHasNoAffinityAndFailsWithAWordedMessage) {
  AddDataSet(options, IdealPoints(), L"Kr");
  CDubininReportType& type = Type();
  EXPECT_FALSE(type.Calculate(list));
  EXPECT_THAT(type.GetErrors(), testing::Contains(CStr(text::DubininNoAffinity)));
}

TEST_F(DubininReport, TheDistributionsFixedRangeIsPerLengthAsItsPoints) {
  AddDataSet(options, IdealPoints());
  CDubininReportType& type = Type();
  type.SetReportFlag(2, true);
  type.GetDistributionPlot().autoY = false;
  type.GetDistributionPlot().lower.y = 0;
  type.GetDistributionPlot().upper.y = 0.05;  // cm³/g per Å.
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  ASSERT_TRUE(type.Calculate(list));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(1, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  EXPECT_NEAR(graph->FindAxis(kYAxisId)->GetMaximum(), 0.5, 1e-12);
  const SDubininAnalysis& result = *type.GetResult(0);
  double largest = 0;
  for (double value : result.astakhov.distribution) largest = std::max(largest, value);
  EXPECT_NEAR(graph->GetCurve(0)->GetYDataSet()->GetMaximum(), largest * 10, 1e-9);

  // The Dubinin plots' range is a logarithm of the quantity: in mmol/g it lies lower by log10 22.4141 = 1.350522, as
  // their points do (they were drawn at the stored values).
  type.SetReportFlag(1, true);
  CDubXIsoPlotData& transform = type.GetTransformPlot();
  transform.autoY = false;
  transform.lower.y = 1;
  transform.upper.y = 3;
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Mmol);
  auto* plot = dynamic_cast<CReportGraphData*>(type.BuildReport(1, model, page, list, nullptr));
  ASSERT_NE(plot, nullptr);
  EXPECT_NEAR(plot->FindAxis(kYAxisId)->GetMinimum(), 1 - 1.350522, 1e-6);
  EXPECT_NEAR(plot->FindAxis(kYAxisId)->GetMaximum(), 3 - 1.350522, 1e-6);
}

TEST_F(DubininReport, OlderRecordsAndTheLegacyBlock) {
  CDubininReportType& type = Type();
  const auto plot = [](ByteWriter& out, int version, bool range) {
    out.U8(static_cast<uint8_t>(version));
    for (int flag = 0; flag < 5; ++flag) out.U16(flag < 4 ? 1 : 0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 1000.0}}) {
      out.U16(2);
      out.F64(x);
      out.F64(y);
    }
    if (range) {
      out.F64(0.002);
      out.F64(0.03);
    }
  };
  const auto tail = [&type](ByteWriter& out) {
    out.I16(0);
    CDUBColumnArray columns;
    columns.SetDefaults();
    out.Write(columns, type.GetGasTable());
  };
  {
    SCOPED_TRACE("version 3");
    ByteWriter out;
    out.U8(3);
    type.CReportTypeBase::WriteData(out);
    for (int flag : {1, 1, 1, 1, 0, 0, 0}) out.I16(static_cast<int16_t>(flag));
    out.F64(2.5);
    plot(out, 1, false);
    plot(out, 2, false);
    out.F64(0.001);
    out.F64(0.04);
    tail(out);
    out.Write(CPressureRange(0, 0.5, true));
    ByteReader in(out.Data());
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_DOUBLE_EQ(type.GetRangeLow(1), 0.001);
    EXPECT_DOUBLE_EQ(type.GetRangeHigh(1), 0.04);
    EXPECT_TRUE(type.IsRadushkevichEnabled());
  }
  {
    SCOPED_TRACE("version 2, whose plot record held the fit range");
    ByteWriter out;
    out.U8(2);
    type.CReportTypeBase::WriteData(out);
    for (int flag : {1, 0, 1, 1, 0, 0, 0}) out.I16(static_cast<int16_t>(flag));
    out.F64(2.5);
    plot(out, 1, false);
    plot(out, 1, true);
    tail(out);
    ByteReader in(out.Data());
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_DOUBLE_EQ(type.GetRangeLow(0), 0.002);
    EXPECT_DOUBLE_EQ(type.GetRangeHigh(1), 0.03);
  }
  {
    SCOPED_TRACE("version 1");
    type.SetRange(0, 0.003, 0.02);
    ByteWriter out;
    out.U8(1);
    type.CReportTypeBase::WriteData(out);
    for (int flag : {1, 0, 1, 1, 0, 0, 0}) out.I16(static_cast<int16_t>(flag));
    out.F64(3.5);
    out.Zeros(16);
    plot(out, 1, false);
    tail(out);
    ByteReader in(out.Data());
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_DOUBLE_EQ(type.GetFixedExponent(), 3.5);
    EXPECT_DOUBLE_EQ(type.GetRangeLow(0), 0.003);
  }

  Bytes record(300, 0);
  const auto put = [&record](size_t offset, float value) { std::memcpy(record.data() + offset, &value, 4); };
  const size_t b = 232;
  put(b, 0);  // 1/β of 0 names no coefficient.
  record[b + 4] = 1;
  put(b + 6, 1.8F);
  record[b + 10] = 1;
  type.EnableMethods(true, false);
  type.ImportLegacyOptions(catalogue, record, 1, CStr(L"N2"));
  EXPECT_DOUBLE_EQ(type.GetGasTable().Find(L"N2").GetValue(0), 0.33);
  EXPECT_TRUE(type.IsAstakhovEnabled());
  EXPECT_TRUE(type.IsRadushkevichEnabled());
  EXPECT_FLOAT_EQ(static_cast<float>(type.GetFixedExponent()), 1.8F);
  put(b, 4);
  type.ImportLegacyOptions(catalogue, record, 1, CStr(L"Kr"));
  EXPECT_DOUBLE_EQ(type.GetGasTable().Find(L"Kr").GetValue(0), 0.25);
}

TEST_F(DubininReport, ValidationWarnsForAFitRangeOfLessThanTwoDecades) {
  CDubininReportType& type = Type();
  EXPECT_FALSE(type.FailsValidation(list));  // 0.0001 to 0.05: 2.7 decades.
  type.SetRange(1, 0.001, 0.05);
  EXPECT_TRUE(type.FailsValidation(list));
}

}  // namespace

namespace {

TEST_F(DubininReport, AuditModeLocksEveryFieldForAnOperatorOfAnAnalysedSample) {
  Driver ui;
  SetOption(EOption::LogonAndAudit);
  {
    DubininEditor editor(nullptr, Type());
    ui.Show(&editor);
    EXPECT_GT(editor.ApplyLockState(sample_status::Analyzing), 10);
    for (int id : {DubininEditor::Radushkevich, DubininEditor::FixedExponent, DubininEditor::Adsorptives})
      EXPECT_FALSE(ui.IsEnabled(id)) << id;
    // A new sample's options stay open.
    editor.ApplyLockState(sample_status::NoAnalysis);
    EXPECT_TRUE(ui.IsEnabled(DubininEditor::Radushkevich));
  }
  ClearOption(EOption::LogonAndAudit);
}

TEST_F(DubininReport, TheEditorKeepsOneMethodAndItsEditsSurvive) {
  ASSERT_TRUE(PrepareHomeFolder());
  test::DataFolders folders;
  Driver ui;
  CDubininReportType& type = Type();
  {
    DubininEditor editor(nullptr, type);
    editor.SaveSnapshot();
    ui.Show(&editor);
    Driver::Screenshot(QStringLiteral("dubinin-options"), &editor);
    ui.SetChecked(DubininEditor::Astakhov, false);
    EXPECT_TRUE(type.IsRadushkevichEnabled());
    EXPECT_FALSE(ui.IsEnabled(DubininEditor::ComputeExponent));
    ui.SetChecked(DubininEditor::Astakhov, true);
    ui.SetChecked(DubininEditor::ComputeExponent, false);
    ui.Enter(DubininEditor::FixedExponent, QStringLiteral("2.5"));
    ui.Enter(DubininEditor::AstakhovLow + 1, QStringLiteral("0.02"));
  }
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CDubininReportType reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_TRUE(reopened.IsRadushkevichEnabled());
  EXPECT_FALSE(reopened.GetComputeExponent());
  EXPECT_DOUBLE_EQ(reopened.GetFixedExponent(), 2.5);
  EXPECT_DOUBLE_EQ(reopened.GetRangeHigh(1), 0.02);
  EXPECT_DOUBLE_EQ(reopened.GetRangeHigh(0), 0.05);
  {
    DubininEditor editor(nullptr, reopened);
    editor.SaveSnapshot();
    ui.Show(&editor);
    ui.SetChecked(DubininEditor::Radushkevich, false);
    editor.RevertData();
  }
  EXPECT_TRUE(reopened.IsRadushkevichEnabled());
}

}  // namespace
