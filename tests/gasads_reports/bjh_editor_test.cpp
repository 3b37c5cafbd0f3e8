#include "gasads_reports/bjh/ui/bjh_editor.h"

#include <gmock/gmock.h>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "platform/home_folder.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

namespace {

using enum CBJHEditor::Control;

class BjhEditor : public testing::Test {
 protected:
  void SetUp() override { GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom); }
  void TearDown() override { GetBaseUnits() = CBaseUnits(); }

  Driver ui;
};

TEST_F(BjhEditor, EditsSurviveSavingAndReopeningAndCancelRestoresThem) {
  CBJHAdReportType type(nullptr);
  {
    CBJHEditor editor(nullptr, type);
    editor.SaveSnapshot();
    ui.Show(&editor);
    Driver::Screenshot(QStringLiteral("bjh-options"), &editor);
    ui.Enter(MinSize, QStringLiteral("20"));
    ui.Enter(Fraction, QStringLiteral("0.3"));
    ui.SetChecked(FirstCorrection + 1, true);
    ui.SetChecked(FirstThickness, true);
    ui.SetChecked(Derivative, true);
    ui.SelectTab(QStringLiteral("Pages"));
    ui.Choose(FirstColumn + 2, type.MakeColumnHeader(eRelativePressureColumn).ToQString());
    ui.SetChecked(CBJHEditor::kFirstPlot + CBJHEditor::kPlotStride * 3, true);
    Driver::Screenshot(QStringLiteral("bjh-options-pages"), &editor);
    EXPECT_TRUE(editor.IsModified());
  }
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CBJHAdReportType reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_DOUBLE_EQ(reopened.GetMinPoreSize().GetValue(), 20);
  EXPECT_DOUBLE_EQ(reopened.GetFraction(), 0.3);
  EXPECT_EQ(reopened.GetCorrection(), CBJHBaseReportType::eKrukJaroniecSayari);
  EXPECT_EQ(reopened.GetThicknessSelection(), Equation::eHalsey);
  EXPECT_TRUE(reopened.GetDerivativeOption());
  EXPECT_EQ(reopened.GetColumns().GetKind(2), eRelativePressureColumn);
  EXPECT_TRUE(reopened.GetReportFlag(4));

  {
    CBJHEditor editor(nullptr, reopened);
    editor.SaveSnapshot();
    ui.Show(&editor);
    ui.Enter(MaxSize, QStringLiteral("500"));
    editor.RevertData();
  }
  EXPECT_DOUBLE_EQ(reopened.GetMaxPoreSize().GetValue(), 3000);
}

TEST_F(BjhEditor, TheDollimoreHealFormHasNoFractionOrCorrection) {
  CDHAdReportType type(nullptr);
  CBJHEditor editor(nullptr, type);
  ui.Show(&editor);
  EXPECT_FALSE(editor.HasControl(Fraction));
  EXPECT_FALSE(editor.HasControl(FirstCorrection));
  EXPECT_TRUE(editor.HasControl(MinSize));
}

/// The fixed sizes' grid on a form of its own.
class PoreTableForm : public CMessageFormDlg {
 public:
  PoreTableForm(CFixedPoreTable& table) : CMessageFormDlg(nullptr, 11161) { grid = new CFPTable(this, 11162, table); }
  CFPTable* grid;
};

std::vector<double> Sizes(const CFixedPoreTable& table) {
  std::vector<double> sizes;
  for (const CFixedPoreData& size : table) sizes.push_back(size.GetValue());
  return sizes;
}

CFixedPoreTable TableOf(std::initializer_list<double> sizes) {
  CFixedPoreTable table;
  for (double size : sizes) table.Add(CFixedPoreData(size));
  return table;
}

TEST_F(BjhEditor, TheFixedSizesStayFallingAndNeverRepeatASize) {
  struct Case {
    std::initializer_list<double> sizes;
    int insertAt;  // -1 appends.
    bool done;
    std::vector<double> result;
  };
  for (const Case& c : {Case{{20, 10, 5}, 1, true, {20, 15, 10, 5}}, Case{{20, 10}, 0, true, {30, 20, 10}},
                        Case{{20, 12}, -1, true, {20, 12, 4}}, Case{{20, 12, 5}, -1, true, {20, 12, 5, 1}},
                        Case{{90000, 10}, 0, true, {99999.999, 90000, 10}},
                        // At the limits the step would repeat the size at the end: refused.
                        Case{{5, 1}, -1, false, {5, 1}}, Case{{99999.999, 10}, 0, false, {99999.999, 10}}}) {
    CFixedPoreTable table = TableOf(c.sizes);
    PoreTableForm form(table);
    form.InitView();
    const bool done = c.insertAt < 0 ? form.grid->AppendRow() : form.grid->InsertRow(c.insertAt);
    EXPECT_EQ(done, c.done);
    EXPECT_THAT(Sizes(table), testing::Pointwise(testing::DoubleNear(1e-9), c.result));
  }
}

TEST_F(BjhEditor, TheFixedSizesKeepTwoRows) {
  CFixedPoreTable empty;
  {
    PoreTableForm form(empty);
    form.InitView();
    EXPECT_THAT(Sizes(empty), testing::ElementsAre(10, 5));
    EXPECT_FALSE(form.grid->DeleteRow(0));
  }
  CFixedPoreTable one = TableOf({8});
  {
    PoreTableForm form(one);
    form.InitView();
    EXPECT_THAT(Sizes(one), testing::ElementsAre(8, 4));
  }
  CFixedPoreTable five = TableOf({50, 40, 30, 20, 10});
  PoreTableForm form(five);
  form.InitView();
  form.grid->ClearRows();
  EXPECT_THAT(Sizes(five), testing::ElementsAre(50, 40));
}

}  // namespace
