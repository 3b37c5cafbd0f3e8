#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>

#include "foundation/profile.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "test_unit.h"
#include "texts/event_log.h"

using namespace NInstLog;
using namespace test;
using testing::ElementsAre;

namespace {

constexpr std::int64_t kDay = 86'400;

class LogFile : public testing::Test {
 protected:
  void Add(std::uint16_t number, const CStr& text, int daysAgo = 0) {
    records.Write(std::uint16_t{2}, text, number, CDateTimeValue(test::Clock().Now() - daysAgo * kDay));
  }
  void Save() { WriteFile(file, records.Data()); }
  void Log(const CStr& text) { log->LogMessageText(CDateTimeValue::Now(), text); }
  std::vector<CStr> Read(const SQuery& query = AllEvents(), int limit = 0) {
    return TextsOf(log->CreateIterator(limit, query));
  }
  /// What the file holds, read by a log that has nothing waiting.
  std::vector<CStr> OnDisk() const {
    return TextsOf(MakeFileLog(std::make_shared<TestUnit>())->CreateIterator(0, AllEvents()));
  }

  std::shared_ptr<CInstLog> log = MakeFileLog(std::make_shared<TestUnit>());
  CFileSpec file = HomeFile(L"Hardware/101.log");
  ByteWriter records;
  CapturedMessages messages;
};

TEST_F(LogFile, WritesItsFormatAndReadsTheOlderOne) {
  const std::string time = "0000 0000 0A00 0F00 0200 7C00 0500 4A00 0000";  // Friday, 15 March 2024, 10:00.
  log->LogCalibrationText(CDateTimeValue::Now(), L"Hi");
  EXPECT_EQ(ReadFile(file), Hex("0200 E0 0100 06000000 4800 6900 0000 0100" + time));

  WriteFile(file, Hex("0100 0300 6F6C64 0300" + time));
  const CEvent event = log->CreateIterator(0, AllEvents()).Current();
  EXPECT_EQ(event.Text, L"old");
  EXPECT_EQ(event.MessageNum(), message::Service);
  EXPECT_EQ(event.Time.GetTime(), test::Clock().Now());
}

TEST_F(LogFile, FiltersByNumberAndTimeAndKeepsTheNewest) {
  for (const std::uint16_t number : {0, 1, 2, 3, 4, 5, 6, 9}) Add(number, CStr::FromInt(number), 10 - number);
  Save();
  const auto daysAgo = [](int days) { return CDateTimeValue(test::Clock().Now() - days * kDay); };

  EXPECT_THAT(Read({.MessageNums = {7}}), ElementsAre(L"9", L"6", L"5", L"2"));
  EXPECT_THAT(Read({}), ElementsAre());
  EXPECT_THAT(Read(AllEvents(true), 3), ElementsAre(L"9", L"6", L"5"));
  EXPECT_THAT(Read(AllEvents(false), 3), ElementsAre(L"5", L"6", L"9"));
  EXPECT_THAT(Read({daysAgo(9), daysAgo(7), {0, 1, 3, 4}}), ElementsAre(L"3", L"1"));
}

TEST_F(LogFile, TrimsOnceADayWhatFollowsTheFirstTenThousand) {
  WriteProfileInt(GetSettingsFile(), L"Unit 1", L"Service", 5);
  for (int i = 0; i < 10'000; ++i) Add(9, L"first", 400);
  Add(0, L"old analysis", 61);
  Add(1, L"calibration", 90);
  Add(3, L"old service", 6);
  Add(5, L"other");
  Save();

  Log(L"today");
  EXPECT_EQ(Read({.MessageNums = {9}}).size(), 10'000U);
  EXPECT_THAT(Read(AllEvents(), 3), ElementsAre(L"first", L"calibration", L"today"));
  log->LogText(message::Other, CDateTimeValue::Now(), L"other", false);
  EXPECT_THAT(Read(AllEvents(), 1), ElementsAre(L"other"));
  test::Clock().Jump(std::chrono::hours(24));
  Log(L"tomorrow");
  EXPECT_THAT(Read(AllEvents(), 3), ElementsAre(L"first", L"today", L"tomorrow"));
}

TEST_F(LogFile, NotesTheDayOfItsTrimAlikeInEveryLocale) {
  for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
    QLocale::setDefault(QLocale(language, language == QLocale::English ? QLocale::UnitedStates : QLocale::Germany));
    WriteProfileString(GetSettingsFile(), L"Unit 1", L"LogFileUpdate", L"3/15/2024");  // As an older version wrote.
    Log(L"trimmed");
    EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 1", L"LogFileUpdate"), L"2024-03-15");
  }
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(LogFile, KeepsADamagedFileBeforeTrimmingIt) {
  Add(2, L"before");
  records.U16(3);
  Add(2, L"behind the damage");
  Save();

  Log(L"new");
  const Bytes kept = ReadFile(HomeFile(L"Hardware/101-damaged-1.log"));
  ASSERT_GT(kept.size(), records.Size());
  EXPECT_TRUE(std::equal(records.Data().begin(), records.Data().end(), kept.begin()));
  EXPECT_EQ(messages.Count(text::EventLogDamaged), 1);
  Log(L"newer");
  EXPECT_THAT(Read(), ElementsAre(L"before", L"newer"));
}

TEST_F(LogFile, LosesNothingToAFailedWriteOrTrim) {
  FaultyFiles files;
  files.RestrictTo(L"101");
  files.TearWrites(true);
  files.Inject(FaultyFiles::EFault::FailOnce, 1);  // The trim's.
  Log(L"one");
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 1", L"LogFileUpdate"), L"");
  files.Inject(FaultyFiles::EFault::FailOnce);
  Log(L"torn");
  Log(L"two");
  EXPECT_THAT(OnDisk(), ElementsAre(L"one", L"torn", L"two"));
  EXPECT_EQ(messages.Count(text::EventWaitsForFile), 1);
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 1);
  EXPECT_EQ(messages.Count(text::EventNotStored), 0);
  EXPECT_EQ(messages.Count(text::EventLogDamaged), 0);
}

// A disk that is full for a while, or a file locked against changes: what the log is given meanwhile waits, is found
// by a search, and reaches the file in its order, each event once, before the next one or by the retry a moment later.
TEST_F(LogFile, KeepsWhatTheFileRefusesUntilItTakesIt) {
  Log(L"before");
  FaultyFiles files;
  files.RestrictTo(L"101.log");
  files.Inject(FaultyFiles::EFault::FailFromThenOn);
  Log(L"one");
  log->LogAnalysisText(CDateTimeValue::Now(), L"ended");
  log->LogAnalysisTextOnce(CDateTimeValue::Now(), L"ended");  // A search that missed a waiting line would log it again.
  test::Clock().Advance(5'000);
  EXPECT_THAT(OnDisk(), ElementsAre(L"before"));
  EXPECT_THAT(Read(), ElementsAre(L"before", L"one", L"ended"));
  EXPECT_EQ(messages.Count(text::EventWaitsForFile), 2);  // Each once, whatever the retries.
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 0);
  // The user is shown that the file is not being written, once for the spell, with the first line that waits.
  const auto shownWaiting = [this] {
    return std::ranges::count_if(messages.Shown(),
                                 [](const CStr& shown) { return MatchesText(shown, text::EventWaitsForFile); });
  };
  EXPECT_EQ(shownWaiting(), 1);
  EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::EndsWith("one"));

  files.Heal();
  test::Clock().Advance(1'000);
  EXPECT_THAT(OnDisk(), ElementsAre(L"before", L"one", L"ended"));
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 1);

  files.Inject(FaultyFiles::EFault::FailFromThenOn);
  Log(L"two");
  files.Heal();
  Log(L"three");
  EXPECT_THAT(OnDisk(), ElementsAre(L"before", L"one", L"ended", L"two", L"three"));
  EXPECT_THAT(Read(), ElementsAre(L"before", L"one", L"ended", L"two", L"three"));
  EXPECT_EQ(messages.Count(text::EventWaitsForFile), 3);
  EXPECT_EQ(shownWaiting(), 2);  // A new spell is shown again.
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 2);
  EXPECT_EQ(messages.Count(text::EventNotStored), 0);
}

