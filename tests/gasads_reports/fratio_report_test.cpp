#include "gasads_reports/fratio/fratio_report.h"

#include <gmock/gmock.h>

#include "editor_owner.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "report_model/items/graph_axis_data.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/fratio_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/python_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

class FRatioReport : public GasReportSamples {
 protected:
  FRatioReport() { options.AddSelected(report_id::FRatio); }
  ~FRatioReport() override { GetGasAdsSampleReportHooks().createReportOptions = nullptr; }
  CFPlotReportType& FRatio() { return Report<CFPlotReportType>(report_id::FRatio); }
  static CFPlotReportType& FRatioOf(CGasAdsSample& sample) {
    return dynamic_cast<CFPlotReportType&>(*sample.GetReportOptions()->GetReportList().FindById(report_id::FRatio));
  }
  QStringList Rows(const CReportModel& report, TextId page) {
    return PageRows(Page(report, CStr(text::FRatioName) + CStr(page)));
  }
};

const CReportGraphData& GraphOf(const CReportTypeData& page) {
  for (const auto& item : page.GetItems())
    if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) return *graph;
  throw std::runtime_error("no graph");
}

TEST_F(FRatioReport, NeedsAReferenceAndDividesByItsIsothermWithinItsSpan) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto none = RunReports(*sample);
  EXPECT_EQ(PageNames(*none).back(), FRatio().GetDisplayName().ToUtf8());
  EXPECT_TRUE(PageRows(*none->GetPages().back()).contains(CStr(text::FRatioNoReference).ToQString()));

  // The reference adsorbs half as much, from 0.10 to 0.40; its desorption point is taken as well.
  std::vector<std::pair<double, double>> reference;
  for (const auto& [x, q] : kFixturePoints)
    if (x >= 0.1 && x <= 0.4) reference.emplace_back(x, q / 2);
  reference.emplace_back(0.3, 35.25);
  MakeSample(L"Reference.SMP", reference, 2);
  ASSERT_TRUE(FRatio().TakeReferenceSample(folders.manager, SamplePath(L"Reference.SMP")));
  EXPECT_EQ(FRatio().GetReferenceFile(), SamplePath(L"Reference.SMP"));
  ASSERT_EQ(FRatio().GetReferenceIsotherm().GetCount(), 7);
  EXPECT_NEAR(FRatio().GetReferenceIsotherm()[0].y, 25.5, 1e-9);
  EXPECT_NEAR(FRatio().GetReferenceIsotherm()[6].y, 35.25, 1e-9);

  const auto report = RunReports(*sample);
  const QStringList table = Rows(*report, text::ReportPageSuffix);
  EXPECT_TRUE(table.contains("0.100000000 51.0000 25.5000 2.0000")) << table.join('\n').toStdString();
  EXPECT_TRUE(table.contains("0.400000000 77.0000 38.5000 2.0000")) << table.join('\n').toStdString();
  EXPECT_EQ(table.filter(QRegularExpression("^0\\.0500|^0\\.5000")).size(), 0);  // Outside the reference.
  const CReportGraphData& plot = GraphOf(Page(*report, CStr(text::FRatioName) + CStr(text::PlotPageSuffix)));
  ASSERT_EQ(plot.GetCurves().size(), 1U);
  EXPECT_EQ(plot.GetCurves()[0]->GetPointCount(), 6);
  EXPECT_EQ(report->GetPages().back()->GetName(), CStr(L"f-Ratio Method Plot"));
  // A fixed ratio range is kept as given, also the wrong way round.
  FRatio().plot.autoY = false;
  FRatio().plot.lower.y = 3;
  FRatio().plot.upper.y = 1;
  const auto reversed = RunReports(*sample);
  const CRSGraphAxisData& y =
      *GraphOf(Page(*reversed, CStr(text::FRatioName) + CStr(text::PlotPageSuffix))).FindAxis(kYAxisId);
  EXPECT_FALSE(y.IsAutoMinimum() || y.IsAutoMaximum());
  EXPECT_EQ(std::pair(y.GetMinimum(), y.GetMaximum()), std::pair(3.0, 1.0));
  FRatio().plot.autoY = true;

  // None of the sample's points within the reference's span.
  auto high = MakeSample(L"High.SMP", {{0.6, 90}, {0.8, 100}});
  CGasAdsReportGen run(*high, options);
  FRatio().ResetErrors();
  EXPECT_FALSE(FRatio().Calculate(run));
  EXPECT_THAT(FRatio().GetErrors(), testing::Contains(CStr(text::FRatioNoPointInSpan)));
  EXPECT_TRUE(FRatio().GetPoints().IsEmpty());
}

