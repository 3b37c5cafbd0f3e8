#include <gtest/gtest.h>

#include <bit>
#include <sstream>

#include "degas/calibration/cal_data_529.h"
#include "degas/calibration/cal_system_dsg.h"
#include "degas/script/script_dsg.h"
#include "degas/simulator/scr_sim_dsg.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/ui/cal_dialogs.h"
#include "degas/ui/cal_wizards.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "link/link_fixtures.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "texts/degas_calibration.h"
#include "texts/instrument.h"
#include "ui_framework/forms.h"

namespace {

using test::Hex;

/// The nominal record, written by hand: no times, zero counts and the 1000 mmHg scale, the gauge's nominal points,
/// and the servo valve's drive values and counts at its ends.
const Bytes kNominal = Hex("00000000 00000000 8fc2754c 4379a436") +
                       Hex("00000000 00000000 d7a3704d 1f85eb4a 6f12833a 00003e44") +
                       Hex("00000000 00000000 00807544 00f07f45 8fc2754c 0000804d");

struct DegasCalibration : testing::Test {
  std::shared_ptr<CInstConfig529> Config(const CStr& serial) {
    EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage 1", L"Serial", serial));
    return CreateConfig529(1);
  }

  static std::wstring Listing(const CCalData529& data) {
    std::wostringstream out;
    data.WriteListing(out);
    return out.str();
  }

