#pragma once

#include <string_view>

/// Keeps a second program off the same home folder. The system frees the lock when the process ends, however it ends.
class InstanceLock {
 public:
  enum class EResult { Acquired, HeldByAnother, Failed };

  InstanceLock() = default;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock() { Release(); }

  /// Locks the file `path`, making it when needed. After `Failed`, `LastFileError` says why.
  EResult Acquire(std::wstring_view path);
  void Release();

 private:
  int descriptor_ = -1;
};