TEST_F(FRatioReport, HeadsTheReferencePerGramOfTheReferenceAndGivesNoRatioForASampleWithoutAMass) {
  // The reference weighs 2 g and adsorbs the fixture's quantities in all, so 51 / 2 = 25.5 cm³/g STP at 0.10 and
  // 77 / 2 = 38.5 at 0.40. A sample without a mass above 0 has the whole sample's quantities, whose ratio to the
  // reference's per gram would scale with a mass that is not known: it is given none.
  std::vector<std::pair<double, double>> reference;
  for (const auto& [x, q] : kFixturePoints)
    if (x >= 0.1 && x <= 0.4) reference.emplace_back(x, q / 2);
  MakeSample(L"Reference.SMP", reference, 2);
  ASSERT_TRUE(FRatio().TakeReferenceSample(folders.manager, SamplePath(L"Reference.SMP")));
  for (const double mass : {0.0, -0.5}) {
    SCOPED_TRACE(mass);
    auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, mass);
    RunReports(*sample);
    EXPECT_THAT(FRatio().GetErrors(), testing::Contains(CStr(text::FRatioNeedsMass)));
    EXPECT_TRUE(FRatio().GetPoints().IsEmpty());
  }
  {
    auto sample = MakeSample(L"Fixture.SMP", kFixturePoints, 1);
    const auto report = RunReports(*sample);
    const QStringList table = Rows(*report, text::ReportPageSuffix);
    std::vector<std::string> headings;
    for (const auto& item : Page(*report, CStr(text::FRatioName) + CStr(text::ReportPageSuffix)).GetItems())
      if (const auto* data = dynamic_cast<const CReportTableData*>(item.get()); data && data->GetColumnCount() == 4)
        for (const STableColumnInfo* column : data->GetVisibleColumns())
          headings.push_back(column->title.ToQString().replace(QChar(kColumnTitleBreak), ' ').toStdString());
    EXPECT_THAT(headings, testing::ElementsAre("Relative Pressure (P/Po)", "Quantity Adsorbed (cm³/g STP)",
                                               "Reference Quantity Adsorbed (cm³/g STP)", "f-Ratio"));
    EXPECT_TRUE(table.contains("0.100000000 51.0000 25.5000 2.0000")) << table.join('\n').toStdString();
    EXPECT_TRUE(table.contains("0.400000000 77.0000 38.5000 2.0000")) << table.join('\n').toStdString();
  }
}

TEST_F(FRatioReport, LeavesTheRatioEmptyWhereTheReferencePrintsAsNothingButPlotsAllButAnExactZero) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  FRatio().SetReferenceFile(SamplePath(L"Reference.SMP"));
  for (const double tiny : {1e-12, 0.0}) {
    SCOPED_TRACE(tiny);
    FRatio().referenceIsotherm.RemoveAll();
    FRatio().referenceIsotherm.Add(CKQPoint(0.1, tiny));
    FRatio().referenceIsotherm.Add(CKQPoint(0.5, tiny));
    const auto report = RunReports(*sample);
    const QStringList table = Rows(*report, text::ReportPageSuffix);
    EXPECT_TRUE(table.contains("0.100000000 51.0000 0.0000")) << table.join('\n').toStdString();
    const CReportGraphData& plot = GraphOf(Page(*report, CStr(text::FRatioName) + CStr(text::PlotPageSuffix)));
    EXPECT_EQ(plot.GetCurves()[0]->GetPointCount(), tiny == 0 ? 0 : 7);
  }
}

