#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/ini_file.h"
#include "platform/instance_lock.h"
#include "platform/lazy_library.h"
#include "platform/observer_list.h"
#include "platform/posted_calls.h"
#include "platform/user_locale.h"
#include "support/environment.h"
#include "support/faulty_files.h"

using testing::ElementsAre;
using EFault = test::FaultyFiles::EFault;

TEST(Encoding, RecognisesWhatUsersSupply) {
  for (const char* bytes :
       {"B5 6D B3", "C2B5 6D C2B3", "EFBBBF C2B5 6D C2B3", "FFFE B500 6D00 B300", "FEFF 00B5 006D 00B3"})
    EXPECT_EQ(DecodeText(test::Hex(bytes)), L"µm³") << bytes;
  EXPECT_EQ(ToWindows1252(L"€µσ"), "\x80\xB5?");
  // Beyond the first plane, in pairs of surrogates; one left unpaired, and a last odd byte, are not text.
  for (const char* bytes : {"FFFE 3DD8 00DE 4100", "FEFF D83D DE00 0041", "FFFE 3DD8 00DE 4100 42"})
    EXPECT_EQ(DecodeText(test::Hex(bytes)), L"\U0001F600A") << bytes;
  EXPECT_EQ(DecodeText(test::Hex("FFFE 4100 3DD8 4200")), L"A\uFFFDB");
  EXPECT_EQ(DecodeText(test::Hex("FEFF 0041 DE00")), L"A\uFFFD");
}