TEST_F(LogFile, NamesEachEventThatStillWaitsWhenItEnds) {
  FaultyFiles files;
  files.RestrictTo(L"101.log");
  files.SetCause(EPERM);
  files.Inject(FaultyFiles::EFault::FailFromThenOn);
  Log(L"one");
  Log(L"two");
  log.reset();
  EXPECT_EQ(messages.Count(text::EventNotStored), 2);
  EXPECT_THAT(messages.All().back().text.ToUtf8(),
              testing::AllOf(testing::HasSubstr("Operation not permitted"), testing::EndsWith("two")));
  files.Heal();
  EXPECT_THAT(OnDisk(), ElementsAre());
}

TEST_F(LogFile, DoesNotTrimWhatItCannotRead) {
  struct Unreadable : FileSystem {
    std::unique_ptr<File> Open(std::wstring_view path, EOpenMode mode) override {
      return mode == EOpenMode::Read && path.ends_with(L"101.log") ? nullptr : FileSystem::Open(path, mode);
    }
  } unreadable;
  Add(2, L"earlier");
  Save();
  ReplaceFileSystem(&unreadable);
  Log(L"later");
  ReplaceFileSystem(nullptr);
  EXPECT_THAT(Read(), ElementsAre(L"earlier", L"later"));
}

}  // namespace
