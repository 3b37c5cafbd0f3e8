#include <gmock/gmock.h>

#include <QLocale>
#include <cmath>

#include "report_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_model.h"
#include "support/environment.h"

using namespace test;
using testing::ElementsAre;

namespace {

struct RecordingView : CLinkView<CReportDataItemBase> {
  void Update(EReportUpdate code) override {
    codes.push_back(code);
    if (onUpdate) onUpdate();
  }

  std::vector<EReportUpdate> codes;
  std::function<void()> onUpdate;
};

CDataSetColumn* Numbers(CReportModel& model, std::vector<double> values) {
  CDataSetColumn* column = model.AddDataSetColumn();
  column->AddDoubles(values);
  return column;
}

}  // namespace

TEST(ReportViews, HearOfEachHeldBackChangeOnce) {
  using enum EReportUpdate;
  CReportTextData item;
  RecordingView view;
  view.AttachTo(item);
  item.BeginUpdate();
  item.BeginUpdate();
  for (int left : {1, 2, 3}) item.MoveTo(left, 0);
  item.SetText(L"a");
  item.EndUpdate();
  EXPECT_THAT(view.codes, ElementsAre());
  item.EndUpdate();
  EXPECT_THAT(std::exchange(view.codes, {}), ElementsAre(Moved, TextChanged));

  item.BeginUpdate();
  for (EReportUpdate code : {Reload, All, Moved}) item.Notify(code);
  item.EndUpdate();
  EXPECT_THAT(view.codes, ElementsAre(All));
}

TEST(ReportViews, MayDieBeforeOrAfterTheirItem) {
  auto item = std::make_unique<CReportTextData>();
  RecordingView first;
  auto second = std::make_unique<RecordingView>();
  first.AttachTo(*item);
  second->AttachTo(*item);
  first.onUpdate = [&] { second.reset(); };
  item->SetText(L"a");
  EXPECT_EQ(item->GetViewCount(), 1);
  item.reset();
  EXPECT_EQ(first.GetLinked(), nullptr);
}

TEST(ReportItem, LinksBothWaysButNeverInACircleOfTwo) {
  CReportTextData a, b, c;
  a.LinkTo(&a, 12);
  a.LinkTo(nullptr, 12);
  EXPECT_TRUE(a.HasNoLinks());
  a.LinkTo(&b, 12);
  b.LinkTo(&a, 12);
  c.LinkTo(&b, 6);
  c.LinkSecondaryTo(&a, 3);
  EXPECT_EQ(a.GetLinkMask(), 0b0101u);
  EXPECT_EQ(b.GetLinkMask(), 0b0010u);
  EXPECT_EQ(c.GetLinkMask(), 0b1001u);
  EXPECT_EQ(b.GetLink(EItemLinkSlot::PrimaryBack).targetKey, a.GetKey());
}

TEST(ReportPage, ReplacesOneOfTheSameNameAndExportsFromTheTop) {
  CReportModel model;
  model.AddReportTypeData(L"A")->AddTextItem();
  CReportTypeData* page = model.AddReportTypeData(L"A");
  EXPECT_EQ(model.GetPages().size(), 1u);
  for (auto [text, top] : {std::pair{L"last", 50}, {L"second", 10}, {L"third", 10}}) {
    CReportTextData* item = page->AddTextItem();
    item->SetText(text);
    item->MoveTo(0, top);
  }
  page->AddHeaderItem()->MoveTo(0, 70);
  MemorySheet sheet;
  const int rows = page->GetSheetExtent(sheet).rows;
  EXPECT_EQ((sheet.texts[{0, 0}]), L"Tarvex");
  EXPECT_EQ((sheet.texts[{rows - 3, 0}]), L"second");
  EXPECT_EQ((sheet.texts[{rows - 1, 0}]), L"last");
}

TEST(ReportHeader, KeepsTenRowsOfPairsAndSevenNotes) {
  CReportHeaderData header;
  for (int i = 0; i < 25; ++i) {
    header.AddSampleInfoPair(CStr::FromInt(i), L"v");
    header.AddNote(L"note");
  }
  const auto rows = RowsOf(header.GetSampleInfoTable());
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back(), L"18|v|19|v");
  EXPECT_EQ(header.GetNotesTable().GetRowCount(), 7);

  header.AddFileLine(L"a.SMP");
  header.SetHeadingInfo(L"5917", L"", 0, 2, 1);
  header.SetHeadingNumber(3);
  EXPECT_THAT(RowsOf(header.GetInfoTable()), ElementsAre(L"File:|a.SMP"));
  EXPECT_THAT(RowsOf(header.GetHeadingTable()), ElementsAre(L"|5917|Page 3|", L"|Port 2/1||"));
}

TEST(ReportHeader, CentresItsLogoAndMovesItsParts) {
  CReportHeaderData header;
  EXPECT_EQ(header.GetLogo().GetRect(), MakeRect(325, 25, 525, 50));
  header.SetLogoSize(1, 1.5);
  header.MoveTo(85, 45);
  EXPECT_EQ(header.GetLogo().GetRect(), MakeRect(360, 45, 510, 145));
  EXPECT_EQ(header.GetPrepTable().GetRect().top, 25);
}

