#include "foundation/storage/write_failure.h"

#include <cerrno>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "texts/storage.h"

namespace {

/// The advice for a cause that the system names, with the cause as its %1%.
TextId AdviceFor(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return text::WriteNoRoom;
    case EACCES:
    case EPERM:
      return text::WriteNotPermitted;
    case EROFS:
      return text::WriteReadOnlyDisk;
    case ENOENT:
    case ENOTDIR:
      return text::WriteFolderMissing;
    case EFBIG:
      return text::WriteFileTooLarge;
    case ENOMEM:
      return text::WriteNoMemory;
    default:
      return text::WriteDiskFailed;
  }
}

}  // namespace

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

CStr DescribeWriteFailure(int error) {
  if (error == file_error::None) return CStr(text::WriteCauseUnknown);
  // The file layer's own texts say what to do already.
  if (error >= file_error::InUse) return GetErrorText(error);
  return LoadFormat(AdviceFor(error)) % GetErrorText(error);
}