TEST_F(FRatioReport, RefusesAFileThatHoldsNoGasAdsorptionSample) {
  MakeSample(L"Reference.SMP", kFixturePoints);
  ASSERT_TRUE(FRatio().TakeReferenceSample(folders.manager, SamplePath(L"Reference.SMP")));
  const CFileSpec damaged = SamplePath(L"Damaged.SMP");
  WriteFile(damaged, "not a sample at all");
  EXPECT_FALSE(FRatio().TakeReferenceSample(folders.manager, damaged));
  EXPECT_FALSE(FRatio().TakeReferenceSample(folders.manager, SamplePath(L"Missing.SMP")));
  EXPECT_EQ(FRatio().GetReferenceFile(), SamplePath(L"Reference.SMP"));
  EXPECT_EQ(FRatio().GetReferenceIsotherm().GetCount(), 8);
  // A sample without a mass keeps its quantities as they are.
  MakeSample(L"NoMass.SMP", kFixturePoints, 0);
  ASSERT_TRUE(FRatio().TakeReferenceSample(folders.manager, SamplePath(L"NoMass.SMP")));
  EXPECT_NEAR(FRatio().GetReferenceIsotherm()[0].y, 44.2, 1e-9);
}

TEST_F(FRatioReport, ReadsEachOverlayAgainstItsOwnReference) {
  GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  MakeSample(L"Reference.SMP", kFixturePoints);
  std::vector<std::pair<double, double>> doubled = kFixturePoints;
  for (auto& point : doubled) point.second *= 2;
  {
    // Its own reference is itself halved: a ratio of 4 throughout.
    std::vector<std::pair<double, double>> half = kFixturePoints;
    for (auto& point : half) point.second /= 2;
    MakeSample(L"Half.SMP", half);
    auto overlay = MakeSample(L"Doubled.SMP", doubled);
    ASSERT_TRUE(FRatioOf(*overlay).TakeReferenceSample(folders.manager, SamplePath(L"Half.SMP")));
    ASSERT_TRUE(overlay->Save());
    auto failing = MakeSample(L"Outside.SMP", {{0.7, 10}, {0.8, 12}});
    ASSERT_TRUE(failing->Save());
  }
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  CReportOptionsBase& own = *sample->GetReportOptions();
  own.AddSelected(report_id::FRatio);
  own.GetOverlays().SetNames({L"Doubled.SMP", L"Outside.SMP"});
  CFPlotReportType& fratio = FRatioOf(*sample);
  ASSERT_TRUE(fratio.TakeReferenceSample(folders.manager, SamplePath(L"Reference.SMP")));
  fratio.plot.overlay = true;
  auto report = std::make_unique<CReportModel>();
  { const CGasAdsReportGen run(*sample, own, report.get()); }
  EXPECT_EQ(report->GetPages()[0]->GetName(), CStr(text::FRatioName) + CStr(text::ErrorReportSuffix));
  const CReportGraphData& plot = GraphOf(Page(*report, CStr(text::FRatioName) + CStr(text::PlotPageSuffix)));
  ASSERT_EQ(plot.GetCurves().size(), 3U);
  EXPECT_EQ(plot.GetCurves()[0]->GetPointCount(), 8);
  EXPECT_THAT(plot.GetCurves()[0]->GetYDataSet()->GetDoubles(), testing::Each(testing::DoubleNear(1, 1e-9)));
  EXPECT_THAT(plot.GetCurves()[1]->GetYDataSet()->GetDoubles(), testing::Each(testing::DoubleNear(4, 1e-9)));
  EXPECT_EQ(plot.GetCurves()[2]->GetName(), CStr(text::FailedDataSetPrefix) + L"Outside");
}

/// The record of version 3 as it stands on disk, or of an older one.
Bytes Record(const CFPlotReportType& type, std::uint8_t version, const CStr& path = L"/samples/reference.SMP") {
  ByteWriter out;
  type.CReportTypeBase::WriteData(out);
  out.U16(2);
  for (const CKQPoint& point : {CKQPoint(0.1, 5), CKQPoint(0.3, 9)}) {
    out.U16(2);
    out.F64(point.x);
    out.F64(point.y);
  }
  // Written as it stands: a path of old may part its folders with backslashes.
  out.U8(0xE0);  // A path: its tag, its version and its text.
  out.U16(1);
  path.Write(out);
  if (version >= 2) CStr(L"Silica standard").Write(out);
  out.U16(1);
  out.U16(0);  // No plot page.
  out.U8(1);   // The plot's options: their version, five switches and two points.
  for (std::uint16_t flag : {1, 1, 1, 0, 1}) out.U16(flag);
  for (const CKQPoint& point : {CKQPoint(0.2, -1), CKQPoint(0.8, 5)}) {
    out.U16(2);
    out.F64(point.x);
    out.F64(point.y);
  }
  if (version >= 3) {
    out.U8(2);  // The pressure range: its version, its ends and its flag.
    out.F64(0.05);
    out.F64(0.6);
    out.U16(1);
  } else {
    out.F64(0.05);
    out.F64(0.6);
  }
  Bytes record{version};
  record.insert(record.end(), out.Data().begin(), out.Data().end());
  return record;
}

