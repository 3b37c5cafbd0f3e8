#include <gmock/gmock.h>

#include <QLocale>

#include "curve_owner.h"
#include "foundation/file_spec.h"
#include "gasads_reports/thickness/ui/tcurve_file_editor.h"
#include "gasads_reports/thickness/ui/tcurve_table.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/grid/grid_sub_editor.h"

namespace {

using test::CurveOwner;
using test::CurveOwnerEditor;
using testing::ElementsAre;
using Rowed = CKQGridSubEditor;
using Table = CTCurveFileEditor;

class ThicknessEditors : public testing::Test {
 protected:
  void SetUp() override {
    GetBaseUnits().SetActiveUnit(GasRelativePressure_T::Instance(), EUnit::UpperCaseP);
    GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);
    ASSERT_TRUE(window.CreateAndShow());
    owner = dynamic_cast<CurveOwnerEditor*>(window.GetView(0));
    ASSERT_NE(owner, nullptr);
  }

  /// Opens the editor of a kind and returns the hands that reach into it.
  Hands Open(Equation::EquationEnum kind) {
    owner->Open(kind);
    Driver::Settle();
    return Driver::In(window.GetChild(window.FindChild(FormOf(kind))));
  }

  static int FormOf(Equation::EquationEnum kind) {
    switch (kind) {
      case Equation::eHalsey:
        return HalseyEditor::kTemplateId;
      case Equation::eHarkinsJura:
        return HarkinsEditor::kTemplateId;
      case Equation::eCarbonBlack:
        return CarbonEditor::kTemplateId;
      case Equation::eBroekhoffDeBoer:
        return BroekhoffEditor::kTemplateId;
      case Equation::eKrukJaroniecSayari:
        return KrukJaroniecSayariEditor::kTemplateId;
      default:
        return Table::kTemplateId;
    }
  }

  std::vector<CKQPoint> Points() const { return {curves.table.GetPoints().begin(), curves.table.GetPoints().end()}; }
  Table* TableEditor() const {
    return dynamic_cast<Table*>(window.GetChild(window.FindChild(Table::kTemplateId))->GetView(0));
  }
  void SetPoints(std::initializer_list<CKQPoint> points) {
    curves.table.GetPoints().RemoveAll();
    for (const CKQPoint& point : points) curves.table.AddPoint(point);
  }

  test::CapturedMessages messages;
  test::DataFolders folders;
  Driver ui;
  CurveOwner curves{&folders.manager, CFileSpec::InHome(L"curves.SMP")};
  CContainer window{&curves, false};
  CurveOwnerEditor* owner = nullptr;
};

}  // namespace

TEST_F(ThicknessEditors, TakeOnlyCoefficientsWithinTheirLimitsWhileTheUserTypes) {
  const Hands halsey = Open(Equation::eHalsey);
  Driver::Screenshot("halsey-equation", window.GetChild(0));
  EXPECT_EQ(halsey.Text(HalseyEditor::Explanation), "t = B [ A / ln(P/Po) ] ^ C");
  EXPECT_EQ(halsey.Text(HalseyEditor::A), "-5.000");

  halsey.Type(HalseyEditor::A, "-0.001");
  EXPECT_TRUE(halsey.IsMarked(HalseyEditor::A));
  EXPECT_EQ(curves.halsey.GetCoefficient(0), -5.0);
  const int before = owner->updates;
  halsey.Type(HalseyEditor::A, "-4.5");
  EXPECT_EQ(curves.halsey.GetCoefficient(0), -4.5);
  EXPECT_GT(owner->updates, before);
  halsey.Enter(HalseyEditor::A, "-5");
  EXPECT_EQ(halsey.Text(HalseyEditor::A), "-5.000");

  const Hands broekhoff = Open(Equation::eBroekhoffDeBoer);
  for (const int refused : {BroekhoffEditor::A, BroekhoffEditor::B}) {
    broekhoff.Type(refused, "0");
    EXPECT_TRUE(broekhoff.IsMarked(refused)) << refused;
  }
  broekhoff.Type(BroekhoffEditor::C, "0");
  EXPECT_FALSE(broekhoff.IsMarked(BroekhoffEditor::C));
  EXPECT_EQ(curves.broekhoff.GetCoefficient(2), 0);
}

