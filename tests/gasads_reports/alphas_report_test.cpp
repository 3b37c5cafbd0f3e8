#include "gasads_reports/alphas/alphas_report.h"

#include <gmock/gmock.h>

#include <QLocale>

#include "chemisorption_reports/ui/interactive.h"
#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/alphas/ui/alphas_editor.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/report_color.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/mouse.h"
#include "texts/alphas_report.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/python_reports.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/frames/container.h"

using namespace test;

namespace {

/// A reference curve alpha = Q / 77 at the fixture's pressures, rounded to four decimals as a file holds it, the
/// reference area 100 m²/g and the reference's quantity at 0.4, 77 cm³/g unless given: the fixture then has slope 77,
/// intercept 0 and area 100 · 77 / quantity.
std::string QuarterCurveText(double quantity = 77) {
  PointTable curve;
  for (const auto& [x, q] : kFixturePoints) curve.Add(CKQPoint(x, std::round(q / 77 * 1e4) / 1e4));
  return MakeReferenceCurveText(100, curve, quantity);
}

class AlphaSReport : public GasReportSamples {
 protected:
  AlphaSReport() { options.AddSelected(report_id::AlphaS); }
  CAlphaSReportType& AlphaS() { return Report<CAlphaSReportType>(report_id::AlphaS); }
  void UseCurve(const std::string& text) {
    const SReferenceCurveText curve = ParseReferenceCurveText(text);
    AlphaS().referenceCurve = curve.points;
    AlphaS().referenceArea.Value() = curve.area;
    AlphaS().referenceQuantity.Value() = curve.referenceQuantity;
  }
  QStringList Rows(const CReportModel& report, TextId page) {
    return PageRows(Page(report, CStr(text::AlphaSAxis) + CStr(page)));
  }
};

const CReportGraphData& GraphOf(const CReportTypeData& page) {
  for (const auto& item : page.GetItems())
    if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) return *graph;
  throw std::runtime_error("no graph");
}