TEST_F(FRatioReport, ReadsEveryVersionOfItsRecord) {
  CFPlotReportType& type = FRatio();
  for (const std::uint8_t version : {1, 2, 3}) {
    SCOPED_TRACE(int(version));
    const Bytes record = Record(type, version);
    ByteReader in(record);
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(type.referenceIsotherm.GetCount(), 2);
    EXPECT_EQ(type.referenceIsotherm[1], CKQPoint(0.3, 9));
    EXPECT_EQ(type.referenceFile.GetPath(), L"/samples/reference.SMP");
    EXPECT_EQ(type.referenceDescription, version >= 2 ? CStr(L"Silica standard") : CStr(L"/samples/reference.SMP"));
    EXPECT_FALSE(type.plotSelected);
    EXPECT_FALSE(type.plot.autoY);
    EXPECT_EQ(type.plot.lower, CKQPoint(0.2, -1));
    EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 0.6);
    EXPECT_TRUE(type.GetPressureRange().GetFlag());
  }
  ByteWriter again;
  ASSERT_TRUE(type.Write(again));
  EXPECT_EQ(again.Data(), Record(type, 3));

  // Stored paths of old may part their folders with backslashes.
  const Bytes old = Record(type, 3, L"C:\\data\\reference.SMP");
  ByteReader in(old);
  ASSERT_TRUE(type.Read(in));
  EXPECT_EQ(type.referenceFile.GetFileName(), L"reference.SMP");
}

TEST_F(FRatioReport, ListsItsOptions) {
  options.AddSelected(report_id::OptionsReport);
  FRatio().tableSelected = true;
  FRatio().plotSelected = false;
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const QStringList rows = PageRows(Page(*RunReports(*sample), CStr(text::GasOptionsReportName)));
  const qsizetype at = rows.indexOf(FRatio().GetDisplayName().ToQString());
  ASSERT_GE(at, 0) << rows.join('\n').toStdString();
  EXPECT_EQ(rows.mid(at + 1, 3),
            QStringList({"Reference sample: None chosen", "f-Ratio report: Yes", "f-Ratio plot: No"}))
      << rows.join('\n').toStdString();
}

using FRatioOwner = EditorOwner<CFPlotReportType>;

class FRatioEditor : public FRatioReport, public Driver {
 protected:
  /// The catalogue's own, which knows the file manager, as the types of a sample's options do.
  CFPlotReportType& Edited() { return dynamic_cast<CFPlotReportType&>(*catalogue.FindById(report_id::FRatio)); }
};

TEST_F(FRatioEditor, ChoosesAReferenceSampleAndKeepsTheOldOneForAFileOfAnotherKind) {
  CapturedMessages messages;
  MakeSample(L"Reference.SMP", kFixturePoints);
  FRatioOwner owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), Edited());
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  Edited().plotSelected = false;
  editor->UpdateControls();
  EXPECT_FALSE(editor->FindField(11046)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11034)->IsEnabled());
  // Before a reference is chosen its place says so rather than standing empty.
  EXPECT_EQ(In(window.get()).Text(100).toStdString(), "None chosen");

  OnDialog([&] { ChooseFile(SamplePath(L"Reference.SMP").GetPath().ToQString()); });
  In(window.get()).Press(101);
  EXPECT_EQ(Edited().GetReferenceIsotherm().GetCount(), 8);
  EXPECT_EQ(In(window.get()).Text(100).toStdString(), SamplePath(L"Reference.SMP").GetPath().ToUtf8());
  EXPECT_TRUE(editor->IsModified());
  Screenshot("fratio_option_editor", window.get());

  const CFileSpec damaged = SamplePath(L"Damaged.SMP");
  WriteFile(damaged, "not a sample at all");
  OnDialog([&] { ChooseFile(damaged.GetPath().ToQString()); });
  In(window.get()).Press(101);
  EXPECT_EQ(messages.Count(text::FRatioNotGasSample), 1);
  EXPECT_EQ(Edited().GetReferenceFile(), SamplePath(L"Reference.SMP"));
}

}  // namespace
