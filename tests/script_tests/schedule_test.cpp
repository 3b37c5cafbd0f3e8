#include <gtest/gtest.h>

#include <QTimeEdit>

#include "foundation/events/durations.h"
#include "foundation/storage/subset_file.h"
#include "script_tests/schedule/schedule_check.h"
#include "script_tests/schedule/schedule_data.h"
#include "script_tests/ui/service/diagnostics_schedule.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "ui_framework/forms.h"

namespace {

using test::Hex;
using Freq = CScrScheduleDiagnosticData::EScheduleFreq;

constexpr std::int64_t kSunday1March2026 = 1772323200;  // 00:00 UTC, and the tests run in UTC.

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// An entry as a new schedule holds it: 1971-01-01 00:00 UTC (31,536,000 s: 0x01e13380) twice, no tests, no prompt,
/// 15 minutes, not pending.
Bytes EmptyEntry() { return Hex("80 33 e1 01 00 00 00 00  80 33 e1 01 00 00 00 00  00 00 00 00  0000 0f00 0000"); }

constexpr std::int64_t At(int hour, int minute = 0, int day = 0) {
  return kSunday1March2026 + day * 86400 + hour * 3600 + minute * 60;
}

class ScheduleTest : public testing::Test {
 protected:
  CFileSpec File() const { return test::HomeFile(L"scheddiagtestsDEMO.dat"); }
  /// An entry with one test and the window from `from` to `to` on the day of `kSunday1March2026`.
  static void Fill(CScrScheduleDiagnosticData& schedule, Freq freq, std::int64_t from, std::int64_t to) {
    auto& entry = schedule.GetEntry(static_cast<int>(freq));
    entry.start = from;
    entry.end = to;
    entry.tests = {CFileSpec(L"/data/check.DAV-529")};
  }

