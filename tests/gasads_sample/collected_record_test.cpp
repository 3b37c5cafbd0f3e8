#include "collected_fixture.h"
#include "support/data_folders.h"

namespace {

using test::Hex;

std::string HexOf(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}
template <class Record>
std::string HexOf(const Record& record) {
  return HexOf(test::BytesOf(record));
}

constexpr char kEmptyPoTable[] = "01 0000 0000 0000000000000000 0000";
constexpr char kEmptyText[] = "E0 0100 00000000";
constexpr char kNoTime[] = "000000000000000000000000000000000000";

/// The parts in their current versions, at their defaults, as written by hand.
std::string PoAndTRecord() {
  return std::string("05 0000000000C08740 0000000000C08740 3333333333535340") + kEmptyPoTable + kEmptyPoTable +
         kEmptyPoTable + kEmptyPoTable + "0000 0000 0000 0000 6666666666727240";
}
std::string FreeSpaceRecord() {
  return "07 000000000000F03F 000000000000F03F 213EB0E3BF40103F 000000000000F03F 000000000000F03F" +
         HexOf(CSampleTubeData()) + "01 0000 0000 0000000000000000 0000000000C08740 0000" +
         "0200 0000 0000 0000 0000 0000 0000 0000000000000000 0000000000000000 0000";
}
std::string PressureTableRecord(const CPressureTable& points, const char* tail = "0000 0000") {
  return "03" + HexOf(points) + tail;
}

TEST_F(GasCollected, StoresVersion13) {
  CPressureTable points;
  points.SetPressureMode(1);
  const Bytes stored =
      Hex("0D"
          // The header: kind "B", unit 7, port 3, source "ab", no extra text, method "m", option 0, no times.
          "E0 0200 42 0700 0300 E0 0100 06000000 6100 6200 0000" +
          std::string(kEmptyText) + "E0 0100 04000000 6D00 0000 0000" + kNoTime + kNoTime +
          PressureTableRecord(points) + PoAndTRecord() + FreeSpaceRecord() +
          // FS factor 0.004, correction 0.25, the property file "p", no readings, no channels.
          "FCA9F1D24D62703F 000000000000D03F E0 0100 04000000 7000 0000 00000000 00000000 00000000" +
          HexOf(CCompressibilityDataContainer()));
  auto data = MakeData();
  ASSERT_TRUE(test::ReadAll(*data, stored));
  EXPECT_EQ(data->StoredVersion(), 13);
  EXPECT_EQ(data->GetKindLetter(), 'B');
  EXPECT_EQ(data->GetSubKindCode(), 7);
  EXPECT_EQ(data->GetSourceIndex(), 3);
  EXPECT_EQ(data->GetSourceName(), L"ab");
  EXPECT_EQ(data->GetCollectionMethod(), L"m");
  EXPECT_EQ(data->GetFSFactor(), 0.004);
  EXPECT_EQ(data->GetNonIdealityCorrection(), 0.25);
  EXPECT_EQ(data->GetPropertyFile(), L"p");
  EXPECT_EQ(data->GetPoAndT().bathTemperature.GetValue(), 77.3);
  EXPECT_EQ(data->GetFreeSpace().mode, EGasFreeSpaceMode::Entered);
  EXPECT_EQ(test::BytesOf(*data), stored);
  EXPECT_EQ(data->GetSize(), stored.size());
}

/// A record of an older version, field by field as that version wrote it.
Bytes OlderRecord(int version) {
  ByteWriter out;
  out.U8(version);
  CPressureTable points;
  points.SetPressureMode(1);
  for (const double pressure : {10.0, 30.0, 20.0}) points.Add(CPressureData(pressure, 0, 0, 1));
  if (version <= 2) {
    out.U16(0);
    out.U16(1);     // Both free spaces measured,
    out.F64(2);     // warm,
    out.F64(12.5);  // cold.
    out.U8('B');
    out.U16(7);
    out.FixedNarrow(L"Old unit", 24);
    out.U16(0);
    out.Zeros(36);
    out.Raw(Hex("01 0100 0000 0000000000000000 0000 0000000000708740 0000"));  // Po table 1: 750 at group 0.
    out.Raw(test::BytesOf(points));
    if (version == 2) out.U16(5);
    return out.Take();
  }
  out.U8('B');  // The header's first layout.
  out.U16(7);
  out.FixedNarrow(L"Old unit", 24);
  out.U16(0);
  out.Zeros(36);
  out.Raw(Hex(PressureTableRecord(points)));
  out.Raw(Hex(PoAndTRecord()));
  out.Raw(Hex(FreeSpaceRecord()));
  if (version >= 11) {
    out.Str(L"Lab 7");
  } else {
    out.FixedNarrow(L"Lab 7", 62);
  }
  out.U16(3);
  if (version >= 4) out.F64(0.0075);
  if (version >= 8) out.F64(0.5);
  if (version >= 6) out.Str(L"extra");
  if (version >= 10) out.Str(L"gas.FPI");
  if (version >= 9) {
    out.Raw(Hex("01000000 01000000 0000000000001440"));  // One reading of 5,
    out.Raw(Hex("01000000 0000000000003E40"));           // at mass 30.
  }
  if (version >= 12) out.Raw(test::BytesOf(CCompressibilityDataContainer()));
  return out.Take();
}

TEST_F(GasCollected, ReadsEveryOlderVersion) {
  // The settings hold other defaults than the oldest records took.
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), L"Private", L"FSFactor", L"0.004"));
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), L"Private", L"NonidealityCorrection", L"0.25"));
  struct Case {
    int version;
    double fsFactor;
    double correction;
    const wchar_t* extra;
    const wchar_t* path;
    int readings;
  };
  for (const Case& expected : std::initializer_list<Case>{{1, 0.003, 0, L"", L"", 0},
                                                          {2, 0.003, 0, L"", L"", 0},
                                                          {3, 0.004, 0.25, L"", L"", 0},
                                                          {4, 0.0075, 0.25, L"", L"", 0},
                                                          {5, 0.0075, 0.25, L"", L"", 0},
                                                          {6, 0.0075, 0.25, L"extra", L"", 0},
                                                          {7, 0.0075, 0.25, L"extra", L"", 0},
                                                          {8, 0.0075, 0.5, L"extra", L"", 0},
                                                          {9, 0.0075, 0.5, L"extra", L"", 1},
                                                          {10, 0.0075, 0.5, L"extra", L"gas.FPI", 1},
                                                          {11, 0.0075, 0.5, L"extra", L"gas.FPI", 1},
                                                          {12, 0.0075, 0.5, L"extra", L"gas.FPI", 1}}) {
    SCOPED_TRACE(expected.version);
    auto data = MakeData();
    ASSERT_TRUE(test::ReadAll(*data, OlderRecord(expected.version)));
    EXPECT_EQ(data->GetFSFactor(), expected.fsFactor);
    EXPECT_EQ(data->GetNonIdealityCorrection(), expected.correction);
    EXPECT_EQ(data->GetExtraText(), expected.extra);
    EXPECT_EQ(data->GetPropertyFile(), expected.path);
    EXPECT_EQ(data->GetChannelReadings().GetRowCount(), expected.readings);
    EXPECT_EQ(data->GetPressureTable().GetPointCount(), 3);
    EXPECT_EQ(data->GetKindLetter(), 'B');
    EXPECT_EQ(data->GetCollectionMethod(), L"Old unit");
    if (expected.version <= 2) {
      EXPECT_EQ(data->GetSourceIndex(), 1);
      EXPECT_EQ(data->GetPartCount(), expected.version == 1 ? 2 : 5);  // The last highest pressure, or as stored.
      EXPECT_EQ(data->GetFreeSpace().coldMeasured.GetValue(), 12.5);
      EXPECT_TRUE(data->GetFreeSpace().HasBothMeasured());
      EXPECT_EQ(data->GetPoAndT().poTable1.GetValueForGroup(0), 750);
    } else {
      EXPECT_EQ(data->GetSourceName(), L"Lab 7");
      EXPECT_EQ(data->GetSourceIndex(), 3);
    }
  }
}