TEST(ReportText, RelatesFontSizeAndHeight) {
  CReportTextData item;
  item.SetFont(L"Arial", 14);
  item.SetLineCount(2);
  EXPECT_EQ(item.GetRect().Height(), 55);
  item.SetSize(100, 33);
  item.FitFontToHeight();
  EXPECT_EQ(item.GetFont().size, 21);
}

TEST(ReportImage, SharesTheBytesOfOneFile) {
  const CStr bitmap = HomeFile(L"logo.bmp").GetPath();
  WriteFile(bitmap, "BM and the rest of a bitmap");
  WriteFile(HomeFile(L"logo.svg"), "<svg/>");
  CReportImageData first, second;
  ASSERT_TRUE(first.SetFile(bitmap) && second.SetFile(bitmap));
  EXPECT_EQ(first.GetImageKind(), EReportImageKind::BitmapFile);
  EXPECT_EQ(first.GetBytes().data(), second.GetBytes().data());

  ASSERT_TRUE(first.SetFile(HomeFile(L"logo.svg").GetPath()));
  EXPECT_EQ(first.GetImageKind(), EReportImageKind::OtherFile);
  EXPECT_EQ(first.GetBytes().size(), 6u);
  EXPECT_FALSE(first.SetFile(HomeFile(L"none.bmp").GetPath()));
  EXPECT_TRUE(first.GetBytes().empty());
  EXPECT_EQ(second.GetBytes().size(), 27u);
}

TEST(ReportTable, ChoosesTheNotationByMagnitudeAndKeepsTheExponentsSign) {
  STableColumnInfo column(0);
  column.SetAutoFormat(2, 1000, 0.01, 1);
  const std::pair<double, CStr> cases[] = {{12.346, L"12.35"},      {0, L" 0.00"},         {1000, L"1.0e+03"},
                                           {-0.00012, L"-1.2e-04"}, {1e-120, L"1.0e-120"}, {NAN, L""}};
  for (const auto& [value, text] : cases) EXPECT_EQ(column.FormatValue(value), text);
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(column.FormatValue(12.5), L"12,50");
}

TEST(ReportTable, OrdersItsColumnsAndExportsTheVisibleOnes) {
  CReportModel model;
  CReportTableData table;
  table.SetTitle(L"T");
  table.AddColumn(9, L"long", Numbers(model, {1, 2, NAN, 4, 5}));
  table.AddColumn(9, L"hidden", Numbers(model, {1, 2, 3, 4, 5, 6}))->visible = false;
  table.AddColumn(1, L"two\blines", Numbers(model, {7, 8, 9}));
  table.MoveColumn(0, 5);
  EXPECT_EQ(table.GetColumn(2)->id, 2);
  EXPECT_EQ(table.GetVisibleIndex(model.GetDataSets().Find(0)), 1);

  MemorySheet sheet;
  EXPECT_EQ(table.ExportToSheet(sheet, 10, 0), (SSheetExtent{10, 2}));
  EXPECT_EQ((sheet.texts[{12, 0}]), L"two lines");
  EXPECT_EQ((sheet.numbers[{17, 1}]), 5);
  EXPECT_FALSE(sheet.numbers.contains({15, 1}));
}

TEST(ReportGraph, AStyleRunsDownTheSubCurvesThatSharedIt) {
  constexpr ReportColor kRed = 1, kGreen = 2, kBlue = 3;
  CRSGraphCurveData curve;
  curve.Hide();
  CRSGraphCurveData* last = curve.AddSubCurve(nullptr, nullptr);
  CRSGraphCurveData* middle = curve.AddSubCurve(nullptr, nullptr);
  EXPECT_FALSE(last->IsVisible());
  curve.SetColor(kRed);
  last->SetColor(kGreen);
  curve.SetColor(kBlue);
  EXPECT_EQ(middle->GetColor(), kBlue);
  EXPECT_EQ(last->GetColor(), kGreen);
}

TEST(ReportGraph, ExportsItsCurvesSideBySide) {
  CReportModel model;
  CReportGraphData graph;
  graph.AddAxis(L"P", EAxisKind::X, kXAxisId);
  CDataSetColumn* five = Numbers(model, {1, 2, 3, 4, 5});
  CDataSetColumn* seven = Numbers(model, {1, 2, 3, 4, 5, 6, 7});
  graph.AddCurve(L"A", five, kXAxisId, seven, kYAxisId)->AddSubCurve(nullptr, nullptr);
  graph.AddCurve(L"B", seven, kXAxisId, seven, kYAxisId);
  MemorySheet sheet;
  EXPECT_EQ(graph.ExportToSheet(sheet, 0, 0), (SSheetExtent{13, 6}));
  EXPECT_EQ((sheet.texts[{3, 4}]), L"B");
  EXPECT_EQ((sheet.texts[{4, 4}]), L"P");
  EXPECT_EQ((sheet.numbers[{11, 5}]), 7);
  EXPECT_FALSE(sheet.numbers.contains({10, 1}));
}

TEST(CurveStyle, CyclesAndFades) {
  EXPECT_EQ(CurveMarkerForIndex(17), ECurveMarker::HorizontalHourglass);
  EXPECT_EQ(CurveColorForIndex(16), MakeReportColor(224, 0, 0));
  constexpr ReportColor kRed = MakeReportColor(255, 0, 0);
  EXPECT_EQ(BlendColorTowardGray(kRed, 0.4f), MakeReportColor(153, 50, 50));
  EXPECT_EQ(BlendColorTowardGray(kRed, 2), kRed);
}
