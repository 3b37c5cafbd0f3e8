#include <QApplication>
#include <QLabel>

#include "degas/startup/inst_init_529.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/auto_restart.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "link/layers/crc16.h"
#include "loopback_degas_unit.h"
#include "platform/encoding.h"
#include "script_tests/step_library.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/degas_unit.h"
#include "texts/instrument.h"
#include "texts/unit_startup.h"

namespace {

/// Stands in for the product's instrument system, and keeps what the start tells it.
struct StandInSystem final : CDegasUnitSystemBase {
  using CDegasUnitSystemBase::CDegasUnitSystemBase;
  ~StandInSystem() override { DeleteControllers(); }

  void OnUnitReady(std::shared_ptr<CInstrumentDSG> ready) override { instrument = std::move(ready); }
  void OnUnitConfiguration(const SDSGUnitConfig& block, CComDSGOpFE&) override { blocks.push_back(block); }
  void ShowConnectMenu() override { ++connectMenus(); }
  void OnLinkLost() override { ++linksLost(); }
  void RemoveConnectedUnit() override {}

  static int& connectMenus() {
    static int count = 0;
    return count;
  }
  static int& linksLost() {
    static int count = 0;
    return count;
  }

  std::shared_ptr<CInstrumentDSG> instrument;
  std::vector<SDSGUnitConfig> blocks;
};

CInitStartupType& DegasUnits() { return CInitStartupType::GetKind(EUnitKind::Degas); }

StandInSystem* Unit(int unitNumber) { return dynamic_cast<StandInSystem*>(DegasUnits().GetUnitSystem(unitNumber - 1)); }

QWidget* ProgressDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<CCommInstInitDialog*>(window)) return window;
  }
  return nullptr;
}

/// The text that the progress dialog of a starting unit shows.
QString ProgressText() {
  QWidget* dialog = ProgressDialog();
  auto* label = dialog ? dialog->findChild<QLabel*>(QString::number(CCommInstInitDialog::Activity)) : nullptr;
  return label ? label->text() : QString();
}

class DegasUnitStart : public testing::Test {
 protected:
  DegasUnitStart() {
    StandInSystem::connectMenus() = 0;  // Counted anew by every test, whatever ran before it.
    StandInSystem::linksLost() = 0;
    PostDegasStart([](std::shared_ptr<CInstInit529> initialiser, std::shared_ptr<CInstConfig529> config) {
      return std::make_unique<StandInSystem>(std::move(initialiser), std::move(config));
    });
  }
  ~DegasUnitStart() override { CInitStartupType::CloseAllUnitSystems(); }

  static void Configure(int unitNumber, const CStr& serial) {
    const CStr section = DegasUnits().GetSectionName(unitNumber);
    ASSERT_TRUE(WriteProfileString(GetSettingsFile(), section, L"Serial", serial));
    ASSERT_TRUE(WriteProfileString(GetSettingsFile(), section, L"TCPAddr", L"127.0.0.1"));
  }
  static void SetCount(int count) {
    ASSERT_TRUE(WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"Drystages", CStr::FromInt(count)));
  }

  /// Lets time pass, slowly enough for the sockets to keep up.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int limitSeconds = 120) {
    return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(limitSeconds));
  }

  test::DataFolders files;
  test::CapturedMessages messages;
};

TEST_F(DegasUnitStart, ADemoUnitComesUpThroughItsWholeSequence) {
  Configure(1, L"DEMO2");
  SetCount(1);
  StartDegasUnits(DegasUnits());
  ASSERT_TRUE(test::Clock().AdvanceUntil([] { return Unit(1) != nullptr; }, std::chrono::seconds(10)));
  StandInSystem& system = *Unit(1);
  ASSERT_EQ(system.blocks.size(), 1u);
  EXPECT_EQ(system.blocks[0].readReason, degas_read_reason::Initialisation);
  EXPECT_EQ(system.blocks[0].calibration.group3.value2b, 268435456.0F);
  ASSERT_TRUE(system.instrument);
  EXPECT_TRUE(system.instrument->IsPolling());
  EXPECT_FALSE(IsAutoRestartActive());
  EXPECT_EQ(ProgressText(), QString());
  EXPECT_EQ(messages.Count(text::DegasUnitGivenUp), 0);
  EXPECT_EQ(system.GetConfig()->GetUnitBase(), 3100);
  const Bytes log = test::ReadFile(test::HomeFile(L"Drystage/DEMO2.log"));
  const Bytes connected = ToUtf16Le(L"Degas unit 1 (DEMO2) connected.");
  EXPECT_NE(std::ranges::search(log, connected).begin(), log.end()) << "in the unit's event log";
}

