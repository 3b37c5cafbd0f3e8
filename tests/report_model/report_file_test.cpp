#include <gmock/gmock.h>

#include <cmath>

#include "report_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "support/environment.h"

using namespace test;
using testing::ElementsAre;

namespace {

void FillReport(CReportModel& model) {
  model.SetTitle(L"Pt/Al₂O₃");
  CReportTypeData* page = model.AddReportTypeData(L"Isotherm");
  CReportHeaderData* header = page->AddHeaderItem();
  header->AddHeadingLine(L"Tarvex 5917");
  header->SetHeadingInfo(L"", L"123", 1, 2, 0);
  header->SetPrepColumns(2);
  header->AddPrepCell(1, L"Evacuate");

  CReportStdTable table(page, header, L"Points", 2, kReportLeft, kReportRight, model);
  table.AddColumn(0, L"P")->SetAutoFormat(2, 1000, 0.01, 3);
  table.AddColumn(1, L"Remark");
  table.AddNumber(0, 12345);
  table.AddString(1, L"first");
  table.AddBlankRow();

  CReportGraphData* graph = page->AddGraphItem();
  graph->LinkTo(table.GetItem(), kReportTextGap);
  graph->AddAxis(L"P", EAxisKind::X, kXAxisId)->SetLogarithmic();
  CDataSetColumn* x = model.AddDataSetColumn(L"x");
  x->SetDoubles(std::array{1.0, 2.0});
  CRSGraphCurveData* curve = graph->AddCurve(L"Run", x, kXAxisId, x, kYAxisId);
  curve->AddSubCurve(x, x)->SetColor(CurveColorForIndex(2));
  curve->CreateLineOverlay(2, 1);
  graph->AddValueOverlay(1.5, kXAxisId, kYAxisId);
  CRSGraphSurfaceData* surface = graph->CreateSurface(1, 2, 3);
  surface->SetFirstColumn(*x);
  surface->AddColumn(*x);
  x->SetName(L"renamed after binding");

  page->AddTextItem()->SetText(L"The end");
  page->AddImageItem()->SetFile(L"/no/such/picture.png");
}

Bytes FullReport() {
  CReportModel model;
  FillReport(model);
  return BytesOf(model);
}

/// The base part of an item that is called "7" and has no links.
ByteWriter ItemBase() {
  ByteWriter out;
  out.Raw(Hex("0100 011D"));
  out.Str(L"7");
  out.Raw(Hex("01000000 02000000 03000000 04000000 0B 07000000 04000000"));
  for (int slot = 0; slot < 4; ++slot) out.Raw(Hex("FFFFFFFF 00000000 E0 0100 00000000"));
  return out;
}

constexpr size_t kFontBytes = 51;

}  // namespace

TEST(ReportFile, HasTheDocumentedBlocks) {
  CReportModel model;
  model.AddDataSetColumn()->AddDouble(1);
  model.AddReportTypeData(L"A");
  EXPECT_EQ(BytesOf(model), Hex("0F070603"
                                "6703 0200 1F000000 00000000 00000000"
                                "071D 1000 00000000 E0010000000000 02000000 01000000 000000000000F03F"
                                "6703 0300 1A000000 00000000 00000000"
                                "001D 1000 E00100 04000000 41000000 E0010000000000 00000000"
                                "6703 0400 07000000 00000000 00000000 E0010000000000"));
}

TEST(ReportFile, ReopensWithItsContentsAndSavesTheSameBytes) {
  const Bytes file = FullReport();
  CReportModel model;
  ASSERT_TRUE(ReadAll(model, file));
  EXPECT_EQ(BytesOf(model), file);

  const CReportTypeData& page = *model.FindPage(L"Isotherm");
  const auto& items = page.GetItems();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_THAT(RowsOf(page.GetHeader()->GetHeadingTable()),
              ElementsAre(L"Tarvex 5917|Serial # 123  Unit 1  Port 2||", L"|||"));
  EXPECT_THAT(RowsOf(page.GetHeader()->GetPrepTable()), ElementsAre(L"|Evacuate"));
  EXPECT_THAT(RowsOf(*items[1]), ElementsAre(L"1.234e+04|first", L"|"));

  const auto& graph = dynamic_cast<CReportGraphData&>(*items[2]);
  EXPECT_EQ(page.FindItem(graph.GetLink(EItemLinkSlot::Primary).targetId), items[1].get());
  EXPECT_FALSE(graph.FindAxis(kXAxisId)->IsLinear());
  EXPECT_EQ(graph.GetCurve(0)->GetSubCurve()->GetPointCount(), 2);
  EXPECT_EQ(graph.GetCurve(0)->GetLineOverlay()->GetPolynomial().Evaluate(10), 21);
  EXPECT_EQ(graph.GetSurface()->GetColumn(0), graph.GetCurve(0)->GetXDataSet());
}

TEST(ReportFile, RefusesEveryTruncationAndSurvivesEveryDamagedByte) {
  const Bytes file = FullReport();
  for (size_t at = 0; at < file.size(); ++at) {
    CReportModel model;
    ASSERT_FALSE(ReadAll(model, Bytes(file.begin(), file.begin() + at))) << at;

    Bytes damaged = file;
    damaged[at] ^= 0xFF;
    ReadAll(model, damaged);
    MemorySheet sheet;
    for (const auto& page : model.GetPages()) page->GetSheetExtent(sheet);
  }
}

TEST(ReportFile, AnotherKindOfFileLeavesTheModelAlone) {
  CReportModel model;
  FillReport(model);
  EXPECT_FALSE(ReadAll(model, Hex("25504446 2D312E34")));
  EXPECT_EQ(model.GetPages().size(), 1u);
}

