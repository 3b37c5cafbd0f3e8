#include "chemisorption_method/sample_fixture.h"
#include "degas/ports/degas_samples_data.h"
#include "degas/ports/quick_start_data.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "instrument/config/inst_config_base.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "support/faulty_files.h"
#include "texts/degas_units.h"

namespace {

/// A configured unit, and a sample that has not been analyzed.
class DegasPortRecords : public SampleFiles {
 protected:
  DegasPortRecords() {
    auto sample = Open();
    EXPECT_EQ(sample->GetTypeWord(), sample_status::NoAnalysis);
    EXPECT_TRUE(sample->Save());
  }

  static CStr Configured() {
    EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage 1", L"Serial", L"DEMO2"));
    return L"Drystage";
  }

  CInstConfigBase unit{1, Configured(), L"Drystage %d", 3100};
};

TEST_F(DegasPortRecords, ASampleIsDegassingThenDegassedAndKnownAfterARestart) {
  auto records = std::make_unique<NDSG::CDegasSamplesData>(unit);
  ASSERT_TRUE(records->IsValid());
  const CDegasCond conditions(&folders.manager, Path(), EAccessMode::Read);
  records->StartPort(1, std::make_unique<CPortState>(Path(), L""), conditions, L"Degas started");
  EXPECT_TRUE(records->IsPortBusy(1));
  EXPECT_FALSE(records->IsPortBusy(0));
  EXPECT_EQ(records->GetPortName(1), L"a.SMP");
  EXPECT_EQ(Open(EAccessMode::Read)->GetTypeWord(), sample_status::Degassing);

  records.reset();  // The program has restarted.
  records = std::make_unique<NDSG::CDegasSamplesData>(unit);
  ASSERT_TRUE(records->IsPortBusy(1));
  ASSERT_NE(records->GetPortSampleLog(1), nullptr);
  records->FinishPort(1, true);
  EXPECT_TRUE(records->IsPortFinishedOk(1));
  const auto degassed = Open(EAccessMode::Read);
  EXPECT_EQ(degassed->GetTypeWord(), sample_status::Degassed);
  ASSERT_EQ(degassed->GetSampleLog()->GetEntryCount(), 2);
  EXPECT_EQ(degassed->GetSampleLog()->GetEntry(0).text, L"Degas started");
  EXPECT_EQ(degassed->GetSampleLog()->GetEntry(1).text, CStr(text::PortDegasCompleted));

  EXPECT_TRUE(test::MatchesText(records->GetFreeingNotice(1, L"Drystage 1"), text::PortFreed));
  EXPECT_TRUE(records->ClearPort(1));
  EXPECT_TRUE(records->GetFreeingNotice(1, L"Drystage 1").IsEmpty()) << "a free port is freed without a word";
  EXPECT_FALSE(NDSG::CDegasSamplesData(unit).IsPortBusy(1));
}

TEST_F(DegasPortRecords, NoSampleIsSavedAsDegassingBeforeItsPortAndNoPortIsFreedBeforeItsSampleHasItsEnd) {
  test::FaultyFiles files;  // Before the files open.
  files.SetCause(EPERM);
  NDSG::CDegasSamplesData records(unit);
  const CDegasCond conditions(&folders.manager, Path(), EAccessMode::Read);
  // What another reader finds on the disk.
  const auto stored = [&] {
    CFileManager manager(L"5917", true);
    return COrdaneSample(&manager, Path(), EAccessMode::Read).GetTypeWord();
  };
  const auto unsaved = [&] {
    std::vector<int> ports;
    for (const auto& entry : records.GetUnsaved()) ports.push_back(entry.port);
    return ports;
  };

  // The ports' record refuses the start: the sample waits for it.
  files.RestrictTo(unit.GetSstFile().GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  records.StartPort(2, std::make_unique<CPortState>(Path(), L""), conditions, L"Degas started");
  EXPECT_EQ(stored(), sample_status::NoAnalysis);
  EXPECT_EQ(unsaved(), (std::vector{-1, 2}));
  files.Heal();
  records.SaveChanges();
  EXPECT_TRUE(unsaved().empty());
  EXPECT_EQ(stored(), sample_status::Degassing);

  // The sample refuses its end: the port stays, busy, until the sample has it.
  files.RestrictTo(L"a.SMP");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  records.FinishPort(2, true);
  EXPECT_FALSE(records.ClearPort(2));
  EXPECT_TRUE(records.IsPortBusy(2));
  EXPECT_EQ(unsaved(), (std::vector{2}));
  EXPECT_EQ(NDSG::CDegasSamplesData(unit).IsPortFinishedOk(2), true) << "a restart finishes it as the unit said";
  EXPECT_EQ(stored(), sample_status::Degassing);
  files.Heal();
  EXPECT_TRUE(records.ClearPort(2));
  EXPECT_FALSE(records.IsPortBusy(2));
  EXPECT_EQ(stored(), sample_status::Degassed);
  const auto degassed = Open(EAccessMode::Read);
  ASSERT_EQ(degassed->GetSampleLog()->GetEntryCount(), 2);
  EXPECT_EQ(degassed->GetSampleLog()->GetEntry(1).text, CStr(text::PortDegasCompleted));
}

TEST_F(DegasPortRecords, LeavesASampleAloneThatOtherWorkHasTakenOver) {
  NDSG::CDegasSamplesData records(unit);
  records.StartPort(0, std::make_unique<CPortState>(Path(), L"Tube"),
                    CDegasCond(&folders.manager, Path(), EAccessMode::Read), L"Degas started");
  {
    auto sample = Open(EAccessMode::Edit);
    sample->SetTypeWord(sample_status::Analyzing);
    ASSERT_TRUE(sample->Save());
  }
  records.FinishPort(0, false);
  const auto sample = Open(EAccessMode::Read);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Analyzing);
  EXPECT_EQ(sample->GetSampleLog()->GetEntryCount(), 1);
}

TEST_F(DegasPortRecords, APortFreedWhileItsSampleDegassesEndsTheSamplesDegasAsNotCompleted) {
  // The unit has lost the run and reports the port idle: no end of the run came, after a restart of the program too.
  {
    NDSG::CDegasSamplesData records(unit);
    records.StartPort(0, std::make_unique<CPortState>(Path(), L"Tube"),
                      CDegasCond(&folders.manager, Path(), EAccessMode::Read), L"Degas started");
  }
  NDSG::CDegasSamplesData records(unit);
  EXPECT_EQ(records.GetFreeingNotice(0, L"Drystage 1"), CStr(LoadFormat(text::PortFreed) % L"Drystage 1" % 1 %
                                                             CStr(LoadFormat(text::PortFreedDuringDegas) % L"Tube")));
  EXPECT_TRUE(records.ClearPort(0));
  EXPECT_FALSE(records.IsPortBusy(0));
  const auto sample = Open(EAccessMode::Read);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Degassed);
  ASSERT_EQ(sample->GetSampleLog()->GetEntryCount(), 2);
  EXPECT_EQ(sample->GetSampleLog()->GetEntry(1).text, CStr(text::PortDegasNotCompleted));