TEST_F(AlphaSReport, FailsWithTheDefaultCurveAndGivesTheClosedFormWithAReferenceOfItsOwn) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CGasAdsReportGen run(*sample, options);
  AlphaS().ResetErrors();
  EXPECT_FALSE(AlphaS().Calculate(run));
  EXPECT_THAT(AlphaS().GetErrors(), testing::Contains(CStr(text::AlphaSTooFewPoints)));
  const auto failed = RunReports(*sample);
  EXPECT_EQ(PageNames(*failed).back(), AlphaS().GetDisplayName().ToUtf8());

  UseCurve(QuarterCurveText());
  AlphaS().SetFitRange(0.5, 1.2);
  ASSERT_TRUE(AlphaS().Calculate(run));
  EXPECT_NEAR(AlphaS().GetFit().slope, 77, 0.02);
  EXPECT_NEAR(AlphaS().GetFit().intercept, 0, 0.01);
  EXPECT_NEAR(*AlphaS().GetSurfaceArea(), 100, 0.02);
  EXPECT_EQ(AlphaS().GetReferenceArea(), 100);
  // The micropore volume is the intercept as liquid.
  EXPECT_NEAR(AlphaS().GetMicroporeVolume(), AlphaS().GetFit().intercept * 0.0015468, 1e-9);

  const auto report = RunReports(*sample);
  const QStringList table = Rows(*report, text::ReportPageSuffix);
  EXPECT_EQ(table.filter(QRegularExpression("^Alpha-S surface area: (99\\.99|100\\.00)\\d* m²/g$")).size(), 1)
      << table.join('\n').toStdString();
  EXPECT_EQ(table.filter(QRegularExpression("\\*$")).size(), 8) << table.join('\n').toStdString();
  // Slope and intercept with the user's decimal sign, like every other figure of the page.
  QLocale::setDefault(QLocale(QLocale::German));
  const QStringList comma = Rows(*RunReports(*sample), text::ReportPageSuffix);
  EXPECT_EQ(comma.filter(QRegularExpression("^Slope: 7[67],\\d{4} ± \\d+,\\d{4} cm³/g STP$")).size(), 1)
      << comma.join('\n').toStdString();
  EXPECT_EQ(comma.filter(QRegularExpression("^Y-intercept: -?\\d+,\\d{4} ± \\d+,\\d{4} cm³/g STP$")).size(), 1)
      << comma.join('\n').toStdString();
  const CReportGraphData& plot = GraphOf(Page(*report, CStr(text::AlphaSAxis) + CStr(text::PlotPageSuffix)));
  ASSERT_EQ(plot.GetCurves().size(), 1U);
  EXPECT_EQ(plot.GetCurves()[0]->GetPointCount(), 8);
  ASSERT_NE(plot.GetCurves()[0]->GetLineOverlay(), nullptr);
  // The titles of its pages and a fixed y range kept as given, also the wrong way round.
  EXPECT_THAT(PageNames(*report), testing::IsSupersetOf({"Alpha-S Report", "Alpha-S Plot"}));
  AlphaS().plot.autoY = false;
  AlphaS().plot.lower.y = 100;
  AlphaS().plot.upper.y = 20;
  const auto reversed = RunReports(*sample);
  const CRSGraphAxisData& y = *GraphOf(Page(*reversed, CStr(L"Alpha-S Plot"))).FindAxis(kYAxisId);
  EXPECT_FALSE(y.IsAutoMinimum() || y.IsAutoMaximum());
  EXPECT_EQ(y.GetMinimum(), 100);
  EXPECT_EQ(y.GetMaximum(), 20);
  EXPECT_EQ(y.GetScaleMode(), EAxisScaleMode::Normal);
  AlphaS().plot.autoY = true;

  // Only the point at 0.05 (0.574) lies in 0.55 to 0.6: on a page it is left out without a line, and the seven
  // others are drawn greyed under the sample's name.
  AlphaS().SetFitRange(0.55, 0.6);
  AlphaS().ResetErrors();
  EXPECT_FALSE(AlphaS().Calculate(run));
  CReportModel model;
  CReportGraphData& graph = *model.AddReportTypeData(L"page")->AddGraphItem();
  AlphaS().SetUpAxes(graph);
  CRSGraphCurveData& lone = *AlphaS().AddAlphaSCurves(graph, model, 0, L"Fixture");
  AlphaS().FillAlphaSCurves(lone, 0);
  EXPECT_EQ(lone.GetPointCount(), 7);
  EXPECT_EQ(lone.GetSubCurve()->GetPointCount(), 0);
  EXPECT_EQ(lone.GetColor(), BlendColorTowardGray(CurveColorForIndex(0), 0.4F));
  EXPECT_EQ(lone.GetLineOverlay(), nullptr);
  AlphaS().SetFitRange(0.5, 1.2);
  ASSERT_TRUE(AlphaS().Calculate(run));
  AlphaS().FillAlphaSCurves(lone, 0);
  EXPECT_EQ(lone.GetPointCount(), 8);
  EXPECT_EQ(lone.GetColor(), CurveColorForIndex(0));
  ASSERT_NE(lone.GetLineOverlay(), nullptr);
  EXPECT_TRUE(lone.GetLineOverlay()->IsVisible());

  // The area is the reference's times the slope over the reference's own quantity at 0.4, not the sample's: a
  // reference that adsorbs twice the fixture's 77 cm³/g there has twice its area per cm³/g, so the fixture has half
  // of 100 m²/g (written here with the decimal comma of the locale above). Without that quantity, as in every older
  // curve, there is no area, and the page says why.
  AlphaS().referenceQuantity.Value() = 154;
  ASSERT_TRUE(AlphaS().Calculate(run));
  EXPECT_NEAR(*AlphaS().GetSurfaceArea(), 50, 0.01);
  const QStringList half = Rows(*RunReports(*sample), text::ReportPageSuffix);
  EXPECT_EQ(half.filter(QRegularExpression("^Alpha-S surface area: (49,99|50,00)\\d* m²/g$")).size(), 1)
      << half.join('\n').toStdString();
  AlphaS().referenceQuantity.Value() = 0;
  ASSERT_TRUE(AlphaS().Calculate(run));
  EXPECT_FALSE(AlphaS().GetSurfaceArea());
  EXPECT_TRUE(Rows(*RunReports(*sample), text::ReportPageSuffix)
                  .contains("Alpha-S surface area: " + CStr(text::AlphaSNoQuantityAt04).ToQString()));

  // Without a reference area there is no area row, but the volume still shows.
  AlphaS().referenceArea.Value() = 0;
  const QStringList noArea = Rows(*RunReports(*sample), text::ReportPageSuffix);
  EXPECT_TRUE(noArea.filter("Alpha-S surface area").isEmpty());
  EXPECT_EQ(noArea.filter("Micropore volume").size(), 1);
}

