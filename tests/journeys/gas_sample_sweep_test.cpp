#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <sstream>

#include "gas_sample_journey.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_model/ui/report_options_editor.h"
#include "shell/file_subsystem.h"
#include "support/control_sweep.h"
#include "support/report_text.h"

// Every control of an entered gas-adsorption sample with points, worked on every page, view and dialog: none moves a
// point, changes the gas or the free space, and the mass only rescales the quantities.

namespace {

using namespace gas_journey;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The free-space mode of the analysis conditions, and the measured data's text of the mode in use.
constexpr int kConditionsFreeSpaceMode = 141;
constexpr int kMeasuredFreeSpaceText = 107;
constexpr int kPointList = 120;

/// The report options change results but not points, and may be left out.
bool IsReportOptions(const QWidget& widget) { return dynamic_cast<const CROBaseEditor*>(&widget) != nullptr; }

std::vector<std::string> Std(const QStringList& texts) {
  std::vector<std::string> all;
  for (const QString& text : texts) all.push_back(text.toStdString());
  return all;
}

class GasSampleSweep : public GasSampleJourney {
 protected:
  /// A sample of entered data, 0.5 g of density 2 g/cm³, whose free space the conditions take from the sample tube,
  /// chosen while it was empty; then the silica isotherm is imported at 760 mmHg and 77.35 K. It is left on its
  /// advanced pages.
  void NewTubeSample() {
    const CFileSpec text = NewEmptySample(kIsotherm);
    Press(kEnteredData);
    Enter(sample_control::Density, "2.000");
    SelectTab("Analysis Conditions");
    Choose(kConditionsFreeSpaceMode, "Computed from the sample tube");
    Choose(ContainerBar::ModeSelector, "Isotherm");
    Press(IsothermPage::EditPoAndT);
    const Hands form = In(FindWindow("and Temperature"));
    form.Enter(MeasuredEnteredPo, "760");
    form.Enter(MeasuredBath, "77.35");
    form.Press("OK");
    OnDialog([&] { ChooseFile(text.GetPath().ToQString()); });
    Press(IsothermPage::ImportText);
    const CGasAdsCollectedData& data = ShownGas()->GetGasCollectedData();
    ASSERT_EQ(data.GetPressureTable().GetPointCount(), 10);
    // The page shows the free space that the points keep: the entered values that the tube less the sample gave.
    EXPECT_TRUE(IsChecked(IsothermPage::ModeEntered));
    EXPECT_EQ(Text(IsothermPage::ColdEntered), data.GetFreeSpace().coldEntered.GetEditText().ToQString());
    EXPECT_NE(Text(IsothermPage::ColdEntered), "1.0000");
    Choose(ContainerBar::ModeSelector, "Advanced");
  }

  void Restrict() {
    OnDialog([&] {
      Type(1021, "sesame");
      Press("OK");
    });
    Menu({"Options", "Presentation", "Restricted"});
  }

  /// Sweeps each view of the active sample's window, and answers what was worked, each line led by its view.
  std::vector<std::string> SweepEveryView() {
    QApplication::clipboard()->clear();
    const gas_journey::Isotherm was = Take();
    QStringList done;
    for (const QString& view : Items(ContainerBar::ModeSelector)) {
      Choose(ContainerBar::ModeSelector, view);
      const QStringList worked = test::SweepControls(
          *this, Active(), {.leaveOut = IsReportOptions, .check = [&](const QString& what) {
                              EXPECT_EQ(Differences(was), "") << (view + " | " + what).toStdString();
                            }});
      for (const QString& line : worked) done << view + " | " + line;
    }
    EXPECT_EQ(Differences(was), "") << "after the sweep";
    return Std(done);
  }

  void CloseAskingNothingOrNo() {
    OnDialog([&] { Press("No"); });
    Menu({"File", "Close All"});
    ForgetExpectedDialogs();
  }