TEST_F(ThicknessEditors, ShowEveryDefaultWithinItsLimitsAndFollowTheUnits) {
  struct Form {
    Equation::EquationEnum kind;
    std::vector<int> fields;
    int explanation;
  };
  const Form forms[] = {
      {Equation::eHalsey, {HalseyEditor::A, HalseyEditor::B, HalseyEditor::C}, HalseyEditor::Explanation},
      {Equation::eHarkinsJura, {HarkinsEditor::A, HarkinsEditor::B, HarkinsEditor::C}, HarkinsEditor::Explanation},
      {Equation::eKrukJaroniecSayari,
       {KrukJaroniecSayariEditor::A, KrukJaroniecSayariEditor::B, KrukJaroniecSayariEditor::C},
       KrukJaroniecSayariEditor::Explanation},
      {Equation::eCarbonBlack, {CarbonEditor::A, CarbonEditor::B, CarbonEditor::C}, CarbonEditor::UnitNote},
      {Equation::eBroekhoffDeBoer,
       {BroekhoffEditor::A, BroekhoffEditor::B, BroekhoffEditor::C},
       BroekhoffEditor::Explanation},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.kind);
    const Hands editor = Open(form.kind);
    Driver::Screenshot(QString("equation-%1").arg(form.kind), window.GetChild(window.FindChild(FormOf(form.kind))));
    for (const int field : form.fields) {
      editor.Enter(field, editor.Text(field));
      EXPECT_FALSE(editor.IsMarked(field)) << field;
    }
    EXPECT_THAT(editor.Text(form.explanation).toStdString(), testing::HasSubstr("P/Po"));
    GetBaseUnits().SetActiveUnit(GasRelativePressure_T::Instance(), EUnit::LowerCaseP);
    GetBaseUnits().NotifyUnitsChanged();
    EXPECT_THAT(editor.Text(form.explanation).toStdString(), testing::HasSubstr("p/p°"));
    GetBaseUnits().SetActiveUnit(GasRelativePressure_T::Instance(), EUnit::UpperCaseP);
    GetBaseUnits().NotifyUnitsChanged();
  }
  // Each form opens once in a window.
  const auto children = [&] {
    int count = 0;
    while (window.GetChild(count)) ++count;
    return count;
  };
  const int opened = children();
  Open(Equation::eHalsey);
  EXPECT_EQ(children(), opened);
}

TEST_F(ThicknessEditors, KeepTheTableAndThePointsInStep) {
  SetPoints({{0.05, 3.0}, {0.1, 4}, {0.2, 5}});
  const Hands table = Open(Equation::eUserDefined);
  Driver::Screenshot("thickness-table", window.GetChild(0));
  EXPECT_EQ(table.CellText(Table::Points, 0, 0), "0.050000000");
  EXPECT_EQ(table.CellText(Table::Points, 2, 1), "5.0000");
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.2), 5);

  table.ClickCell(Table::Points, 0, 0);
  table.Press(Rowed::InsertButton);
  ASSERT_EQ(Points().size(), 4u);
  EXPECT_DOUBLE_EQ(Points()[0].x, 0.0250000005);
  EXPECT_DOUBLE_EQ(Points()[0].y, 1.5005);
  EXPECT_EQ(table.CellText(Table::Points, 0, 1), "1.5005");

  table.Press(Rowed::AppendButton);
  ASSERT_EQ(Points().size(), 5u);
  EXPECT_DOUBLE_EQ(Points()[4].x, 0.3);
  EXPECT_DOUBLE_EQ(Points()[4].y, 6);
  // The curve takes the changes at once.
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.3), 6);

  table.EnterCell(Table::Points, 4, 1, "7");
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.3), 7);
  table.ClickCell(Table::Points, 1, 0);
  table.Press(Rowed::DeleteButton);
  EXPECT_EQ(Points().size(), 4u);
  EXPECT_DOUBLE_EQ(Points()[1].x, 0.1);
  EXPECT_TRUE(window.GetChild(0)->IsModified());

  messages.AnswerNext(EMessageAnswer::Yes);
  table.Press(Rowed::DeleteAllButton);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(1e-9, 0.001)));
  EXPECT_FALSE(table.IsEnabled(Rowed::DeleteButton));
  table.Press(Rowed::AppendButton);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(1e-9, 0.001), CKQPoint(2e-9, 0.002)));
}

