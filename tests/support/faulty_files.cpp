#include "support/faulty_files.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace test {

/// Asks whichever `FaultyFiles` is in place at the moment, because a file may outlive the one that opened it.
class FaultyFiles::FaultyFile final : public File {
 public:
  FaultyFile(std::unique_ptr<File> real, std::wstring_view path) : real_(std::move(real)), path_(path) {}

  bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) override { return real_->ReadAt(offset, buffer); }
  uint64_t Size() override { return real_->Size(); }
  bool IsAt(std::wstring_view path) override { return real_->IsAt(path); }

  bool WriteAt(uint64_t offset, ByteSpan bytes) override {
    MarkUnsynced();
    if (FaultyFiles* files = Owner()) {
      ++files->writes_;
      if (const auto fits = files->RoomFor(real_->Size(), offset, bytes.size())) {
        if (*fits > 0) static_cast<void>(real_->WriteAt(offset, bytes.first(*fits)));
        SetLastFileError(ENOSPC);
        return false;
      }
      if (files->tear_ && files->IsNextStruck() && !files->struck_)
        static_cast<void>(real_->WriteAt(offset, bytes.first(bytes.size() / 2)));
    }
    return Allowed() && real_->WriteAt(offset, bytes);
  }

  bool Truncate(uint64_t size) override {
    MarkUnsynced();
    return Allowed() && real_->Truncate(size);
  }

  /// Only counted: the tests' files need not survive a power cut.
  bool Sync() override {
    if (auto* files = dynamic_cast<FaultyFiles*>(&Files())) files->unsynced_.erase(path_);
    if (FaultyFiles* files = Owner()) ++files->syncs_;
    return Allowed();
  }

 private:
  void MarkUnsynced() const {
    if (auto* files = dynamic_cast<FaultyFiles*>(&Files())) files->unsynced_.insert(path_);
  }

  FaultyFiles* Owner() const {
    auto* files = dynamic_cast<FaultyFiles*>(&Files());
    return files && files->Concerns(path_) ? files : nullptr;
  }
  bool Allowed() const {
    auto* files = dynamic_cast<FaultyFiles*>(&Files());
    return (!files || files->SurvivesCrash(path_)) && (!Owner() || Owner()->AllowChange());
  }

  std::unique_ptr<File> real_;
  std::wstring path_;
};

void FaultyFiles::Inject(EFault fault, int goodChanges) {
  fault_ = fault;
  goodChanges_ = goodChanges;
  struck_ = false;
}

std::unique_ptr<File> FaultyFiles::Open(std::wstring_view path, EOpenMode mode) {
  if (Concerns(path)) ++opens_;
  auto real = FileSystem::Open(path, mode);
  return real ? std::make_unique<FaultyFile>(std::move(real), path) : nullptr;
}

bool FaultyFiles::Rename(std::wstring_view from, std::wstring_view to) {
  if (!SurvivesCrash(to) || (Concerns(to) && !AllowChange()) || !FileSystem::Rename(from, to)) return false;
  if (const auto unsynced = unsynced_.find(from); unsynced != unsynced_.end()) {
    unsynced_.erase(unsynced);
    if (Concerns(to)) ++unsyncedRenames_;
  }
  return true;
}

bool FaultyFiles::SurvivesCrash(std::wstring_view path) {
  if (crashAt_.empty()) return true;
  if (!struck_ && path.find(crashAt_) == path.npos) return true;
  if (!struck_ && crashPassing_ > 0) {
    --crashPassing_;
    return true;
  }
  if (!std::exchange(struck_, true) && onCrash_) onCrash_();
  SetLastFileError(cause_);
  return false;
}

std::optional<uint64_t> FaultyFiles::RoomFor(uint64_t fileSize, uint64_t offset, uint64_t size) {
  constexpr uint64_t kPage = 4096;
  if (fault_ != EFault::NoRoom) return std::nullopt;
  if (!struck_ && goodChanges_ > 0) {
    --goodChanges_;
    return std::nullopt;
  }
  struck_ = true;
  const uint64_t room = (fileSize + kPage - 1) / kPage * kPage;
  if (offset + size <= room) return std::nullopt;
  return offset < room ? room - offset : 0;
}

bool FaultyFiles::AllowChange() {
  if (fault_ == EFault::NoRoom) return true;
  if (!IsNextStruck()) {
    --goodChanges_;
    return true;
  }
  if (fault_ == EFault::EndProcess) std::_Exit(kExitCode);
  if (fault_ == EFault::FailOnce) Heal();
  struck_ = true;
  SetLastFileError(cause_);
  return false;
}

}  // namespace test
