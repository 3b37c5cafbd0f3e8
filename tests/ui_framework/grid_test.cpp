#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

#include "support/captured_messages.h"
#include "support/driver.h"
#include "ui_framework/forms.h"
#include "ui_framework/grid/grid_layout.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "units/formatter.h"

namespace {

using namespace form;
using testing::ElementsAre;
using Rowed = CKQGridSubEditor;

constexpr int kTable = 100;
enum TableColumn { Pressure, Repeats, Gas, Used };

const Template kTableForm{90101, L"Pressures",
                          Column{Row{Grid{kTable}.Chars(50).Lines(8), Rowed::ButtonColumn()}, OkCancel{}}};

struct Point {
  double pressure = 0;
  unsigned short repeats = 0;
  CStr gas = L"H2";
  bool used = true;
};

/// Pressures must not fall, and the first point must be used.
class PointTable : public CKQGridSubEditor {
 public:
  PointTable(CKQBaseView* view, std::vector<Point>& points) : CKQGridSubEditor(view, kTable), points_(points) {
    AttachButtons();
  }

  void SetupGrid() override {
    const auto fixed = SNumericFormat::Fixed(8, 2);
    const auto whole = SNumericFormat::Fixed(2, 0);
    AddNumericColumn(L"Target pressure (%Unit)", L"Enter %min to %max %Unit.",
                     TFormatter<double>(0, 950, 0, fixed, fixed, GasPressure_T::Instance()));
    AddNumericColumn(L"Repeats", L"", TFormatter<unsigned short>(1, 9, 1, whole, whole));
    AddColumn(L"Gas", 8, L"Choose a gas.");
    AddColumn(L"Used", 4);
    Refresh();
  }

  void Refresh() override {
    DeleteAllRows();
    for (int row = 0; row < std::ssize(points_); ++row) Show(row);
    NumberRows();
  }

  bool ValidateCell(int row, int column, const CStr& text, bool& /*showError*/) override {
    if (column == Used) return row > 0 || text == L"1";
    return column != Pressure || row + 1 == GetDataRowCount() ||
           GetCellValue<double>(row, column) <= points_[row + 1].pressure;
  }

  void StoreCell(int row, int column, const CStr& text) override {
    Point& point = points_[row];
    if (column == Pressure) point.pressure = GetCellValue<double>(row, column);
    if (column == Repeats) point.repeats = GetCellValue<unsigned short>(row, column);
    if (column == Gas) point.gas = text;
    if (column == Used) point.used = text == L"1";
    if (rebuildsOnStore) Refresh();
  }

  bool InsertRow(int row) override {
    points_.insert(points_.begin() + row, Point{row > 0 ? points_[row - 1].pressure : 0});
    CKQGridSubEditor::InsertRow(row);
    Show(row);
    return true;
  }
  bool AppendRow() override { return InsertRow(GetDataRowCount()); }
  bool DeleteRow(int row) override {
    points_.erase(points_.begin() + row);
    return CKQGridSubEditor::DeleteRow(row);
  }
  void ClearRows() override {
    points_.clear();
    DeleteAllRows();
  }

  bool rebuildsOnStore = false;

 private:
  void Show(int row) {
    SetNumericCell(row, Pressure, points_[row].pressure);
    SetNumericCell(row, Repeats, points_[row].repeats, true);
    SetComboCell(row, Gas, points_[row].gas, {L"H2", L"CO"}, 4);
    SetCheckCell(row, Used, points_[row].used);
  }

  std::vector<Point>& points_;
};

class GridTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create());
    ui.Show(&dialog);
    dialog.SetModified(false);
  }

  std::vector<double> Pressures() const {
    std::vector<double> pressures;
    for (const Point& point : points) pressures.push_back(point.pressure);
    return pressures;
  }
  QString Corner() const { return dialog.findChild<QLabel*>("corner")->text(); }
  QString Header(int section, Qt::Orientation orientation) const {
    return ui.Control<QTableView>(kTable)->model()->headerData(section, orientation).toString();
  }

  test::CapturedMessages messages;
  Driver ui;
  std::vector<Point> points{{100.123456, 2}, {200}, {760}};
  CMessageFormDlg dialog{nullptr, kTableForm};
  PointTable& table = *new PointTable(&dialog, points);
};

