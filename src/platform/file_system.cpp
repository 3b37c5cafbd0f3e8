#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/encoding.h"

namespace {

FileSystem* replacement = nullptr;
// With only zeroed thread-local data, mold 1.10 starts the read-only range before the data segment, and a program whose
// segment happens to begin a page then fails to load.
[[gnu::section(".tdata")]] thread_local int lastError = 0;

/// Notes errno when a system call has failed.
bool Succeeded(bool success) {
  if (!success) lastError = errno;
  return success;
}

class PosixFile final : public File {
 public:
  explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
  ~PosixFile() override { close(descriptor_); }

  bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) override { return Transfer(pread, offset, buffer); }
  bool WriteAt(uint64_t offset, ByteSpan bytes) override { return Transfer(pwrite, offset, bytes); }
  bool Truncate(uint64_t size) override { return Succeeded(ftruncate(descriptor_, static_cast<off_t>(size)) == 0); }
  bool Sync() override { return Succeeded(fdatasync(descriptor_) == 0); }

  uint64_t Size() override {
    struct stat status {};
    return Succeeded(fstat(descriptor_, &status) == 0) ? status.st_size : 0;
  }

  bool IsAt(std::wstring_view path) override {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor_, &held) == 0 && stat(ToUtf8(path).c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
  }

 private:
  bool Transfer(auto call, uint64_t offset, auto bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = call(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
      if (count < 0 && errno == EINTR) continue;
      if (count == 0) errno = EIO;
      if (!Succeeded(count > 0)) return false;
      bytes = bytes.subspan(count);
      offset += count;
    }
    return true;
  }

  int descriptor_;
};

