#include "eventlog_security/log/inst_log_db.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "eventlog_security/log/expansion.h"
#include "foundation/storage/sql_database.h"
#include "support/captured_messages.h"
#include "test_unit.h"
#include "texts/event_log.h"

using namespace NInstLog;
using namespace test;
using testing::ElementsAre;

namespace {

class LogDatabase : public testing::Test {
 protected:
  LogDatabase() { config->SetData(database); }

  void Store(int number, const CStr& text, std::int64_t time = test::Clock().Now()) {
    database->Store({FindEventDesc(number, kNewestVersion), text, CDateTimeValue(time)});
  }
  std::vector<CStr> Read(const SQuery& query = AllEvents(), int limit = 0) {
    return TextsOf(database->CreateIterator(limit, query));
  }
  SqlDatabase Connect() { return {file.GetPath(), SqlDatabase::EMode::ReadWrite}; }
  CStr Ask(std::string_view sql) {
    SqlDatabase connection = Connect();
    SqlStatement row = connection.Prepare(sql);
    return row.Next() ? row.Text(0) : L"no row";
  }

  CapturedMessages messages;
  CFileSpec file = HomeFile(L"Hardware/101LOG.DB3");
  std::shared_ptr<CInstLogConfig> config = std::make_shared<CInstLogConfig>(std::make_shared<TestUnit>());
  std::shared_ptr<CInstLogDB> database = std::make_shared<CInstLogDB>(config, false);
};

TEST_F(LogDatabase, StoresAndSelects) {
  RegisterEventDesc({6, {6, 1}, TextId::None, false, EEventFlag::Hidden});
  constexpr std::int64_t kYear2100 = 4'102'444'800;
  Store(0, L"it's'); DROP TABLE Events_V2; --", 1000);
  Store(2, L"message", 2000);
  Store(5, L"other", 3000);
  Store(6, L"hidden", 4000);
  Store(1, L"late", kYear2100);
  test::Clock().Advance(300);

  EXPECT_THAT(Read({.MessageNums = {0, 1, 7}}), ElementsAre(L"late", L"other", L"it's'); DROP TABLE Events_V2; --"));
  EXPECT_THAT(Read({.MessageNums = {7}}), ElementsAre(L"other"));
  EXPECT_THAT(Read({.MessageNums = {6}}), ElementsAre(L""));
  EXPECT_THAT(Read({CDateTimeValue(2000), {}, {1, 2, 5}, false}, 2), ElementsAre(L"message", L"other"));
  EXPECT_THAT(Read({{}, CDateTimeValue(2000), {1, 2, 5}}), ElementsAre(L"message"));
  EXPECT_EQ(database->CreateIterator(1, AllEvents(true)).Current().Time.GetTime(), kYear2100);
  EXPECT_EQ(Ask("SELECT CreatedBy || ' ' || CreatedIn FROM Inst_Info"), L"O'Tarvex " + file.GetPath());

  ASSERT_TRUE(database->ExportCsv());
  EXPECT_THAT(ReadText(file.WithExtension(L"CSV")),
              testing::AllOf(testing::StartsWith("EventID,MessageNum,Version,time_t,"),
                             testing::HasSubstr("\r\n2,2,1,2000,message,,,,,,,,,,,,,,,,,0,\r\n")));
}

TEST_F(LogDatabase, KeepsArgumentsByPositionAndExpandsTheMessageAnew) {
  const SArgDesc number{EArgKind::Number, 11};
  const SArgDesc word{EArgKind::Text, 12};
  RegisterEventDesc({2001, {2005, 1}, TextId::None, false, EEventFlag::Plain, {number, word}});
  CFmtNum::AddTextRange(2000, 2003, text::AnalysisEvent);
  database->Store({FindEventDesc(2005, 1), L"stale", CDateTimeValue::Now(), {{number, 1.5e-12}, {word, CStr(L"N2")}}});
  test::Clock().Advance(300);

  EXPECT_EQ(Ask("SELECT Arg1 || ArgStr2 FROM Events_V2 WHERE Arg2 IS NULL AND ArgStr1 IS NULL"), L"1.5e-12N2");
  const CEvent event = database->CreateIterator(0, AllEvents()).Current();
  EXPECT_EQ(event.Text, CStr(text::CalibrationEvent));
  ASSERT_EQ(event.Args.size(), 2U);
  EXPECT_EQ(event.Args[0].Number.GetValue(), 1.5e-12);
  EXPECT_EQ(event.Args[1].GetText(), L"N2");
}

TEST_F(LogDatabase, WritesInBatchesAndAllThatWaitsWhenItsFileChanges) {
  for (int i = 0; i < 1200; ++i) Store(2, L"event");
  EXPECT_EQ(Ask("SELECT count(*) FROM Events_V2"), L"0");
  test::Clock().Advance(300);
  EXPECT_EQ(Ask("SELECT count(*) FROM Events_V2"), L"20");
  database->SetFile(HomeFile(L"other.DB3"));
  EXPECT_EQ(Ask("SELECT count(*) FROM Events_V2"), L"1000");
  EXPECT_THAT(Read(), ElementsAre());
}

TEST_F(LogDatabase, WaitsForALockButDropsWhatIsRefused) {
  ASSERT_TRUE(
      Connect().Run("CREATE TRIGGER refuse BEFORE INSERT ON Events_V2 WHEN NEW.MessageStr = 'bad' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  for (const wchar_t* text : {L"first", L"bad", L"last"}) Store(2, text);
  {
    SqlDatabase other = Connect();
    const SqlTransaction lock(other);
    test::Clock().Advance(300);
  }
  EXPECT_EQ(messages.Count(text::EventNotStored), 0);
  test::Clock().Advance(300);
  EXPECT_THAT(Read(), ElementsAre(L"first", L"last"));
  EXPECT_EQ(messages.Count(text::EventNotStored), 1);
}

// The journal that a write needs cannot be made for a while, as on a full disk or in a locked folder.
TEST_F(LogDatabase, KeepsWhatTheFileRefusesUntilItTakesIt) {
  Store(2, L"before");
  test::Clock().Advance(300);
  // The file that the journal leaves behind becomes a folder.
  const std::filesystem::path journal = (file.GetPath() + L"-journal").Str();
  std::filesystem::remove(journal);
  ASSERT_TRUE(std::filesystem::create_directory(journal));
  Store(2, L"one");
  Store(2, L"two");
  test::Clock().Advance(2'000);
  EXPECT_EQ(messages.Count(text::EventWaitsForFile), 2);
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 0);
  // The user is shown the first line that waits, so as to learn that the log is not being written.
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_TRUE(MatchesText(messages.Shown().front(), text::EventWaitsForFile));
  EXPECT_THAT(messages.Shown().front().ToUtf8(), testing::EndsWith("one"));

  std::filesystem::remove(journal);
  test::Clock().Advance(300);
  EXPECT_THAT(Read(), ElementsAre(L"before", L"one", L"two"));
  EXPECT_EQ(messages.Count(text::WaitingEventsStored), 1);
  EXPECT_EQ(messages.Count(text::EventNotStored), 0);

  std::filesystem::remove(journal);
  ASSERT_TRUE(std::filesystem::create_directory(journal));
  Store(2, L"left");
  database->SetFile(HomeFile(L"other.DB3"));
  std::filesystem::remove(journal);
  EXPECT_EQ(messages.Count(text::EventNotStored), 1);
}

TEST_F(LogDatabase, WithoutAUsableFileStoresNothing) {
  database = std::make_shared<CInstLogDB>(config, true);
  Store(2, L"no file");
  database->SetFile(HomeFile(L"missing/events.DB3"));
  Store(2, L"no folder");
  test::Clock().Advance(1000);
  EXPECT_THAT(Read(), ElementsAre());
  EXPECT_EQ(messages.Count(text::EventDatabaseOpenFailed), 1);
  EXPECT_EQ(messages.Count(text::EventDatabaseDisabled), 1);
}

}  // namespace