TEST_F(GridTest, ARejectedEntryStaysMarkedUntilItIsCorrected) {
  for (const char* wrong : {"951", "", "1.2.3", "201"}) {
    SCOPED_TRACE(wrong);
    ui.EnterCell(kTable, 0, Pressure, wrong);
    EXPECT_EQ(ui.CellText(kTable, 0, Pressure), wrong);
    EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Pressure));
    EXPECT_EQ(Corner(), "X");
    EXPECT_FALSE(ui.IsEnabled(OkButton));
    EXPECT_EQ(points[0].pressure, 100.123456);
  }
  EXPECT_EQ(ui.StatusText(), "Enter 0.00 to 950.00 mmHg.");
  ui.Screenshot("rejected");

  ui.EnterCell(kTable, 0, Pressure, "1x50");
  EXPECT_EQ(ui.CellText(kTable, 0, Pressure), "150.00");
  EXPECT_EQ(points[0].pressure, 150);
  EXPECT_FALSE(ui.IsCellMarked(kTable, 0, Pressure));
  EXPECT_EQ(Corner(), "");
  EXPECT_TRUE(ui.IsEnabled(OkButton));
}

// A number written in another country's way is refused in a cell as in a field, and the cell says first how numbers are
// written here; a column of whole numbers gives its example without decimals, and says of a decimal written as numbers
// are here that it takes whole numbers.
TEST_F(GridTest, ANumberWrittenTheOtherWaySaysHowNumbersAreWrittenHere) {
  struct Case {
    QLocale locale;
    const char* pressure;
    const char* pressureHelp;
    const char* repeats;
    const char* repeatsHelp;
    const char* decimalRepeats;
  };
  const Case cases[] = {
      {QLocale(QLocale::German), "350.5", "Write numbers as 1.234,5 here. Enter 0,00 to 950,00 mmHg.", "2.5",
       "Write numbers as 1.234 here.", "2,5"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "350,5",
       "Write numbers as 1,234.5 here. Enter 0.00 to 950.00 mmHg.", "2,5", "Write numbers as 1,234 here.", "2.5"},
      {QLocale(QLocale::French, QLocale::France), "350.5",
       "Write numbers as 1\u202F234,5 here. Enter 0,00 to 950,00 mmHg.", "2.5", "Write numbers as 1\u202F234 here.",
       "2,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressure);
    QLocale::setDefault(c.locale);
    ui.EnterCell(kTable, 0, Pressure, c.pressure);
    EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Pressure));
    EXPECT_EQ(ui.StatusText(), QString::fromUtf8(c.pressureHelp));
    ui.EnterCell(kTable, 0, Repeats, c.repeats);
    EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Repeats));
    EXPECT_EQ(ui.StatusText(), QString::fromUtf8(c.repeatsHelp));
    ui.EnterCell(kTable, 0, Repeats, c.decimalRepeats);
    EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Repeats));
    EXPECT_EQ(ui.StatusText(), "Only whole numbers are taken here.");
    EXPECT_EQ(points[0].pressure, 100.123456);
    EXPECT_EQ(points[0].repeats, 2);
  }
  // Out of range, a cell says only what it takes; in French, "1 000" typed with a space is grouped as written here.
  for (const char* text : {"951", "1 000"}) {
    ui.EnterCell(kTable, 0, Pressure, text);
    EXPECT_EQ(ui.StatusText(), "Enter 0,00 to 950,00 mmHg.") << text;
  }
  // So is a whole number too large for the column's type.
  ui.EnterCell(kTable, 0, Repeats, "70000");
  EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Repeats));
  EXPECT_EQ(ui.StatusText(), "This value is outside the allowed range.");
  EXPECT_EQ(points[0].repeats, 2);
}

// A cell keeps a space or an apostrophe as it was typed, as a field does: read where it groups thousands as the user's
// numbers do, and refused anywhere else, where dropped it would make "4'25" the pressure 425.
TEST_F(GridTest, ASpaceOrAnApostropheIsKeptAndReadOnlyWhereItGroupsThousands) {
  struct Case {
    QLocale locale;
    std::vector<const char*> refused;
    const char* grouped;
    const char* help;
  };
  const Case cases[] = {
      {QLocale(QLocale::German),
       {"4'25", "4\u201925", "4 25"},
       "1.000",
       "Write numbers as 1.234,5 here. Enter 0,00 to 950,00 mmHg."},
      {QLocale(QLocale::German, QLocale::Switzerland),
       {"4'25", "4\u201925", "4 25", "1 000"},
       "1'000",
       "Write numbers as 1\u2019234.5 here. Enter 0.00 to 950.00 mmHg."},
      {QLocale(QLocale::French, QLocale::France),
       {"4 25", "4\u202F25", "4'25"},
       "1\u00A0000",
       "Write numbers as 1\u202F234,5 here. Enter 0,00 to 950,00 mmHg."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grouped);
    QLocale::setDefault(c.locale);
    for (const char* typed : c.refused) {
      ui.EnterCell(kTable, 0, Pressure, QString::fromUtf8(typed));
      EXPECT_EQ(ui.CellText(kTable, 0, Pressure), QString::fromUtf8(typed)) << "every key is taken";
      EXPECT_TRUE(ui.IsCellMarked(kTable, 0, Pressure)) << typed;
      EXPECT_EQ(ui.StatusText(), QString::fromUtf8(c.help)) << typed;
      EXPECT_EQ(points[0].pressure, 100.123456) << typed;
    }
    ui.EnterCell(kTable, 0, Pressure, QString::fromUtf8(c.grouped));
    EXPECT_EQ(ui.StatusText(), QString::fromUtf8(c.help).section("here. ", 1)) << "out of range, read as a number";
  }
}

