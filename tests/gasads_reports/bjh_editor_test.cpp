#include "gasads_reports/bjh/ui/bjh_editor.h"

#include <gmock/gmock.h>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/bjh/ui/bjh_tabular_editors.h"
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
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("BJH Adsorption Report Options"));
    ui.Enter(MinSize, QStringLiteral("20"));
    ui.Enter(Fraction, QStringLiteral("0.3"));
    ui.SetChecked(FirstCorrection + 1, true);
    ui.SetChecked(FirstThickness, true);
    ui.SetChecked(Derivative, true);
    ui.SetChecked(FirstDirection + 1, true);
    ui.ToggleItem(Sections, 4);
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
  EXPECT_TRUE(reopened.GetCumulativeFromSmallest());
  EXPECT_TRUE(reopened.GetReportFlag(4));

  {
    CBJHEditor editor(nullptr, reopened);
    editor.SaveSnapshot();
    ui.Show(&editor);
    ui.Enter(MaxSize, QStringLiteral("500"));
    ui.ToggleItem(Sections, 0);
    EXPECT_FALSE(reopened.GetReportFlag(0));
    editor.RevertData();
  }
  EXPECT_DOUBLE_EQ(reopened.GetMaxPoreSize().GetValue(), 3000);
  EXPECT_TRUE(reopened.GetReportFlag(0));
}

// What each of the four report types shows of the fraction and the correction.
TEST_F(BjhEditor, TheFormsShowTheFractionOnTheBjhAdsorptionBranchAndTheCorrectionForBjhOnly) {
  CBJHAdReportType bjhAdsorption(nullptr);
  CBJHDesReportType bjhDesorption(nullptr);
  CDHAdReportType dhAdsorption(nullptr);
  CDHDesReportType dhDesorption(nullptr);
  struct Case {
    CBJHBaseReportType* type;
    bool fraction;
    bool correction;
    const char* title;
  };
  for (const Case& c : {Case{&bjhAdsorption, true, true, "BJH Adsorption Report Options"},
                        Case{&bjhDesorption, false, true, "BJH Desorption Report Options"},
                        Case{&dhAdsorption, false, false, "Dollimore-Heal Adsorption Report Options"},
                        Case{&dhDesorption, false, false, "Dollimore-Heal Desorption Report Options"}}) {
    CBJHEditor editor(nullptr, *c.type);
    ui.Show(&editor);
    SCOPED_TRACE(c.title);
    EXPECT_EQ(editor.windowTitle(), QString::fromLatin1(c.title));
    EXPECT_EQ(ui.IsVisible(Fraction), c.fraction);
    EXPECT_EQ(ui.IsVisible(FractionLabel), c.fraction);
    EXPECT_EQ(editor.FindField(Fraction) != nullptr, c.fraction);
    EXPECT_EQ(editor.FindField(FirstCorrection) != nullptr, c.correction);
    EXPECT_TRUE(ui.IsVisible(MinSize));
    EXPECT_TRUE(ui.IsVisible(Sections));
  }
}

TEST_F(BjhEditor, AThicknessCurveBeyondTheSixIsShownAndStoredAsHalsey) {
  CBJHDesReportType type(nullptr);
  type.GetThickness().selection = 6;
  CBJHEditor editor(nullptr, type);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsChecked(FirstThickness));
  EXPECT_EQ(type.GetThicknessSelection(), Equation::eHalsey);
}

// The pore-size limits are named by the user's pore dimension and kept in Å.
TEST_F(BjhEditor, ThePoreSizeLimitsFollowTheUnitsAndStayApart) {
  CDHAdReportType type(nullptr);
  GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), EUnit::PoreDiameter);
  CBJHEditor editor(nullptr, type);
  ui.Show(&editor);
  EXPECT_EQ(ui.Text(MinSizeLabel), CStr(text::DhMinimumDiameterLabel).ToQString());
  GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), EUnit::PoreRadius);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(ui.Text(MaxSizeLabel), CStr(text::DhMaximumRadiusLabel).ToQString());
  ui.Enter(MaxSize, QStringLiteral("100"));  // A radius of 100 Å.
  EXPECT_DOUBLE_EQ(type.GetMaxPoreSize().GetValue(), 200);
  ui.Enter(MinSize, QStringLiteral("0.2"));
  EXPECT_DOUBLE_EQ(type.GetMinPoreSize().GetValue(), 17) << "below 1 Å is refused";
  ui.Enter(MinSize, QStringLiteral("0.5"));
  EXPECT_DOUBLE_EQ(type.GetMinPoreSize().GetValue(), 1);
}

/// The fixed sizes' grid on a form of its own.
class PoreTableForm : public CMessageFormDlg {
 public:
  PoreTableForm(CFixedPoreTable& table) : CMessageFormDlg(nullptr, BJHPoreTableEditor::kTemplateId) {
    grid = new CFPTable(this, BJHPoreTableEditor::kGrid, table);
  }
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