TEST_F(GasCollected, AVersion9RecordHoldsAPathOrReadings) {
  Bytes stored = OlderRecord(9);
  stored.resize(stored.size() - 28);                          // Without the readings and channels,
  const Bytes path = Hex("68577605 05000000 782E465049 00");  // a path in the older text form.
  stored.insert(stored.end(), path.begin(), path.end());
  auto data = MakeData();
  ASSERT_TRUE(test::ReadAll(*data, stored));
  EXPECT_EQ(data->GetPropertyFile(), L"x.FPI");
  EXPECT_EQ(data->GetChannelReadings().GetRowCount(), 0);
  EXPECT_EQ(data->GetMassChannels().GetCount(), 0);
}

TEST_F(GasCollected, DefaultsKeepTheReadingsAndANewerVersionIsRefused) {
  auto data = MakeData();
  data->LoadTrialReadings();
  data->SetFSFactor(0.9);
  data->SetDefaults();
  EXPECT_EQ(data->GetChannelReadings().GetRowCount(), 9);
  EXPECT_EQ(data->GetFSFactor(), 0.003);

  Bytes newer = OlderRecord(12);
  newer[0] = 14;
  EXPECT_FALSE(test::ReadAll(*data, newer));
  EXPECT_EQ(data->GetPressureTable().GetPointCount(), 0);
}