TEST_F(GridTest, TheLengthLimitStopsTypingButCutsNoPastedNumber) {
  ui.EnterCell(kTable, 0, Pressure, "1.2345678999");
  EXPECT_EQ(points[0].pressure, 1.234567899);

  QApplication::clipboard()->setText("1.50000000000000E-02");
  ui.Key(kTable, Qt::Key_F2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  dialog.CommitCurrentField();
  EXPECT_EQ(points[0].pressure, 0.015);
}

TEST_F(GridTest, AnEntryThatAnotherEditMakesValidIsStored) {
  ui.EnterCell(kTable, 0, Pressure, "300");
  ui.EnterCell(kTable, 1, Pressure, "400");
  EXPECT_TRUE(ui.IsEnabled(OkButton));
  EXPECT_THAT(Pressures(), ElementsAre(300, 400, 760));
}

TEST_F(GridTest, OpeningACellAndCheckingTheTableRoundNothing) {
  ui.Key(kTable, Qt::Key_F2);
  ui.ClickCell(kTable, 1, Pressure);
  EXPECT_FALSE(dialog.IsModified());
  EXPECT_TRUE(table.ValidateAll());
  EXPECT_EQ(table.GetCellValue<double>(0, Pressure), 100.123456);
}

TEST_F(GridTest, BlankComboAndCheckCells) {
  EXPECT_EQ(ui.CellText(kTable, 1, Repeats), "");
  ui.EnterCell(kTable, 0, Repeats, "");
  EXPECT_EQ(points[0].repeats, 0);
  ui.EnterCell(kTable, 1, Gas, "C2H4 and more");
  EXPECT_EQ(points[1].gas, L"C2H4");

  ui.ToggleCell(kTable, 1, Used);
  EXPECT_FALSE(points[1].used);
  ui.ToggleCell(kTable, 0, Used);
  EXPECT_TRUE(points[0].used && table.IsCellChecked(0, Used));
  EXPECT_TRUE(ui.IsEnabled(OkButton));
}

TEST_F(GridTest, AnOpenEditIsStoredByACommandButNotByCancel) {
  const auto startTyping = [&](const QString& text) {
    ui.ClickCell(kTable, 2, Pressure);
    ui.Key(kTable, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), text);
  };
  startTyping("800");
  dialog.CommitCurrentField();
  EXPECT_EQ(points[2].pressure, 800);

  startTyping("900");
  ui.Press(CancelButton);
  EXPECT_EQ(points[2].pressure, 800);
}

TEST_F(GridTest, AnEditorMayRebuildTheTableWhileItStores) {
  table.rebuildsOnStore = true;
  ui.EnterCell(kTable, 1, Pressure, "250");
  EXPECT_EQ(ui.CellText(kTable, 1, Pressure), "250.00");
  EXPECT_EQ(table.GetCurrentRow(), 1);
}

TEST_F(GridTest, FollowsTheUnits) {
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(Header(Pressure, Qt::Horizontal), "Target pressure (kPa)");
  EXPECT_EQ(ui.CellText(kTable, 2, Pressure), "101.325");
  ui.EnterCell(kTable, 2, Pressure, "100");
  EXPECT_NEAR(points[2].pressure, 750.06, 0.01);
}

TEST_F(GridTest, RowCommandsKeepToTheLimits) {
  table.SetMinRows(3);
  table.SetMaxRows(5);
  ui.ClickCell(kTable, 1, Gas);
  EXPECT_FALSE(ui.IsEnabled(Rowed::DeleteButton));

  ui.Press(Rowed::InsertButton);
  EXPECT_EQ(table.GetGrid()->GetCurrentCell(), (SCellId{2, 1}));
  ui.Press(Rowed::AppendButton);
  EXPECT_THAT(Pressures(), ElementsAre(100.123456, 100.123456, 200, 760, 760));
  EXPECT_EQ(Header(4, Qt::Vertical), "5");
  EXPECT_FALSE(ui.IsEnabled(Rowed::InsertButton) || ui.IsEnabled(Rowed::AppendButton));

  ui.Press(Rowed::DeleteButton);
  EXPECT_EQ(table.GetCurrentRow(), 3);
  EXPECT_TRUE(ui.IsEnabled(Rowed::AppendButton));
  table.AddRows(5);
  EXPECT_EQ(table.GetDataRowCount(), 5);
}

