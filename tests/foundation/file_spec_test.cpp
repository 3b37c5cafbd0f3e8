#include "foundation/file_spec.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <array>
#include <chrono>
#include <future>
#include <thread>

#include "foundation/auto_restart.h"
#include "foundation/profile.h"
#include "support/environment.h"

TEST(FileSpec, SplitsAPath) {
  const std::array<CStr, 4> kCases[] = {
      {L"/Data/run.1.smp", L"/Data/", L"run.1", L".smp"},
      {L" C:\\data\\a.SMP ", L"C:/data/", L"a", L".SMP"},
      {L"/data/", L"/data/", L"", L""},
      {L"/data", L"/", L"data", L""},
      {L"data/*.smp", L"data/", L"*", L".smp"},
      {L"a/..", L"a/../", L"", L""},
  };
  for (const auto& [path, directory, base, extension] : kCases) {
    const CFileSpec file = path;
    EXPECT_THAT((std::array{file.GetDirectory(), file.GetBaseName(), file.GetExtension()}),
                testing::ElementsAre(directory, base, extension));
  }
}

TEST(FileSpec, ReplacesPartsAndResolvesRelativePaths) {
  CFileSpec file = L"/a/b.dat";
  EXPECT_EQ(file.SetBaseName(L"new.txt").GetPath(), L"/a/new.dat");
  EXPECT_EQ(file.SetExtension(L"tar.gz").GetPath(), L"/a/new.gz");
  EXPECT_EQ(file.SetDirectory(L"/c/*.smp").GetPath(), L"/c/new.gz");
  EXPECT_EQ(file.SetDirectory(L"/d.e").SetExtension(L"").GetPath(), L"/d.e/new");
  EXPECT_EQ(CFileSpec(L"/a/long/way/down/to/x.txt").GetCompactPath(16), L"/a/long.../x.txt");

  const std::pair<CStr, CStr> kCases[] = {
      {L"..\\data\\x.txt", L"/a/data/x.txt"}, {L"x.txt", L"/a/b/x.txt"}, {L"/x.txt", L"/x.txt"}, {L"", L"/a/b/y.smp"}};
  for (const auto& [relative, absolute] : kCases) {
    file = relative;
    file.MakeAbsolute(L"/a/b/y.smp");
    EXPECT_EQ(file.GetPath(), absolute);
  }
}

TEST(FileSpec, MatchesPatternsLoosely) {
  for (const wchar_t* name : {L"abc.smp", L"a.smp"}) EXPECT_TRUE(CFileSpec(name).MatchesWildcard(L"AB*X.SMP"));
  for (const wchar_t* name : {L"ac.smp", L"abc.mth"}) EXPECT_FALSE(CFileSpec(name).MatchesWildcard(L"AB*X.SMP"));
}

TEST(FileSpec, KnowsOneFileUnderManySpellings) {
  const CFileSpec file = test::HomeFile(L"d/a.smp");
  test::WriteFile(file, "x");
  ASSERT_EQ(symlink("d", test::HomeFile(L"link").GetPath().ToUtf8().c_str()), 0);
  EXPECT_EQ(file, test::HomeFile(L"link/./a.smp"));
  EXPECT_NE(file, test::HomeFile(L"d/A.smp"));

  CFileSpec temporary;
  ASSERT_TRUE(temporary.CreateTempFile(file.GetDirectory()));
  EXPECT_TRUE(temporary.Delete());
  EXPECT_FALSE(temporary.Exists());
}

TEST(FileSpec, ReadsBothStoredForms) {
  const Bytes tagged = test::Hex("E0 0100 E0 0100 0A000000 2F00 6100 2E00 6200 0000");
  Bytes older = test::Hex("5C 61 2E 62");
  older.resize(80);
  for (const Bytes& bytes : {tagged, older}) {
    CFileSpec file;
    ASSERT_TRUE(test::ReadAll(file, bytes));
    EXPECT_EQ(test::BytesOf(file), tagged);
  }
}

TEST(Profile, ReadsWritesAndSwapsSections) {
  const CFileSpec file = GetSettingsFile();
  EXPECT_EQ(ReadProfileValueAt(file, EProfileSection::Public, L"x", 4), 4);
  ASSERT_TRUE(WriteProfileIntAt(file, EProfileSection::Public, L"x", -5));
  ASSERT_TRUE(WriteProfileStringAt(file, EProfileSection::Private, L"y", L"0123456789"));
  ASSERT_TRUE(SwapProfileSections(file, L"public", L"private"));
  EXPECT_EQ(ReadProfileInt(file, L"private", L"x"), -5);
  EXPECT_EQ(ReadProfileString(file, L"public", L"y", L"", 8), L"0123456");
}