  test::DataFolders files;
  std::shared_ptr<CInstConfig529> config = Config(L"DEMO1");
};

TEST_F(DegasCalibration, ANewUnitHasTheNominalCalibrationAndListsNone) {
  CCalData529 data(config->GetCalibrationFile(), config);
  EXPECT_EQ(wire::Encode(data.GetRecord()), kNominal);
  EXPECT_FALSE(data.IsCalibrated());
  EXPECT_EQ(Listing(data),
            L"Vacuum Gauge:\n    None\n\nPressure Offset:\n    None\n\nPressure Scale:\n    None\n\n"
            L"Servo Valve:\n    None\n\n");
  EXPECT_EQ(test::BytesOf(data), Hex("01") + kNominal);
}

TEST_F(DegasCalibration, MergesTheUnitsNewerCalibrationsAndKeepsThemInItsFile) {
  test::Clock().SetNow(1'700'000'000);
  {
    CCalData529 data(config->GetCalibrationFile(), config);
    SDSGUnitConfig block{.calibration = data.GetRecord(), .readReason = 0};
    block.calibration.group1 = {.time1 = -1, .time2 = 1'600'000'000, .value1 = 64424508.0F, .value2 = 0.0049F};
    block.calibration.group2.time1 = 1'600'000'001;
    block.calibration.group3.time1 = block.calibration.group3.time2 = 1'600'000'002;
    const SCalMergeFlags flags = data.MergeUnitRecord(block);
    EXPECT_TRUE(flags.unitNewer);
    EXPECT_TRUE(flags.unitTimeUnset);
    EXPECT_FALSE(flags.storedNewer);
    EXPECT_TRUE(data.IsCalibrated());
    EXPECT_EQ(data.GetRecord().group1.time1, 1'700'000'000);
  }
  CCalData529 again(config->GetCalibrationFile(), config);
  EXPECT_TRUE(again.IsCalibrated());
  EXPECT_EQ(again.GetRecord().group1.value2, 0.0049F);

  // Read for a restore, the unit's record replaces the copy whole.
  SDSGUnitConfig nominal{.calibration = NominalDegasCalibration(), .readReason = 2};
  nominal.calibration.group2.time2 = 5;
  EXPECT_FALSE(again.MergeUnitRecord(nominal).unitNewer);
  EXPECT_FALSE(again.IsCalibrated());
  EXPECT_EQ(again.GetRecord().group2.time2, 5);
}

TEST_F(DegasCalibration, ListsItsBlocksAgainstTheNominalValues) {
  CCalData529 data(config->GetCalibrationFile(), config);
  SDSGUnitConfig block{.calibration = data.GetRecord(), .readReason = 0};
  block.calibration.group1.time1 = block.calibration.group1.time2 = 1'000'000'000;
  block.calibration.group2.time1 = 1'000'000'000;
  block.calibration.group3.time1 = 1'000'000'000;
  block.calibration.group2.value1b = 2;
  data.MergeUnitRecord(block);
  std::wstring listing = Listing(data);
  // Nominal counts: a pressure offset of 0, the scale at 100 %, the servo's ends at 0 and 1000 mmHg.
  EXPECT_NE(listing.find(L"Nominal=0.00\n"), std::wstring::npos) << listing;
  EXPECT_NE(listing.find(L"    Percent of Nominal = 100.00\n"), std::wstring::npos) << listing;
  EXPECT_NE(listing.find(L"    Low Point:      Nominal = 0.0      Actual = 0.0      High Point:     Nominal = 1000.0"
                         L"      Actual = 1000.0  \n"),
            std::wstring::npos)
      << listing;
  // The gauge's nominal counts read its nominal points, 0.001 and 760 mmHg; the vacuum is listed to its four places.
  EXPECT_NE(listing.find(L"    Nominal    = 0.0010, Actual = 2.0000\n\n\n"), std::wstring::npos) << listing;
  const auto listed = [&](float counts, float vacuum) {
    block.calibration.group2.time1 += 1;
    block.calibration.group2.value1a = counts;
    block.calibration.group2.value1b = vacuum;
    data.MergeUnitRecord(block);
    const std::wstring text = Listing(data);
    const std::size_t at = text.find(L"    Nominal    = ");
    return at == std::wstring::npos ? text : text.substr(at, text.find(L'\n', at) - at);
  };
  EXPECT_EQ(listed(7717519.5F, 2), L"    Nominal    = 760.0000, Actual = 2.0000");
  // Calibrated at 0.0052 mmHg where the gauge read 0.0051: log-linear between its points, 0.0051 mmHg lies at
  // 252329328 + log10(5.1) / log10(760000) x (7717519.5 - 252329328) = 222898022.7 counts.
  EXPECT_EQ(listed(222898022.7F, 0.0052F), L"    Nominal    = 0.0051, Actual = 0.0052");
  // Beyond its points the gauge reads no further.
  EXPECT_EQ(listed(3e8F, 0.0052F), L"    Nominal    = 0.0010, Actual = 0.0052");
}

TEST_F(DegasCalibration, AShortRecordLeavesTheDefaults) {
  CCalData529 data(config->GetCalibrationFile(), config);
  EXPECT_FALSE(test::ReadAll(data, Hex("01") + Bytes(63)));
  EXPECT_EQ(wire::Encode(data.GetRecord()), kNominal);
}

}  // namespace

namespace {

/// A demo unit's calibration system, on the operation channel of a simulated unit.
struct DegasCalibrationSystem : testing::Test {
  DegasCalibrationSystem() { test::Clock().SetNow(1'700'000'000); }

  static std::shared_ptr<CInstConfig529> DemoConfig() {
    EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage 1", L"Serial", L"DEMO1"));
    return CreateConfig529(1);
  }

  /// Starts the calibration as the unit's start does: with the first block.
  std::unique_ptr<CCalSystemDSG> Start() {
    auto system = std::make_unique<CCalSystemDSG>(config, MakeFileLog(config));
    struct First final : CComDSGOpFENotify {
      void OnConfiguration(const SDSGUnitConfig& received) override { block = received; }
      SDSGUnitConfig block;
    } first;
    operation.RequestConfiguration(degas_read_reason::Initialisation, first);
    test::RunPostedCalls();
    system->OnUnitConfiguration(first.block, operation);
    test::RunPostedCalls();
    return system;
  }

  test::DataFolders files;
  test::CapturedMessages messages;
  std::shared_ptr<CInstConfig529> config = DemoConfig();
  LocalLink link;
  std::unique_ptr<CScrSimDSG> unit = std::make_unique<CScrSimDSG>(link.unit);
  CComDSGOpFE operation{link.program};
};

TEST_F(DegasCalibrationSystem, ReportsACalibrationWhenTheUnitsNextBlockComes) {
  auto system = Start();
  EXPECT_FALSE(config->IsCalibratedOrDemo() && system->GetData().IsCalibrated());
  operation.SendPressureScale({std::bit_cast<std::uint32_t>(760.0F), 1'700'000'000}, *system);
  system->SetPendingCompletion(CCalSystemDSG::ECompletion::PressureScale, 760);
  system->RequestConfiguration();
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::DsgPressureScaleSet), 1);
  EXPECT_EQ(system->GetPendingCompletion(), CCalSystemDSG::ECompletion::None);
  EXPECT_EQ(system->GetData().GetRecord().group1.time2, 1'700'000'000);

  // The next block reports nothing more.
  system->RequestConfiguration();
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::DsgPressureScaleSet), 1);
}

TEST_F(DegasCalibrationSystem, ANewerCopyGoesBackToAFreshUnit) {
  {
    auto system = Start();
    unit->Operation().MarkServoCalibrated();
    system->RequestConfiguration();
    test::RunPostedCalls();
    EXPECT_EQ(system->GetData().GetRecord().group3.time1, 1'700'000'000);
  }
  // The unit has lost its calibration, as a fresh simulator has; the copy's dates survive and go back to it.
  unit.reset();
  unit = std::make_unique<CScrSimDSG>(link.unit);
  auto system = Start();
  EXPECT_EQ(system->GetData().GetRecord().group3.time1, 1'700'000'000);
  EXPECT_EQ(unit->Operation().Configuration().calibration.group3.time1, 1'700'000'000);
  EXPECT_EQ(messages.Count(text::CalibrationSentToAnalyzer), 0);  // Not for a demo unit.
}

TEST_F(DegasCalibrationSystem, ExportAndImportGiveTheSameBytesAndAFailedImportChangesNothing) {
  auto system = Start();
  unit->Operation().MarkServoCalibrated();
  system->RequestConfiguration();
  test::RunPostedCalls();
  const Bytes record = wire::Encode(system->GetData().GetRecord());

  const CFileSpec exported = test::HomeFile(L"cal-export.dat");
  system->ExportCalibration(exported);
  EXPECT_EQ(messages.Count(text::CalibrationExported), 1);
  EXPECT_EQ(system->GetData().GetFileSpec(), config->GetCalibrationFile());

  system->ImportCalibration(test::HomeFile(L"missing.dat"));
  EXPECT_EQ(messages.Count(text::CalibrationNotRead), 1);
  EXPECT_EQ(wire::Encode(system->GetData().GetRecord()), record);

  auto other = std::make_unique<CCalData529>(exported, config);
  EXPECT_EQ(wire::Encode(other->GetRecord()), record);
  other.reset();
  unit->Operation().Configuration().calibration = NominalDegasCalibration();
  system->ImportCalibration(exported);
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::CalibrationImported), 1);
  EXPECT_EQ(wire::Encode(unit->Operation().Configuration().calibration), record);
}

TEST_F(DegasCalibrationSystem, AnImportThatTheCopysOwnFileRefusesChangesNothingAndNamesThatFile) {
  test::FaultyFiles files;  // Before the copy's file opens.
  files.SetCause(EPERM);
  auto system = Start();
  const CFileSpec exported = test::HomeFile(L"cal-export.dat");
  unit->Operation().MarkServoCalibrated();
  system->RequestConfiguration();
  test::RunPostedCalls();
  system->ExportCalibration(exported);
  unit->Operation().Configuration().calibration = NominalDegasCalibration();
  system->ApplyUnitRecord({.calibration = NominalDegasCalibration(), .readReason = degas_read_reason::Replace});
  const Bytes before = wire::Encode(system->GetData().GetRecord());
  messages.Clear();

  files.RestrictTo(config->GetCalibrationFile().GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  system->ImportCalibration(exported);
  test::RunPostedCalls();
  EXPECT_EQ(wire::Encode(system->GetData().GetRecord()), before);
  EXPECT_EQ(wire::Encode(unit->Operation().Configuration().calibration), wire::Encode(NominalDegasCalibration()));
  const std::vector<CStr> shown = messages.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(test::MatchesText(shown[0], text::CalibrationNotSaved));
  EXPECT_GE(shown[0].Find(config->GetCalibrationFile().GetFileName()), 0) << shown[0].ToUtf8();
  EXPECT_LT(shown[0].Find(L"cal-export.dat"), 0) << "the file that was read is not the one that refused";
  EXPECT_GE(shown[0].Find(L"Operation not permitted"), 0) << shown[0].ToUtf8();
  system.reset();
}

}  // namespace

namespace {

enum DialogControl { Read = 173, Vacuum = 176, RestoreNominal = 178, SetFullScale = 179, FullScale = 180 };

/// The calibration dialogs of a demo unit that has joined, in service mode.
struct DegasCalibrationDialogs : DegasCalibrationSystem {
  DegasCalibrationDialogs() {
    SetOption(EOption::ServiceMode);
    system->Attach(status);
  }
  ~DegasCalibrationDialogs() override { ClearOption(EOption::ServiceMode); }

  std::unique_ptr<CCalSystemDSG> system = Start();
  COperDSGSrc status{SDSGUnitStatus{}, config};
  Driver ui;
};

TEST_F(DegasCalibrationDialogs, SetTheFullScaleAndReportIt) {
  unit->Operation().SetReadings(759.996F, 0);
  ui.OnDialog([&] {
    EXPECT_TRUE(ui.IsEnabled(FullScale));
    ui.Press(Read);
    test::RunPostedCalls();
    EXPECT_EQ(ui.Text(FullScale), "760.00");
    unit->Operation().SetReadings(499.994F, 0);
    ui.Press(Read);
    test::RunPostedCalls();
    EXPECT_EQ(ui.Text(FullScale), "760.00");
    Driver::Screenshot("degas-pressure-scale");
    ui.Press(form::OkButton);
  });
  OpenPressureScaleDialog(*system);
  EXPECT_EQ(messages.Count(text::DsgReadingNotTaken), 1);
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::DsgPressureScaleSet), 1);
  EXPECT_EQ(system->GetData().GetRecord().group1.time2, 1'700'000'000);
}

TEST_F(DegasCalibrationDialogs, RestoreTheNominalCalibration) {
  unit->Operation().MarkServoCalibrated();
  system->RequestConfiguration();
  test::RunPostedCalls();
  ui.OnDialog([&] {
    ui.Press(RestoreNominal);
    EXPECT_FALSE(ui.IsEnabled(FullScale));
    ui.Press(form::OkButton);
  });
  OpenPressureScaleDialog(*system);
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::DsgNominalRestored), 1);
  // The pressure groups are nominal and dated now; the copy's servo calibration is the newer, and goes back.
  const SDSGCalGroup1 nominal{.time1 = 1'700'000'000,
                              .time2 = 1'700'000'000,
                              .value1 = NominalDegasCalibration().group1.value1,
                              .value2 = NominalDegasCalibration().group1.value2};
  const SDSGCalibration& copy = system->GetData().GetRecord();
  const SDSGCalibration& kept = unit->Operation().Configuration().calibration;
  EXPECT_EQ(wire::Encode(copy.group1), wire::Encode(nominal));
  EXPECT_EQ(wire::Encode(kept.group1), wire::Encode(nominal));
  EXPECT_EQ(copy.group3.time1, 1'700'000'000);
  EXPECT_EQ(wire::Encode(kept.group3), wire::Encode(copy.group3));
}

TEST_F(DegasCalibrationDialogs, SetTheVacuumLevel) {
  unit->Operation().SetReadings(0, 0.000049F);
  ui.OnDialog([&] {
    ui.Press(Read);
    test::RunPostedCalls();
    EXPECT_EQ(ui.Text(Vacuum), "0.0100");
    unit->Operation().SetReadings(0, 0.012345F);
    ui.Press(Read);
    test::RunPostedCalls();
    EXPECT_EQ(ui.Text(Vacuum), "0.0123");
    Driver::Screenshot("degas-vacuum-level");
    ui.Press(form::OkButton);
  });
  OpenVacuumLevelDialog(*system);
  test::RunPostedCalls();
  EXPECT_EQ(messages.Count(text::DsgReadingNotTaken), 1);
  EXPECT_EQ(messages.Count(text::DsgVacuumLevelSet), 1);
  EXPECT_FLOAT_EQ(system->GetData().GetRecord().group2.value1b, 0.0123F);
}

TEST_F(DegasCalibrationDialogs, EachCalibrationIsLoggedWhenTheUnitShowsIt) {
  const auto logged = [&] {
    std::vector<std::wstring> texts;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Calibration}, .NewestFirst = false};
    for (auto entry = system->GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !entry.AtEnd(); entry.Next()) {
      EXPECT_EQ(entry.Current().Time.GetTime(), 1'700'000'000);
      texts.push_back(entry.Current().Text.GetString());
    }
    return texts;
  };
  const auto confirm = [&](int choice) {
    ui.OnDialog([&, choice] {
      if (choice != 0) ui.Press(choice);
      ui.Press(form::OkButton);
    });
  };

  unit->Operation().SetReadings(760, 0.01F);
  confirm(0);
  OpenPressureScaleDialog(*system);
  test::RunPostedCalls();
  confirm(RestoreNominal);
  OpenPressureScaleDialog(*system);
  test::RunPostedCalls();
  confirm(0);
  OpenVacuumLevelDialog(*system);
  test::RunPostedCalls();
  for (const auto kind : {CWizConfMonTypeDSG::EKind::Zero, CWizConfMonTypeDSG::EKind::Servo})
    CWizConfMonTypeDSG(kind, *system, nullptr).OnOperationCompleted();
  test::RunPostedCalls();
  const CFileSpec exported = test::HomeFile(L"cal-export.dat");
  system->ExportCalibration(exported);
  system->ImportCalibration(exported);

  const std::wstring unitName = L"Degas unit 1 (DEMO1)";
  EXPECT_EQ(logged(), (std::vector<std::wstring>{
                          L"The pressure scale was calibrated to a full scale of 760.00 mmHg.",
                          L"The nominal pressure calibration was restored.",
                          L"The vacuum gauge was calibrated at 0.0100 mmHg.",
                          L"The pressure transducer was zeroed.",
                          L"The servo valve was calibrated.",
                          L"The calibration of " + unitName + L" has been loaded from " +
                              exported.GetCompactPath(54).GetString() + L".",
                      }));
  for (const TextId notice : {text::DsgPressureScaleSet, text::DsgNominalRestored, text::DsgVacuumLevelSet,
                              text::DsgZeroCalibrated, text::DsgServoCalibrated, text::CalibrationImported})
    EXPECT_EQ(messages.Count(notice), 1) << static_cast<int>(notice);
}

TEST_F(DegasCalibrationDialogs, OpenOnlyInServiceMode) {
  ClearOption(EOption::ServiceMode);
  EXPECT_FALSE(CanOpenCalibrationDialogs(*system));
  OpenVacuumLevelDialog(*system);  // No dialog opens.
  SetOption(EOption::ServiceMode);
  EXPECT_TRUE(CanOpenCalibrationDialogs(*system));
}

}  // namespace

namespace {

TEST_F(DegasCalibrationSystem, TheZeroAndServoWizardsRunTheirOneRecordScripts) {
  // Each wizard sends one 8-byte record, and starts only while no port is at work.
  for (const bool zero : {true, false}) {
    CScrScriptDSG script(64);
    zero ? script.AddZeroCalibration() : script.AddServoCalibration();
    EXPECT_EQ(script.GetBytes(), Hex(zero ? "0e000000 00000000" : "0f000000 00000000"));
  }
  auto system = Start();
  EXPECT_EQ(system->GetData().GetRecord().group1.time1, 0);
  unit->Operation().MarkZeroCalibrated();
  // What the wizard does once the script has succeeded: the unit's new calibration comes into the copy.
  system->RequestConfiguration();
  test::RunPostedCalls();
  EXPECT_EQ(system->GetData().GetRecord().group1.time1, 1'700'000'000);
  EXPECT_EQ(system->GetPendingCompletion(), CCalSystemDSG::ECompletion::None);
}

}  // namespace