TEST_F(AlphaSReport, ReadsOverlaysWithTheirOwnCurveAndKeepsTheSamplesOwnResults) {
  UseCurve(QuarterCurveText());
  AlphaS().SetFitRange(0.5, 1.2);
  AlphaS().plot.overlay = true;
  // Half the fixture: the same line through half its points' quantities, and a sample that the curve misses.
  std::vector<std::pair<double, double>> half;
  for (const auto& [x, q] : kFixturePoints) half.emplace_back(x, q / 2);
  MakeSample(L"Half.SMP", half);
  MakeSample(L"High.SMP", {{0.8, 100}, {0.9, 120}});
  options.GetOverlays().SetNames({L"Half.SMP", L"High.SMP"});
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  EXPECT_EQ(report->GetPages()[0]->GetName(), CStr(text::AlphaSAxis) + CStr(text::ErrorReportSuffix));
  const CReportGraphData& plot = GraphOf(Page(*report, CStr(text::AlphaSAxis) + CStr(text::PlotPageSuffix)));
  ASSERT_EQ(plot.GetCurves().size(), 3U);
  EXPECT_EQ(plot.GetCurves()[2]->GetName(), CStr(text::FailedDataSetPrefix) + L"High (High.SMP)");
  EXPECT_TRUE(AlphaS().HasFailed(2));
  // After the overlays the results are the sample's own, not the last overlay's.
  EXPECT_NEAR(AlphaS().GetFit().slope, 77, 0.02);
  EXPECT_NEAR(*AlphaS().GetSurfaceArea(), 100, 0.02);
  // Calculated again while its errors stand, the report names each data set only once.
  CGasAdsReportGen run(*sample, options);
  AlphaS().ResetErrors();
  AlphaS().Calculate(run);
  AlphaS().Calculate(run);
  for (const CStr& once : {CStr(text::ReportedSampleHeading), CStr(text::DataSetWithoutProblems),
                           CStr(text::OverlaySampleHeading) + SamplePath(L"High.SMP").GetCompactPath(54)}) {
    EXPECT_EQ(std::ranges::count(AlphaS().GetErrors(), once), 1) << once.ToUtf8();
  }
  AlphaS().ResetErrors();
  AlphaS().Calculate(run);
  EXPECT_EQ(std::ranges::count(AlphaS().GetErrors(), CStr(text::ReportedSampleHeading)), 1);
}

TEST(AlphaSCurveFile, ReadsBlanksCommasAndEitherLineEndAndWritesNineAndFourDecimals) {
  struct Case {
    std::string text;
    double area;
    std::vector<CKQPoint> points;
    bool complete;
    double quantity = 0;
  };
  const Case cases[] = {
      {"Area=12.5\n0.1\t0.5\n0.2\t0.7\n", 12.5, {{0.1, 0.5}, {0.2, 0.7}}, true},
      {"Area= 12,5\r\n\r\n0,1   0,5\r\n  0.2 0.7", 12.5, {{0.1, 0.5}, {0.2, 0.7}}, true},
      {"0.1 0.5\n0.2 0.7\n", 0, {{0.1, 0.5}, {0.2, 0.7}}, true},
      {"Area=3\n\n\n", 3, {}, true},
      {"Area=3\n0.1 0.5\nRelative pressure\n0.3 0.9\n", 3, {{0.1, 0.5}}, false},
      {"Area=3\n0.1 0.5\n0.2\n", 3, {{0.1, 0.5}}, true},
      // The reference's quantity at 0.4 on the last line, which ends the points.
      {"Area=3\n0.1 0.5\n0.2 0.7\nQ04=1.6420\n", 3, {{0.1, 0.5}, {0.2, 0.7}}, true, 1.642},
      {"Area=3\r\n0,1 0,5\r\nQ04= 2,5\r\n0.3 0.9\r\n", 3, {{0.1, 0.5}}, true, 2.5},
      {"Area=3\n0.1 0.5\nQ04=many\n", 3, {{0.1, 0.5}}, false},
  };
  for (const Case& c : cases) {
    const SReferenceCurveText curve = ParseReferenceCurveText(c.text);
    EXPECT_EQ(curve.area, c.area) << c.text;
    EXPECT_EQ(std::vector<CKQPoint>(curve.points.begin(), curve.points.end()), c.points) << c.text;
    EXPECT_EQ(curve.complete, c.complete) << c.text;
    EXPECT_EQ(curve.referenceQuantity, c.quantity) << c.text;
  }
  PointTable curve;
  curve.Add(CKQPoint(0.123456789012, 1.23456));
  curve.Add(CKQPoint(1e-9, 0.0001));
  EXPECT_EQ(MakeReferenceCurveText(4.35258, curve), "Area=4.3526\n0.123456789\t1.2346\n0.000000001\t0.0001\n");
  EXPECT_EQ(MakeReferenceCurveText(4.35258, curve, 1.6420361),
            "Area=4.3526\n0.123456789\t1.2346\n0.000000001\t0.0001\nQ04=1.6420\n");
  // The largest numbers are written out in full, and no more points are read than the options can keep.
  curve.Add(CKQPoint(-1.7e308, 1.7e308));
  EXPECT_EQ(ParseReferenceCurveText(MakeReferenceCurveText(0, curve)).points[2], CKQPoint(-1.7e308, 1.7e308));
  std::string many;
  for (int i = 0; i <= kMostReferencePoints; ++i) many += "0.5 1\n";
  EXPECT_EQ(ParseReferenceCurveText(many).points.GetCount(), kMostReferencePoints);
}