TEST_F(GasCollected, PoAndTemperatureReadTheirOlderVersions) {
  CGasCollPoAndT part(nullptr, nullptr);
  part.measuredPoGroup = 9;
  // Version 1: no third table, no measured Po's group, no ambient temperature; Po mode 2 with an entered temperature.
  const std::string version1 = std::string("01 0000000000C08740 0000000000C08740 0000000000000000") + kEmptyPoTable +
                               kEmptyPoTable + kEmptyPoTable + "0200 0000 0000";
  ASSERT_TRUE(test::ReadAll(part, Hex(version1)));
  EXPECT_EQ(part.measuredPoGroup, 0);
  EXPECT_EQ(part.ambientTemperature.GetValue(), 295.15);
  EXPECT_EQ(part.poMode, PoAndTDC::PoFromBath);
  EXPECT_EQ(part.bathTemperature.GetValue(), 0);

  // Version 4 still means Po from the bath; version 5 keeps mode 2.
  std::string version4 = PoAndTRecord();
  version4.replace(0, 2, "04");
  const std::size_t mode = version4.size() - std::string("0000 0000 0000 0000 6666666666727240").size();
  version4.replace(mode, 4, "0200");
  ASSERT_TRUE(test::ReadAll(part, Hex(version4)));
  EXPECT_EQ(part.poMode, PoAndTDC::PoFromBath);
  std::string version5 = version4;
  version5.replace(0, 2, "05");
  ASSERT_TRUE(test::ReadAll(part, Hex(version5)));
  EXPECT_EQ(part.poMode, PoAndTDC::PoFromPsatGas);
  EXPECT_EQ(test::BytesOf(part), Hex(version5));
}

TEST_F(GasCollected, FreeSpaceReadsItsOlderVersions) {
  UseFeatures({EFeature::PortVolume});
  auto data = MakeData();
  CGasCollFreespace& part = data->GetFreeSpace();
  // Version 4 kept the port volume (here 2) in the free spaces: 5 entered becomes 5.77.
  const std::string version4 =
      "04 0000000000001440 000000000000F03F 213EB0E3BF40103F 0000000000001440 "
      "0000000000001440" +
      HexOf(CSampleTubeData()) + "01 0000 0000 0000000000000000 0000000000C08740 0000" +
      "0300 0100 0100 0000 0000 0000 0000 0000000000000000 0000000000000040";
  ASSERT_TRUE(test::ReadAll(part, Hex(version4)));
  EXPECT_NEAR(part.portVolume.GetValue(), -0.77, 1e-12);
  EXPECT_NEAR(part.coldEntered.GetValue(), 5.77, 1e-12);
  EXPECT_EQ(part.warmEntered.GetValue(), 1.0);  // The default stays.
  EXPECT_NEAR(part.coldMeasured.GetValue(), 5.77, 1e-12);
  EXPECT_EQ(part.mode, EGasFreeSpaceMode::FromTube);  // Mode 1 was inserted in version 7.

  std::string version6 = FreeSpaceRecord();
  version6.replace(0, 2, "06");
  const std::size_t mode = version6.find("0200 0000 0000 0000 0000 0000 0000 0000000000000000");
  version6.replace(mode, 4, "0100");
  ASSERT_TRUE(test::ReadAll(part, Hex(version6)));
  EXPECT_EQ(part.mode, EGasFreeSpaceMode::Entered);
  version6.replace(mode, 4, "0000");
  ASSERT_TRUE(test::ReadAll(part, Hex(version6)));
  EXPECT_EQ(part.mode, EGasFreeSpaceMode::Measured);
}

