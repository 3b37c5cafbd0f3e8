#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/encoding.h"
#include "platform/file_system.h"

InstanceLock::EResult InstanceLock::Acquire(std::wstring_view path) {
  Release();
  descriptor_ = open(ToUtf8(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return EResult::Acquired;

  const int error = errno;
  Release();
  SetLastFileError(error);
  return error == EWOULDBLOCK ? EResult::HeldByAnother : EResult::Failed;
}

void InstanceLock::Release() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}
