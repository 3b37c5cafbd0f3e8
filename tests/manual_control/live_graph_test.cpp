#include <gmock/gmock.h>

#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/profile.h"
#include "manual_control/live_graph/ordane_analysis_state_graph_view.h"
#include "manual_control/live_graph/ordane_analysis_state_view.h"
#include "report_model/items/report_graph_data.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/values.h"
#include "ui_framework/form/form.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

enum Control { Transpiration = 12801, Logarithmic = 12805 };

struct Samples : CLiveGraphSource {
  int GetPortCount() const override { return static_cast<int>(ports.size()); }
  CollectedData* GetCollectedData(int port) override {
    return ports[port] ? &ports[port]->GetCollectedData() : nullptr;
  }

  std::array<std::unique_ptr<COrdaneSample>, 3> ports;
};

class LiveGraph : public testing::Test {
 protected:
  LiveGraph() {
    GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);
    Load(0);
    Load(2);
    Open();
  }

  void Load(int port) {
    const CFileSpec file = test::HomeFile(L"samples/" + std::to_wstring(port) + L".SMP");
    samples->ports[port] = std::make_unique<COrdaneSample>(&folders.manager, file, EAccessMode::Edit);
    Data(port).SetWarmFreeSpace(10, COrdaneCollFreespace::kEntered);
  }
  void Open(int unit = 2) { view = std::make_unique<COrdaneAnalysisStateView>(nullptr, *samples, unit); }
  CollectedData& Data(int port) { return *samples->GetCollectedData(port); }
  void Measure(int port, double pressure, double dosed) {
    Data(port).AppendFirstSeriesPoint(pressure, dosed, 0, 673, 298);
  }

  CRSGraphCurveData* Curve(int port) { return view->GetGraph().GetGraph().GetCurve(port); }
  static std::vector<double> X(CRSGraphCurveData* curve) { return test::Values(curve->GetXDataSet()->GetDoubles()); }
  static std::vector<double> Y(CRSGraphCurveData* curve) { return test::Values(curve->GetYDataSet()->GetDoubles()); }
  bool IsLinear() { return view->GetGraph().GetGraph().FindAxis(kXAxisId)->IsLinear(); }

  Driver ui;
  test::DataFolders folders;
  std::unique_ptr<Samples> samples = std::make_unique<Samples>();
  std::unique_ptr<COrdaneAnalysisStateView> view;
};

TEST_F(LiveGraph, GainsEachPortsPointsWithTheRepeatAsCompanion) {
  view->resize(700, 450);
  ui.Show(view.get());
  Measure(0, 76, 3);
  Measure(0, 380, 9);
  Data(0).AppendSecondSeriesPoint(152, 3, 0, 673, 298);
  Data(0).AppendSecondSeriesPoint(380, 7, 0, 673, 298);
  Measure(2, 190, 5);
  ui.Screenshot("live-graph", view.get());

  // The free space of 10 holds 1 at a tenth of an atmosphere, and 5 at half of one.
  EXPECT_THAT(X(Curve(0)), ElementsAre(76, 380));
  EXPECT_THAT(Y(Curve(0)), ElementsAre(DoubleNear(2, 1e-9), DoubleNear(4, 1e-9)));
  EXPECT_THAT(X(Curve(0)->GetSubCurve()), ElementsAre(152, 380));
  EXPECT_THAT(X(Curve(1)), IsEmpty());
  EXPECT_THAT(X(Curve(2)), ElementsAre(190));
  EXPECT_EQ(Curve(2)->GetName(), L"Port 3");

  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_THAT(X(Curve(2)), ElementsAre(DoubleNear(101.325 / 4, 1e-3)));
  EXPECT_EQ(view->GetGraph().GetGraph().FindAxis(kXAxisId)->GetTitle(), L"Absolute Pressure (kPa)");
}