TEST_F(DegasUnitStart, TheDegasStepsAreThereWithoutAUnit) {
  SetCount(0);
  StartDegasUnits(DegasUnits());
  CScrStepLibrary& library = GetScrStepLibrary(static_cast<int>(EScriptKind::Degas));
  EXPECT_EQ(library.GetName(), L"Drystage");
  EXPECT_EQ(library.GetStepCount(), 11);
  ReleaseScriptStepTables();
  library.SetRecordItems({});
}

TEST_F(DegasUnitStart, ARealUnitConnectsOverTcp) {
  const Bytes image(5'000, 0x29);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
  LoopbackDegasUnit peer("1234");
  SShortStatus& firmware = peer.Unit().Startup().Status().status;
  firmware.runsApplication = true;
  firmware.imageCrc = Crc16Update(0, image);
  Configure(1, L"1234");
  SetCount(1);
  StartDegasUnits(DegasUnits());
  ASSERT_TRUE(RunUntil([] { return Unit(1) != nullptr; }));
  EXPECT_GE(peer.ConnectionCount(), 1);
  EXPECT_TRUE(Unit(1)->instrument);
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Model", {}), L"529");

  peer.SwitchOff(true);
  ASSERT_TRUE(RunUntil([] { return Unit(1) == nullptr; }));
  EXPECT_EQ(StandInSystem::linksLost(), 1);
  EXPECT_EQ(messages.Count(text::UnitLinkLost), 1);
  EXPECT_EQ(StandInSystem::connectMenus(), 0) << "that is for units that did not come up";
}

TEST_F(DegasUnitStart, ASilentUnitIsAwaitedAndTheOneAfterItWaits) {
  LoopbackDegasUnit peer("1234");
  peer.SwitchOff(true);
  Configure(1, L"1234");
  Configure(2, L"DEMO2");
  SetCount(2);
  StartDegasUnits(DegasUnits());
  test::Clock().Advance(29'900);
  EXPECT_EQ(ProgressText(), CStr(text::ProgressConnecting).ToQString());
  test::Clock().Advance(200);
  EXPECT_EQ(ProgressText(), CStr(text::ProgressStillConnecting).ToQString());
  Driver::Screenshot("silent-unit", ProgressDialog());
  test::Clock().Advance(60'000);
  EXPECT_FALSE(Unit(2)) << "units start one after another";
  EXPECT_TRUE(IsAutoRestartActive());
}

TEST_F(DegasUnitStart, AUnitThatIsGivenUpOffersToConnectAndTheNextStarts) {
  Configure(1, L"DEMO1/..");
  Configure(2, L"DEMO2");
  Configure(3, L"4321");
  SetCount(3);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), Bytes(100, 1));
  LoopbackDegasUnit peer("9999");  // Another unit answers for unit 3.
  StartDegasUnits(DegasUnits());
  EXPECT_EQ(messages.Count(text::UnusableSerialNumber), 1);
  ASSERT_TRUE(RunUntil([] { return Unit(2) != nullptr && StandInSystem::connectMenus() == 1; }));
  EXPECT_EQ(messages.Count(text::WrongSerialNumber), 1);
  EXPECT_EQ(messages.Count(text::DegasUnitGivenUp), 1);
  EXPECT_FALSE(Unit(3));
  EXPECT_FALSE(IsAutoRestartActive());
}

TEST_F(DegasUnitStart, AUnitStartsAloneByItsSectionEvenBehindAGap) {
  Configure(2, L"DEMO2");
  SetCount(1);  // Unit 1 has been removed; unit 2 keeps its section.
  ReinitDegasUnit(2);
  EXPECT_TRUE(IsAutoRestartActive());
  ASSERT_TRUE(test::Clock().AdvanceUntil([] { return Unit(2) != nullptr; }, std::chrono::seconds(10)));
  EXPECT_FALSE(IsAutoRestartActive());
  ReinitDegasUnit(3);
  EXPECT_FALSE(IsAutoRestartActive()) << "an empty section starts nothing";
}

}  // namespace