TEST_F(GridTest, AnEmptiedTableIsValidModifiedAndCanGrowAgain) {
  ui.EnterCell(kTable, 0, Pressure, "999");
  messages.AnswerNext(EMessageAnswer::No);
  ui.Press(Rowed::DeleteAllButton);
  EXPECT_EQ(points.size(), 3u);
  messages.AnswerNext(EMessageAnswer::Yes);
  ui.Press(Rowed::DeleteAllButton);
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(Corner(), "");
  EXPECT_TRUE(ui.IsEnabled(OkButton));

  ui.Press(Rowed::AppendButton);
  dialog.SetModified(false);
  ui.Press(Rowed::DeleteButton);
  EXPECT_TRUE(points.empty() && dialog.IsModified());
}

TEST_F(GridTest, ReadOnlyLocksCellsAndButtons) {
  table.SetReadOnly(true);
  EXPECT_THROW(ui.EnterCell(kTable, 0, Pressure, "5"), std::runtime_error);
  ui.ToggleCell(kTable, 1, Used);
  EXPECT_TRUE(points[1].used);
  for (const int id : {Rowed::InsertButton, Rowed::DeleteButton, Rowed::DeleteAllButton, Rowed::AppendButton}) {
    EXPECT_FALSE(ui.IsEnabled(id)) << id;
  }
  table.SetReadOnly(false);
  ui.EnterCell(kTable, 0, Pressure, "5");
  EXPECT_EQ(points[0].pressure, 5);
}

TEST_F(GridTest, DescriptionsMoveWithTheirColumns) {
  table.DeleteColumn(Repeats);
  const CKQBaseColumnInfo* gas = table.GetGrid()->FindColumnInfo(2);
  ASSERT_NE(gas, nullptr);
  EXPECT_EQ(gas->GetHeading(), L"Gas");
  EXPECT_EQ(gas->GetColumnId(), 2);
  EXPECT_EQ(table.GetGrid()->FindColumnInfo(3), nullptr);
}

const Template kRateForm{90121, L"Rates",
                         Column{Row{Grid{kTable}.Chars(12).Lines(4), Rowed::ButtonColumn()}, OkCancel{}}};

/// The lines into which the table's heading wraps at a width, as plain text.
QStringList WrapHeading(const QString& heading, const QFont& font, int width) {
  QTextLayout layout(heading, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << heading.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).replace(QChar(0x00A0), u' ');
  }
  layout.endLayout();
  return lines;
}

TEST(GridHeadings, KeepAUnitInBracketsOnOneLine) {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  for (const QString& heading : {QString("Ramp Rate (K/min)"), QString("Uptake (cm³/g STP)")}) {
    const QString unit = heading.mid(heading.indexOf(u'('));
    const QString kept = KeepUnitWhole(heading);
    EXPECT_EQ(metrics.horizontalAdvance(kept), metrics.horizontalAdvance(heading)) << "nothing shows of the binding";
    for (int width = metrics.horizontalAdvance(unit) + 1; width < metrics.horizontalAdvance(heading); ++width) {
      const QStringList lines = WrapHeading(kept, font, width);
      EXPECT_EQ(lines.back(), unit) << heading.toStdString() << " at " << width;
    }
  }
  EXPECT_EQ(KeepUnitWhole("Gas"), "Gas");
}

TEST(GridHeadings, AColumnIsAsWideAsTheUnitOfItsHeading) {
  struct RateTable : CKQGridSubEditor {
    explicit RateTable(CKQBaseView* view) : CKQGridSubEditor(view, kTable) { AttachButtons(); }
    void SetupGrid() override {
      const auto rate = SNumericFormat::Fixed(4, 1);
      AddNumericColumn(L"Ramp Rate (%Unit)", L"",
                       TFormatter<double>(0.1, 10, 5, rate, rate, AbsTempRate_T::Instance()));
      AddColumn(L"Uptake (cm³/g STP)", 2);
      AddRows(2);
    }
  };
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  Driver ui;
  CMessageFormDlg dialog{nullptr, kRateForm};
  new RateTable(&dialog);
  ASSERT_TRUE(dialog.Create());
  ui.Show(&dialog);
  auto* view = ui.Control<QTableView>(kTable);
  const QFont font = view->horizontalHeader()->font();
  for (const auto& [column, unit] : {std::pair{0, QString("(K/min)")}, {1, QString("(cm³/g STP)")}}) {
    const QString heading = view->model()->headerData(column, Qt::Horizontal).toString();
    const QStringList lines = WrapHeading(heading, font, view->columnWidth(column) - 8);
    EXPECT_EQ(lines.back(), unit) << lines.join(u'|').toStdString();
  }
  Driver::Screenshot("grid-units-in-headings", &dialog);
}

}  // namespace
