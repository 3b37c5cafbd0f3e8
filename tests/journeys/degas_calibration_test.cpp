#include "texts/degas_calibration.h"

#include <sstream>

#include "degas/calibration/cal_system_dsg.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/unit_config_dialog.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/option_flags.h"
#include "support/journey.h"

namespace {

class DegasCalibrationJourney : public Journey {
 protected:
  static CInstrumentSystem529& Unit() {
    CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
    if (!unit) throw std::runtime_error("The degas unit has not started");
    return *unit;
  }
  /// What the operator does on the schematic: the vacuum line open, the backfill closed, for a minute and a half.
  static void EvacuateManifold() {
    CManualDSGSrc& valves = Unit().GetInstrument()->GetManualSource();
    valves.OpenValve(degas_valve::k6);
    valves.CloseValve(degas_valve::k8);
    Advance(90'000);
  }
};

TEST_F(DegasCalibrationJourney, TheVacuumGaugeIsCalibratedInServiceModeAndListed) {
  Start();
  const QStringList item{"Degas", "Unit 1", "Calibrate Vacuum Level..."};
  ASSERT_NE(FindMenuItem(item), nullptr);
  EXPECT_FALSE(IsMenuEnabled(item));
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Unit 1", "Save Calibration..."}));

  SetOption(EOption::ServiceMode);
  ASSERT_TRUE(IsMenuEnabled(item));
  // Backfilled, the gauge reads the atmosphere, and the unit does not take that as its vacuum.
  OnDialog([&] {
    Press(173);
    Advance(100);
    EXPECT_EQ(Text(176), "760.0000");
    Press("OK");
  });
  Menu(item);
  Advance(500);
  EXPECT_TRUE(TakeNotice(text::DsgVacuumLevelRefused));
  EXPECT_FALSE(TakeNotice(text::DsgVacuumLevelSet));

  EvacuateManifold();
  OnDialog([&] {
    Press(173);
    Advance(100);
    EXPECT_EQ(Text(176), "0.0010");
    // The operator's own gauge knows better.
    Enter(176, "0.0052");
    Screenshot("degas-vacuum-calibration");
    Press("OK");
  });
  Menu(item);
  Advance(500);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(TakeNotice(text::DsgVacuumLevelSet));
  std::wostringstream listing;
  Unit().GetCalibration().WriteListing(listing);
  // What the unit's gauge read there, a little lower, and the vacuum that it was calibrated at.
  EXPECT_NE(listing.str().find(L"    Nominal    = 0.0051, Actual = 0.0052\n"), std::wstring::npos) << listing.str();
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

}  // namespace

namespace {

TEST_F(DegasCalibrationJourney, TheZeroCalibrationRunsOnTheUnitAndDatesTheCopy) {
  Start();
  const QStringList item{"Degas", "Unit 1", "Calibrate Zero..."};
  ASSERT_TRUE(IsMenuEnabled(item));
  Menu(item);
  QWidget* window = FindWindow("Zero Calibration");
  ASSERT_NE(window, nullptr);
  Screenshot("degas-zero-setup");
  // With gas in the manifold the unit gives the zero up, and the operator is told.
  Press("Start");
  Advance(6000);
  EXPECT_EQ(Unit().GetCalibration().GetData().GetRecord().group1.time1, 0);
  EXPECT_TRUE(TakeNotice(text::DsgZeroNotCalibrated));
  EXPECT_EQ(FindWindow("Zero Calibration"), nullptr);

  EvacuateManifold();
  Menu(item);
  Press("Start");
  Advance(1000);
  Screenshot("degas-zero-running");
  Advance(5000);
  EXPECT_NE(Unit().GetCalibration().GetData().GetRecord().group1.time1, 0);
  EXPECT_FALSE(TakeNotice(text::DsgZeroNotCalibrated));
  EXPECT_TRUE(TakeNotice(text::DsgZeroCalibrated));
  EXPECT_TRUE(Exit());
}

}  // namespace

namespace {

TEST_F(DegasCalibrationJourney, AfterTheFourCalibrationsTheUnitConfigurationDatesEach) {
  Start();
  const auto item = [](const char* caption) { return QStringList{"Degas", "Unit 1", caption}; };
  // The full scale is read with the manifold backfilled, the rest at a vacuum.
  SetOption(EOption::ServiceMode);
  OnDialog([&] {
    Press(173);
    Advance(100);
    Press("OK");
  });
  Menu(item("Calibrate Pressure Scale..."));
  Advance(500);
  EvacuateManifold();
  OnDialog([&] {
    Press(173);
    Advance(100);
    Press("OK");
  });
  Menu(item("Calibrate Vacuum Level..."));
  Advance(500);
  ClearOption(EOption::ServiceMode);
  for (const auto& [wizard, title] : {std::pair{"Calibrate Zero...", "Zero Calibration"},
                                      std::pair{"Calibrate Servo Valve...", "Servo Valve Calibration"}}) {
    Menu(item(wizard));
    ASSERT_NE(FindWindow(title), nullptr) << title;
    Press("Start");
    Advance(6000);
  }
  EXPECT_TRUE(Unit().GetConfig()->IsCalibratedOrDemo());

  OnDialog(7021, [&] {
    for (const int field : {unit_config::CalOffsetDate, unit_config::CalOffset, unit_config::CalScaleDate,
                            unit_config::CalScale, unit_config::CalVacuumDate, unit_config::CalServoDate})
      EXPECT_NE(Text(field), "None") << field;
    EXPECT_EQ(Text(unit_config::CalScale), "100.00 %") << "the simulated unit reads its scale as nominal";
    Screenshot("degas-unit-configuration-calibrated");
    Press("Cancel");
  });
  Menu(item("Unit Configuration..."));
  EXPECT_TRUE(Exit());
}

}  // namespace
