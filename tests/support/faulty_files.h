#pragma once

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace test {

/// The file system while it lives. It counts the changes (writes, truncations, syncs and renames), and can make one
/// of them go wrong.
class FaultyFiles final : public FileSystem {
 public:
  enum class EFault {
    FailOnce,
    FailFromThenOn,  ///< A full disk; on the disk, also what a crash at that moment leaves.
    EndProcess,      ///< With `kExitCode`, for a child process.
    /// A full disk as a real one is: a write that needs more room writes what fits in the file's last page and fails,
    /// while writes within the room that the file has, and syncs, go through.
    NoRoom,
  };
  static constexpr int kExitCode = 42;

  FaultyFiles() { ReplaceFileSystem(this); }
  ~FaultyFiles() override { ReplaceFileSystem(nullptr); }

  /// Lets `goodChanges` further changes through; the next one has the fault.
  void Inject(EFault fault, int goodChanges = 0);
  /// The `errno` value that a struck change leaves, other than by `NoRoom`: ENOSPC, a full disk, unless set.
  void SetCause(int error) { cause_ = error; }
  /// Only files whose path holds `part`, or one of `parts`, are counted and struck.
  void RestrictTo(std::wstring_view part) { parts_ = {std::wstring(part)}; }
  void RestrictTo(std::initializer_list<std::wstring_view> parts) { parts_.assign(parts.begin(), parts.end()); }
  /// The disk as a crash leaves it at the first change of a file whose path holds `part`, after `passing` such changes
  /// have gone through: that change and every later one, of whichever file, fail. `Heal` ends it.
  void CrashAt(std::wstring_view part, int passing = 0) {
    crashAt_ = part;
    crashPassing_ = passing;
    struck_ = false;
  }
  /// Called once, as a crash set with `CrashAt` strikes: what the program had done by then is all that it did.
  void OnCrash(std::function<void()> call) { onCrash_ = std::move(call); }
  /// A write that is struck still writes its first half.
  void TearWrites(bool tear) { tear_ = tear; }
  void Heal() {
    fault_.reset();
    crashAt_.clear();
  }

  bool HasStruck() const { return struck_; }
  int Writes() const { return writes_; }
  int Syncs() const { return syncs_; }
  int Opens() const { return opens_; }
  /// How often a counted file was given its name while some of what was written to it was not yet on the disk, so
  /// that a crash of the system could have left the name on an empty or partial file.
  int UnsyncedRenames() const { return unsyncedRenames_; }

  std::unique_ptr<File> Open(std::wstring_view path, EOpenMode mode) override;
  bool Rename(std::wstring_view from, std::wstring_view to) override;

 private:
  class FaultyFile;

  bool Concerns(std::wstring_view path) const {
    return std::ranges::any_of(parts_, [path](const std::wstring& part) { return path.find(part) != path.npos; });
  }
  bool IsNextStruck() const { return fault_ && goodChanges_ == 0; }
  bool AllowChange();
  /// Whether a write of `size` bytes at `offset` of a file of `fileSize` bytes stops short for want of room, and if
  /// so how many of its bytes fit.
  std::optional<uint64_t> RoomFor(uint64_t fileSize, uint64_t offset, uint64_t size);
  /// Whether a change of that file gets through a crash set with `CrashAt`.
  bool SurvivesCrash(std::wstring_view path);

  std::optional<EFault> fault_;
  std::vector<std::wstring> parts_{std::wstring()};
  std::wstring crashAt_;
  std::function<void()> onCrash_;
  int goodChanges_ = 0;
  int crashPassing_ = 0;
  int cause_ = ENOSPC;
  bool tear_ = false;
  bool struck_ = false;
  int writes_ = 0;
  int syncs_ = 0;
  int opens_ = 0;
  int unsyncedRenames_ = 0;
  std::set<std::wstring, std::less<>> unsynced_;  // Every file, counted or not.
};

}  // namespace test
