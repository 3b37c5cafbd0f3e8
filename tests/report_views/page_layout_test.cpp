#include "report_views/layout/page_layout.h"

#include <gmock/gmock.h>

#include <set>

#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_views/graph/axis_scale.h"
#include "report_views/layout/column_widths.h"
#include "report_views/layout/typeface.h"
#include "report_views/sample_report.h"

namespace {

constexpr QSizeF kLetter{850, 1100};

CReportTableData* AddTable(CReportModel& model, CReportTypeData* page, int rows, int left = kReportLeft,
                           int right = kReportRight) {
  CReportStdTable table(page, nullptr, L"Title", 1, left, right, model);
  table.AddColumn(0, L"Heading");
  for (int row = 0; row < rows; ++row) table.AddNumber(0, row);
  return table.GetItem();
}

TEST(PageLayout, PlacesItemsByTheirLinksWhateverTheirOrder) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Page");
  CReportTableData* below = AddTable(model, page, 1, 75, 275);
  CReportTableData* first = AddTable(model, page, 2, 75, 275);
  CReportTableData* beside = AddTable(model, page, 9, 75, 275);
  first->SetRect(MakeRect(75, -2, 275, 50));
  beside->SetRect(MakeRect(75, -1, 275, 50));
  beside->LinkSecondaryTo(first, 20);
  below->LinkTo(first, 6);

  const PageLayout layout(*page, kLetter);
  std::map<int, QRectF> byRows;
  for (const BlockSlice& slice : layout.GetSlices()) byRows[slice.endLine] = slice.rect;
  EXPECT_EQ(byRows[9].topLeft(), byRows[2].topRight() + QPointF(20, 0));
  EXPECT_EQ(byRows[1].topLeft(), QPointF(75, byRows[9].bottom() + 1 + 6));
}

TEST(PageLayout, NeverOverlapsItemsThatAreUnlinkedOrLinkedInACircle) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Page");
  const std::array tables{AddTable(model, page, 3), AddTable(model, page, 3), AddTable(model, page, 3)};
  for (int i = 0; i < 3; ++i) tables[i]->LinkTo(tables[(i + 1) % 3], 6);
  AddTable(model, page, 3);

  const PageLayout layout(*page, kLetter);
  ASSERT_EQ(layout.GetSlices().size(), 4);
  for (int i = 1; i < 4; ++i) EXPECT_GT(layout.GetSlices()[i].rect.top(), layout.GetSlices()[i - 1].rect.bottom());
}

TEST(PageLayout, KeepsAnItemTogetherWhenAskedAndSpreadsRowsSideBySide) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Page");
  AddTable(model, page, 30);
  CReportTableData* second = AddTable(model, page, 35);
  EXPECT_EQ(PageLayout(*page, kLetter).GetSlices().size(), 3);

  second->SetFlag(EReportItemFlag::KeepTogether, true);
  const PageLayout together(*page, kLetter);
  ASSERT_EQ(together.GetSlices().size(), 2);
  EXPECT_EQ(together.GetSlices()[1].sheet, 1);

  second->SetSwitch(ETableSwitch::SideBySide, true);  // A column of 100 fits seven times.
  EXPECT_EQ(PageLayout(*page, kLetter).GetSlices()[1].endLine, 5);
}

