#include <QDir>

#include "eventlog_security/log/inst_log.h"
#include "foundation/storage/subset_types.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_gas_config.h"
#include "link/simulator/simulate_init.h"
#include "support/faulty_files.h"
#include "texts/instrument.h"
#include "texts/storage.h"
#include "unit_fixture.h"

namespace {

struct Waiting : CCalSystemNotify {
  void OnCalibrationChanged() override { ++calls; }
  int calls = 0;
};

/// A calibration file of a version that this program does not know.
struct FutureCalibration : UnitSubset {
  explicit FutureCalibration(const CFileSpec& file) : UnitSubset(file) { LoadOrCreate(); }
  SubsetType GetTypeId() const override { return subset_type::Calibration; }
  std::uint8_t GetVersion() const override { return 4; }
  void SetDefaults() override {}
  bool ReadData(ByteReader&) override { return true; }
  bool WriteData(ByteWriter& out) const override { return out.Raw(Bytes(2000)), true; }
};

class Calibration : public UnitTest {
 protected:
  void Restart() {
    system.reset();
    system.emplace(config, frontEnd, MakeFileLog(config));
  }
  void Fetch(ECalRequest reason, CCalSystemNotify* notify = nullptr) {
    system->RequestCalibration(notify, reason);
    test::RunPostedCalls();
  }
  CCalDat& Record() { return system->GetCalDat(); }
  void SetUp() override {
    analyzer = {};  // Not as the demo unit comes, but never calibrated.
    Restart();
  }

