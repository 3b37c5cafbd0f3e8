#include "foundation/file_spec.h"

#include <QDir>
#include <QRandomGenerator>
#include <cerrno>

#include "foundation/format.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"

namespace {

constexpr uint8_t kTag = 0xE0;
constexpr uint16_t kVersion = 1;
constexpr size_t kOlderFormBytes = 80;

CStr Normalised(CStr path) {
  path.Trim().Replace(L'\\', L'/');
  return path;
}

CStr FolderOf(const CStr& path) { return path.Left(path.ReverseFind(L'/') + 1); }

CStr LastElement(const CStr& path) { return path.From(path.ReverseFind(L'/') + 1); }

bool IsPattern(const CStr& text) { return text.Find(L'*') >= 0 || text.Find(L'?') >= 0; }

bool PartMatches(const CStr& part, const CStr& pattern) {
  if (part.IsEmpty() || pattern.IsEmpty()) return true;
  const int star = pattern.Find(L'*');
  if (star < 0) return part.EqualsNoCase(pattern);
  const int compared = std::min(star, part.GetLength());
  return part.Left(compared).EqualsNoCase(pattern.Left(compared));
}

int64_t WriteTime(const CStr& path) { return GetFileStatus(path).value_or(SFileStatus{}).modified; }

}  // namespace

CFileSpec CFileSpec::InHome(const CStr& name) { return CStr(HomeFolder()) + name; }

CFileSpec& CFileSpec::SetPath(const CStr& path) {
  CStr text = Normalised(path);
  if (const CStr last = LastElement(text); last == L"." || last == L"..") text += L'/';
  directory_ = FolderOf(text);
  return SetFileName(text);
}

CFileSpec& CFileSpec::SetDirectory(const CStr& path) {
  directory_ = Normalised(path);
  if (IsPattern(LastElement(directory_))) directory_ = FolderOf(directory_);
  if (!directory_.IsEmpty() && !directory_.EndsWith(L"/")) directory_ += L'/';
  return *this;
}

CFileSpec& CFileSpec::SetBaseName(const CStr& name) {
  baseName_ = CFileSpec().SetFileName(name).baseName_;
  return *this;
}

CFileSpec& CFileSpec::SetExtension(const CStr& extension) {
  extension_ = CFileSpec().SetFileName(L"." + LastElement(Normalised(extension))).extension_;
  return *this;
}

CFileSpec& CFileSpec::SetFileName(const CStr& name) {
  const CStr file = LastElement(Normalised(name));
  const int dot = file.ReverseFind(L'.');
  baseName_ = dot < 0 ? file : file.Left(dot);
  extension_ = dot < 0 || dot == file.GetLength() - 1 ? CStr() : file.From(dot);
  return *this;
}

CStr CFileSpec::SetBaseNameFromPath(const CStr& path) { return baseName_ = LastElement(Normalised(path)); }

CStr CFileSpec::GetCompactPath(int length) const {
  CStr path = GetPath();
  if (path.GetLength() <= length) return path;
  const CStr tail = L".../" + GetFileName();
  if (tail.GetLength() <= length) return path.Left(length - tail.GetLength()) + tail;
  const CStr ellipsis = L"...";
  return (GetFileName().Left(length - ellipsis.GetLength()) + ellipsis).Left(length);
}

CStr CFileSpec::GetCanonicalPath() const { return CanonicalPath(GetPath()); }

bool CFileSpec::operator==(const CFileSpec& other) const {
  return GetPath() == other.GetPath() || GetCanonicalPath() == other.GetCanonicalPath();
}

bool CFileSpec::MatchesWildcard(const CFileSpec& pattern) const {
  return PartMatches(extension_, pattern.extension_) && PartMatches(baseName_, pattern.baseName_);
}

bool CFileSpec::HasWildcards() const { return IsPattern(GetFileName()) || directory_.Find(L'?') >= 0; }

bool CFileSpec::IsComplete() const {
  return !directory_.IsEmpty() && !baseName_.IsEmpty() && !extension_.IsEmpty() && !HasWildcards();
}

bool CFileSpec::Exists() const { return IsComplete() && GetFileStatus(GetPath()); }

bool CFileSpec::DirectoryExists() const { return GetFileStatus(directory_).value_or(SFileStatus{}).isFolder; }

bool CFileSpec::IsWritable() const { return DirectoryExists() && (!Exists() || CanWrite(GetPath())); }

int64_t CFileSpec::GetLastWriteTime() const { return IsComplete() ? WriteTime(GetPath()) : 0; }

int64_t CFileSpec::GetDirectoryWriteTime() const { return WriteTime(directory_); }

bool CFileSpec::CreateDirectory() const { return Files().MakeFolder(directory_); }

bool CFileSpec::Delete() const { return Exists() && Files().Remove(GetPath()); }

bool CFileSpec::CreateTempFile(const CStr& directory, const CStr& prefix) {
  CFileSpec file;
  file.SetDirectory(directory.IsEmpty() ? CStr(QDir::tempPath()) : directory);
  do {
    const CStr start = prefix.IsEmpty() ? L"tvx" : prefix;
    file.SetFileName(MakeFormat(L"%s%08X.tmp") % start % QRandomGenerator::system()->generate());
    if (Files().Open(file.GetPath(), EOpenMode::CreateNew)) {
      *this = file;
      return true;
    }
  } while (LastFileError() == EEXIST);
  return false;
}

void CFileSpec::MakeAbsolute(const CFileSpec& base) {
  if (IsEmpty())
    *this = base;
  else if (!IsAbsolute())
    SetDirectory(QDir::cleanPath((base.directory_ + directory_).ToQString()));
}

bool CFileSpec::ReadData(ByteReader& in) {
  const bool tagged = in.Peek() == kTag;
  if (tagged) in.Skip(sizeof kTag + sizeof kVersion);
  SetPath(tagged ? in.Str() : in.FixedNarrow(kOlderFormBytes));
  return in.Good();
}

bool CFileSpec::WriteData(ByteWriter& out) const { return out.Write(kTag, kVersion, GetPath()); }
