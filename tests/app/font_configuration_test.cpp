#include "app/font_configuration.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <string_view>
#include <thread>

namespace {

constexpr int kPatienceMs = 30'000;

std::atomic<int> continued = 0;
std::thread::id continuedOn;

void Continuation() {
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

}  // namespace