/// The record of version 5 as it stands on disk, and the older ones.
Bytes Record(const CAlphaSReportType& type, std::uint8_t version, std::vector<CKQPoint> curve, double lower,
             double upper) {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  out.U16(static_cast<std::uint16_t>(curve.size()));
  for (const CKQPoint& point : curve) {
    out.U16(2);
    out.F64(point.x);
    out.F64(point.y);
  }
  out.F64(lower);
  out.F64(upper);
  if (version > 2) {
    out.U8(2);  // The pressure range: its version, its ends and its flag.
    out.F64(0.05);
    out.F64(0.9);
    out.U16(1);
  } else {
    out.F64(0.05);
    out.F64(0.9);
  }
  out.U16(0);  // No table page.
  out.U16(1);
  out.U8(1);  // The plot's options: their version, five switches and two points.
  for (std::uint16_t flag : {1, 1, 0, 1, 1}) out.U16(flag);
  for (const CKQPoint& point : {CKQPoint(0, 0), CKQPoint(2, 500)}) {
    out.U16(2);
    out.F64(point.x);
    out.F64(point.y);
  }
  CStr(L"carbon.ALS").Write(out);
  if (version > 1) out.F64(7.25);
  if (version > 4) out.F64(1.642);  // The reference's quantity at 0.4.
  Bytes record{version};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  return record;
}

TEST_F(AlphaSReport, ReadsEveryVersionOfItsRecordAndMendsTheOldDefaultInterval) {
  CAlphaSReportType& type = AlphaS();
  const Bytes current = Record(type, 5, {{0.1, 0.5}, {0.2, 0.7}}, 0.3, 0.9);
  ByteReader in(current);
  ASSERT_TRUE(type.Read(in));
  EXPECT_EQ(type.referenceCurve.GetCount(), 2);
  EXPECT_EQ(type.referenceCurve[1], CKQPoint(0.2, 0.7));
  EXPECT_EQ(type.lowerLimit.GetValue(), 0.3);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 0.9);
  EXPECT_FALSE(type.tableSelected);
  EXPECT_FALSE(type.plot.autoX);
  EXPECT_TRUE(type.plot.overlay);
  EXPECT_EQ(type.plot.upper, CKQPoint(2, 500));
  EXPECT_EQ(type.referenceName, L"carbon.ALS");
  EXPECT_EQ(type.GetReferenceArea(), 7.25);
  EXPECT_EQ(type.GetReferenceQuantity(), 1.642);
  ByteWriter again;
  ASSERT_TRUE(type.Write(again));
  EXPECT_EQ(again.Data(), current);

  struct Case {
    std::uint8_t version;
    std::vector<CKQPoint> curve;
    double lower, upper;
    double readLower, readUpper, area;
  };
  const Case cases[] = {
      {1, {{1e-9, 0.0001}}, 0, 1000, 0.2, 0.4, 0},  // No area yet, and the whole scale of old.
      {2, {}, 0, 1000, 0.2, 0.4, 7.25},
      {3, {{1e-9, 0.0001}}, 0.00001, 999.99999, 0.2, 0.4, 7.25},  // Equal as the form shows them.
      {3, {{0.1, 0.5}, {0.2, 0.7}}, 0, 1000, 0, 1000, 7.25},      // A curve of its own keeps them.
      {4, {{1e-9, 0.0001}}, 0, 1000, 0, 1000, 7.25},
      {5, {{1e-9, 0.0001}}, 0, 1000, 0, 1000, 7.25},
  };
  for (const Case& c : cases) {
    const Bytes record = Record(type, c.version, c.curve, c.lower, c.upper);
    ByteReader old(record);
    ASSERT_TRUE(type.Read(old)) << int(c.version);
    EXPECT_EQ(type.lowerLimit.GetValue(), c.readLower) << int(c.version);
    EXPECT_EQ(type.upperLimit.GetValue(), c.readUpper) << int(c.version);
    EXPECT_EQ(type.GetReferenceArea(), c.area) << int(c.version);
    // Older records know no quantity at 0.4, and so give no area.
    EXPECT_EQ(type.GetReferenceQuantity(), c.version > 4 ? 1.642 : 0) << int(c.version);
    EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 0.05) << int(c.version);
    EXPECT_TRUE(type.GetPressureRange().GetFlag()) << int(c.version);
  }

  type.ImportLegacyOptions(catalogue, {});
  EXPECT_EQ(type.referenceCurve.GetCount(), 1);
  EXPECT_EQ(type.lowerLimit.GetValue(), 0.2);
  EXPECT_TRUE(type.referenceName.IsEmpty());
}

