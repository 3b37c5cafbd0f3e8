#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <cerrno>

#include "foundation/profile.h"
#include "platform/file_system.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "texts/shell.h"

namespace {

using testing::HasSubstr;

/// The program without an analyzer, whose settings file holds "FillHist=1" until Options > Filled Histograms is
/// chosen; only the end writes that choice.
class SettingsAtExit : public Journey {
 protected:
  SettingsAtExit() { Setting(L"private", L"Units", L"0"); }

  void StartAndChangeASetting() {
    Start();
    ASSERT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("FillHist=1"));
    Menu({"Options", "Filled Histograms"});
  }

  /// From now on the settings file refuses what is written to it, with this cause.
  void RefuseTheSettings(int error) {
    files_.RestrictTo(L"tarvex.INI");
    files_.SetCause(error);
    files_.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  }

  /// The text of the message box that stands.
  static QString BoxText() {
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->text() : QString();
  }

  test::FaultyFiles files_;
};

struct SRefusal {
  int error;
  const char* cause;
};

class SettingsRefusedAtExit : public SettingsAtExit, public testing::WithParamInterface<SRefusal> {};

// Retry writes again; while the file still refuses, the box comes back naming the cause, and once it takes them the
// program ends with the file holding what was changed, which the next start shows.
TEST_P(SettingsRefusedAtExit, RetryWritesThemOnceTheFileTakesThem) {
  StartAndChangeASetting();
  RefuseTheSettings(GetParam().error);
  for (int refusal = 0; refusal < 2; ++refusal) {
    OnDialog([&] {
      EXPECT_TRUE(test::MatchesText(CStr(BoxText().toStdWString()), text::SettingsNotSavedAtEnd));
      EXPECT_THAT(BoxText().toStdString(), HasSubstr(GetParam().cause));
      EXPECT_THAT(BoxText().toStdString(), HasSubstr(GetSettingsFile().GetPath().ToUtf8()));
      Press("Retry");
    });
  }
  OnDialog([&] {
    files_.Heal();
    Press("Retry");
  });
  ASSERT_TRUE(Exit());
  EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("FillHist=0"));

  Start();
  EXPECT_FALSE(FindMenuItem({"Options", "Filled Histograms"})->isChecked());
}

INSTANTIATE_TEST_SUITE_P(LockedOrFull, SettingsRefusedAtExit,
                         testing::Values(SRefusal{EPERM, "Operation not permitted"},
                                         SRefusal{ENOSPC, "No space left on device"}));

// The operator may end without them; an end asked from outside asks nothing and only logs why they are lost.
TEST_F(SettingsAtExit, EndWithoutThemWhenTheOperatorOrTheSystemSaysSo) {
  for (const bool fromOutside : {true, false}) {
    SCOPED_TRACE(fromOutside ? "asked from outside" : "by the operator");
    StartAndChangeASetting();
    RefuseTheSettings(EPERM);
    if (fromOutside) {
      MainFrame().EndOnRequest();
      Settle();
      ASSERT_TRUE(MainFrame().IsClosing());
      Stop();
    } else {
      OnDialog([&] { Press("Close Without Saving"); });
      ASSERT_TRUE(Exit());
    }
    files_.Heal();
    EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("FillHist=1"));
    const std::wstring log = ReadTextFile(test::HomeFile(L"tarvex.LOG").GetPath().GetString()).value_or(L"");
    EXPECT_THAT(log, HasSubstr(L"Operation not permitted"));
    EXPECT_EQ(log.find(L"Choose Retry") == std::wstring::npos, fromOutside) << "asked as the end was asked for";
  }
}

// An end asked from outside while the box stands dismisses it and tries once more, so that a file freed meanwhile
// takes the settings; one that still refuses them leaves their loss in the log.
TEST_F(SettingsAtExit, AnEndAskedFromOutsideOverTheBoxTriesOnceMore) {
  for (const bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "freed before the end" : "still refused");
    StartAndChangeASetting();
    RefuseTheSettings(EPERM);
    OnDialog([&] {
      if (freed) files_.Heal();
      MainFrame().EndOnRequest();
      Settle();
    });
    Menu({"File", "Exit"});
    ASSERT_TRUE(MainFrame().IsClosing());
    Stop();
    files_.Heal();
    EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr(freed ? "FillHist=0" : "FillHist=1"));
    const std::wstring log = ReadTextFile(test::HomeFile(L"tarvex.LOG").GetPath().GetString()).value_or(L"");
    const std::wstring refused = L"The settings could not be written to";
    const auto told = [&] {
      int count = 0;
      for (auto at = log.find(refused); at != std::wstring::npos; at = log.find(refused, at + 1)) ++count;
      return count;
    };
    EXPECT_EQ(told(), freed ? 1 : 2) << "the question, and the loss when the last try fails";
    std::ignore = QFile::remove(test::HomeFile(L"tarvex.LOG").GetPath().ToQString());
  }
}

}  // namespace
