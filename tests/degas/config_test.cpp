#include "degas/startup/inst_init_529.h"
#include "degas/ui/unit_config_dialog.h"
#include "eventlog_security/log/expansion.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/startup/init_startup_type.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "texts/degas_unit.h"
#include "ui_framework/forms.h"

namespace {

std::shared_ptr<CInstConfig529> ConfigWithSerial(const CStr& serial, int unitNumber = 1) {
  EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage " + CStr::FromInt(unitNumber), L"Serial", serial));
  return CreateConfig529(unitNumber);
}

struct DegasConfig : testing::Test {
  test::DataFolders files;
};

TEST_F(DegasConfig, NamesItsUnitAndItsCommands) {
  const auto third = ConfigWithSerial(L"1234", 3);
  EXPECT_EQ(third->GetUnitBase(), 3300);
  EXPECT_EQ(third->GetSectionName(), L"Drystage 3");
  EXPECT_EQ(third->GetDisplayText(), CStr(LoadFormat(text::DegasUnitDisplayText) % 3 % L"1234"));
  EXPECT_EQ(third->GetDisplayText(), L"Degas unit 3 (1234)");
  EXPECT_EQ(third->GetUnitKind(), EUnitKind::Degas);
  EXPECT_EQ(third->GetSstFile(), CFileSpec::InHome(L"Drystage/1234.sst"));
}

TEST_F(DegasConfig, KnowsWhichPortsTheProgramHasSetToWork) {
  const auto config = ConfigWithSerial(L"1234");
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    EXPECT_TRUE(config->HasFreePort());
    config->SetPortActive(port);
  }
  EXPECT_FALSE(config->HasFreePort());
  config->ClearPortActive(4);
  EXPECT_TRUE(config->HasFreePort());
  EXPECT_FALSE(config->IsPortActive(4));
  EXPECT_TRUE(config->IsPortActive(5));
  EXPECT_FALSE(config->IsPortActive(6));

  // A port at work keeps the unit busy, and those who follow the unit hear when that begins and ends.
  struct BusyWatcher final : CInstConfigData {
    using CInstConfigData::CInstConfigData;
    void OnBusyChanged(bool busy) override { heard.push_back(busy); }
    std::vector<bool> heard;
  } watcher(config);
  watcher.Register();
  EXPECT_TRUE(config->IsBusy());
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) config->ClearPortActive(port);
  EXPECT_FALSE(config->IsBusy());
  config->SetPortActive(2);
  config->SetPortActive(3);
  EXPECT_TRUE(config->IsBusy());
  config->ClearPortActive(2);
  EXPECT_TRUE(config->IsBusy());
  config->ClearPortActive(3);
  EXPECT_FALSE(config->IsBusy());
  EXPECT_EQ(watcher.heard, (std::vector{false, true, false}));

  EXPECT_FALSE(config->IsCalibratedOrDemo());
  config->SetCalibrated(true);
  EXPECT_TRUE(config->IsCalibratedOrDemo());
  EXPECT_TRUE(ConfigWithSerial(L"demo2", 2)->IsCalibratedOrDemo());
}

TEST_F(DegasConfig, FormatsTheUnitsMessagesWithTheirValues) {
  const auto config = ConfigWithSerial(L"1234");
  const float idle[4] = {};
  EXPECT_EQ(config->FormatUnitMessage(2000, idle), L"Idle");
  const float evacuation[4] = {5, 7.5F};
  EXPECT_EQ(config->FormatUnitMessage(2010, evacuation), L"Evacuating at 5.00 mmHg/s, unrestricted from 7.50 mmHg");
  const float ramp[4] = {1, 2, 10, 150};
  EXPECT_EQ(config->FormatUnitMessage(2013, ramp), L"Step 1 of 2: heating at 10 K/min to 423 K")
      << "150 °C in kelvin, the unit of a new home folder";
  const float soak[4] = {2, 2, 300};
  EXPECT_EQ(config->FormatUnitMessage(2014, soak), L"Step 2 of 2: holding at 573 K");
  EXPECT_EQ(config->FormatUnitMessage(2021, idle), L"Working (unit step 21)") << "a step of newer firmware";
  const float rate[1] = {0.5F};
  EXPECT_EQ(config->FormatUnitMessage(2113, rate), L"Outgas rate: 0.5000 mmHg/min");
  EXPECT_EQ(CFmtNum::CExpansion(L"[PR0] [PR-U]", std::vector{760.0}, config.get()).Text, L"760 mmHg");
}

/// A connected unit, as far as its configuration dialog needs one.
struct ConnectedUnit final : CDegasUnitSystemBase {
  using CDegasUnitSystemBase::CDegasUnitSystemBase;
  ~ConnectedUnit() override { DeleteControllers(); }
  void OnUnitReady(std::shared_ptr<CInstrumentDSG>) override {}
  void RemoveConnectedUnit() override { ++removals; }
  int removals = 0;
};

TEST_F(DegasConfig, TheDialogShowsTheUnitAndOffersRemovalWhenItIsFree) {
  Driver ui;
  const auto config = ConfigWithSerial(L"1234");
  config->SetFirstText(L"Boot 1.0");
  config->SetSecondText(L"Degas 2.1");
  config->Configure();  // Without a system nothing is shown.

  CInitStartupType& kind = CInitStartupType::GetKind(EUnitKind::Degas);
  kind.ReadUnitCount(kMaxDegasUnits);
  auto owned = std::make_unique<ConnectedUnit>(std::make_shared<CInstInit529>(config, false), config);
  ConnectedUnit& system = *owned;
  kind.HoldStartingUnit(std::move(owned));
  kind.AttachUnit(0, &system);

  config->SetBusy();
  ui.OnDialog(7021, [&] {
    EXPECT_EQ(ui.Text(unit_config::Serial), "1234");
    EXPECT_EQ(ui.Text(unit_config::BootVersion), "Boot 1.0");
    EXPECT_EQ(ui.Text(unit_config::FirmwareVersion), "Degas 2.1");
    EXPECT_FALSE(ui.Text(unit_config::Program).isEmpty());
    EXPECT_EQ(ui.Text(unit_config::CalVacuumDate), "None") << "a unit never calibrated says so in every row";
    EXPECT_EQ(ui.Text(unit_config::CalServoDate), "None");
    EXPECT_FALSE(ui.IsEnabled(unit_config::Remove));
    Driver::Screenshot("degas-unit-configuration");
    ui.Press(form::CancelButton);
  });
  config->Configure();
  EXPECT_EQ(system.removals, 0);

  config->ClearBusy();
  ui.OnDialog(7021, [&] { ui.Press(unit_config::Remove); });
  config->Configure();
  EXPECT_EQ(system.removals, 1);
  CInitStartupType::CloseAllUnitSystems();
}

}  // namespace
