#include "degas/system/drystage_chain.h"
#include "foundation/profile.h"
#include "platform/ini_file.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "texts/degas_units.h"

namespace {

CStr Read(const CStr& section, const CStr& key) { return ReadProfileString(GetSettingsFile(), section, key); }
void Write(const CStr& section, const CStr& key, const CStr& value) {
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), section, key, value));
}

/// A chain without a menu bar, whose units are not really started.
class DegasChain : public testing::Test {
 protected:
  ~DegasChain() override { CDrystageChain::DestroyChain(); }

  CDrystageChain& Chain() {
    return CDrystageChain::InitDrystageChain({.startUnit = [this](int unit) { started.push_back(unit); },
                                              .onCountChanged = [this](int count) { counts.push_back(count); }});
  }

  test::Environment environment;
  test::CapturedMessages messages;
  std::vector<int> started;
  std::vector<int> counts;
};

TEST_F(DegasChain, PacksItsSectionsAndCountsThem) {
  Write(L"Drystage 1", L"Serial", L"1001");
  Write(L"Drystage 3", L"Serial", L"1003");
  Write(L"Drystage 3", L"TCPAddr", L"10.0.0.9");
  Chain();
  EXPECT_EQ(Read(L"Drystage 2", L"Serial"), L"1003");
  EXPECT_EQ(Read(L"Drystage 2", L"TCPAddr"), L"10.0.0.9");
  EXPECT_TRUE(Read(L"Drystage 3", L"Serial").IsEmpty());
  EXPECT_EQ(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"Drystages"), 2);
  EXPECT_EQ(counts, std::vector{2});

  Chain().RemoveUnit(0);
  EXPECT_TRUE(Read(L"Drystage 1", L"Serial").IsEmpty());
  EXPECT_EQ(Read(L"Drystage 2", L"Serial"), L"1003");  // Removing moves nothing.
  EXPECT_EQ(Chain().GetUnitCount(), 1);
}

TEST_F(DegasChain, PreparedForTheFirstPaintItTouchesNoSettingsUntilItStarts) {
  Write(L"Drystage 2", L"Serial", L"1002");
  CDrystageChain& chain =
      CDrystageChain::PrepareDrystageChain({.onCountChanged = [this](int count) { counts.push_back(count); }});
  EXPECT_EQ(Read(L"Drystage 2", L"Serial"), L"1002");
  EXPECT_TRUE(counts.empty());
  chain.Start();
  chain.Start();
  EXPECT_EQ(Read(L"Drystage 1", L"Serial"), L"1002");
  EXPECT_EQ(counts, std::vector{1});
  EXPECT_EQ(&Chain(), &chain);
  EXPECT_EQ(counts, std::vector{1});
}

TEST_F(DegasChain, AddsAUnitAtAnAddressThatNoProgramUses) {
  Write(L"private", L"PCIP", L"10.0.0.5");
  // Another program of the maker, which the registry names, has a unit at 10.0.0.2.
  const CFileSpec other = test::HomeFile(L"other/other.INI");
  test::WriteFile(other,
                  std::string_view("[private]\r\nPCIP=10.0.0.5\r\n[Drystage 1]\r\nSerial=42\r\nTCPAddr=10.0.0.2\r\n"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"App", L"other"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"Path", other.GetDirectory()));

  Chain().AddUnit(L"  AB12 ");
  EXPECT_EQ(Read(L"Drystage 1", L"Serial"), L"AB12");
  EXPECT_EQ(Read(L"Drystage 1", L"TCPAddr"), L"10.0.0.3");
  EXPECT_EQ(started, std::vector{1});
  EXPECT_EQ(Chain().GetUnitCount(), 1);
  EXPECT_EQ(IniFile(GetRegistryFile().GetPath()).Get(L"SOFTWARE\\Classes\\Tarvex\\529", L"path"),
            GetSettingsFile().GetPath().Str());
}

TEST_F(DegasChain, RefusesWithoutAnAddressOrARoom) {
  Chain().AddUnit(L"DEMO7");  // Without this computer's address no unit's address can be chosen.
  EXPECT_EQ(messages.Count(text::NoFreeUnitAddress), 1);
  Write(L"private", L"PCIP", L"192.168.77.1");
  for (const wchar_t* serial : {L"1", L"2", L"3", L"4", L"5"}) Chain().AddUnit(serial);
  EXPECT_EQ(messages.Count(text::NoFreeDegasSlot), 1);
  EXPECT_EQ(started, (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(Read(L"Drystage 4", L"TCPAddr"), L"192.168.77.5");
}

TEST_F(DegasChain, RefusesSerialNumbersThatCannotNameFiles) {
  Write(L"Unit 1", L"Serial", L"demo1");
  Write(L"Drystage 1", L"Serial", L"1234");
  CDrystageChain& chain = Chain();
  for (const wchar_t* serial : {L"", L"   ", L"a/b", L"a\\b", L"..", L"DEMO1", L" 1234"})
    EXPECT_FALSE(chain.CheckNewSerial(serial).IsEmpty()) << CStr(serial);
  for (const wchar_t* serial : {L"AB12", L"DEMO2", L"0042"}) EXPECT_TRUE(chain.CheckNewSerial(serial).IsEmpty());
}

}  // namespace
