#include "gasads_reports/ui/report_pressures_dialog.h"

#include <gmock/gmock.h>

#include <sstream>

#include "adsorptives/gas_fixture.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_base_fixtures.h"
#include "support/driver.h"
#include "ui_framework/forms.h"

using namespace test;
using testing::ElementsAre;
using Points = CReportPressuresSubEdit;
using Interpolation = CReportInterpTableSubEditor;
using Dialog = CReportPressuresDialog;

namespace {

const char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

/// The view from which a report's options open the dialog.
class OwnerView final : public QWidget, public CKQBaseView {
 public:
  QWidget* GetWnd() override { return this; }
};

class ReportPressures : public GasFixture {
 protected:
  ReportPressures() {
    sample = std::make_unique<CGasAdsSample>(&folders.manager, folders.samples.path.WithFileName(L"Iso.SMP"),
                                             EAccessMode::Edit);
    sample->GetSampleInformation().Mass.SampleMass.Value() = 0.5;
    sample->GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    std::istringstream in(kIsotherm);
    sample->GetGasCollectedData().ImportIsothermText(in, L"Iso.SMP");
    options = std::make_unique<COrdaneReportOptions>(catalogue, sample.get());
    // The sample's points carry an exclusion bit for each of its report types that reads points.
    CPressureTable& points = sample->GetGasCollectedData().GetPressureTable().GetPoints();
    CPressureTable ofTheReports(&options->GetReportList());
    for (const CPressureData& point : points) ofTheReports.AppendPoint(point);
    points = ofTheReports;
    bet = dynamic_cast<CReportType*>(options->GetReportList().FindReportType(report_id::Bet));
    bet->GetPressureRange().Set(0.05, 0.3, true);
  }

  const CPressureTable& Collected() const { return sample->GetGasCollectedData().GetPressureTable().GetPoints(); }
  std::vector<bool> SampleExclusions() const {
    std::vector<bool> excluded;
    for (const CPressureData& point : Collected()) excluded.push_back(point.TestFlag(kBetBit));
    return excluded;
  }
  static std::vector<double> Pressures(const CPressureTableBase& table) {
    std::vector<double> pressures;
    for (const CPressureData& point : table) pressures.push_back(point[CPressureData::RelativePressure]);
    return pressures;
  }

  /// The summary has bit 0; the isotherm has none.
  static constexpr int kBetBit = 1;

  Driver ui;
  GasCatalogue catalogue;
  std::unique_ptr<CGasAdsSample> sample;
  std::unique_ptr<COrdaneReportOptions> options;
  CReportType* bet = nullptr;
  OwnerView view;
};

}  // namespace

TEST_F(ReportPressures, OkHandsTheTickedPointsToTheSampleAndTheRangeToTheReport) {
  ui.OnDialog([&] {
    EXPECT_EQ(ui.Items(Points::Grid, 1).size(), Collected().GetCount());
    EXPECT_EQ(ui.Text(Dialog::From), "0.050000000");
    ui.Press(Points::ExcludeAll);
    ui.ToggleCell(Points::Grid, 2, 3);
    ui.Enter(Dialog::To, "0.25");
    Driver::Screenshot("report_pressures_dialog");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(bet->EditPressureRange(view));
  std::vector<bool> expected(Collected().GetCount(), true);
  expected[2] = false;
  EXPECT_EQ(SampleExclusions(), expected);
  EXPECT_EQ(bet->GetPressureRange().GetTo(), 0.25);
  EXPECT_TRUE(view.IsModified());
}

TEST_F(ReportPressures, CancelRestoresTheRangeTheTableAndItsSwitchAndLeavesThePointsAlone) {
  CPressureTable interpolation(&options->GetReportList());
  interpolation.AppendPoint(CPressureData(0, 1e-9, 0, 0));
  bool useTable = true;
  ui.OnDialog([&] {
    ui.Press(Points::ExcludeAll);
    ui.Enter(Dialog::From, "0.1");
    ui.OnDialog([&] { ui.Press(form::OkButton); });
    ui.Press(Interpolation::StandardPointsButton);
    EXPECT_THAT(ui.Items(Interpolation::Grid, 0),
                ElementsAre("0.060000000", "0.080000000", "0.120000000", "0.160000000", "0.200000000"));
    ui.SetChecked(CReportPressuresDialogBET::UseTable, false);
    EXPECT_FALSE(ui.IsEnabled(Interpolation::Grid));
    Driver::Screenshot("report_pressures_dialog_bet");
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(bet->EditPressureRange(view, &interpolation, &useTable));
  EXPECT_EQ(bet->GetPressureRange().GetFrom(), 0.05);
  EXPECT_THAT(Pressures(interpolation), ElementsAre(1e-9));
  EXPECT_TRUE(useTable);
  EXPECT_EQ(SampleExclusions(), std::vector<bool>(Collected().GetCount(), false));
  EXPECT_FALSE(view.IsModified());
}

TEST_F(ReportPressures, TheStandardPointsGoIntoTheRisingStartOfTheTable) {
  CPressureTable interpolation(&options->GetReportList());
  for (const double pressure : {0.07, 0.3, 0.1}) interpolation.AppendPoint(CPressureData(0, pressure, 0, 0));
  bool useTable = true;
  ui.OnDialog([&] {
    ui.OnDialog([&] {
      Driver::Screenshot("standard_points_dialog");
      ui.SetChecked(11463, true);
      ui.Press(form::OkButton);
    });
    ui.Press(Interpolation::StandardPointsButton);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(bet->EditPressureRange(view, &interpolation, &useTable));
  EXPECT_THAT(Pressures(interpolation), ElementsAre(0.07, 0.08, 0.14, 0.2, 0.3, 0.1));
}

TEST_F(ReportPressures, WithoutASampleOnlyTheRangeIsEditedAndAnAbsoluteTableHasNoStandardPoints) {
  COrdaneReportOptions alone(catalogue, nullptr);
  auto& type = dynamic_cast<CReportType&>(*alone.GetReportList().FindReportType(report_id::Bet));
  type.GetPressureRange().Set(10, 300, false);
  CPressureTable interpolation(&alone.GetReportList());
  bool useTable = true;
  ui.OnDialog([&] {
    for (const int id : {Points::Grid, Points::UseAll, Points::ExcludeAll}) EXPECT_FALSE(ui.IsEnabled(id)) << id;
    EXPECT_FALSE(ui.IsVisible(Interpolation::StandardPointsButton));
    EXPECT_TRUE(ui.IsEnabled(Interpolation::Grid));
    ui.Enter(Dialog::To, "400");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(type.EditPressureRange(view, &interpolation, &useTable));
  EXPECT_EQ(type.GetPressureRange().GetTo(), 400);
  EXPECT_TRUE(type.GetPressureRange().IsAbsolute());
}