TEST(PageLayout, NeverLeavesAHeadingWithoutItsFirstRow) {
  // A list of labels and values, as the summary sets its sections: a titled section whose rows end with a blank one,
  // and a label that heads the row below it. Pushed down the sheet a line at a time, each must meet the foot whole.
  for (int filler = 20; filler < 60; ++filler) {
    SCOPED_TRACE(filler);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Page");
    CReportTableData* above = AddTable(model, page, filler);
    CReportOptionsTable section(page, above, L"Temkin", kReportLeft, kReportRight, model);
    section.AddRow(L"K:", L"141.9381");
    section.AddBlankRow();
    section.AddRow(L"n:", L"7.7616");
    section.AddBlankRow();
    CReportOptionsTable ranged(page, section.GetItem(), L"MP-Method", kReportLeft, kReportRight, model);
    for (const wchar_t* value : {L"5.1234 m²/g", L"0.002345 cm³/g"}) {
      ranged.AddRow(L"MP-Method cumulative quantity of pores", L" ");
      ranged.AddRow(L"between 0.35000 nm and 0.90000 nm hydraulic radius:", value);
      ranged.AddBlankRow();
    }

    const PageLayout layout(*page, kLetter);
    std::vector<const ReportBlock*> blocks;
    std::map<const ReportBlock*, std::vector<BlockSlice>> slicesOf;
    for (const BlockSlice& slice : layout.GetSlices()) {
      if (slicesOf[slice.block].empty()) blocks.push_back(slice.block);
      slicesOf[slice.block].push_back(slice);
    }
    ASSERT_EQ(blocks.size(), 3);
    // Lines 1 and 3 of the section are blank, and lines 2 and 5 of the ranged list; its lines 0 and 3 head a row.
    const std::vector<std::set<int>> blank{{}, {1, 3}, {2, 5}};
    for (size_t b = 1; b < 3; ++b) {
      for (const BlockSlice& slice : slicesOf[blocks[b]]) {
        bool shows = false;
        for (int line = slice.firstLine; line < slice.endLine; ++line) shows = shows || !blank[b].contains(line);
        EXPECT_TRUE(shows) << "list " << b << ": a title above blank lines only, from line " << slice.firstLine;
      }
    }
    for (const BlockSlice& slice : slicesOf[blocks[2]]) {
      EXPECT_TRUE(slice.endLine != 1 && slice.endLine != 4) << "a heading row ends a sheet at line " << slice.endLine;
    }
  }
}

TEST(ColumnWidths, GiveUpEmptySpaceBeforeWrappingAndNeverGoBelowTheLeast) {
  using testing::ElementsAre;
  EXPECT_THAT(ShareColumnWidths({{100, 20, 40}, {100, 20, 40}}, 700), ElementsAre(100, 100));
  EXPECT_THAT(ShareColumnWidths({{100, 20, 40}, {100, 20, 150}}, 200), ElementsAre(50, 150));
  EXPECT_THAT(ShareColumnWidths({{100, 20, 40}, {100, 20, 900}}, 200), ElementsAre(40, 160));
  EXPECT_THAT(ShareColumnWidths({{50, 120, 120}, {50, 110, 300}}, 200), ElementsAre(120, 110));
}

TEST(Typeface, KeepsAUnitInBracketsOnOneLine) {
  const Typeface face(EReportStyle::TableHeading);
  const QString heading = QStringLiteral("Quantity Adsorbed (cm³/g STP)");
  EXPECT_EQ(face.WordWidth(heading), face.Width(u"(cm³/g STP)"));
  const double width = face.Width(u"Quantity Adsorbed (cm³/g");
  EXPECT_EQ(face.Wrap(heading, width), QStringList({"Quantity Adsorbed", "(cm³/g STP)"}));
  // Where it is wider than the line, it breaks as any text does.
  const double narrow = face.Width(u"(cm³/g");
  const QStringList lines = face.Wrap(heading, narrow);
  EXPECT_TRUE(lines.contains("(cm³/g")) << lines.join(u'|').toStdString();
  for (const QString& line : lines) EXPECT_LE(face.Width(line), narrow + 0.5) << line.toStdString();
}

TEST(AxisScale, HasRoundEndsAndMendsRangesThatCannotBeShown) {
  struct Case {
    bool linear;
    std::optional<std::pair<double, double>> fixed;
    ValueSpan values;
    double minimum, maximum;
  };
  const Case cases[] = {
      {true, {}, {0.5, 520}, 0, 600},   {true, {}, {-3.2, 4.5}, -4, 5},      {true, {}, {0, 0}, 0, 1.1},
      {true, {{2, 7}}, {0, 100}, 2, 7}, {true, {{7, 2}}, {0, 95}, 0, 100},   {false, {}, {0.5, 520}, 0.1, 1000},
      {false, {}, {10, 10}, 1, 100},    {false, {{0, 50}}, {2, 900}, 1, 50},
  };
  for (const Case& given : cases) {
    CRSGraphAxisData axis(EAxisKind::X, kXAxisId);
    if (!given.linear) axis.SetLogarithmic();
    axis.SetTickFlags(!given.fixed, !given.fixed);
    if (given.fixed) axis.SetRange(given.fixed->first, given.fixed->second);
    const AxisScale scale = AxisScale::For(axis, given.values, 10);
    EXPECT_NEAR(scale.minimum, given.minimum, 1e-9) << &given - cases;
    EXPECT_NEAR(scale.maximum, given.maximum, 1e-9) << &given - cases;
  }
}

}  // namespace