  CComInitFE frontEnd{link.program};
  CSimulateInit unit{link.unit};
  SCalRecord& analyzer = unit.Calibration();
  std::optional<CCalSystem> system;
};

TEST_F(Calibration, WritesItsLayoutAndReadsTheOlderOnes) {
  const Bytes defaults = test::BytesOf(Record());
  ASSERT_EQ(defaults.size(), 1601U);
  EXPECT_EQ(defaults[0], 3);
  EXPECT_EQ(Slice(defaults, 1 + 1504, 12), wire::Encode(34.0F, 0, 6.5F));
  EXPECT_EQ(Slice(defaults, 1 + 1548, 12), wire::Encode(25.0F, 100.0));

  Bytes old(968);
  Put(old, 24, 11, 12, 1.5F, 2.5F, 1000, 2000);  // The second port.
  Put(old, 144, 21);
  Put(old, 904, 31);
  Put(old, 928, 40.0F, 3000, 7.0F);
  Put(old, 960, 24.0F, 4000);
  ASSERT_TRUE(test::ReadAll(Record(), Hex("02") + old + wire::Encode(20.0F, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0)));
  const Bytes converted = wire::Encode(Record().GetData());
  EXPECT_EQ(Slice(converted, 0, 4), wire::Encode(21));
  EXPECT_EQ(Slice(converted, 24 + 16, 16), wire::Encode(11, 1.5F, 1000, 0));
  EXPECT_EQ(Slice(converted, 1480, 4), wire::Encode(31));
  EXPECT_EQ(Slice(converted, 1504, 12), wire::Encode(40.0F, 3000, 7.0F));
  EXPECT_EQ(Slice(converted, 1536, 12), wire::Encode(24.0F, 4000, 0));
  EXPECT_EQ(Record().GetMFCFullScales()[5], 6);

  ASSERT_TRUE(test::ReadAll(Record(), Hex("01") + old + wire::Encode(20.0F)));
  EXPECT_EQ(Record().GetReferenceVolume(), 20);
  EXPECT_EQ(Record().GetMFCFullScales()[5], 100);
}

TEST_F(Calibration, IsCompleteOnlyWithAll52Dates) {
  Bytes bytes = Hex("03") + Bytes(1600, 1);
  int dates = 0;
  for (std::size_t offset = 1; offset <= SCalRecord::kWireSize; offset += 4) {
    Bytes oneMissing = bytes;
    Put(oneMissing, offset, 0);
    ASSERT_TRUE(test::ReadAll(Record(), oneMissing));
    dates += Record().IsCalibrated() ? 0 : 1;
  }
  EXPECT_EQ(dates, 52);
}

TEST_F(Calibration, AtTheStartEachSideGetsWhatIsNewerOnTheOther) {
  analyzer.vacuumGauge = {1, 2, 0.1F, 0.2F, 1000, 1000};
  Fetch(ECalRequest::AfterCalibration);
  EXPECT_THAT(messages.Shown(), IsEmpty());

  Restart();
  analyzer.vacuumGauge = {3, 4, 0.3F, 0.4F, 999, 1001};
  analyzer.firstReserved[0] = {.raw1 = 9, .date1 = 1000};
  analyzer.servo.d = 42;
  Waiting first, second;
  system->AddNotify(&first);
  system->AddNotify(std::make_unique<Waiting>().get());
  Fetch(ECalRequest::StartUp, &second);
  const Bytes merged = wire::Encode(1, 4, 0.1F, 0.4F, 1000, 1001);
  EXPECT_EQ(wire::Encode(analyzer.vacuumGauge), merged);
  EXPECT_EQ(Record().GetData().firstReserved[0].raw1, 0);
  EXPECT_EQ(Record().GetInstrumentSummary().servo.reading, 42);
  EXPECT_EQ(messages.Count(text::CalibrationSentToAnalyzer), 1);
  EXPECT_EQ(messages.Count(text::CalibrationTakenFromAnalyzer), 1);

  Fetch(ECalRequest::StartUp);
  EXPECT_EQ(messages.Shown().size(), 2U);
  EXPECT_THAT((std::array{first.calls, second.calls}), ElementsAre(1, 1));
  Restart();
  EXPECT_EQ(wire::Encode(Record().GetData().vacuumGauge), merged);
}

TEST_F(Calibration, AnItemOfTheStoredDateWithOtherValuesIsSavedToo) {
  analyzer.vacuumGauge = {1, 2, 0.1F, 0.2F, 1000, 1000};
  Fetch(ECalRequest::AfterCalibration);
  analyzer.vacuumGauge.value2 = 0.25F;  // The same date, another value.
  Fetch(ECalRequest::AfterCalibration);
  Restart();
  EXPECT_EQ(wire::Encode(Record().GetData().vacuumGauge), wire::Encode(1, 2, 0.1F, 0.25F, 1000, 1000));
}

TEST_F(Calibration, AFreshCalibrationIsDatedAndAResetHoldsWhateverItsDate) {
  analyzer.servo = {.a = 7, .date = kCalibratedJustNow};
  analyzer.temperatureOffsets[6] = {.value = 2, .date = 1000};
  Fetch(ECalRequest::AfterCalibration);
  EXPECT_EQ(analyzer.servo.date, GetClock().Now());

  analyzer = {};
  Fetch(ECalRequest::AfterReset);
  Restart();
  EXPECT_TRUE(Record().IsKindMissing(eCalKindServo));
  EXPECT_EQ(analyzer.temperatureOffsets[6].value, 2) << "a reset spares the temperatures";
}

TEST_F(Calibration, EverySetterKeepsAFailedSaveAndTellsOfEachChangeOnce) {
  test::FaultyFiles disk;
  Restart();
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  EXPECT_FALSE(Record().SetSystemVolume(30));
  EXPECT_FALSE(Record().SetReferenceVolume(20));
  EXPECT_FALSE(Record().SetMFCFullScales({}));
  EXPECT_FALSE(system->SetFurnacePower({}));
  EXPECT_FALSE(Record().SaveOrReport()) << "nothing has changed since";
  EXPECT_EQ(messages.Count(text::CalibrationKept), 4);
  EXPECT_EQ(messages.Count(text::FileNotWritten), 0) << "the one notice names the cause";
  EXPECT_EQ(Record().GetSystemVolume(), 30);
  system.reset();
}

TEST_F(Calibration, ComesBackFromAnExportAndFromNothingElse) {
  const CFileSpec exported = test::HomeFile(L"first.CAL");
  ASSERT_TRUE(Record().SetSystemVolume(30));
  system->ExportCalibration(exported);
  ASSERT_TRUE(Record().SetSystemVolume(31));

  test::WriteFile(test::HomeFile(L"junk.CAL"), "no calibration");
  std::ignore = CInstGasConfig(config);
  std::ignore = FutureCalibration(test::HomeFile(L"future.CAL"));
  for (const wchar_t* name : {L"missing.CAL", L"junk.CAL", L"Hardware/101.sst", L"future.CAL"}) {
    messages.Clear();
    system->ImportCalibration(test::HomeFile(name));
    EXPECT_EQ(messages.Count(text::CalibrationNotRead), 1) << name;
    EXPECT_EQ(Record().GetSystemVolume(), 31) << name;
  }

  system->ImportCalibration(exported);
  test::RunPostedCalls();
  EXPECT_EQ(analyzer.volume.systemVolume, 30);
  Restart();
  EXPECT_EQ(Record().GetSystemVolume(), 30);
}

TEST_F(Calibration, AnExportLeavesTheRecordInTheUnitsOwnFileThoughThatCouldNotBeOpenedAgain) {
  const CFileSpec own = Record().GetFileSpec();
  const QString folder = QString::fromStdWString(own.GetDirectory().Str()).chopped(1);
  const CFileSpec exported = test::HomeFile(L"first.CAL");
  ASSERT_TRUE(Record().SetSystemVolume(30));
  // While the unit's folder is away, its file cannot be opened anew.
  ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
  system->ExportCalibration(exported);
  ASSERT_TRUE(QDir().rename(folder + "-away", folder));
  EXPECT_EQ(messages.Count(text::CalibrationExported), 1);
  EXPECT_EQ(Record().GetFileSpec(), own);

  const Bytes copy = test::ReadFile(exported);
  ASSERT_TRUE(Record().SetSystemVolume(31));
  EXPECT_EQ(test::ReadFile(exported), copy) << "a later calibration went into the copy";
  Restart();
  EXPECT_EQ(Record().GetSystemVolume(), 31);
  system->ImportCalibration(exported);
  EXPECT_EQ(Record().GetSystemVolume(), 30);
}

TEST_F(Calibration, ADamagedFileIsReported) {
  EXPECT_THAT(messages.Shown(), IsEmpty());
  system.reset();
  test::WriteFile(config->GetCalibrationFile(), "no calibration");
  Restart();
  EXPECT_EQ(messages.Count(text::CalibrationNotRead), 1);
  EXPECT_EQ(Record().GetSystemVolume(), 34);
}

}  // namespace
