#include "foundation/storage/write_failure.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/storage/quiet_save.h"
#include "platform/file_system.h"
#include "storage_fixture.h"

namespace test {
namespace {

using WriteFailures = StorageTest;

/// The system's wording of each cause is that of the GNU C library.
struct Cause {
  int error;
  const wchar_t* told;
};

const Cause kCauses[] = {
    {ENOSPC, L"No space left on device. Make room on the disk."},
    {EDQUOT, L"Disk quota exceeded. Make room on the disk."},
    {EACCES,
     L"Permission denied. Check that the file and its folder may be written, and that the file is not locked against "
     L"changes."},
    // What a file made immutable gives.
    {EPERM,
     L"Operation not permitted. Check that the file and its folder may be written, and that the file is not locked "
     L"against changes."},
    {EROFS, L"Read-only file system. The disk can only be read: have it made writable, or choose another one."},
    {ENOENT, L"No such file or directory. Check that the folder exists and that its disk is connected."},
    {EFBIG, L"File too large. The disk takes no larger file: choose another disk, or save the data under a new name."},
    {EIO, L"Input/output error. Check that the disk is connected and works."},
    {ENOMEM, L"Cannot allocate memory. Close other programs or windows, then try again."},
};

TEST_F(WriteFailures, NameTheCauseThatTheSystemGaveWithItsAdvice) {
  Document document(&manager, path, EAccessMode::Edit);
  ASSERT_TRUE(document.Save());
  for (const Cause& cause : kCauses) {
    SCOPED_TRACE(cause.error);
    files.SetCause(cause.error);
    // A file replaced whole, and a document saved in place, both keep the cause for the message.
    files.Inject(FaultyFiles::EFault::FailOnce);
    EXPECT_FALSE(WriteTextFile(HomeFile(L"settings.INI").GetPath().Str(), L"[Section]\n"));
    EXPECT_EQ(DescribeWriteFailure(LastFileError()), cause.told);
    document.data.text = "changed";
    files.Inject(FaultyFiles::EFault::FailOnce);
    EXPECT_FALSE(SaveQuietly(document));
    EXPECT_EQ(DescribeWriteFailure(document.GetFileError()), cause.told);
  }
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(WriteFailures, OfADocumentAreToldByTheFileLayerWithTheCauseAndItsAdvice) {
  Document document(&manager, path, EAccessMode::Edit);
  ASSERT_TRUE(document.Save());
  files.SetCause(EROFS);
  files.Inject(FaultyFiles::EFault::FailOnce);
  document.data.text = "changed";
  EXPECT_FALSE(document.Save());
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_EQ(messages.Shown().front(), path.GetPath() + L" could not be written. " + kCauses[4].told);
}

TEST_F(WriteFailures, NameTheCausesOfARealDisk) {
  const CFileSpec readOnly = HomeFile(L"read-only.INI");
  WriteFile(readOnly, "[Section]\n");
  ASSERT_EQ(chmod(readOnly.GetPath().ToUtf8().c_str(), 0444), 0);
  EXPECT_FALSE(WriteTextFile(readOnly.GetPath().Str(), L"[Other]\n"));
  EXPECT_EQ(DescribeWriteFailure(LastFileError()), kCauses[2].told);
  EXPECT_FALSE(WriteTextFile(HomeFile(L"gone/settings.INI").GetPath().Str(), L"[Section]\n"));
  EXPECT_EQ(DescribeWriteFailure(LastFileError()), kCauses[5].told);
}

TEST_F(WriteFailures, WithoutAKnownCauseNameTheUsualOnesAndTheFileLayersOwnSayWhatToDo) {
  EXPECT_EQ(DescribeWriteFailure(0), L"Check that the disk has room and that the file may be written.");
  EXPECT_EQ(DescribeWriteFailure(file_error::InUse),
            L"The file is open in another window or in use by an analysis. Close it there, then try again.");
  EXPECT_TRUE(IsNoRoom(ENOSPC) && IsNoRoom(EDQUOT));
  EXPECT_FALSE(IsNoRoom(EPERM) || IsNoRoom(EROFS) || IsNoRoom(0));
}

}  // namespace
}  // namespace test