TEST_F(AlphaSReport, ListsItsOptions) {
  AlphaS().referenceName = L"carbon.ALS";
  AlphaS().referenceArea.Value() = 4.3526;
  AlphaS().referenceQuantity.Value() = 1.642;
  AlphaS().plot.autoY = false;
  options.AddSelected(report_id::OptionsReport);
  // The reference material's area stays per gram of it; the range of the sample's quantities follows its mass.
  for (const auto& [mass, range] : {std::pair{1.0, "Y range: 0.0000 to 1,000.0000 cm³/g STP"},
                                    std::pair{0.0, "Y range: 0.0000 to 1,000.0000 cm³ STP"}}) {
    SCOPED_TRACE(mass);
    auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, mass);
    const QStringList rows = PageRows(Page(*RunReports(*sample), CStr(text::GasOptionsReportName)));
    for (const char* row :
         {"Reference curve: carbon.ALS", "Alpha-S fit interval: 0.2000 to 0.4000",
          "Reference surface area: 4.3526 m²/g", "Reference quantity at 0.4: 1.6420 cm³/g STP", range}) {
      EXPECT_TRUE(rows.contains(row)) << row << '\n' << rows.join('\n').toStdString();
    }
    EXPECT_EQ(rows.filter("Automatic x range").size(), 1);
    EXPECT_EQ(rows.filter("X range").size(), 0);
  }
  AlphaS().referenceQuantity.Value() = 0;
  const QStringList rows =
      PageRows(Page(*RunReports(*MakeSample(L"Fixture.SMP", kFixturePoints)), CStr(text::GasOptionsReportName)));
  EXPECT_TRUE(rows.contains("Reference quantity at 0.4: Not given")) << rows.join('\n').toStdString();
}

using AlphaSOwner = EditorOwner<CAlphaSReportType>;

class AlphaSEditor : public AlphaSReport, public Driver {
 protected:
  void Open() {
    window = std::make_unique<CContainer>(&owner, false);
    ASSERT_TRUE(window->CreateAndShow());
    Settle();
    editor = dynamic_cast<CAlphaSEditor*>(window->GetCurrentView());
    ASSERT_NE(editor, nullptr);
  }
  std::vector<CKQPoint> Curve() { return {AlphaS().referenceCurve.begin(), AlphaS().referenceCurve.end()}; }
  void Press(int button) const { In(window.get()).Press(button); }

  CapturedMessages messages;
  AlphaSOwner owner{&folders.manager, CFileSpec::InHome(L"options.SMP"), AlphaS()};
  std::unique_ptr<CContainer> window;
  CAlphaSEditor* editor = nullptr;
};

