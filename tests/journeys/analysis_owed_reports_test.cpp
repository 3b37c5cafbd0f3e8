#include "analysis_run_journey.h"
#include "texts/analysis.h"

// Reports that an analysis owes, made or named at the next start.

namespace {

TEST_F(OwedReports, AreMadeAtTheNextStartAndOnlyThen) {
  RunUntilTheLastReport();
  for (const bool list : {false, true}) std::filesystem::remove(ReportOf(L"a", list));
  StartAgain();
  for (const bool list : {false, true}) {
    EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", list)));
    EXPECT_FALSE(std::filesystem::exists(ReportOf(L"a", list)));  // Made before the program ended.
  }
  EXPECT_FALSE(FindView(kNoticeForm));
  Screenshot("restarted", &MainFrame());

  // Once made, a report is owed no more.
  Stop();
  for (const bool list : {false, true}) std::filesystem::remove(ReportOf(L"b", list));
  StartAgain();
  for (const bool list : {false, true}) EXPECT_FALSE(std::filesystem::exists(ReportOf(L"b", list)));
}

TEST_F(OwedReports, ThatCannotBeMadeAreNamedOnce) {
  RunUntilTheLastReport();
  ASSERT_TRUE(std::filesystem::remove(sampleB));
  StartAgain();
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("Port 2: the reports of " + sampleB.string()));
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("Port 2: the data list of " + sampleB.string()));
  EXPECT_THAT(notices[0].toStdString(), testing::Not(testing::HasSubstr("a.SMP")));
  Screenshot("missing", &MainFrame());
  ExpectNamedOnce();
}

TEST_F(OwedReports, OfAPortWhoseEndWasBeingSavedAreMadeAtTheNextStart) {
  RunUntilTheLastReport();
  // A kill a moment sooner leaves the line and the time of the end in the file, which still says that it is being
  // analysed; the demo unit has forgotten the run by the next start.
  CStr ended;
  {
    CFileManager manager(L"5917");
    const CFileSpec file(sampleB.wstring());
    {
      CSubsetFile sample(manager, file, CSubsetKey(subset_type::File, file), EOpenType::Existing);
      sample.SetStatusAttribute(sample_status::Analyzing);
      ASSERT_TRUE(sample.WriteAttributes());
    }
    ended = COrdaneSample(&manager, file, EAccessMode::Read).GetCollectedData().GetEndText();
  }
  StartAgain();
  EXPECT_FALSE(FindView(kNoticeForm));
  ExpectComplete(L"b", 1);
  EXPECT_EQ(CountLogged(L"b", text::LogAnalysisInterrupted), 0);
  EXPECT_EQ(CountEvents(text::LogAnalysisFinished), 2) << "the unit's log, which said so, was told again";
  EXPECT_EQ(ReadSample(L"b")->GetCollectedData().GetEndText(), ended) << "the time of the end, not of the next start";
  for (const bool list : {false, true}) EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", list)));
}

TEST_F(OwedReports, ThatCannotBeSavedAreNamedOnceWithTheirCause) {
  RunUntilTheLastReport();
  const std::filesystem::path folder = reports.has_filename() ? reports : reports.parent_path();
  std::filesystem::remove_all(folder);
  test::WriteFile(CFileSpec(folder.wstring()), "in the way");
  StartAgain();
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  Screenshot("unsaved", &MainFrame());
  const std::string notice = notices[0].toStdString();
  for (const bool list : {false, true}) {
    EXPECT_THAT(notice, testing::HasSubstr("could not be saved as " + ReportOf(L"b", list).string() + ": "));
  }
  // A folder that is a file is no full disk: the advice is that of the folder.
  EXPECT_THAT(notice, testing::HasSubstr(CStr(text::OwedReportsHowFolder).ToUtf8()));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr(CStr(text::OwedReportsHowSave).ToUtf8())));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr(CStr(text::OwedReportsHow).ToUtf8())));
  EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
  // The reports go where the run was told to send them, and nowhere else, as the start's word on the folder says.
  for (const bool list : {false, true}) {
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / ReportOf(L"b", list).filename()));
  }
  const std::optional<std::wstring> log = ReadTextFile(CFileSpec::InHome(L"tarvex.LOG").GetPath().GetString());
  ASSERT_TRUE(log);
  EXPECT_THAT(CStr(*log).ToUtf8(), testing::HasSubstr("a report whose destination names " + reports.string() +
                                                      " is not saved until that folder exists again"));
}

TEST_F(OwedReports, ThatFailAsTheProgramEndsAreNamedAtTheNextStart) {
  RunUntilTheLastReport();
  // At the next start a folder stands where port 2's reports go, and the program ends as it makes its data list,
  // before the notice of the reports has reached the unit's log.
  std::filesystem::create_directory(ReportOf(L"b"));
  disk.CrashAt(ReportOf(L"b", true).wstring());
  StartAgain();
  ASSERT_TRUE(RunUntil([] { return !OpenNotices(text::OwedReportsNotMade).empty(); }));
  EXPECT_TRUE(disk.HasStruck());
  EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
  Stop();
  disk.Heal();

  // Both are owed still: the data list is made, and the reports are named, in the notice and the unit's log.
  StartAgain();
  EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", true)));
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("could not be saved as " + ReportOf(L"b").string() + ": "));
  EXPECT_THAT(notices[0].toStdString(), testing::Not(testing::HasSubstr(ReportOf(L"b", true).string())));
  ExpectNamedOnce();
}

}  // namespace