/// A free-space record of an older version, field by field as that version wrote it: entered 5 and 1.5, the factor
/// 0.0001, measured 4 and 2, stored mode 2, both measured, status words 7 and 8, reserved word 3, a blank of 30, a port
/// volume of 0.5 and the factor as the source of non-ideality.
Bytes OlderFreeSpace(int version) {
  ByteWriter out;
  out.U8(version);
  out.F64(5);
  out.F64(1.5);
  if (version >= 3) out.F64(0.0001);
  out.F64(4);
  out.F64(2);
  out.Raw(test::BytesOf(CSampleTubeData()));
  out.Raw(Hex("01 0000 0000 0000000000000000 0000000000C08740 0000"));  // No quasi-equilibrium points.
  for (const std::uint16_t word : {2, 1, 1, 7, 8, 0, 3}) out.U16(word);
  if (version >= 2) out.F64(30);
  if (version >= 4) out.F64(0.5);
  if (version >= 6) out.U16(1);
  return out.Take();
}

TEST_F(GasCollected, FreeSpaceReadsEveryOlderVersion) {
  struct Case {
    int version;
    double factor;
    double blank;
    double port;
    double coldEntered;
    double coldMeasured;
    int source;
    EGasFreeSpaceMode mode;
  };
  constexpr double kDefaultFactor = 6.2e-5;
  using enum EGasFreeSpaceMode;
  for (const Case& expected : std::initializer_list<Case>{{1, kDefaultFactor, 0, 0, 5, 4, 0, QuasiEquilibrium},
                                                          {2, kDefaultFactor, 30, 0, 5, 4, 0, QuasiEquilibrium},
                                                          {3, 0.0001, 30, 0, 5, 4, 0, QuasiEquilibrium},
                                                          // The free spaces held the port volume.
                                                          {4, 0.0001, 30, 0.5, 4.5, 3.5, 0, QuasiEquilibrium},
                                                          {5, 0.0001, 30, 0.5, 5, 4, 0, QuasiEquilibrium},
                                                          {6, 0.0001, 30, 0.5, 5, 4, 1, QuasiEquilibrium},
                                                          {7, 0.0001, 30, 0.5, 5, 4, 1, Entered}}) {
    SCOPED_TRACE(expected.version);
    CGasCollFreespace part(nullptr);
    ASSERT_TRUE(test::ReadAll(part, OlderFreeSpace(expected.version)));
    EXPECT_EQ(part.coldEntered.GetValue(), expected.coldEntered);
    EXPECT_EQ(part.warmEntered.GetValue(), expected.version == 4 ? 1.0 : 1.5);
    EXPECT_EQ(part.nonIdealityFactor.GetValue(), expected.factor);
    EXPECT_EQ(part.coldMeasured.GetValue(), expected.coldMeasured);
    EXPECT_EQ(part.blankCold, expected.blank);
    EXPECT_EQ(part.portVolume.GetValue(), expected.port);
    EXPECT_EQ(part.nonIdealitySource, expected.source);
    EXPECT_EQ(part.mode, expected.mode);
    EXPECT_TRUE(part.HasBothMeasured());
    EXPECT_EQ(part.warmMeasuredStatus, 7);
    EXPECT_EQ(part.coldMeasuredStatus, 8);
    EXPECT_EQ(part.reserved, 3);
  }
  // The current version writes what it read.
  CGasCollFreespace part(nullptr);
  ASSERT_TRUE(test::ReadAll(part, OlderFreeSpace(7)));
  EXPECT_EQ(test::BytesOf(part), OlderFreeSpace(7));
}

TEST_F(GasCollected, AVersion5FreeSpaceCarriesItsSourceOnlyInTheFilesOfOneProduct) {
  test::DataFolders folders;
  for (const auto& [creator, source] : {std::pair{L"6190", 1}, std::pair{L"5917", 0}}) {
    SCOPED_TRACE(creator);
    const CFileSpec file = folders.AddFile(CStr(L"samples/") + creator + L".SMP", L"Old", 0, creator);
    CGasAdsCollectedData data(&folders.manager, file, EAccessMode::Read);
    ASSERT_NE(data.GetSubsetFile(), nullptr);
    Bytes stored = OlderFreeSpace(5);
    if (source == 1) stored.insert(stored.end(), {0x01, 0x00});
    ASSERT_TRUE(test::ReadAll(data.GetFreeSpace(), stored));
    EXPECT_EQ(data.GetFreeSpace().nonIdealitySource, source);
  }
}