TEST_F(AlphaSEditor, AppendsInsertsAndDeletesReferencePoints) {
  AlphaS().referenceCurve.RemoveAll();
  Open();
  EXPECT_THAT(Curve(), testing::ElementsAre(CKQPoint(1e-9, 0.0001)));  // An empty curve shows its smallest point.
  AlphaS().referenceCurve.RemoveAll();
  AlphaS().referenceCurve.Add(CKQPoint(0.1, 0.5));
  editor->GetTable()->LoadGrid();
  Press(CKQGridSubEditor::AppendButton);
  EXPECT_THAT(Curve(), testing::ElementsAre(CKQPoint(0.1, 0.5), CKQPoint(0.2, 1.0)));
  editor->GetTable()->SetCurrentCell(0, 0);
  Press(CKQGridSubEditor::InsertButton);
  EXPECT_THAT(Curve(), testing::ElementsAre(CKQPoint(0.05, 0.25), CKQPoint(0.1, 0.5), CKQPoint(0.2, 1.0)));
  Screenshot("alphas_option_editor", window.get());
  // Carried on beyond the pressure's limit, the point stays as computed.
  AlphaS().referenceCurve.RemoveAll();
  AlphaS().referenceCurve.Add(CKQPoint(0.4, 0.5));
  AlphaS().referenceCurve.Add(CKQPoint(0.8, 0.7));
  editor->GetTable()->LoadGrid();
  Press(CKQGridSubEditor::AppendButton);
  EXPECT_EQ(Curve().back().x, 0.8 * 2 - 0.4);
  messages.AnswerNext(EMessageAnswer::Yes);
  Press(CKQGridSubEditor::DeleteAllButton);
  EXPECT_THAT(Curve(), testing::ElementsAre(CKQPoint(1e-9, 0.0001)));
  EXPECT_TRUE(editor->IsModified());
}

TEST_F(AlphaSEditor, LoadsAndSavesCurveFilesAndTellsWhatFailed) {
  Open();
  const CFileSpec file = CFileSpec::InHome(L"a folder with a name long enough to be shortened/quarter.ALS");
  WriteFile(file, QuarterCurveText());
  OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
  Press(CAlphaSEditor::LoadCurve);
  EXPECT_EQ(AlphaS().referenceCurve.GetCount(), 8);
  EXPECT_EQ(AlphaS().GetReferenceArea(), 100);
  EXPECT_EQ(AlphaS().GetReferenceQuantity(), 77);
  EXPECT_EQ(AlphaS().referenceName, file.GetCompactPath(54));
  EXPECT_EQ(In(window.get()).CellText(CAlphaSEditor::Points, 0, 1).toStdString(), "0.5740");
  EXPECT_TRUE(editor->IsModified());

  const CFileSpec saved = CFileSpec::InHome(L"saved.ALS");
  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  Press(CAlphaSEditor::SaveCurve);
  EXPECT_EQ(ReadText(saved), QuarterCurveText());
  EXPECT_EQ(AlphaS().referenceName, saved.GetCompactPath(54));

  // Repeated, falling or negative values are refused, naming the file, and so is a file of fewer than two points:
  // the curve, its area, its quantity and its name stay.
  int refusals = 0;
  int short_ = 0;
  for (const auto& [refused, tooFew] : std::initializer_list<std::pair<const char*, bool>>{
           {"Area=100\n0.1\t0.5\n0.1\t0.6\n", false},
           {"Area=100\n0.2\t0.5\n0.1\t0.6\n", false},
           {"Area=100\n0.1\t0.6\n0.2\t0.6\n", false},
           {"Area=100\n0.1\t0.6\n0.2\t0.5\n", false},
           {"Area=100\n0.1\t-0.5\n", false},
           {"Area=-100\n0.1\t0.5\n", false},
           {"Area=100\n0.1\t0.5\n0.2\t0.6\nQ04=-1\n", false},
           {"", true},
           {"Area=100\n", true},
           {"Area=100\n\n\n", true},
           {"Area=100\n0.1\t0.5\n", true},
           {"Area=100\nRelative pressure\tAlpha-S\n0.1\t0.5\n0.2\t0.6\n", true},
       }) {
    const CFileSpec bad = CFileSpec::InHome(L"falling.ALS");
    WriteFile(bad, refused);
    OnDialog([&] { ChooseFile(bad.GetPath().ToQString()); });
    Press(CAlphaSEditor::LoadCurve);
    EXPECT_EQ(messages.Count(text::CurveFileNotRising), tooFew ? refusals : ++refusals) << refused;
    EXPECT_EQ(messages.Count(text::CurveFileTooFewPoints), tooFew ? ++short_ : short_) << refused;
    EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::HasSubstr("falling.ALS"));
    EXPECT_EQ(AlphaS().referenceCurve.GetCount(), 8) << refused;
    EXPECT_EQ(AlphaS().GetReferenceArea(), 100);
    EXPECT_EQ(AlphaS().GetReferenceQuantity(), 77);
    EXPECT_EQ(AlphaS().referenceName, saved.GetCompactPath(54));
  }

  // A file that vanishes before it is read, and a disk that is full, leave the curve and its name as they were.
  OnDialog([&] {
    ChooseFile(saved.GetPath().ToQString());
    Files().Remove(saved.GetPath().Str());
  });
  Press(CAlphaSEditor::LoadCurve);
  EXPECT_EQ(messages.Count(text::ThicknessFileCannotOpen), 1);
  EXPECT_EQ(AlphaS().referenceName, saved.GetCompactPath(54));
  EXPECT_EQ(AlphaS().referenceCurve.GetCount(), 8);
  FaultyFiles disk;
  disk.Inject(FaultyFiles::EFault::FailFromThenOn);
  OnDialog([&] { ChooseFile(CFileSpec::InHome(L"full.ALS").GetPath().ToQString()); });
  Press(CAlphaSEditor::SaveCurve);
  EXPECT_EQ(messages.Count(text::SaveFailed), 1);
  EXPECT_EQ(AlphaS().referenceName, saved.GetCompactPath(54));

  // Cancel brings back the options as they were when the form opened.
  editor->RevertData();
  EXPECT_THAT(Curve(), testing::ElementsAre(CKQPoint(1e-9, 0.0001)));
  EXPECT_TRUE(AlphaS().referenceName.IsEmpty());
  EXPECT_EQ(AlphaS().GetReferenceArea(), 0);
  EXPECT_EQ(AlphaS().GetReferenceQuantity(), 0);
}