TEST(Profile, TheSettingsFileFollowsTheHomeFolder) {
  const QByteArray home = qgetenv("TARVEX_HOME");
  const CFileSpec first = GetSettingsFile();
  EXPECT_EQ(first, CFileSpec::InHome(L"tarvex.INI"));
  qputenv("TARVEX_HOME", home + "/other");
  const CFileSpec other = GetSettingsFile();
  EXPECT_NE(other, first);
  EXPECT_EQ(other, CFileSpec::InHome(L"tarvex.INI"));
  qputenv("TARVEX_HOME", home);
  EXPECT_EQ(GetSettingsFile(), first);
}

TEST(Profile, TheSettingsFileIsNamedOnAnyThreadWhileAnotherOpensALibrary) {
  constexpr int kPatienceMs = 30'000;
  const CFileSpec expected = GetSettingsFile();  // As at a start, where the main thread has asked already.
  std::array<int, 2> opening{};
  std::array<int, 2> gate{};
  ASSERT_EQ(pipe(opening.data()), 0);
  ASSERT_EQ(pipe(gate.data()), 0);
  qputenv("SLOW_TO_OPEN_SAYS_ON", QByteArray::number(opening[1]));
  qputenv("SLOW_TO_OPEN_WAITS_ON", QByteArray::number(gate[0]));

  // The thread that asks is there before the loader is busy, as the threads of a start are.
  std::promise<void> ask;
  std::promise<CFileSpec> named;
  std::future<CFileSpec> answer = named.get_future();
  std::thread asking([&named, asked = ask.get_future()] {
    asked.wait();
    named.set_value(GetSettingsFile());
  });
  void* library = nullptr;
  std::thread opener([&library] { library = dlopen(SLOW_TO_OPEN_LIBRARY, RTLD_NOW | RTLD_LOCAL); });
  pollfd said{opening[0], POLLIN, 0};
  const bool busy = poll(&said, 1, kPatienceMs) == 1;
  ask.set_value();
  const bool answered = busy && answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  const char go = 0;
  EXPECT_EQ(write(gate[1], &go, 1), 1);
  opener.join();
  asking.join();

  EXPECT_TRUE(busy) << "the library was not opened";
  EXPECT_TRUE(answered) << "naming the settings file waited for the loader";
  EXPECT_EQ(answer.get(), expected);
  if (library != nullptr) dlclose(library);
  for (const int end : {opening[0], opening[1], gate[0], gate[1]}) close(end);
  qunsetenv("SLOW_TO_OPEN_SAYS_ON");
  qunsetenv("SLOW_TO_OPEN_WAITS_ON");
}

namespace {

CFileSpec AutoRestartEntry() { return CStr(qEnvironmentVariable("XDG_CONFIG_HOME")) + L"/autostart/tarvex.desktop"; }

}  // namespace

TEST(AutoRestart, AStartRemovesTheEntryOfAnEarlierRunAndOneThatThisRunAskedFor) {
  const CFileSpec entry = AutoRestartEntry();
  test::WriteFile(entry, "[Desktop Entry]\n");
  ForgetEarlierAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_FALSE(entry.Exists());

  // Not yet on the disk when it is forgotten.
  BeginAutoRestart();
  InterruptAutoRestart();
  ForgetEarlierAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_FALSE(entry.Exists());
}

TEST(AutoRestart, TheEntryExistsWhileAnyOperationRuns) {
  const CFileSpec entry = AutoRestartEntry();
  BeginAutoRestart();
  BeginAutoRestart();
  EndAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_THAT(test::ReadText(entry), testing::HasSubstr("Exec=env \"TARVEX_HOME=/"));
  EndAutoRestart();
  EndAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_FALSE(entry.Exists() || IsAutoRestartActive());

  // The entry is written and removed later, in the order of the calls: an operation that begins as another ends
  // finds it there.
  BeginAutoRestart();
  EndAutoRestart();
  BeginAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_TRUE(entry.Exists());
  EndAutoRestart();
  WaitForAutoRestartEntry();
  EXPECT_FALSE(entry.Exists());
}