TEST_F(LiveGraph, SaysWhichCurvesAreWholeSamplesWhenOnlySomeSamplesHaveAMass) {
  const auto weigh = [&](int port, double mass) {
    samples->ports[port]->GetSampleInformation().Mass.SetSampleMass(mass);
  };
  const auto titles = [&] {
    Data(2).AppendSecondSeriesPoint(190, 5, 0, 673, 298);  // Any change of the data redraws the graph.
    return std::vector<std::wstring>{view->GetGraph().GetGraph().FindAxis(kYAxisId)->GetTitle().Str(),
                                     Curve(0)->GetName().Str(), Curve(2)->GetName().Str()};
  };
  weigh(0, 0.5);
  weigh(2, 0);
  Measure(0, 76, 3);
  Measure(2, 190, 5);
  // The free space of 10 holds 1 at 76 mmHg and 2.5 at 190: 2 over 0.5 g, and 2.5 for the whole unweighed sample.
  EXPECT_THAT(titles(), ElementsAre(L"Quantity Adsorbed (cm³/g STP)", L"Port 1", L"Port 3: whole sample, cm³ STP"));
  view->resize(700, 450);
  ui.Show(view.get());
  ui.Screenshot("live-graph-mixed-masses", view.get());
  EXPECT_THAT(Y(Curve(0)), ElementsAre(DoubleNear(4, 1e-9)));
  EXPECT_THAT(Y(Curve(2)), ElementsAre(DoubleNear(2.5, 1e-9)));

  weigh(0, 0);
  EXPECT_THAT(titles(), ElementsAre(L"Quantity Adsorbed (cm³ STP)", L"Port 1", L"Port 3"));
  weigh(0, 0.5);
  weigh(2, 0.25);
  EXPECT_THAT(titles(), ElementsAre(L"Quantity Adsorbed (cm³/g STP)", L"Port 1", L"Port 3"));
}

TEST_F(LiveGraph, OptionsApplyOnOkAndAreKeptForTheirUnit) {
  Measure(0, 0.01, 3);
  ui.Show(view.get());
  for (const int button : {form::CancelButton, form::OkButton}) {
    EXPECT_TRUE(IsLinear());
    ui.OnDialog([&] {
      ui.SetChecked(Transpiration, true);
      ui.Press(Logarithmic);
      ui.Press(button);
    });
    view->GetGraph().EditOptions();
    ui.Settle();
  }
  EXPECT_FALSE(IsLinear());
  EXPECT_GT(X(Curve(0)).at(0), 0.0101) << "a hot sample stands at a higher pressure than the gauge";
  EXPECT_EQ(Data(0).GetFirstSeries()[0][CPressureData::AbsolutePressure], 0.01);
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 2", L"LiveGraphPressScale"), L"Logarithmic");

  Open(2);
  EXPECT_FALSE(IsLinear());
  EXPECT_GT(X(Curve(0)).at(0), 0.0101);
  Open(1);
  EXPECT_TRUE(IsLinear());
  EXPECT_THAT(X(Curve(0)), ElementsAre(0.01));
}

TEST_F(LiveGraph, SamplesSourceAndViewEndInAnyOrder) {
  Measure(0, 76, 3);
  samples->ports[0].reset();
  Load(1);
  view->GetGraph().Rebuild();
  Measure(1, 50, 3);
  EXPECT_THAT(X(Curve(1)), ElementsAre(50));

  const std::unique_ptr<COrdaneSample> survivor = std::move(samples->ports[2]);
  samples.reset();
  CLiveGraphBase::RefreshAll();
  EXPECT_THAT(X(Curve(0)), ElementsAre(76));

  ui.OnDialog([&] { view.release()->deleteLater(), ui.Settle(); });
  view->GetGraph().EditOptions();
  ui.Settle();
  survivor->GetCollectedData().AppendFirstSeriesPoint(1, 1, 0, 0, 0);
  EXPECT_EQ(ui.FindWindow("Live Graph Options"), nullptr);
}

}  // namespace
