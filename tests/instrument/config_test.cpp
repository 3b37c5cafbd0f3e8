#include "foundation/option_flags.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/config/installed_app_settings.h"
#include "support/faulty_files.h"
#include "texts/instrument.h"
#include "unit_fixture.h"
#include "units/base_units.h"

namespace {

using UnitConfig = UnitTest;
using test::HomeFile;

TEST_F(UnitConfig, ReadsItsSectionAndPlacesItsFiles) {
  test::WriteFile(GetSettingsFile(), "[Unit 2]\nSerial=A17\nBackColor=10 20\nForeColor=300 0 0\n");
  const CInstConfig5917 unit(2);
  EXPECT_EQ(unit.GetUnitBase(), 4100);
  EXPECT_EQ(unit.GetDisplayText(), L"Unit 2 (A17)");
  EXPECT_EQ(unit.GetBackColor(), qRgb(10, 20, 255));
  EXPECT_EQ(unit.GetForeColor(), qRgb(44, 0, 0));
  EXPECT_EQ(unit.GetImageFile(), HomeFile(L"Hardware/tarvex.BIN"));
  EXPECT_EQ(unit.GetSstFile(), HomeFile(L"Hardware/A17.sst"));
  EXPECT_EQ(unit.GetCalibrationFile(), HomeFile(L"Hardware/calA17.dat"));
  EXPECT_EQ(unit.GetInfoFile(), HomeFile(L"Hardware/infoA17.dat"));

  const CInstConfigBase degas(2, L"Drystage", L"Drystage %d", 3100);
  EXPECT_EQ(degas.GetUnitBase(), 3200);
  EXPECT_EQ(degas.GetImageFile(), HomeFile(L"Drystage/Drystage.BIN"));
  EXPECT_EQ(CInstConfig5917(CInstConfigBase::kServiceUnit).GetDisplayText(), L"Unit 0 (service)");

  SetOption(EOption::LogonAndAudit);
  const CInstConfig5917 audited(2);
  ClearOption(EOption::LogonAndAudit);
  EXPECT_EQ(audited.GetImageFile(), HomeFile(L"tarvex.BIN"));
  EXPECT_EQ(audited.GetSstFile(), HomeFile(L"status/A17.sst"));
  EXPECT_EQ(audited.GetSecondCalibrationFile(), HomeFile(L"calib/calA17.dat"));
}

TEST_F(UnitConfig, TheSerialNumberMarksDemosAndCannotLeadOutOfTheFolder) {
  EXPECT_TRUE(ConfigWithSerial(L"DeMo")->IsDemo());
  EXPECT_FALSE(ConfigWithSerial(L"DEM")->IsDemo());
  for (const wchar_t* serial : {L"a/b", L"a\\b", L"..", L"DEMO..1"}) {
    EXPECT_FALSE(ConfigWithSerial(serial)->HasUsableUnitId()) << serial;
    EXPECT_TRUE(ConfigWithSerial(serial)->GetSstFile().IsEmpty()) << serial;
  }
}

TEST_F(UnitConfig, StaysBusyWhileEitherKindOfWorkRuns) {
  config->SetCalibrationBusy();
  config->SetBusy();
  config->ClearBusy();
  EXPECT_FALSE(config->IsIdle());
  config->ClearCalibrationBusy();
  EXPECT_TRUE(config->IsIdle());
}

TEST_F(UnitConfig, WordsTheKnownMessagesAndShowsTheCodeOfTheRest) {
  const std::pair<int, const wchar_t*> kCases[] = {
      {200, L"Idle"},
      {204, L"Flowing gas or soaking"},
      {208, L"Evacuating"},
      {222, L"Testing for leaks"},
      {-1, L""},
      {25, L""},
      {99, L""},
      {144, L""},
      {249, L""},
  };
  for (const auto& [code, wording] : kCases) EXPECT_EQ(config->FormatStatusMessage(code, {}), wording) << code;
  for (const int code : {0, 24, 100, 143, 201, 248})
    EXPECT_EQ(config->FormatStatusMessage(code, {}), L"Analyzer message " + CStr::FromInt(code));
}

TEST_F(UnitConfig, ExpandsReadingsInDisplayUnits) {
  struct Case {
    const wchar_t* pattern;
    std::vector<float> values;
    const wchar_t* expected;
  };
  const Case kCases[] = {
      {L"[PORT]: [PR-U] [PR1].", {2, 760}, L"Port 3: kPa 101.33."},
      {L"[PORT] [PORT]", {6, NAN}, L"Manifold Manifold"},
      {L"[G], [G], [G]", {2, 1, 14}, L"H2, unknown gas, unknown gas"},
      {L"[SEC] [SEC]", {0.2F, 2.5F}, L"1 3"},
      {L"[3] [2x] [1]", {1.23456F, 1.23456F}, L"1.235 1.23 0.0"},
      {L"[other] [0] [", {7}, L"[other] 7 ["},
      {L"x", {}, L"x"},
  };
  config->SetGasName(0, L"H2");
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  for (const Case& each : kCases) EXPECT_EQ(config->FormatReadingText(each.pattern, each.values), CStr(each.expected));
}

TEST_F(UnitConfig, AGasTableThatCannotBeSavedStaysAsItWas) {
  test::FaultyFiles disk;
  {
    CInstGasConfig gases(config);
    EXPECT_EQ(gases.GetGasNames(), CInstGasConfig::Names());
    ASSERT_TRUE(gases.SetGasNames({L"CO2", L"", L"CO", L"CO2"}));
    EXPECT_THAT(gases.GetGasChoices(), ElementsAre(L"CO2", L"CO"));

    disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    EXPECT_FALSE(gases.SetGasNames({L"Ar"}));
    EXPECT_EQ(messages.Count(text::GasTableNotSaved), 1);
    EXPECT_EQ(config->GetGasName(2), L"CO2");
  }
  disk.Heal();
  const auto restarted = CreateInstConfig5917(1);
  const CInstGasConfig gases(restarted);
  EXPECT_EQ(restarted->GasNumberOfName(L"CO2"), 2U);
  EXPECT_EQ(restarted->GasNumberOfName(L"CO"), 4U);
  EXPECT_FALSE(restarted->HasGasName(L"Ar"));
}

TEST(InstalledAppSettings, FindsAnAddressThatNoProgramUses) {
  test::WriteFile(GetSettingsFile(), "[private]\nPCIP=10.1.2.2\nUnits=1\n[Unit 1]\nTCPAddr=10.1.2.3\n");
  test::WriteFile(HomeFile(L"other/app.ini"),
                  "[private]\nUnits=1\n[Unit 1]\nTCPAddr=10.1.2.4\n[Unit 2]\nTCPAddr=10.1.2.5\n");
  test::WriteFile(GetRegistryFile(),
                  "[SOFTWARE\\Tarvex\\Other]\nApp=app\nPath=" + HomeFile(L"other").GetPath().ToUtf8());
  const CInstalledAppSettings settings;
  EXPECT_EQ(settings.FindFreeAddress(L"10.1.2.77"), L"10.1.2.5");
  EXPECT_EQ(settings.FindFreeAddress(L"10.1.3.77"), L"10.1.3.2");
  EXPECT_EQ(settings.FindFreeAddress(L"10.1.2"), L"");
  EXPECT_EQ(settings.FindFreeAddress(L"a.b.c.d"), L"");
}

}  // namespace
