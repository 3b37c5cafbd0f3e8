#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "manual_control/status_views/status_view.h"
#include "support/journey.h"

namespace {

constexpr int kReadingsForm = 15036;
enum Control { Port3FurnaceTarget = 2586, Port3FurnaceTargetUnit = 2592 };

TEST_F(Journey, TheStatusWindowOpensWithTheUnit) {
  Start();
  const QWidget* window = FindWindow("Status");
  ASSERT_NE(window, nullptr);
  const CStatusView* table = nullptr;
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    if (!table) table = dynamic_cast<const CStatusView*>(child);
  }
  ASSERT_NE(table, nullptr);
  Advance(1000);
  EXPECT_EQ(table->GetPortData(5)->message, L"Idle");
}

TEST_F(Journey, AllReadingsFollowTheAnalyzerAndTheUnits) {
  Start();
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  Menu({"Unit 1", "Show All Readings"});
  const Hands readings = In(FindView(kReadingsForm));
  const std::pair<int, const char*> demoReadings[] = {
      // The manifold is evacuated, the ports are backfilled, and a 10 mmHg transducer reads no more than 10.
      {2608, "0.00"}, {2611, "0.0012"}, {2612, "0.0012"}, {2614, "1"},      {2615, "1"},
      {2617, "25.4"}, {2618, "36.5"},   {2505, "758.50"}, {2511, "758.50"}, {2522, "10.0000"},
      {2538, "53.5"}, {2549, "47.0"},   {2555, "48.1"},   {2567, "34.3"},   {2573, "35.4"},
  };
  for (const auto& [control, text] : demoReadings) EXPECT_EQ(readings.Text(control), text) << control;

  GetAnalyzerUnitSystem(0)->GetInstrument().GetManualState().SetFurnaceTemperature(2, 573.15, 10);
  Advance(1500);
  EXPECT_EQ(readings.Text(Port3FurnaceTarget), "300.0");

  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Kelvin);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_NEAR(readings.Text(Port3FurnaceTarget).toDouble(), 573.15, 0.06);
  EXPECT_EQ(readings.Text(Port3FurnaceTargetUnit), "K");
}

}  // namespace
