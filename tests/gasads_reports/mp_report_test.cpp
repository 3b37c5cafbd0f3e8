#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "gas_report_samples.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/mp/ui/mp_editor.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

using namespace test;

namespace {

struct MpCatalogue : CReportListBase {
  MpCatalogue() { Adopt(std::make_unique<CMPMethod>(nullptr)); }
};

double HarkinsJura(double p) { return std::pow(13.99 / (0.034 - std::log10(p)), 0.5); }

class MpReport : public testing::Test {
 protected:
  void TearDown() override { GetBaseUnits() = CBaseUnits(); }

  /// A data set of these points, of the sample whose options are `owner` (the reporting sample's by default).
  GAD& AddDataSet(const std::vector<std::pair<double, double>>& points, COrdaneReportOptions* owner = nullptr) {
    if (!owner) owner = &options;
    tables.push_back(std::make_unique<CPressureTable>(IsothermTable(owner->GetReportList(), points)));
    auto* set = list.Adopt(std::make_unique<GAD>(nullptr, owner, tables.back().get()));
    set->SetPressureTable(*tables.back());
    set->SetPointCounts(static_cast<int>(points.size()), 0);
    set->SetValue(GAD::DensityFactor, 0.0015468);
    return *set;
  }

  CMPMethod& Type() { return *dynamic_cast<CMPMethod*>(options.GetReportList().FindReportType(report_id::MpMethod)); }

  MpCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::vector<std::unique_ptr<CPressureTable>> tables;
  GADList list;
};

// A t-plot on a line through the origin, V = 64 t, is a flat surface without micropores: its area is
// 10⁴ × 0.0015468 × 64 = 989.952 m²/g.
TEST_F(MpReport, AStraightTPlotHasNoMicroporesAndTheAreaOfItsSlope) {
  std::vector<std::pair<double, double>> points;
  for (int k = 1; k <= 40; ++k) {
    const double p = 0.02 * k;
    points.emplace_back(p, 64 * HarkinsJura(p));
  }
  AddDataSet(points);
  CMPMethod& type = Type();
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_NEAR(type.GetResult(0)->surfaceArea, 989.952, 1e-6);
  EXPECT_NEAR(type.GetMicroporeArea().GetValue(), 0, 1e-6);
  EXPECT_NEAR(type.GetMicroporeVolume().GetValue(), 0, 1e-9);
  EXPECT_FALSE(type.GetHydraulicRadius()) << "a volume of 0 over an area of 0 gives no radius";
  EXPECT_NEAR(type.GetFirstThickness().GetValue(), HarkinsJura(0.02), 1e-9);
  EXPECT_EQ(type.GetSubReportCount(), 1);
}

// A script receives each step's upper thickness and its volume; a failed overlay draws an empty curve marked as failed
// behind the error page, and the sample keeps its results.
TEST_F(MpReport, ScriptsAndOverlaysTakeTheStepsOfEachDataSet) {
  AddDataSet(MicroporousPoints());
  MpCatalogue other;
  COrdaneReportOptions overlayOptions{other, nullptr};
  AddDataSet({{0.1, 10}}, &overlayOptions);
  CMPMethod& type = Type();
  type.SetReportFlag(1, true);
  type.GetPlotOptions(0).overlaySelection = eMPOverlaySamples;
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_NEAR(type.GetMicroporeVolume().GetValue(), 0.1577736, 1e-5);
  EXPECT_NEAR(type.GetMicroporeArea().GetValue(), 309.36, 0.01);
  // 10⁴ V / S is the mean thickness of the one step in which they fill, 5.1 Å.
  ASSERT_TRUE(type.GetHydraulicRadius());
  EXPECT_NEAR(type.GetHydraulicRadius()->GetValue(), 5.1, 1e-3);
  EXPECT_TRUE(type.HasFailed(1));

  SScriptDataSeries series;
  type.AppendScriptData(series, 0);
  ASSERT_GT(series.x.size(), 2U);
  ASSERT_EQ(series.x.size(), series.y.size());
  double volume = 0;
  for (size_t k = 0; k < series.y.size(); ++k) {
    volume += series.y[k];
    // From the first point's film to the grid, then steps of 0.2 Å.
    if (k > 1) {
      EXPECT_NEAR(series.x[k] - series.x[k - 1], 0.2, 1e-9) << k;
    }
  }
  EXPECT_NEAR(volume, type.GetMicroporeVolume().GetValue(), 1e-9);
  SScriptDataSeries nothing;
  type.AppendScriptData(nothing, 1);
  EXPECT_TRUE(nothing.x.empty());

  EXPECT_EQ(type.GetReportEntry(0), CMPMethod::kErrorEntry);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(2, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetCurves().size(), 2U);
  EXPECT_EQ(graph->GetCurve(0)->GetPointCount(), static_cast<int>(series.x.size()));
  EXPECT_EQ(graph->GetCurve(1)->GetPointCount(), 0);
  EXPECT_THAT(graph->GetCurve(1)->GetName().ToUtf8(), testing::StartsWith(CStr(text::FailedDataSetPrefix).ToUtf8()));
}

TEST_F(MpReport, TooFewPointsFailWithAWordedMessageAndTheErrorPageFirst) {
  AddDataSet({{0.1, 10}});
  CMPMethod& type = Type();
  EXPECT_FALSE(type.Calculate(list));
  EXPECT_EQ(type.GetReportEntry(0), CMPMethod::kErrorEntry);
  EXPECT_THAT(type.GetErrors(), testing::Contains(CStr(text::MpNoMicropores)));
}

// With t = A / (B − log10 x), A = 0.701776 and B = −0.298224 give 1 Å at x = 0.1 and 250.0987 Å at x = 0.5 (worked
// out apart from the code); (250.0987 − 1) / 0.2 + 3 = 1248.49, so the grid would need 1248 thicknesses, more than the
// 1000 that it may have.
TEST_F(MpReport, AnOverrunTellsTheThicknessesOfTheHullAndTheEntriesThatTheyNeed) {
  AddDataSet({{0.1, 10}, {0.5, 20}});
  CMPMethod& type = Type();
  HarkinsEquation& curve = type.GetHarkins();
  curve.Coefficient(0) = 0.701776;
  curve.Coefficient(1) = -0.298224;
  curve.Coefficient(2) = 1;
  type.Calculate(list);
  EXPECT_THAT(type.GetErrors(), testing::IsSupersetOf({CStr(text::MpTableOverrun),
                                                       CStr(L"      first intvl= 1.00000, last intvl=250.099"),
                                                       CStr(L"      (last-first)/0.2 = 1248 entries needed.")}));
  // The page neither calls the data sound nor gives the opposite advice of too few steps.
  EXPECT_THAT(type.GetErrors(), testing::Not(testing::Contains(CStr(text::DataSetWithoutProblems))));
  EXPECT_THAT(type.GetErrors(), testing::Not(testing::Contains(CStr(text::MpNoMicropores))));
}

bool Has(const QStringList& rows, const QString& text) { return !rows.filter(text).isEmpty(); }

/// The text of a page's items.
QStringList PageTexts(const CReportTypeData& page) {
  QStringList texts = PageRows(page);
  for (const auto& item : page.GetItems()) {
    if (const auto* line = dynamic_cast<const CReportTextData*>(item.get()))
      texts << QString::fromStdWString(line->GetText().Str());
  }
  return texts;
}

// In place of the table and of a plot, a sample without two steps is told what to do: after an overrun to narrow the
// range, as the error page says, and with a range too short for a second step to widen it. Harkins-Jura gives
// 3.678 Å at 0.10 and 3.754 Å at 0.11, both below the first step boundary of 3.8 Å: one step.
TEST_F(MpReport, ThePagesWithoutStepsGiveTheAdviceOfTheirCause) {
  struct SCase {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double a, b, c;
    TextId told, notTold;
  };
  const SCase cases[] = {
      {"overrun", {{0.1, 10}, {0.5, 20}}, 0.701776, -0.298224, 1, text::MpTableOverrun, text::MpNoMicropores},
      {"one step", {{0.10, 10}, {0.11, 10.5}}, 13.99, 0.034, 0.5, text::MpNoMicropores, text::MpTableOverrun},
  };
  for (const SCase& c : cases) {
    list.RemoveAll();
    AddDataSet(c.points);
    CMPMethod& type = Type();
    type.SetReportFlag(0, true);
    type.SetReportFlag(1, true);
    HarkinsEquation& curve = type.GetHarkins();
    curve.Coefficient(0) = c.a;
    curve.Coefficient(1) = c.b;
    curve.Coefficient(2) = c.c;
    ASSERT_TRUE(type.Calculate(list)) << c.name;
    ASSERT_TRUE(type.HasFailed(0)) << c.name;
    ASSERT_EQ(type.GetSubReportCount(), 3) << c.name;  // The error page, the table and the plot.
    for (int output : {1, 2}) {
      CReportModel model;
      CReportTypeData* page = model.AddReportTypeData(L"page");
      type.BuildReport(output, model, page, list, nullptr);
      const QStringList texts = PageTexts(*page);
      const auto has = [&](TextId id) { return Has(texts, QString::fromStdWString(CStr(id).Str())); };
      EXPECT_TRUE(has(c.told)) << c.name << " " << output << "\n" << texts.join('\n').toStdString();
      EXPECT_FALSE(has(c.notTold)) << c.name << " " << output;
    }
  }
}

// The listing names each column's quantity: the first two are always the range and the mean, and a column left out
// is listed as none.
TEST_F(MpReport, TheOptionsListingNamesTheColumnsQuantities) {
  CMPMethod& type = Type();
  type.GetColumns().SetKind(0, eMPNone);  // A damaged record's first column.
  type.GetColumns().SetKind(4, eMPNone);
  type.GetColumns().SetKind(5, eMPAreaPerThickness);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  type.AddOptionsList(page, model, 0, nullptr, true);
  const QStringList rows = PageRows(*page);
  for (const char* row : {"Column 1 Thickness range", "Column 2 Average thickness", "Column 3 Incremental pore volume",
                          "Column 4 Cumulative pore volume", "Column 5 None", "Column 6 dS/dt surface area"})
    EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
}

// An overlay curve is named by the sample's file and identifier, in audit mode by the identifier alone; a failed one
// says so either way.
class MpOverlays : public GasReportSamples {};

TEST_F(MpOverlays, AreNamedByTheirSampleAndInAuditModeByItsIdentifierAlone) {
  options.AddSelected(report_id::MpMethod);
  auto& type = Report<CMPMethod>(report_id::MpMethod);
  type.SetReportFlag(0, false);
  type.SetReportFlag(1, true);
  type.GetPlotOptions(0).overlaySelection = eMPOverlaySamples;
  auto sample = MakeSample(L"Micro.SMP", MicroporousPoints());
  MakeSample(L"Second.SMP", MicroporousPoints());
  MakeSample(L"Short.SMP", {{0.1, 10}});
  options.GetOverlays().SetNames({L"Second.SMP", L"Short.SMP"});
  const CStr second = SamplePath(L"Second.SMP").GetPath();
  const CStr failed(text::FailedDataSetPrefix);
  struct SCase {
    bool audit;
    CStr overlay, failedOverlay;
  };
  for (const SCase& c : {SCase{false, second + L" (Second.SMP)", failed + SamplePath(L"Short.SMP").GetPath()},
                         SCase{true, CStr(L"Second.SMP"), failed + L"Short.SMP"}}) {
    if (c.audit) SetOption(EOption::LogonAndAudit);
    auto model = RunReports(*sample);
    ClearOption(EOption::LogonAndAudit);
    const std::vector<const CReportGraphData*> graphs = GraphsOf(*model);
    ASSERT_EQ(graphs.size(), 1U) << c.audit;
    ASSERT_EQ(graphs[0]->GetCurves().size(), 3U) << c.audit;
    EXPECT_EQ(graphs[0]->GetCurve(0)->GetName(), CStr(L"Micro.SMP")) << c.audit;
    EXPECT_EQ(graphs[0]->GetCurve(1)->GetName(), c.overlay) << c.audit;
    EXPECT_THAT(graphs[0]->GetCurve(2)->GetName().ToUtf8(), testing::StartsWith(c.failedOverlay.ToUtf8())) << c.audit;
  }
}

// After the error page, plots of one quantity are numbered from the second on; the table is titled once.
TEST_F(MpReport, PageTitlesFollowTheErrorPageAndNumberRepeatedPlots) {
  AddDataSet({{0.1, 10}});
  CMPMethod& type = Type();
  for (int item = 0; item < 6; ++item) type.SetReportFlag(item, item < 4);
  for (int plot = 0; plot < 3; ++plot) type.GetPlotOptions(plot).plotType = 2;
  EXPECT_FALSE(type.Calculate(list));
  ASSERT_EQ(type.GetSubReportCount(), 5);
  EXPECT_EQ(type.GetOutputTitle(0), L"MP-Method Report Error Report");
  EXPECT_EQ(type.GetOutputTitle(1), L"MP-Method Report Tabular Report");
  EXPECT_EQ(type.GetOutputTitle(2), L"MP-Method Report Cumulative Pore Volume");
  EXPECT_EQ(type.GetOutputTitle(3), L"MP-Method Report Cumulative Pore Volume 2");
  EXPECT_EQ(type.GetOutputTitle(4), L"MP-Method Report Cumulative Pore Volume 3");
}

TEST_F(MpReport, TheDifferentialQuantitiesFollowTheLengthUnitInTheirValuesAndTitles) {
  std::vector<std::pair<double, double>> points;
  // A microporous sample: a plateau of 100 cm³/g that fills below a film of 5 Å, on 50 m²/g of outer surface.
  for (int k = 1; k <= 40; ++k) {
    const double p = 0.02 * k;
    const double t = HarkinsJura(p);
    points.emplace_back(p, 100 * std::min(1.0, t / 5) + 50 * 1e-4 * t / 0.0015468);
  }
  AddDataSet(points);
  CMPMethod& type = Type();
  ASSERT_TRUE(type.Calculate(list));
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);
  const std::vector<CKQPoint> perAngstrom = type.CurveValues(3, 0);
  const CStr angstromTitle = type.MakeAxisTitle(3);
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  const std::vector<CKQPoint> perNanometer = type.CurveValues(3, 0);
  ASSERT_EQ(perAngstrom.size(), perNanometer.size());
  ASSERT_GT(perAngstrom.size(), 2U);
  for (size_t i = 0; i < perAngstrom.size(); ++i) {
    EXPECT_NEAR(perNanometer[i].x, perAngstrom[i].x / 10, 1e-9);
    EXPECT_NEAR(perNanometer[i].y, perAngstrom[i].y * 10, 1e-9);
  }
  // The area per thickness is titled with the area's unit, not the volume's.
  EXPECT_THAT(angstromTitle.ToUtf8(), testing::HasSubstr("m²/g·Å"));
  EXPECT_THAT(type.MakeAxisTitle(1).ToUtf8(), testing::HasSubstr("cm³/g·nm"));
  EXPECT_GT(type.GetMicroporeArea().GetValue(), 100);
}

