#include "eventlog_security/security/system_log.h"

#include <gmock/gmock.h>

#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/stand_in_administration.h"
#include "texts/security.h"

using namespace test;

namespace {

TEST(SystemLog, WritesSixTextsToAnEntry) {
  const CFileSpec file = HomeFile(L"000001.log");
  EXPECT_FALSE(CSystemLog::Append(12345, L"A"));
  ASSERT_TRUE(CSystemLog::Open(file.GetPath()));
  EXPECT_TRUE(CSystemLog::Append(12345, L"A"));
  EXPECT_EQ(ReadFile(file), Hex("E0 0100 12000000 3000 3000 3000 3100 3200 3300 3400 3500 0000"
                                "E0 0100 04000000 0900 0000  E0 0100 00000000  E0 0100 04000000 0900 0000"
                                "E0 0100 04000000 4100 0000  E0 0100 06000000 0D00 0A00 0000"));
}

TEST(SystemLog, AppendsToAnOldFileAndReportsAFailedWrite) {
  const CFileSpec file = HomeFile(L"000001.log");
  CapturedMessages messages;
  FaultyFiles files;
  files.RestrictTo(L"000001");
  files.TearWrites(true);
  ASSERT_TRUE(CSystemLog::Open(file.GetPath()));
  CSystemLog::Record(L"first run");
  ASSERT_TRUE(CSystemLog::Open(file.GetPath()));
  CSystemLog::SetLogonUser(L"Ann", L"ann", EUserKind::Operator);
  files.Inject(FaultyFiles::EFault::FailOnce);
  CSystemLog::Record(L"lost");
  CSystemLog::Record(L"second run");
  CSystemLog::Close();

  EXPECT_EQ(messages.Count(text::AuditWriteFailed), 1);
  EXPECT_THAT(StandInAdministration::ReadTrail(file),
              testing::ElementsAre(L"1710496800||first run", L"1710496800|Ann|second run"));
}

}  // namespace