  // A run that ended, well or not, gets no second end when its port is freed.
  for (const bool ok : {true, false}) {
    records.StartPort(1, std::make_unique<CPortState>(Path(), L"Tube"),
                      CDegasCond(&folders.manager, Path(), EAccessMode::Read), L"Degas started");
    records.FinishPort(1, ok);
    EXPECT_TRUE(records.ClearPort(1));
  }
  const auto again = Open(EAccessMode::Read);
  EXPECT_EQ(again->GetTypeWord(), sample_status::Degassed);
  ASSERT_EQ(again->GetSampleLog()->GetEntryCount(), 6);
  EXPECT_EQ(again->GetSampleLog()->GetEntry(3).text, CStr(text::PortDegasCompleted));
  EXPECT_EQ(again->GetSampleLog()->GetEntry(5).text, CStr(text::PortDegasNotCompleted));
}

TEST_F(DegasPortRecords, ReadsTheFirstVersionAndAFreedPortWhoseFileHasGone) {
  NDSG::CDegasSamplesData records(unit);
  const Bytes freePort = test::Hex("01 00000000 E00100 E00100 00000000 E00100 00000000");
  const Bytes gonePort = test::Hex("01 01000000 E00100 E00100 0E000000 2F0078002E0053004D0050000000 E00100 00000000");
  Bytes stored = test::Hex("01");
  for (int port = 0; port < 6; ++port) {
    const Bytes& record = port == 2 ? gonePort : freePort;
    stored.insert(stored.end(), record.begin(), record.end());
  }
  // The evacuation conditions that the first version kept: four doubles and a gas.
  const Bytes conditions = test::Hex("02" + std::string(64, '0') + "E00100 06000000 4E003200 0000");
  stored.insert(stored.end(), conditions.begin(), conditions.end());
  ASSERT_TRUE(test::ReadAll(records, stored));
  EXPECT_FALSE(records.IsPortBusy(2));

  Bytes current = test::Hex("02");
  for (int port = 0; port < 6; ++port) current.insert(current.end(), freePort.begin(), freePort.end());
  EXPECT_EQ(test::BytesOf(records), current);
}

TEST_F(DegasPortRecords, QuickStartConditionsLiveInTheirOwnFile) {
  {
    NDSG::CQuickStartData quickStart(unit);
    quickStart.GetPortCond(3).holdPressure.SetValue(250);
    ASSERT_TRUE(quickStart.Save());
  }
  EXPECT_TRUE(unit.GetCfgFile().Exists());
  EXPECT_EQ(NDSG::CQuickStartData(unit).GetPortCond(3).holdPressure.GetValue(), 250);
  EXPECT_EQ(NDSG::CQuickStartData(unit).GetPortCond(2).holdPressure.GetValue(), 100);
  EXPECT_FALSE(NDSG::CDegasSamplesData(unit).IsPortBusy(3));
}

}  // namespace