TEST_F(ThicknessEditors, KeepEveryRowBetweenItsNeighbours) {
  SetPoints({{0.1, 4}, {0.2, 5}, {0.3, 6}});
  const Hands table = Open(Equation::eUserDefined);
  struct Case {
    int row;
    int column;
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {0, 0, "0.25", false}, {0, 0, "0.15", true}, {2, 0, "0.15", false}, {2, 0, "1", true},
      {1, 1, "4", false},    {1, 1, "5.5", true},  {0, 1, "0", false},    {2, 1, "100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    table.EnterCell(Table::Points, c.row, c.column, c.text);
    EXPECT_EQ(table.IsCellMarked(Table::Points, c.row, c.column), !c.accepted);
    if (!c.accepted) table.EnterCell(Table::Points, c.row, c.column, c.column == 0 ? "0.1" : "4.5");
  }
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.15, 4.5), CKQPoint(0.2, 5.5), CKQPoint(1, 100)));
}

TEST_F(ThicknessEditors, AppendDoublesASingleRow) {
  SetPoints({{0.2, 5}});
  const Hands table = Open(Equation::eUserDefined);
  table.Press(Rowed::AppendButton);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.2, 5), CKQPoint(0.4, 10)));
}

TEST_F(ThicknessEditors, SaveAndReadThicknessFiles) {
  SetPoints({{0.1, 4}, {0.2, 5}, {0.9, 12}});
  const Hands table = Open(Equation::eUserDefined);
  const CFileSpec file = CFileSpec::InHome(L"curve.THK");
  ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
  table.Press(Table::SaveFile);
  EXPECT_EQ(test::ReadText(file), "0.100000000\t4.0000\r\n0.200000000\t5.0000\r\n0.900000000\t12.0000\r\n");

  // A file in nanometres, whose last line has no line end, read into a curve that the reports have used already.
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.9), 12);
  const CFileSpec other = CFileSpec::InHome(L"a folder with a name long enough to be shortened/other.THK");
  test::WriteFile(other, "0.1 0.5\n0.5\t1.0\n0.9 2");
  ui.OnDialog([&] { ui.ChooseFile(other.GetPath().ToQString()); });
  table.Press(Table::ReadFile);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 5), CKQPoint(0.5, 10), CKQPoint(0.9, 20)));
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.9), 20);
  EXPECT_EQ(TableEditor()->GetTitle(), other.GetPath());
  EXPECT_LE(curves.table.GetTitle().GetLength(), 54);
  EXPECT_EQ(curves.table.GetTitle(), other.GetCompactPath(54));
  EXPECT_EQ(table.Text(Table::Title), curves.table.GetTitle().ToQString());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ThicknessEditors, WriteThicknessFilesWithAPointWhateverTheUsersDecimalPoint) {
  QLocale::setDefault(QLocale(QLocale::German));
  SetPoints({{0.1, 4}, {0.25, 12.5}});
  const Hands table = Open(Equation::eUserDefined);
  EXPECT_EQ(table.CellText(Table::Points, 1, 1), "12,5000");
  const CFileSpec file = CFileSpec::InHome(L"komma.THK");
  ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
  table.Press(Table::SaveFile);
  EXPECT_EQ(test::ReadText(file), "0.100000000\t4.0000\r\n0.250000000\t12.5000\r\n");

  // A file saved as UTF-8 with a byte-order mark reads as well.
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  test::WriteFile(file, byteOrderMark + "0.1\t4\r\n0.3\t6\r\n");
  ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
  table.Press(Table::ReadFile);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.3, 6)));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ThicknessEditors, TellWhatCouldNotBeReadOrSaved) {
  SetPoints({{0.1, 4}, {0.2, 5}});
  const Hands table = Open(Equation::eUserDefined);
  // The file goes away between the choice and the reading.
  const CFileSpec missing = CFileSpec::InHome(L"missing.THK");
  test::WriteFile(missing, "0.5 5\n");
  ui.OnDialog([&] {
    ui.ChooseFile(missing.GetPath().ToQString());
    Files().Remove(missing.GetPath().Str());
  });
  table.Press(Table::ReadFile);
  EXPECT_EQ(messages.Count(text::ThicknessFileCannotOpen), 1);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.2, 5)));

  const CFileSpec words = CFileSpec::InHome(L"words.THK");
  test::WriteFile(words, "0.1 4\r\n0.3 6\r\nRelative pressure\r\n0.5 7\r\n");
  ui.OnDialog([&] { ui.ChooseFile(words.GetPath().ToQString()); });
  table.Press(Table::ReadFile);
  EXPECT_EQ(messages.Count(text::ThicknessFileUnreadable), 1);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.3, 6)));

  // A curve that does not rise, or holds a negative value, is refused whole, naming its file.
  int refusals = 0;
  for (const char* refused :
       {"0.1 4\n0.2 -5\n", "0.1 4\n0.1 5\n", "0.2 4\n0.1 5\n", "0.1 5\n0.2 4\n", "0.1 4\n0.2 5\n0.3 5\n", "-0.1 4\n"}) {
    const CFileSpec file = CFileSpec::InHome(L"falling.THK");
    test::WriteFile(file, refused);
    ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
    table.Press(Table::ReadFile);
    EXPECT_EQ(messages.Count(text::CurveFileNotRising), ++refusals) << refused;
    EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::HasSubstr("falling.THK"));
    EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.3, 6))) << refused;
  }
  // So is a file of fewer than two points, which make no curve: an empty one, blank lines, one point, or a heading.
  int short_ = 0;
  for (const char* refused : {"", "\r\n\r\n", "0.4 9\n", "Relative pressure\tThickness\n0.1 4\n0.2 5\n"}) {
    const CFileSpec file = CFileSpec::InHome(L"short.THK");
    test::WriteFile(file, refused);
    ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
    table.Press(Table::ReadFile);
    EXPECT_EQ(messages.Count(text::CurveFileTooFewPoints), ++short_) << refused;
    EXPECT_EQ(messages.Count(text::ThicknessFileUnreadable), 1) << refused;
    EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::HasSubstr("short.THK"));
    EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.3, 6))) << refused;
  }

  test::FaultyFiles disk;
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ui.OnDialog([&] { ui.ChooseFile(CFileSpec::InHome(L"full.THK").GetPath().ToQString()); });
  table.Press(Table::SaveFile);
  ASSERT_EQ(messages.Count(text::SaveFailed), 1);
  EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::HasSubstr("full.THK"));
}

TEST_F(ThicknessEditors, CancelBringsTheCurveBackAndTellsTheOwner) {
  const Hands halsey = Open(Equation::eHalsey);
  halsey.Type(HalseyEditor::C, "0.5");
  EXPECT_EQ(curves.halsey.GetCoefficient(2), 0.5);
  const int before = owner->updates;
  messages.AnswerNext(EMessageAnswer::No);
  halsey.Press(ContainerBar::CloseButton);
  EXPECT_EQ(curves.halsey.GetCoefficient(2), 0.333);
  EXPECT_GT(owner->updates, before);

  SetPoints({{0.1, 4}, {0.2, 5}});
  const Hands table = Open(Equation::eUserDefined);
  table.Press(Rowed::AppendButton);
  EXPECT_DOUBLE_EQ(curves.table.CalcThickness(0.3), 6);
  messages.AnswerNext(EMessageAnswer::No);
  table.Press(ContainerBar::CloseButton);
  EXPECT_THAT(Points(), ElementsAre(CKQPoint(0.1, 4), CKQPoint(0.2, 5)));
  EXPECT_EQ(curves.table.CalcThickness(0.3), -1);
}