  /// The BET area of the BET report, in m²/g, as printed.
  static double BetArea() {
    CReportModel model;
    ShownGas()->GenerateReports(model);
    const QStringList rows = test::PageRows(model, "BET Surface Area Report");
    static const QRegularExpression area(R"(BET surface area: ([0-9.]+))", QRegularExpression::CaseInsensitiveOption);
    for (const QString& row : rows) {
      if (const QRegularExpressionMatch found = area.match(row); found.hasMatch()) return found.captured(1).toDouble();
    }
    ADD_FAILURE() << rows.join('\n').toStdString();
    return 0;
  }
};

TEST_F(GasSampleSweep, NoControlOfAnEnteredSampleWithPointsMovesThemItsGasOrItsFreeSpaceInAnyPresentation) {
  NewTubeSample();
  for (const char* presentation : {"Basic", "Advanced", "Restricted"}) {
    SCOPED_TRACE(presentation);
    if (presentation == std::string("Restricted")) {
      Restrict();
    } else {
      Menu({"Options", "Presentation", presentation});
    }
    const std::vector<std::string> done = SweepEveryView();
    if (presentation == std::string("Restricted")) continue;
    EXPECT_GT(done.size(), 100U);
    // The mass and the density stay open, and so do the options of the reports; the gas's non-ideality does not.
    EXPECT_THAT(done, Contains(HasSubstr("\"Sample mass:\": typed 0.7500")));
    EXPECT_THAT(done, Contains(HasSubstr("\"Density:\": typed 3.000")));
    EXPECT_THAT(done, Not(Contains(HasSubstr("Property data verified"))));
  }
  CloseAskingNothingOrNo();
}

TEST_F(GasSampleSweep, NoControlMovesThePointsOfTheShippedMicroporousExample) {
  const CFileSpec example = test::HomeFile(L"samples/Example Microporous N2.SMP");
  const std::string stored = test::ReadText(example);
  Menu({"Options", "Presentation", "Advanced"});
  OpenFile(example);
  ASSERT_GT(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 0);
  const std::vector<std::string> done = SweepEveryView();
  EXPECT_GT(done.size(), 100U);
  EXPECT_THAT(done, Not(Contains(HasSubstr("Property data verified"))));
  CloseAskingNothingOrNo();
  Restrict();
  OpenFile(example);
  SweepEveryView();
  CloseAskingNothingOrNo();
  EXPECT_EQ(test::ReadText(example), stored);
}

// The silica isotherm's BET area from 0.05 to 0.30, by the BET equation through its six points there with a cross
// section of 0.162 nm² (a least-squares line of x/(Q(1 - x)) on x, computed apart): 435.2577 m²/g for the quantities
// as imported, and half of it for twice the mass.
TEST_F(GasSampleSweep, AMassChangedLaterOnlyRescalesTheQuantitiesAndTheDensityMovesNothing) {
  NewTubeSample();
  TickReports({"BET"});
  const double imported = BetArea();
  EXPECT_NEAR(imported, 435.2577, 1e-4);
  SelectTab("Measured Data");
  EXPECT_EQ(Text(kMeasuredFreeSpaceText), "Entered");

  SelectTab("Sample Description");
  Enter(sample_control::Density, "0.500");
  EXPECT_EQ(BetArea(), imported);
  Enter(sample_control::Density, "2.000");
  Enter(sample_control::SampleMass, "1.0000");
  EXPECT_NEAR(BetArea(), imported / 2, 1e-4);
  EXPECT_NEAR(BetArea(), 217.6289, 1e-4);
  // The measured data lists the quantities per gram of the new mass: the first point's 91.9738 for 0.5 g is half that.
  SelectTab("Measured Data");
  EXPECT_EQ(Text(kMeasuredFreeSpaceText), "Entered");
  EXPECT_EQ(Items(kPointList, 3).first(), "45.9869");
  CloseAskingNothingOrNo();
}

TEST_F(GasSampleSweep, AStoredSampleWhosePointsTookTheTubesFreeSpaceOpensWithItsFiguresAndKeepsThemSo) {
  NewTubeSample();
  TickReports({"BET"});
  SaveAs(saved);
  const CGasCollFreespace::SPair made = ShownGas()->GetGasCollectedData().GetFreeSpaceValues();
  Menu({"File", "Close All"});
  // As files were stored before: the measured data took its free space from the tube less the sample, mass over
  // density, and kept the entered values of a new sample.
  {
    CGasAdsSample stored(&GetFileSubsystem()->GetFileManager(), saved, EAccessMode::Edit);
    CGasCollFreespace& space = stored.GetGasCollectedData().GetFreeSpace();
    space.mode = EGasFreeSpaceMode::FromTube;
    space.coldEntered.SetDefault();
    space.warmEntered.SetDefault();
    ASSERT_TRUE(stored.SaveTo({}));
  }
  OpenFile(saved);
  Choose(ContainerBar::ModeSelector, "Advanced");
  EXPECT_NEAR(BetArea(), 435.2577, 1e-4);
  const CGasCollFreespace& space = ShownGas()->GetGasCollectedData().GetFreeSpace();
  EXPECT_EQ(space.mode, EGasFreeSpaceMode::Entered);
  EXPECT_DOUBLE_EQ(space.warmEntered.GetValue(), made.warm);
  EXPECT_DOUBLE_EQ(space.coldEntered.GetValue(), made.cold);
  SelectTab("Measured Data");
  EXPECT_EQ(Text(kMeasuredFreeSpaceText), "Entered");
  // Saved with another density, it keeps them too.
  SelectTab("Sample Description");
  Enter(sample_control::Density, "0.500");
  EXPECT_NEAR(BetArea(), 435.2577, 1e-4);
  Press(ContainerBar::SaveButton);
  Menu({"File", "Close All"});
  OpenFile(saved);
  EXPECT_EQ(ShownGas()->GetSampleInfo().Mass.GetDensity(), 0.5);
  EXPECT_NEAR(BetArea(), 435.2577, 1e-4);
  CloseAskingNothingOrNo();
}

}  // namespace