/// A Po and temperature record of an older version: entered Po 750, measured Po 740 and a bath of 77.35 K, one reading
/// in each table that the version has (751 at group 1 in table 1, 752 at 2 in table 2, 753 at 3 in the Psat gas's,
/// 754 at 4 in table 3), then mode 3, the measured flag, group 6, an entered temperature and an ambient 300 K.
Bytes OlderPoAndT(int version) {
  ByteWriter out;
  out.U8(version);
  out.F64(750);
  out.F64(740);
  out.F64(77.35);
  const auto table = [&](double value, std::uint16_t group) {
    out.Raw(Hex("01 0100 0000 0000000000000000 0000"));
    out.F64(value);
    out.U16(group);
  };
  table(751, 1);
  table(752, 2);
  table(753, 3);
  if (version >= 3) table(754, 4);
  out.U16(3);
  out.U16(1);
  if (version >= 2) out.U16(6);
  out.U16(0);
  if (version >= 4) out.F64(300);
  return out.Take();
}

TEST_F(GasCollected, PoAndTemperatureReadEveryOlderVersion) {
  for (const int version : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(version);
    CGasCollPoAndT part(nullptr, nullptr);
    part.measuredPoGroup = 9;
    ASSERT_TRUE(test::ReadAll(part, OlderPoAndT(version)));
    EXPECT_EQ(part.enteredPo.GetValue(), 750);
    EXPECT_EQ(part.measuredPo.GetValue(), 740);
    EXPECT_EQ(part.bathTemperature.GetValue(), 77.35);
    EXPECT_EQ(part.poTable1.GetValueForGroup(1), 751);
    EXPECT_EQ(part.poTable2.GetValueForGroup(2), 752);
    EXPECT_EQ(part.psatGasTable.GetValueForGroup(3), 753);
    EXPECT_EQ(part.poTable3.GetCount(), version >= 3 ? 1 : 0);
    EXPECT_EQ(part.poMode, PoAndTDC::PoMeasuredTube);
    EXPECT_TRUE(part.measuredPoFlag);
    EXPECT_EQ(part.measuredPoGroup, version >= 2 ? 6 : 0);
    EXPECT_EQ(part.temperatureSource, TempEnum::Entered);
    EXPECT_EQ(part.ambientTemperature.GetValue(), version >= 4 ? 300 : 295.15);
  }
  CGasCollPoAndT part(nullptr, nullptr);
  ASSERT_TRUE(test::ReadAll(part, OlderPoAndT(5)));
  EXPECT_EQ(test::BytesOf(part), OlderPoAndT(5));
}

TEST_F(GasCollected, FreeSpaceKeepsMeasurementsWithoutThePortVolume) {
  CGasCollFreespace part(nullptr);
  part.portVolume.Value() = 1;
  part.SetMeasuredCold(10, 3);
  EXPECT_EQ(part.coldMeasured.GetValue(), 9);
  EXPECT_EQ(part.coldMeasuredStatus, 3);
  EXPECT_FALSE(part.HasBothMeasured());
  part.SetMeasuredWarm(4, 0);
  EXPECT_TRUE(part.HasBothMeasured());
  part.mode = EGasFreeSpaceMode::QuasiEquilibrium;
  EXPECT_EQ(part.GetFreeSpaceByMode(part.mode, 1, 0, 298, 77, EGasFreeSpaceMode::Entered).cold, 1.0);
  EXPECT_EQ(part.GetFreeSpaceByMode(part.mode, 1, 0, 298, 77, EGasFreeSpaceMode::QuasiEquilibrium).cold, 0);
  // Without a tube the tube's mode takes the entered values.
  EXPECT_EQ(part.GetFreeSpaceByMode(EGasFreeSpaceMode::FromTube, 1, 0, 298, 77, part.mode).warm, 1.0);
}

TEST_F(GasCollected, ThePressureTableKeepsTheOldestSelectionFlag) {
  CPressureTable points;
  points.SetPressureMode(1);
  CGasCollPressTable table;
  ASSERT_TRUE(test::ReadAll(table, Hex("02" + HexOf(points) + "0400 0100 0000")));
  EXPECT_EQ(table.GetTurnCount(), 4);
  EXPECT_EQ(table.GetStateWord(), 1);
  EXPECT_EQ(table.GetVersion1SelectionFlag(), 0);
  ASSERT_TRUE(test::ReadAll(table, Hex(PressureTableRecord(points, "0200 0000"))));
  EXPECT_EQ(table.GetVersion1SelectionFlag(), 0);
}

}  // namespace