TEST(HomeFolder, FollowsTheVariablesThatNameItAndTheWorkingFolderThatARelativeNameStartsFrom) {
  const QByteArray home = qgetenv("TARVEX_HOME");
  const QByteArray data = qgetenv("XDG_DATA_HOME");
  const QString working = QDir::currentPath();
  const QTemporaryDir base;
  ASSERT_TRUE(QDir(base.path()).mkpath("inner"));
  const auto in = [&](const char* path) { return (base.path() + path).toStdWString(); };

  qputenv("TARVEX_HOME", (base.path() + "/one").toUtf8());
  EXPECT_EQ(HomeFolder(), in("/one/"));
  qputenv("TARVEX_HOME", (base.path() + "/two").toUtf8());
  EXPECT_EQ(HomeFolder(), in("/two/"));
  qputenv("TARVEX_HOME", "relative");
  ASSERT_TRUE(QDir::setCurrent(base.path()));
  EXPECT_EQ(HomeFolder(), in("/relative/"));
  ASSERT_TRUE(QDir::setCurrent(base.path() + "/inner"));
  EXPECT_EQ(HomeFolder(), in("/inner/relative/"));
  qunsetenv("TARVEX_HOME");
  qputenv("XDG_DATA_HOME", (base.path() + "/data").toUtf8());
  EXPECT_EQ(HomeFolder(),
            (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvex/").toStdWString());

  QDir::setCurrent(working);
  qputenv("XDG_DATA_HOME", data);
  qputenv("TARVEX_HOME", home);
  EXPECT_EQ(HomeFolder(), test::HomeFile(L"").GetPath());
}

TEST(UserLocale, ParsesOnlyDecimalNumbers) {
  for (const wchar_t* text : {L"", L"nan", L"inf", L"0x10", L"1e999", L"1.5x", L"+-1"})
    EXPECT_FALSE(ParseUserNumber(text)) << ToUtf8(text);
  EXPECT_EQ(ParseUserNumber(L" +1,234.5e1 "), 12345);

  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(PortableNumberText(L" -1.234,50 "), L"-1234.50");
  EXPECT_EQ(ParsePortableNumber(L"1.5"), 1.5);
  EXPECT_EQ(FormatUserDate(test::Clock().Now()) + L" " + FormatUserTime(test::Clock().Now()), L"15.03.2024 10:00:00");
}

// A thousands separator anywhere but between whole thousands is a decimal written in the other way: in German "0.5"
// is no number, where dropping the "." would read it as 5.
TEST(UserLocale, TakesAThousandsSeparatorOnlyBetweenWholeThousands) {
  struct Case {
    const wchar_t* german;
    const wchar_t* english;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {L"1.234,5", L"1,234.5", 1234.5},
      {L"1.234.567,25", L"1,234,567.25", 1234567.25},
      {L"-12.345", L"-12,345", -12345},
      {L"+999.000", L"+999,000", 999000},
      {L"1.234,5e3", L"1,234.5e3", 1234500},
      {L"12", L"12", 12},
      {L"0,5", L"0.5", 0.5},
      {L",5", L".5", 0.5},
      {L"1234,5", L"1234.5", 1234.5},
      {L"0.5", L"0,5", std::nullopt},
      {L"1.25", L"1,25", std::nullopt},
      {L"1.5", L"1,5", std::nullopt},
      {L"12.34.5", L"12,34,5", std::nullopt},
      {L"1.2345", L"1,2345", std::nullopt},
      {L"1234.567", L"1234,567", std::nullopt},
      {L"1.234.56", L"1,234,56", std::nullopt},
      {L".5", L",5", std::nullopt},
      {L"0.500", L"0,500", std::nullopt},
      {L"1.", L"1,", std::nullopt},
      {L".", L",", std::nullopt},
      {L"1,5.000", L"1.5,000", std::nullopt},
      {L"1.234,5.6", L"1,234.5,6", std::nullopt},
      {L"", L"", std::nullopt},
  };
  for (const bool german : {true, false}) {
    QLocale::setDefault(german ? QLocale(QLocale::German) : QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
      const wchar_t* text = german ? c.german : c.english;
      EXPECT_EQ(ParseUserNumber(text), c.expected) << ToUtf8(text);
      EXPECT_EQ(PortableNumberText(text).has_value(), c.expected.has_value() || !*text) << ToUtf8(text);
    }
  }
}

// Where the user's numbers are grouped by a space or an apostrophe, "." and "," that are not the user's signs are those
// of another locale, and "1.234" may be 1.234 or 1234: no number, as a separator out of place is none.
TEST(UserLocale, TakesTheSignsOfEveryLocaleAndNoOtherOnes) {
  struct Case {
    QLocale locale;
    const wchar_t* grouped;
    std::vector<const wchar_t*> others;
  };
  const Case cases[] = {
      {QLocale(QLocale::French, QLocale::France), L"-3\u202F380,5", {L"0.5", L"1.234", L"1,234.5", L"1.234,5"}},
      {QLocale(QLocale::Polish, QLocale::Poland), L"-3\u00A0380,5", {L"0.5", L"3.380,5", L"3'380,5"}},
      {QLocale(QLocale::Russian, QLocale::Russia), L"-3\u00A0380,5", {L"0.5", L"3.380,5"}},
      {QLocale(QLocale::German, QLocale::Switzerland), L"-3\u2019380.5", {L"0,5", L"3.380,5", L"3 380.5"}},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    EXPECT_EQ(ParseUserNumber(c.grouped), -3380.5) << ToUtf8(c.grouped);
    EXPECT_EQ(ParseUserNumber(LocalizeNumber(L"0.5")), 0.5) << ToUtf8(c.grouped);
    for (const wchar_t* other : c.others) EXPECT_EQ(ParseUserNumber(other), std::nullopt) << ToUtf8(other);
    EXPECT_EQ(PortableNumberText(c.others.front()), std::nullopt);
  }
}

// Few keyboards type the narrow space of French numbers or the typographic apostrophe of Swiss ones, so any blank and
// either apostrophe is taken for the sign that groups the user's thousands, where it stands between whole thousands.
// Anywhere else, or where neither groups thousands, it is no number: dropped, "0 5" would be 5 and "1'5" 15.
TEST(UserLocale, TakesABlankOrAnApostropheOnlyWhereItGroupsThousands) {
  struct Case {
    QLocale locale;
    std::vector<std::pair<const wchar_t*, double>> read;
    std::vector<const wchar_t*> refused;
  };
  const Case cases[] = {
      {QLocale(QLocale::French, QLocale::France),
       {{L"1 000", 1000}, {L"1\u00A0000", 1000}, {L"-12\u2009345,5", -12345.5}, {L"1\u202F000 000", 1000000}},
       {L"0 5", L"12 3,5", L"1\u202F5", L"1 00", L"1  000", L" 1 000,5 5", L"1'000", L"1\u2019000", L"1'5"}},
      {QLocale(QLocale::Polish, QLocale::Poland), {{L"1 000", 1000}, {L"1\u202F000", 1000}}, {L"0 5", L"1'000"}},
      {QLocale(QLocale::German, QLocale::Switzerland),
       {{L"1'000", 1000}, {L"1\u2019000", 1000}, {L"1'234'567.5", 1234567.5}, {L"1\u2019000'000", 1000000}},
       {L"1'5", L"1\u20195", L"4'25", L"0'5", L"1 000", L"0 5", L"1\u00A0000"}},
      {QLocale(QLocale::German, QLocale::Germany),
       {{L"1.000", 1000}},
       {L"0 5", L"1 000", L"1\u202F000", L"4'25", L"4\u201925", L"1'000"}},
      {QLocale(QLocale::English, QLocale::UnitedStates), {{L"1,000", 1000}}, {L"0 5", L"1 000", L"1'000", L"1\u20195"}},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    const std::string name = c.locale.name().toStdString();
    for (const auto& [text, value] : c.read) EXPECT_EQ(ParseUserNumber(text), value) << name << " " << ToUtf8(text);
    for (const wchar_t* text : c.refused) {
      EXPECT_EQ(ParseUserNumber(text), std::nullopt) << name << " " << ToUtf8(text);
      EXPECT_EQ(PortableNumberText(text), std::nullopt) << name << " " << ToUtf8(text);
    }
  }
}

TEST(Files, AnAtomicWriteThatFailsAnywhereLeavesTheOldFileAndNothingElse) {
  const CFileSpec file = test::HomeFile(L"größe.txt");
  test::WriteFile(file, "old");
  test::FaultyFiles files;
  files.TearWrites(true);
  for (int good = 0; good < 3; ++good) {
    files.Inject(EFault::FailFromThenOn, good);
    EXPECT_FALSE(WriteTextFile(file.GetPath(), L"the new text"));
    EXPECT_EQ(LastFileError(), ENOSPC);
    EXPECT_EQ(test::ReadText(file), "old");
    EXPECT_EQ(ListFolder(HomeFolder()).size(), 1u);
  }
  files.Inject(EFault::EndProcess, 1);
  EXPECT_EXIT(static_cast<void>(WriteTextFile(file.GetPath(), L"new")), testing::ExitedWithCode(files.kExitCode), "");
  EXPECT_EQ(test::ReadText(file), "old");

  files.Heal();
  EXPECT_TRUE(WriteTextFile(file.GetPath(), L"new"));
  chmod(file.GetPath().ToUtf8().c_str(), 0444);
  EXPECT_FALSE(WriteTextFile(file.GetPath(), L"newer"));
  EXPECT_EQ(test::ReadText(file), "new");
}

TEST(Files, AWriteThatDoesNotWaitForTheDiskStillReplacesTheFileWholeOrNotAtAll) {
  const CFileSpec file = test::HomeFile(L"entry.desktop");
  test::WriteFile(file, "old");
  test::FaultyFiles files;
  files.TearWrites(true);
  for (int good = 0; good < 2; ++good) {
    files.Inject(EFault::FailFromThenOn, good);
    EXPECT_FALSE(WriteTextFileSoon(file.GetPath(), L"the new text"));
    EXPECT_EQ(test::ReadText(file), "old");
    EXPECT_EQ(ListFolder(HomeFolder()).size(), 1u);
  }
  files.Heal();
  EXPECT_TRUE(WriteTextFileSoon(file.GetPath(), L"new"));
  EXPECT_EQ(test::ReadText(file), "new");
  EXPECT_EQ(files.Syncs(), 0) << "the caller does not wait";
  EXPECT_TRUE(WriteTextFile(file.GetPath(), L"newer"));
  EXPECT_EQ(files.Syncs(), 1);
}

TEST(Files, TheWorkFileOfAWriteThatItsProcessDidNotEndIsRemovedLaterAndNoOtherFile) {
  const CFileSpec file = test::HomeFile(L"report.txt");
  test::WriteFile(file, "old");
  test::FaultyFiles files;
  files.Inject(EFault::EndProcess, 1);
  EXPECT_EXIT(static_cast<void>(WriteTextFile(file.GetPath(), L"new")), testing::ExitedWithCode(files.kExitCode), "");
  files.Heal();
  const auto names = [] {
    std::set<std::wstring> names;
    for (const SFileStatus& entry : ListFolder(HomeFolder())) names.insert(entry.name);
    return names;
  };
  const std::set<std::wstring> before = names();
  ASSERT_EQ(before.size(), 2U) << "the killed write left its work file";
  const std::wstring killed = *std::ranges::find_if(before, [](const auto& name) { return name != L"report.txt"; });
  EXPECT_TRUE(killed.starts_with(L"report.txt.new"));

  // A write of this process under way, a folder, and names that only look alike.
  const std::wstring ours = L"report.txt.new" + std::to_wstring(getpid());
  for (const wchar_t* name : {ours.c_str(), L"notes.new", L"plan.new12ab", L".new1", L"report.txt.new"})
    test::WriteFile(test::HomeFile(name), "x");
  ASSERT_TRUE(MakeFolders(test::HomeFile(L"old.new1").GetPath().Str()));
  RemoveAbandonedWorkFiles(HomeFolder());
  std::set<std::wstring> expected{L"report.txt",     ours,       L"notes.new", L"plan.new12ab", L".new1",
                                  L"report.txt.new", L"old.new1"};
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(test::ReadText(file), "old");
}

TEST(Files, AnOpenFileTellsWhetherItsPathStillNamesIt) {
  const std::wstring path = test::HomeFile(L"größe.dat").GetPath().Str();
  const std::wstring other = test::HomeFile(L"other.dat").GetPath().Str();
  ASSERT_TRUE(WriteTextFile(path, L"old"));
  ASSERT_TRUE(WriteTextFile(other, L"other"));
  const std::unique_ptr<File> file = Files().Open(path, EOpenMode::ReadWrite);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->IsAt(path));
  EXPECT_FALSE(file->IsAt(other));

  ASSERT_TRUE(Files().Rename(other, path));  // Another file now stands under the name.
  EXPECT_FALSE(file->IsAt(path));
  EXPECT_TRUE(Files().Remove(path));
  EXPECT_FALSE(file->IsAt(path));
}

TEST(IniFile, KeepsOrderAndCommentsAndIgnoresCase) {
  const CFileSpec file = test::HomeFile(L"a.INI");
  test::WriteFile(file, "; top\r\n[Public]\r\nB = 1\r\n;c=2\r\nA=\" x \"\r\n\r\n[other]\r\nk=v");
  IniFile ini(file.GetPath());
  EXPECT_EQ(ini.Get(L"PUBLIC", L"a"), L" x ");
  EXPECT_EQ(ini.Get(L"public", L"c"), std::nullopt);
  ini.Set(L"public", L"b", L"2");
  ini.Set(L"public", L"New", L"one\n[line]");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(test::ReadText(file), "; top\n[Public]\nB=2\n;c=2\nA=\" x \"\nNew=one [line]\n\n[other]\nk=v\n");
}

TEST(IniFile, SavesOnlyWhatChangedAndKeepsEachCommentWithItsKeyOrHeading) {
  const CFileSpec file = test::HomeFile(L"a.INI");
  const std::string text = "; all\n\n[a]\n; of k\nk=1\n\n; of b\n[b]\n; of m\nm=1\n";
  test::WriteFile(file, text);
  IniFile ini(file.GetPath());
  ini.Update(L"a", L"unset", L"0", L"0");
  ini.Update(L"new", L"unset", L"0", L"0");
  ini.SwapSections(L"c", L"d");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(test::ReadText(file), text) << "nothing was changed";

  ini.Update(L"a", L"k", L"0", L"0");
  ini.Update(L"a", L"n", L"2", L"0");
  ini.Set(L"b", L"o", L"3");
  ini.Set(L"c", L"p", L"4");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(test::ReadText(file), "; all\n\n[a]\n; of k\nk=0\nn=2\n\n; of b\n[b]\n; of m\nm=1\no=3\n\n[c]\np=4\n");
}

TEST(IniFile, ReadsWhatEachWriterLeftAndKeepsItsOwnChangesToItself) {
  const CFileSpec file = test::HomeFile(L"a.INI");
  const auto read = [&] { return IniFile(file.GetPath()).Get(L"a", L"k").value_or(L"none"); };
  test::WriteFile(file, "[a]\nk=1\n");
  EXPECT_EQ(read(), L"1");
  test::WriteFile(file, "[a]\nk=2\n");  // In place, and of the same size.
  EXPECT_EQ(read(), L"2");
  std::ofstream(file.GetPath().ToUtf8()) << "[a]\nk=33\n";  // Past the program's own file interface.
  EXPECT_EQ(read(), L"33");

  const IniFile before(file.GetPath());
  IniFile changed(file.GetPath());
  changed.Set(L"a", L"k", L"4");
  EXPECT_EQ(before.Get(L"a", L"k"), L"33");
  EXPECT_EQ(read(), L"33") << "not saved yet";
  ASSERT_TRUE(changed.Save());
  EXPECT_EQ(read(), L"4");
  EXPECT_EQ(before.Get(L"a", L"k"), L"33");
  ASSERT_TRUE(file.Delete());
  EXPECT_EQ(read(), L"none");
}

TEST(HomeFolder, IsFilledOnceAndAgainAfterAFailure) {
  test::FaultyFiles files;
  files.Inject(EFault::FailFromThenOn);
  EXPECT_FALSE(PrepareHomeFolder());
  files.Heal();
  ASSERT_TRUE(PrepareHomeFolder());

  const CFileSpec settings = test::HomeFile(L"tarvex.INI");
  EXPECT_THAT(test::ReadText(settings), testing::HasSubstr("[public]"));
  test::WriteFile(settings, "mine");
  ASSERT_TRUE(PrepareHomeFolder());
  EXPECT_EQ(test::ReadText(settings), "mine");
}

TEST(Files, AFolderIsNotMadeWhereAFileStandsAndSaysSo) {
  const CFileSpec file = test::HomeFile(L"file.txt");
  test::WriteFile(file, "no folder");
  for (const std::wstring& folder : {HomeFolder() + L"file.txt", HomeFolder() + L"file.txt/inside"}) {
    SetLastFileError(0);
    EXPECT_FALSE(MakeFolders(folder)) << folder;
    EXPECT_EQ(LastFileError(), ENOTDIR) << folder;
  }
  EXPECT_EQ(test::ReadText(file), "no folder");
}

TEST(InstanceLock, HasOneHolder) {
  const std::wstring path = HomeFolder() + L"lock";
  InstanceLock first, second;
  EXPECT_EQ(first.Acquire(path), InstanceLock::EResult::Acquired);
  EXPECT_EQ(second.Acquire(path), InstanceLock::EResult::HeldByAnother);
  first.Release();
  EXPECT_EQ(second.Acquire(path), InstanceLock::EResult::Acquired);
  EXPECT_EQ(first.Acquire(HomeFolder() + L"absent/lock"), InstanceLock::EResult::Failed);
}

TEST(LazyLibrary, OpensAtTheFirstUseAndSaysWhyNot) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LazyLibrary missing("libtarvex-absent.so.1", LazyLibrary::EScope::Own);
  EXPECT_FALSE(missing.Open());
  EXPECT_THAT(missing.Failure(), testing::HasSubstr("libtarvex-absent.so.1"));
  EXPECT_FALSE(missing.Open());
  EXPECT_DEATH(missing.Symbol("cos"), "libtarvex-absent");

  LazyLibrary mathematics("libm.so.6", LazyLibrary::EScope::Global);
  ASSERT_TRUE(mathematics.Open());
  EXPECT_EQ(reinterpret_cast<double (*)(double)>(mathematics.Symbol("cos"))(0), 1.0);
  EXPECT_DEATH(mathematics.Symbol("no_such_function"), "no_such_function");

  LazyLibrary ownFirst("libm.so.6", LazyLibrary::EScope::OwnFirst);
  ASSERT_TRUE(ownFirst.Open()) << ownFirst.Failure();
  EXPECT_EQ(reinterpret_cast<double (*)(double)>(ownFirst.Symbol("cos"))(0), 1.0);
}