  test::DataFolders folders;
};

TEST_F(ScheduleTest, ANewScheduleIsWrittenByteForByte) {
  CScrScheduleDiagnosticData schedule(File());
  ASSERT_TRUE(schedule.IsValid());
  EXPECT_TRUE(File().Exists());
  EXPECT_EQ(schedule.GetSize(), 113U);
  const Bytes empty = EmptyEntry();
  EXPECT_EQ(test::BytesOf(schedule), Join({Hex("01"), empty, empty, empty, empty, Hex("00000000 0000 0000")}));

  // A weekly entry with one test (its path "/a.b" with its terminator) that asks first for 30 minutes, and is pending;
  // Saturday.
  const Bytes weekly = Join({Hex("01"), empty,
                             Hex("10 0e 00 00 00 00 00 00  20 1c 00 00 00 00 00 00  01 00 00 00"
                                 "e0 0100  e0 0100 0a000000 2f00 6100 2e00 6200 0000  0100 1e00 0100"),
                             empty, empty, Hex("01000000 0600 0e00")});
  ASSERT_TRUE(test::ReadAll(schedule, weekly));
  const auto& entry = schedule.GetEntry(1);
  EXPECT_EQ(entry.start, 3600);
  EXPECT_EQ(entry.end, 7200);
  ASSERT_EQ(entry.tests.size(), 1U);
  EXPECT_EQ(entry.tests[0].GetPath(), L"/a.b");
  EXPECT_TRUE(schedule.IsPromptEnabled(1));
  EXPECT_EQ(entry.promptMinutes, 30);
  EXPECT_TRUE(schedule.IsPending(1));
  EXPECT_EQ(schedule.GetFrequency(), Freq::Weekly);
  EXPECT_EQ(schedule.GetDayOfWeek(), 6);
  EXPECT_EQ(schedule.GetDayOfMonth(), 14);
  EXPECT_EQ(test::BytesOf(schedule), weekly);
}

TEST_F(ScheduleTest, ADamagedFileIsToldOnceAndLeavesTheDefaults) {
  test::CapturedMessages messages;
  {
    CScrScheduleDiagnosticData schedule(File());
    Fill(schedule, Freq::Daily, At(1), At(2));
    ASSERT_TRUE(schedule.Save());
  }
  test::WriteFile(File(), std::string_view("not a schedule at all"));
  CScrScheduleDiagnosticData schedule(File());
  EXPECT_TRUE(schedule.HasNoTests());
  EXPECT_EQ(messages.Count(text::ScheduleFileUnreadable), 1);
}

TEST_F(ScheduleTest, WindowsHoldTheirDayAndTimeBothEndsIncluded) {
  CScrScheduleDiagnosticData schedule(File());
  Fill(schedule, Freq::Daily, At(22), At(2));  // Across midnight.
  Fill(schedule, Freq::Once, At(10), At(10, 15));
  Fill(schedule, Freq::Weekly, At(0), At(23, 59) + 59);
  Fill(schedule, Freq::Monthly, At(0), At(23, 59) + 59);
  schedule.SetDayOfWeek(0);    // Sunday.
  schedule.SetDayOfMonth(14);  // The 15th.

  struct Case {
    Freq freq;
    std::int64_t time;
    bool in;
  };
  const Case cases[] = {
      {Freq::Daily, At(23, 30), true},      {Freq::Daily, At(1, 0, 5), true},
      {Freq::Daily, At(3, 0, 5), false},    {Freq::Daily, At(22), true},
      {Freq::Daily, At(2), true},           {Freq::Daily, At(2) + 1, false},
      {Freq::Once, At(10), true},           {Freq::Once, At(10, 15), true},
      {Freq::Once, At(9, 59, 3), false},    {Freq::Weekly, At(12), true},
      {Freq::Weekly, At(12, 0, 7), true},   {Freq::Weekly, At(12, 0, 1), false},
      {Freq::Monthly, At(12, 0, 14), true}, {Freq::Monthly, At(12, 0, 13), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(schedule.IsInWindow(static_cast<int>(c.freq), c.time), c.in) << static_cast<int>(c.freq) << " " << c.time;
}

TEST_F(ScheduleTest, WaitsForTheNextStartAnHourAtMost) {
  CScrScheduleDiagnosticData schedule(File());
  EXPECT_FALSE(PlanScheduleCheck(schedule, At(8)).wait);  // Nothing to run: no timer.

  Fill(schedule, Freq::Daily, At(10), At(12));
  // At 08:00 the start is two hours off: look again in an hour, and at 09:00 in another, which is 10:00.
  EXPECT_EQ(PlanScheduleCheck(schedule, At(8)).wait, HoursToDuration(1));
  EXPECT_EQ(PlanScheduleCheck(schedule, At(9)).wait, HoursToDuration(1));
  EXPECT_EQ(PlanScheduleCheck(schedule, At(10)).fire, static_cast<int>(Freq::Daily));

  // A short window checked at 09:30 is met at 10:00.
  Fill(schedule, Freq::Daily, At(10), At(10, 15));
  EXPECT_EQ(PlanScheduleCheck(schedule, At(9, 30)).wait, SecondsToDuration(1800));
  // Past the window: an hour, and the smallest of two waits wins.
  EXPECT_EQ(PlanScheduleCheck(schedule, At(11)).wait, HoursToDuration(1));
  Fill(schedule, Freq::Once, At(23, 30), At(23, 45));
  EXPECT_EQ(PlanScheduleCheck(schedule, At(23)).wait, SecondsToDuration(1800));
  // An entry on another day waits an hour.
  schedule.ClearEntry(static_cast<int>(Freq::Once));
  schedule.ClearEntry(static_cast<int>(Freq::Daily));
  Fill(schedule, Freq::Weekly, At(10), At(11));
  schedule.SetDayOfWeek(3);
  EXPECT_EQ(PlanScheduleCheck(schedule, At(9, 50)).wait, HoursToDuration(1));
}

TEST_F(ScheduleTest, AnEntryRunsOnceInAWindowAcrossMidnight) {
  CScrScheduleDiagnosticData schedule(File());
  Fill(schedule, Freq::Daily, At(23), At(1));
  ASSERT_EQ(PlanScheduleCheck(schedule, At(23, 30)).fire, static_cast<int>(Freq::Daily));
  schedule.SetPending(static_cast<int>(Freq::Daily), true);

  // Pending until the window has passed, before midnight and after it, and checked hourly meanwhile.
  for (const std::int64_t time : {At(23, 31), At(23, 59), At(0, 30, 1), At(1, 0, 1)}) {
    const SScheduleDecision decision = PlanScheduleCheck(schedule, time);
    EXPECT_EQ(decision.fire, -1) << time;
    EXPECT_EQ(decision.wait, HoursToDuration(1)) << time;
    EXPECT_TRUE(schedule.IsPending(static_cast<int>(Freq::Daily))) << time;
  }
  // After it, the flag is cleared and the next start, 22 hours away, is an hour's wait.
  EXPECT_EQ(PlanScheduleCheck(schedule, At(1, 1, 1)).wait, HoursToDuration(1));
  EXPECT_FALSE(schedule.IsPending(static_cast<int>(Freq::Daily)));
  EXPECT_EQ(PlanScheduleCheck(schedule, At(23, 0, 1)).fire, static_cast<int>(Freq::Daily));
}

TEST_F(ScheduleTest, TheEditorKeepsEachEntrysEditsAndClearsEveryPendingFlag) {
  constexpr int kDegas = 1;
  Driver ui;
  CScrScheduleDiagnosticData schedule(File());
  // A stored frequency of 7, which no entry has.
  const Bytes empty = EmptyEntry();
  ASSERT_TRUE(test::ReadAll(schedule, Join({Hex("01"), empty, empty, empty, empty, Hex("07000000 0000 0000")})));
  Fill(schedule, Freq::Daily, At(22), At(2));
  schedule.SetPending(static_cast<int>(Freq::Weekly), true);
  schedule.SetPending(static_cast<int>(Freq::Once), true);

  const auto time = [&](int id) { return ui.Control<QTimeEdit>(id)->time(); };
  ui.OnDialog(2333, [&] {
    // A scheduled run makes no report, so the window says where its results stay.
    EXPECT_TRUE(test::MatchesText(ui.Text(2350), text::ScheduledResultsWhere)) << ui.Text(2350).toStdString();
    EXPECT_TRUE(ui.IsChecked(2334));  // Monthly.
    EXPECT_TRUE(ui.IsEnabled(2339));
    EXPECT_FALSE(ui.IsEnabled(2338));
    ui.Press("Daily");
    EXPECT_EQ(time(2340), QTime(22, 0));
    EXPECT_EQ(time(2341), QTime(2, 0));
    EXPECT_EQ(ui.Items(2349).size(), 2);  // The test, which is gone, and the empty row.
    ui.Control<QTimeEdit>(2340)->setTime(QTime(23, 15, 30));
    ui.SetChecked(2348, true);
    ui.Choose(2347, "30");
    // Another entry shows its own, and the daily one comes back as edited.
    ui.Press("Weekly");
    EXPECT_EQ(time(2340), QTime(0, 0));
    EXPECT_FALSE(ui.IsChecked(2348));
    EXPECT_FALSE(ui.IsEnabled(2347));
    EXPECT_EQ(ui.Items(2349).size(), 1);
    ui.Press("Daily");
    EXPECT_EQ(time(2340), QTime(23, 15, 30));
    EXPECT_TRUE(ui.IsChecked(2348));
    EXPECT_EQ(ui.Text(2347), "30");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(EditScheduleDiagnostics(schedule, kDegas));
  EXPECT_FALSE(ui.ForgetExpectedDialogs());

  EXPECT_EQ(schedule.GetFrequency(), Freq::Daily);
  const auto& daily = schedule.GetEntry(static_cast<int>(Freq::Daily));
  EXPECT_EQ(LocalSecondOfDay(daily.start), 23 * 3600 + 15 * 60 + 30);
  EXPECT_EQ(LocalSecondOfDay(daily.end), 2 * 3600);
  EXPECT_TRUE(daily.promptEnabled);
  EXPECT_EQ(daily.promptMinutes, 30);
  for (int index = 0; index < CScrScheduleDiagnosticData::kEntryCount; ++index)
    EXPECT_FALSE(schedule.IsPending(index)) << index;
}

TEST(Durations, ConvertAsTheTimersCount) {
  EXPECT_EQ(MinutesToDuration(1), 60'000U);
  EXPECT_EQ(HoursToDuration(2), 7'200'000U);
  EXPECT_EQ(DurationToHours(7'199'999), 1U);
  std::tm local{};
  local.tm_hour = 8;
  local.tm_min = 30;
  local.tm_sec = 15;
  EXPECT_EQ(TimeOfDayDuration(local), 30'615'000U);
}

}  // namespace
