#include "app/font_configuration.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 30'000;

std::atomic<int> continued = 0;
std::thread::id continuedOn;
std::atomic<bool> threadMayEnd = false;
std::atomic<bool> threadEnded = false;

/// Holds the end of the thread that it belongs to back until the test lets it end.
struct SThreadEnd {
  ~SThreadEnd() {
    for (int waited = 0; !threadMayEnd && waited < kPatienceMs; ++waited) std::this_thread::sleep_for(1ms);
    threadEnded = true;
  }
};

void Continuation() {
  thread_local const SThreadEnd end;
  continuedOn = std::this_thread::get_id();
  ++continued;
}

TEST(FontConfiguration, TheReaderGoesOnWithOneContinuationOfItsOwnWhichIsAwaitedWithIt) {
  // The configuration comes through a named pipe, so that the reading cannot end before the test has written it.
  const QTemporaryDir folder;
  const QByteArray configuration = QFile::encodeName(folder.filePath("fonts.conf"));
  ASSERT_EQ(mkfifo(configuration.constData(), 0600), 0);
  qputenv("FONTCONFIG_FILE", configuration);
  BeginReadingFontConfiguration();
  EXPECT_TRUE(ContinueAfterFontConfiguration(Continuation));
  EXPECT_FALSE(ContinueAfterFontConfiguration(Continuation)) << "a second continuation was taken";

  int pipe = -1;
  const auto readerWaits = [&] { return (pipe = open(configuration.constData(), O_WRONLY | O_NONBLOCK)) >= 0; };
  ASSERT_TRUE(QTest::qWaitFor(readerWaits, kPatienceMs)) << "nobody reads the configuration";
  constexpr std::string_view kText =
      R"(<?xml version="1.0"?><fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>)";
  EXPECT_EQ(write(pipe, kText.data(), kText.size()), static_cast<ssize_t>(kText.size()));
  close(pipe);
  AwaitFontConfiguration();
  EXPECT_EQ(continued, 1);
  EXPECT_NE(continuedOn, std::this_thread::get_id());
  EXPECT_FALSE(threadEnded) << "the wait lasted until the reading thread had ended, not only its work";
  threadMayEnd = true;
  EXPECT_FALSE(ContinueAfterFontConfiguration(Continuation)) << "taken after the reading had ended";
  AwaitFontConfiguration();
  EXPECT_EQ(continued, 1);
}

TEST(FontConfiguration, WithoutAReadingTheCallerGoesOnItself) {
  const int before = continued;
  EXPECT_FALSE(ContinueAfterFontConfiguration(Continuation));
  AwaitFontConfiguration();
  EXPECT_EQ(continued, before);
}

std::vector<std::string> Listed(FcStrList* list) {
  std::vector<std::string> items;
  for (const FcChar8* item; (item = FcStrListNext(list)) != nullptr;)
    items.emplace_back(reinterpret_cast<const char*>(item));
  FcStrListDone(list);
  return items;
}

std::string Formatted(FcPattern* pattern) {
  FcChar8* text = FcPatternFormat(pattern, reinterpret_cast<const FcChar8*>("%{=unparse}"));
  std::string formatted = text != nullptr ? reinterpret_cast<const char*>(text) : "(none)";
  FcStrFree(text);
  return formatted;
}

/// What `config` makes of a request: the request once the configuration has edited it, the best font with its
/// rendering, and the first fonts that would stand in for it.
std::vector<std::string> Matches(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::vector<std::string> matches{Formatted(pattern)};
  FcResult result = FcResultNoMatch;
  FcPattern* best = FcFontMatch(config, pattern, &result);
  matches.push_back(best != nullptr ? Formatted(best) : "(no match)");
  FcPatternDestroy(best);
  if (FcFontSet* sorted = FcFontSort(config, pattern, FcTrue, nullptr, &result)) {
    for (int i = 0; i < std::min(sorted->nfont, 8); ++i) {
      FcPattern* font = FcFontRenderPrepare(config, pattern, sorted->fonts[i]);
      matches.push_back(Formatted(font));
      FcPatternDestroy(font);
    }
    FcFontSetDestroy(sorted);
  }
  FcPatternDestroy(pattern);
  return matches;
}

TEST(FontConfiguration, IsTheSystemsOwnAsFontconfigReadsIt) {
  qunsetenv("FONTCONFIG_FILE");
  LoadFontConfiguration();
  FcConfig* const ours = FcConfigReference(nullptr);
  FcConfig* const its = FcInitLoadConfigAndFonts();
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(its, nullptr);
  ASSERT_NE(ours, its);

  EXPECT_EQ(Listed(FcConfigGetConfigFiles(ours)), Listed(FcConfigGetConfigFiles(its)));
  EXPECT_EQ(Listed(FcConfigGetFontDirs(ours)), Listed(FcConfigGetFontDirs(its)));
  EXPECT_EQ(Listed(FcConfigGetCacheDirs(ours)), Listed(FcConfigGetCacheDirs(its)));
  EXPECT_EQ(FcConfigGetRescanInterval(ours), FcConfigGetRescanInterval(its));
  const FcFontSet* ourFonts = FcConfigGetFonts(ours, FcSetSystem);
  const FcFontSet* itsFonts = FcConfigGetFonts(its, FcSetSystem);
  ASSERT_TRUE(ourFonts != nullptr && itsFonts != nullptr);
  ASSERT_GT(itsFonts->nfont, 0) << "the system has no fonts to compare";
  EXPECT_EQ(ourFonts->nfont, itsFonts->nfont);

  // Generic families, the application's usual ones, aliases that the configuration maps to metric twins, and
  // languages whose fallbacks it orders.
  for (const char* request : {"sans-serif", "serif", "monospace", "system-ui", "DejaVu Sans:bold", "Helvetica",
                              "Times New Roman:italic", "Courier", "Arial:size=9", "sans-serif:lang=ar",
                              "sans-serif:lang=ja", "serif:lang=ru", "Unknown Family:weight=200", "emoji"}) {
    EXPECT_EQ(Matches(ours, request), Matches(its, request)) << request;
  }
  FcConfigDestroy(its);
  FcConfigDestroy(ours);
}

}  // namespace