TEST_F(MpReport, AVersionTwoRecordTakesItsOldPlotCodes) {
  CMPMethod& type = Type();
  ByteWriter out;
  out.U8(2);
  type.CReportTypeBase::WriteData(out);
  out.U16(0);
  out.Write(HalseyEquation(-5, 3.54, 0.333), HarkinsEquation(13.99, 0.034, 0.5));
  for (int item = 0; item < 6; ++item) out.U16(1);
  out.U8(1);
  for (uint16_t kind : {8, 9, 1, 2, 3, 4}) out.U16(kind);
  for (int plot = 0; plot < 4; ++plot) {
    out.U8(2);
    for (int flag = 0; flag < 5; ++flag) out.U16(flag < 4 ? 1 : 0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 1000.0}}) {
      out.U16(2);
      out.F64(x);
      out.F64(y);
    }
    out.U16(0);
    out.I32(plot == 2 ? 7 : 2);  // A type beyond the quantities goes back to the slot's own.
  }
  for (uint16_t code : {4, 3, 0, 9, 0, 0}) out.U16(code);
  out.Write(CPressureRange(0.05, 0.5, true));
  ByteReader in(out.Data());
  ASSERT_TRUE(type.Read(in));
  EXPECT_EQ(in.Remaining(), 0U);
  EXPECT_EQ(type.GetPlotOptions(0).plotType, 5);
  EXPECT_EQ(type.GetPlotOptions(1).plotType, 4);
  EXPECT_EQ(type.GetPlotOptions(2).plotType, 4);
  EXPECT_EQ(type.GetPlotOptions(3).plotType, 2);
  EXPECT_EQ(type.GetThicknessChoice(), 0);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 0.5);
}

