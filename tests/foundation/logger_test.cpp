#include <gmock/gmock.h>

#include "foundation/msg_box.h"
#include "platform/encoding.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "texts/messages.h"

using test::CapturedMessages;

namespace {

std::wstring LogText() { return DecodeText(test::ReadFile(CapturedMessages::LogFile())); }

}  // namespace

TEST(Logger, DeclinesQuestionsUntilThereIsAWindowAndThenLogsThem) {
  EXPECT_TRUE(CMsgBox().AskYesNo(L"one").IsNo());
  EXPECT_TRUE(CMsgBox().AskOkCancel(L"two").IsCancel());
  EXPECT_EQ(CMsgBox().AskYesNo(L"").GetAnswer(), EMessageAnswer::None);

  CapturedMessages messages;
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(LogText(), L"3/15/2024 10:00:00 AM  one\n3/15/2024 10:00:00 AM  two\n");

  messages.AnswerNext(EMessageAnswer::Yes);
  EXPECT_TRUE(CMsgBox().AskYesNoCancel(L"three").IsYes());
  CMsgBox::SystemError(ENOENT, L"a.smp");
  EXPECT_THAT(messages.Shown().back().ToUtf8(), testing::ContainsRegex("a.smp.*No such file"));
}

TEST(Logger, ConvertsAnOldLogButKeepsItWhenThatFails) {
  test::WriteFile(CapturedMessages::LogFile(), "A\xE9\n");
  {
    test::FaultyFiles files;
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    const CapturedMessages messages;
    EXPECT_EQ(messages.Count(text::LogFileNotOpened), 1);
    EXPECT_EQ(test::ReadText(CapturedMessages::LogFile()), "A\xE9\n");
  }
  const CapturedMessages messages;
  EXPECT_EQ(test::ReadFile(CapturedMessages::LogFile()), test::Hex("FFFE 4100 E900 0A00"));
}

TEST(Logger, CutsTheLogToWholeLinesAndLosesNothingWhenTheCutFails) {
  const CapturedMessages messages(1000);
  const std::wstring longLine(26'000, L'x');
  CMsgBox::LogOnly(longLine);

  test::FaultyFiles files;
  files.Inject(test::FaultyFiles::EFault::FailOnce);
  CMsgBox::LogOnly(L"kept");
  EXPECT_NE(LogText().find(longLine), std::wstring::npos);

  CMsgBox::LogOnly(L"newest");
  EXPECT_EQ(LogText(), L"3/15/2024 10:00:00 AM  kept\n3/15/2024 10:00:00 AM  newest\n");
}