int OpenFlags(EOpenMode mode) {
  switch (mode) {
    case EOpenMode::Read:
      return O_RDONLY;
    case EOpenMode::ReadWrite:
      return O_RDWR;
    case EOpenMode::OpenOrCreate:
      return O_RDWR | O_CREAT;
    case EOpenMode::Overwrite:
      return O_RDWR | O_CREAT | O_TRUNC;
    case EOpenMode::CreateNew:
      return O_RDWR | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

std::optional<SFileStatus> StatusAt(int folder, const char* path, std::string_view name) {
  struct stat status {};
  if (!Succeeded(fstatat(folder, path, &status, 0) == 0)) return std::nullopt;
  return SFileStatus{FromUtf8(name), S_ISDIR(status.st_mode), static_cast<uint64_t>(status.st_size),
                     status.st_mtim.tv_sec, static_cast<int32_t>(status.st_mtim.tv_nsec)};
}

struct Changes {
  std::mutex mutex;
  std::unordered_map<std::wstring, uint64_t> counts;
};

Changes& Changed() {
  static Changes& changes = *new Changes;
  return changes;
}

void NoteChange(std::wstring_view path) {
  Changes& changes = Changed();
  const std::lock_guard lock(changes.mutex);
  ++changes.counts[std::wstring(path)];
}

}  // namespace

uint64_t ChangesTo(std::wstring_view path) {
  Changes& changes = Changed();
  const std::lock_guard lock(changes.mutex);
  const auto count = changes.counts.find(std::wstring(path));
  return count == changes.counts.end() ? 0 : count->second;
}

std::unique_ptr<File> FileSystem::Open(std::wstring_view path, EOpenMode mode) {
  if (mode != EOpenMode::Read) NoteChange(path);
  // Without O_NONBLOCK, opening a pipe that merely has a document's name would wait for ever.
  const int descriptor = open(ToUtf8(path).c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
  if (!Succeeded(descriptor >= 0)) return nullptr;
  auto file = std::make_unique<PosixFile>(descriptor);

  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return file;
  lastError = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  return nullptr;
}

bool FileSystem::Rename(std::wstring_view from, std::wstring_view to) {
  NoteChange(from);
  NoteChange(to);
  return Succeeded(std::rename(ToUtf8(from).c_str(), ToUtf8(to).c_str()) == 0);
}

bool FileSystem::Remove(std::wstring_view path) {
  NoteChange(path);
  return Succeeded(std::remove(ToUtf8(path).c_str()) == 0);
}

bool FileSystem::MakeFolder(std::wstring_view path) {
  if (const auto status = GetFileStatus(path)) {
    if (status->isFolder) return true;
    // The system would say only that something of that name exists, which reads as if the folder were there.
    lastError = ENOTDIR;
    return false;
  }
  return Succeeded(mkdir(ToUtf8(path).c_str(), 0777) == 0);
}

FileSystem& Files() {
  static FileSystem real;
  return replacement ? *replacement : real;
}

void ReplaceFileSystem(FileSystem* files) { replacement = files; }

int LastFileError() { return lastError; }

void SetLastFileError(int error) { lastError = error; }

std::optional<Bytes> ReadWholeFile(std::wstring_view path) {
  const auto file = Files().Open(path, EOpenMode::Read);
  if (!file) return std::nullopt;
  Bytes bytes(file->Size());
  if (!file->ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::wstring> ReadTextFile(std::wstring_view path) {
  const auto bytes = ReadWholeFile(path);
  return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

namespace {

enum class EDurability { BeforeReturn, Soon };

/// The data of a file reach the disk without anyone waiting.
void SyncSoon(const std::wstring& path) {
  std::thread([native = ToUtf8(path)] {
    const int descriptor = open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;  // Removed meanwhile.
    static_cast<void>(fdatasync(descriptor));
    close(descriptor);
  }).detach();
}

constexpr std::wstring_view kWorkMark = L".new";

std::wstring WorkFileOf(const std::wstring& target) {
  return target + std::wstring(kWorkMark) + std::to_wstring(getpid());
}

/// The process whose write `name` is the work file of, when it is one.
std::optional<pid_t> WriterOf(std::wstring_view name) {
  const std::size_t mark = name.rfind(kWorkMark);
  if (mark == 0 || mark == name.npos) return std::nullopt;
  const std::wstring_view digits = name.substr(mark + kWorkMark.size());
  constexpr std::size_t kMaxDigits = 9;  // Beyond any process id, and within an int.
  if (digits.empty() || digits.size() > kMaxDigits || !std::ranges::all_of(digits, iswdigit)) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::wstring(digits)));
}

bool ProcessRuns(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

bool ReplaceFile(std::wstring_view path, ByteSpan bytes, EDurability durability) {
  const std::wstring target = CanonicalPath(path);  // A link stays a link.
  struct stat old {};
  const bool exists = stat(ToUtf8(target).c_str(), &old) == 0;
  if (exists && !CanWrite(target)) return false;  // A rename would not respect a read-only file.

  const std::wstring work = WorkFileOf(target);
  const auto file = Files().Open(work, EOpenMode::Overwrite);
  if (!file) return false;
  if (exists) chmod(ToUtf8(work).c_str(), old.st_mode & ALLPERMS);
  if (file->WriteAt(0, bytes) && (durability == EDurability::Soon || file->Sync()) && Files().Rename(work, target)) {
    if (durability == EDurability::Soon) SyncSoon(target);
    return true;
  }

  const int error = lastError;
  Files().Remove(work);
  lastError = error;
  return false;
}

}  // namespace

bool WriteFileAtomically(std::wstring_view path, ByteSpan bytes) {
  return ReplaceFile(path, bytes, EDurability::BeforeReturn);
}

bool WriteTextFile(std::wstring_view path, std::wstring_view text) {
  return WriteFileAtomically(path, AsBytes(ToUtf8(text)));
}

bool WriteTextFileSoon(std::wstring_view path, std::wstring_view text) {
  return ReplaceFile(path, AsBytes(ToUtf8(text)), EDurability::Soon);
}

void RemoveAbandonedWorkFiles(std::wstring_view folder) {
  for (const SFileStatus& entry : ListFolder(folder)) {
    const std::optional<pid_t> writer = entry.isFolder ? std::nullopt : WriterOf(entry.name);
    if (writer && !ProcessRuns(*writer)) Files().Remove(std::wstring(folder) + L"/" + entry.name);
  }
}

bool MakeFolders(std::wstring_view path) {
  for (size_t end = path.find(L'/', 1); end != path.npos; end = path.find(L'/', end + 1))
    if (!Files().MakeFolder(path.substr(0, end))) return false;
  return Files().MakeFolder(path);
}

std::optional<SFileStatus> GetFileStatus(std::wstring_view path) {
  const std::string native = ToUtf8(path);
  return StatusAt(AT_FDCWD, native.c_str(), std::string_view(native).substr(native.rfind('/') + 1));
}

std::vector<SFileStatus> ListFolder(std::wstring_view path) {
  std::vector<SFileStatus> entries;
  DIR* folder = opendir(ToUtf8(path).c_str());
  if (!Succeeded(folder != nullptr)) return entries;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (auto status = StatusAt(dirfd(folder), entry->d_name, name)) entries.push_back(std::move(*status));
  }
  closedir(folder);
  return entries;
}

bool CanWrite(std::wstring_view path) {
  // The administrator may write anything, but a file that nobody has the right to write is still meant as read-only.
  const std::string native = ToUtf8(path);
  struct stat status {};
  if (!Succeeded(stat(native.c_str(), &status) == 0 && access(native.c_str(), W_OK) == 0)) return false;
  errno = EACCES;
  return Succeeded((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0);
}

std::wstring CanonicalPath(std::wstring_view path) {
  namespace fs = std::filesystem;
  if (path.empty()) return {};
  const std::string native = ToUtf8(path);
  // A path that exists resolves in one pass over its components; only one that does not yet exist needs its existing
  // part found first.
  if (const std::unique_ptr<char, decltype(&std::free)> resolved{realpath(native.c_str(), nullptr), &std::free}) {
    return FromUtf8(resolved.get());
  }
  std::error_code error;
  const fs::path absolute = fs::absolute(native, error);
  const fs::path canonical = fs::weakly_canonical(absolute, error);
  return FromUtf8((error ? absolute.lexically_normal() : canonical).native());
}