TEST_F(MpReport, TheLegacyRecordGivesCurveColumnsAndPlots) {
  Bytes record(420, 0);
  const size_t b = 298;
  record[b] = 0;  // Halsey.
  const float a = 7.5F;
  std::memcpy(record.data() + b + 1, &a, 4);
  record[b + 13] = 1;
  for (int i = 0; i < 4; ++i) record[b + 16 + i] = std::array<uint8_t, 4>{1, 2, 0, 4}[i];
  record[b + 40] = 1;  // Plot 2.
  record[43] = 1;
  CMPMethod& type = Type();
  type.ImportLegacyOptions(catalogue, record, 1, CStr());
  EXPECT_EQ(type.GetThicknessChoice(), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(type.GetHalsey().GetCoefficient(0)), 7.5F);
  std::vector<int> kinds;
  for (int column = 0; column < 6; ++column) kinds.push_back(type.GetColumns().GetKind(column));
  EXPECT_EQ(kinds, (std::vector<int>{8, 9, 1, 2, 0, 4}));
  EXPECT_TRUE(type.GetReportFlag(2));
  EXPECT_TRUE(type.GetReportFlag(5));
}

TEST_F(MpReport, TheEditorsChangesSurviveAndCancelRestores) {
  Driver ui;
  CMPMethod& type = Type();
  {
    CMPEditor editor(nullptr, type);
    editor.SaveSnapshot();
    ui.Show(&editor);
    Driver::Screenshot(QStringLiteral("mp-options"), &editor);
    ui.SetChecked(CMPEditor::FirstCurve, true);
    ui.ToggleItem(11007, 2);
  }
  EXPECT_EQ(type.GetThicknessChoice(), 0);
  EXPECT_TRUE(type.GetReportFlag(2));
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CMPMethod reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_TRUE(reopened.GetReportFlag(2));
  {
    CMPEditor editor(nullptr, reopened);
    editor.SaveSnapshot();
    ui.Show(&editor);
    ui.SetChecked(CMPEditor::FirstCurve + 1, true);
    ui.ToggleItem(11007, 2);
    editor.RevertData();
  }
  EXPECT_EQ(reopened.GetThicknessChoice(), 0);
  EXPECT_TRUE(reopened.GetReportFlag(2));
}

}  // namespace