/// A document whose only editor is the interactive page of its alpha-S report.
class AlphaSPageOwner final : public CCoordSubset {
 public:
  AlphaSPageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Load();
  }
  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return alphaS->OpenInteractivePage(window, *isotherm, dataSets, 0); }

  CAlphaSReportType* alphaS = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
};

TEST_F(AlphaSReport, InteractivePageMovesTheIntervalAndRecalculatesOnEveryEdit) {
  Driver ui;
  UseCurve(QuarterCurveText());
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  AlphaSPageOwner owner(&folders.manager, CFileSpec::InHome(L"page.SMP"));
  owner.alphaS = &AlphaS();
  owner.isotherm = &Isotherm();
  owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  window->resize(1400, 800);
  Driver::Settle();
  auto* editor = dynamic_cast<CAlphaSEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  auto& page = dynamic_cast<CInteractive&>(*editor);
  const auto results = [&] { return PageRows(*page.GetReportModel().GetPages().front()); };
  EXPECT_TRUE(
      results().contains(CStr(text::BetResultLabel).ToQString() + " " + CStr(text::AlphaSTooFewPoints).ToQString()))
      << results().join('\n').toStdString();

  // The window is dragged by its ends: it stays where it is let go, and the fit interval follows it.
  auto& plot = dynamic_cast<CReportGraphRangeWin&>(*page.GetGraphWindow(CInteractive::TopLeft));
  EXPECT_DOUBLE_EQ(plot.GetFrom(), AlphaS().lowerLimit.GetDisplayValue());
  EXPECT_DOUBLE_EQ(plot.GetTo(), AlphaS().upperLimit.GetDisplayValue());
  const auto at = [&](double alphaS) { return QPointF(plot.ToPixel(alphaS, 0).x(), plot.GetPlotArea().center().y()); };
  Drag(plot, at(plot.GetTo()), at(1.2));
  Drag(plot, at(plot.GetFrom()), at(0.5));
  EXPECT_NEAR(plot.GetFrom(), 0.5, 0.01);
  EXPECT_NEAR(plot.GetTo(), 1.2, 0.01);
  EXPECT_NEAR(AlphaS().lowerLimit.GetValue(), plot.GetFrom(), 1e-4);
  EXPECT_NEAR(AlphaS().upperLimit.GetValue(), plot.GetTo(), 1e-4);
  EXPECT_TRUE(editor->IsModified());
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 8);

  page.OnRangeChanged(CInteractive::TopLeft, true, 0.5, 1.2);
  EXPECT_EQ(AlphaS().lowerLimit.GetValue(), 0.5);
  EXPECT_EQ(AlphaS().upperLimit.GetValue(), 1.2);
  EXPECT_TRUE(editor->IsModified());
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 8);
  EXPECT_NEAR(AlphaS().GetFit().slope, 77, 0.02);
  ui.Screenshot("alphas_interactive_page", window.get());

  // Alpha-S of the fixture runs 0.574, 0.662, 0.723 ... 1.104: from 0.7 on six points are fitted.
  page.OnRangeChanged(CInteractive::TopLeft, true, 0.7, 1.2);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 6);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetSubCurve()->GetPointCount(), 2);

  // Typed limits move the window on the plot too.
  ui.In(window.get()).Enter(CAlphaSEditor::LowerLimit, "0.8");
  EXPECT_EQ(AlphaS().lowerLimit.GetValue(), 0.8);
  EXPECT_DOUBLE_EQ(dynamic_cast<CReportGraphRangeWin&>(*page.GetGraphWindow(CInteractive::TopLeft)).GetFrom(), 0.8);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 4);
  // An edited cell counts at once: 0.2 now reads 0.83, within the interval.
  ui.In(window.get()).EnterCell(CAlphaSEditor::Points, 3, 1, "0.83");
  EXPECT_EQ(AlphaS().referenceCurve[3].y, 0.83);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 5);
  AlphaS().referenceCurve[3].y = 0.7805;
  page.OnRangeChanged(CInteractive::TopLeft, true, 0.7, 1.2);

  // Without its last point the curve misses the point at 0.5; a point appended to the curve in the table brings it
  // back at once.
  AlphaS().referenceCurve.RemoveAt(7);
  editor->GetTable()->LoadGrid();
  editor->ReferenceChanged();
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 5);
  ui.In(window.get()).Press(CKQGridSubEditor::AppendButton);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 6);

  // Only the point at 0.05 (0.574) lies in 0.55 to 0.6: the page still shows it in the interval, the seven others
  // outside, and no line.
  page.OnRangeChanged(CInteractive::TopLeft, true, 0.55, 0.6);
  EXPECT_FALSE(AlphaS().GetFit().valid);
  const CRSGraphCurveData& lone = *page.GetGraph(CInteractive::TopLeft)->GetCurve(0);
  EXPECT_EQ(lone.GetPointCount(), 1);
  EXPECT_EQ(lone.GetSubCurve()->GetPointCount(), 7);
  EXPECT_FALSE(lone.GetLineOverlay()->IsVisible());
  page.OnRangeChanged(CInteractive::TopLeft, true, 0.5, 1.2);
  EXPECT_TRUE(lone.GetLineOverlay()->IsVisible());

  // The reference's quantity at 0.4, typed beside its area, counts at once; cleared, the page says why there is no
  // area.
  ui.In(window.get()).Enter(CAlphaSEditor::Quantity, "154");
  EXPECT_EQ(AlphaS().GetReferenceQuantity(), 154);
  EXPECT_NEAR(*AlphaS().GetSurfaceArea(), 100 * AlphaS().GetFit().slope / 154, 1e-9);
  EXPECT_EQ(results().filter(QRegularExpression("^Alpha-S surface area: \\d+\\.\\d{4} m²/g$")).size(), 1)
      << results().join('\n').toStdString();
  ui.In(window.get()).Enter(CAlphaSEditor::Quantity, "0");
  EXPECT_TRUE(results().contains("Alpha-S surface area: " + CStr(text::AlphaSNoQuantityAt04).ToQString()))
      << results().join('\n').toStdString();

  // The plot's scaling is drawn as soon as it changes, not when the page opens again.
  const CRSGraphAxisData& y = *page.GetGraph(CInteractive::TopLeft)->FindAxis(kYAxisId);
  EXPECT_TRUE(y.IsAutoMaximum());
  ui.In(window.get()).Press(linear_plot::AutoY);
  ui.In(window.get()).Enter(linear_plot::MaximumY, "50");
  EXPECT_FALSE(AlphaS().plot.autoY);
  EXPECT_FALSE(y.IsAutoMaximum());
  EXPECT_DOUBLE_EQ(y.GetMaximum(), 50);
  ui.In(window.get()).Press(linear_plot::AutoY);
  EXPECT_TRUE(y.IsAutoMaximum());
  window.reset();
}

}  // namespace