TEST(PostedCalls, KeepTheirOrderAndDieWithTheirTarget) {
  std::vector<int> calls;
  PostedCalls living;
  auto dying = std::make_unique<PostedCalls>();
  living.Post([&] { calls.push_back(1), dying.reset(); });
  dying->Post([&] { calls.push_back(2); });
  living.Post([&] { calls.push_back(3); });
  EXPECT_TRUE(calls.empty());
  test::RunPostedCalls();
  EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST(PostedCalls, ADeferredDeletionWaitsForTheDialogThatTheCallbackOpens) {
  auto object = std::make_shared<int>();
  const std::weak_ptr<int> watch = object;
  PostedCalls posted;
  posted.Post([&] {
    DeleteLater(std::move(object));
    QEventLoop dialog;
    posted.Post([&] { test::RunPostedCalls(), dialog.quit(); });
    dialog.exec();
    EXPECT_FALSE(watch.expired());
  });
  test::RunPostedCalls();
  EXPECT_TRUE(watch.expired());
}

TEST(Clock, TheSystemsTimerGoesOnWhileItsOwnCallWaitsInADialog) {
  ReplaceClock(nullptr);
  QEventLoop program, dialog;
  PeriodicTimer timer;
  timer.Start(1, [&] {
    if (dialog.isRunning()) return dialog.quit();
    dialog.exec();
    timer.Stop();
    program.quit();
  });
  EXPECT_EQ(program.exec(), 0);
}

TEST(ObserverList, SurvivesRemovalAndDestructionDuringDelivery) {
  int observers[] = {1, 2, 3, 4};
  auto list = std::make_unique<ObserverList<int>>();
  for (int& observer : observers) list->Add(&observer);
  std::vector<int> told;
  list->ForEach([&](int observer) {
    told.push_back(observer);
    if (observer == 1) list->Remove(&observers[1]);
    if (observer == 3) list.reset();
  });
  EXPECT_THAT(told, ElementsAre(1, 3));
}