TEST(ReportFile, MergesColumnsOfOneNumberAndFindsTheFreeOnes) {
  CReportModel written;
  for (std::uint32_t number : {0, 1, 3, 1}) written.GetDataSets().Add(number)->AddString(CStr::FromInt(number));
  CReportModel model;
  ASSERT_TRUE(ReadAll(model, BytesOf(written)));
  EXPECT_EQ(model.GetDataSets().GetCount(), 3);
  EXPECT_EQ(model.GetDataSets().Find(1)->GetCount(), 1);
  EXPECT_EQ(model.NewDataSetNumber(), 2u);
}

TEST(ReportFile, RefusesCountsAndKindsThatCannotBe) {
  CDataSetColumn column(0);
  EXPECT_FALSE(ReadAll(column, Hex("071D 1000 00000000 E0010000000000 02000000 FFFFFF7F")));
  CReportTypeData page;
  EXPECT_FALSE(ReadAll(page, Hex("001D 1000 E0010000000000 E0010000000000 01000000 E0010000000000 09000000")));

  ByteWriter image = ItemBase();
  image.Raw(Hex("051D 1200 01 FFFFFFFF 424D"));
  CReportImageData item;
  EXPECT_FALSE(ReadAll(item, image.Data()));

  CRSGraphCurveData deep;
  for (int i = 0; i < 600; ++i) deep.AddSubCurve(nullptr, nullptr);
  CRSGraphCurveData curve;
  EXPECT_FALSE(ReadAll(curve, BytesOf(deep)));
}

TEST(OldReportFile, TableWithoutTitleAndColumnWithOneThreshold) {
  ByteWriter out = ItemBase();
  out.Raw(Hex("041D 1000 02000000 09"));
  out.Zeros(3 * kFontBytes);
  out.Raw(Hex("BC020000 01000000"));
  out.Write(CStr(L"P"), CStr(), 5, std::uint8_t{0x0D}, 3, 1, 100.0, 2, 0, 80);
  CReportTableData table;
  ASSERT_TRUE(ReadAll(table, out.Data()));
  EXPECT_EQ(table.GetTitle(), L"7");
  EXPECT_EQ(table.GetRect(), MakeRect(1, 2, 3, 4));
  const STableColumnInfo& column = *table.GetColumn(0);
  EXPECT_EQ(column.alignment, EReportAlignment::Right);
  EXPECT_EQ(column.displayWidth, 80);
  EXPECT_EQ(column.FormatValue(99), L"99.0");
  EXPECT_EQ(column.FormatValue(250), L"2.50e+02");
}

TEST(OldReportFile, CurveWithFourSlotsAndALineAsTwoNumbers) {
  ByteWriter out;
  out.Write(std::uint8_t{3}, CStr(L"Run"), std::array<CStr, 4>{});
  out.Raw(Hex("02 05 00 01  FF000000 02000000 00FF0000 FFFFFFFF  06"));
  out.Zeros(kFontBytes);
  out.Raw(Hex("01 01 00 00"));
  out.Write(std::array{8, 9, 0, 0}, std::array{1, 2, 0, 0});
  out.Raw(Hex("00 0100 01"));
  out.Write(2.0, 1.0, std::uint8_t{1}, std::array{0, 0, 1, 2});
  CRSGraphCurveData curve;
  ASSERT_TRUE(ReadAll(curve, out.Data()));
  EXPECT_EQ(curve.GetMarker(), ECurveMarker::Square);
  EXPECT_EQ(curve.GetLineStyle(), ELineStyle::Dot);
  EXPECT_EQ(curve.GetSecondColor(), MakeReportColor(0, 255, 0));
  EXPECT_EQ(curve.GetLineWidth(), 1);
  EXPECT_EQ(curve.GetMarkerSize(), 6);
  EXPECT_EQ(curve.GetYAxisId(), kYAxisId);
  EXPECT_EQ(curve.GetLineOverlay()->GetPolynomial().Evaluate(10), 21);
}

TEST(OldReportFile, AxisWithoutMinorGridRemembersItsRange) {
  ByteWriter out;
  out.Write(std::uint8_t{1}, std::uint8_t{2}, 2, CStr(L"Q"), Padding{kFontBytes});
  out.Raw(Hex("00 01 00"));
  out.Write(0.5, 8.0, Padding{kFontBytes});
  out.Raw(Hex("01 02 0000FF00"));
  CRSGraphAxisData axis(EAxisKind::X, 0);
  ASSERT_TRUE(ReadAll(axis, out.Data()));
  EXPECT_EQ(axis.GetMajorGrid(), EGridMode::Dotted);
  EXPECT_EQ(axis.GetLabelColor(), MakeReportColor(0, 0, 255));

  axis.SetRange(2, 3);
  axis.SetTickFlags(false, false);
  axis.RestoreRange();
  EXPECT_TRUE(axis.IsAutoMinimum());
  EXPECT_EQ(axis.GetMaximum(), 8);
}

TEST(OldReportFile, EmbeddedBitmap) {
  ByteWriter out = ItemBase();
  out.Raw(Hex("051D 1100 12000000  424D 12000000 00000000 10000000 AABB CCDD"));
  CReportImageData image;
  ASSERT_TRUE(ReadAll(image, out.Data()));
  EXPECT_THAT(image.GetBitmapInfo(), ElementsAre(0xAA, 0xBB, 0xCC, 0xDD));
  EXPECT_THAT(image.GetBitmapBits(), ElementsAre(0xCC, 0xDD));
}
