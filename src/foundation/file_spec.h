#pragma once

#include "foundation/records/data_container.h"

/// A file's path, in parts: "/data/" + "run1" + ".SMP". Backslashes are read as separators, and case is kept. A path
/// that ends in "/" names a folder. Paths have no drive here; one that another system stored keeps it in the directory.
class CFileSpec final : public CBaseDataContainer {
 public:
  CFileSpec() = default;
  CFileSpec(const CStr& path) { SetPath(path); }
  CFileSpec(const wchar_t* path) { SetPath(path); }

  /// The file or folder `name` in the home folder.
  static CFileSpec InHome(const CStr& name = {});
  /// The file `name` in this path's folder.
  CFileSpec WithFileName(const CStr& name) const { return CFileSpec(*this).SetFileName(name); }
  CFileSpec WithExtension(const CStr& extension) const { return CFileSpec(*this).SetExtension(extension); }

  void Clear() { *this = CFileSpec(); }
  CFileSpec& SetPath(const CStr& path);
  /// The whole path counts as the folder, except a last element with wildcards.
  CFileSpec& SetDirectory(const CStr& path);
  CFileSpec& SetDirectoryPart(const CStr& path) { return SetDirectory(path); }
  /// A folder and an extension in `name` are dropped.
  CFileSpec& SetBaseName(const CStr& name);
  /// With or without the dot; empty removes the extension.
  CFileSpec& SetExtension(const CStr& extension);
  /// A folder in `name` is dropped.
  CFileSpec& SetFileName(const CStr& name);
  CStr SetFileNameFromPath(const CStr& path) { return SetFileName(path).GetFileName(); }
  /// All that follows the last separator, dots included, becomes the base name.
  CStr SetBaseNameFromPath(const CStr& path);

  CStr GetPath() const { return directory_ + GetFileName(); }
  /// Ends in "/"; empty for a bare file name.
  const CStr& GetDirectory() const { return directory_; }
  const CStr& GetDriveDirectory() const { return directory_; }
  const CStr& GetBaseName() const { return baseName_; }
  /// With its dot.
  const CStr& GetExtension() const { return extension_; }
  CStr GetExtensionWithoutDot() const { return extension_.From(1); }
  CStr GetFileName() const { return baseName_ + extension_; }
  /// At most `length` characters, with "..." for the middle.
  CStr GetCompactPath(int length) const;
  /// The one spelling of the file, for use as a key.
  CStr GetCanonicalPath() const;

  /// Whether both name one file, however they spell it.
  bool operator==(const CFileSpec& other) const;
  bool IsEmpty() const { return directory_.IsEmpty() && baseName_.IsEmpty() && extension_.IsEmpty(); }
  bool IsAbsolute() const { return directory_.GetAt(0) == L'/'; }
  /// In any case.
  bool HasSameExtension(const CFileSpec& other) const { return extension_.EqualsNoCase(other.extension_); }
  /// In any case, and loosely: an empty part matches, and only what stands before a pattern's first "*" is compared.
  bool MatchesWildcard(const CFileSpec& pattern) const;
  bool HasWildcards() const;

  /// False for a path that lacks its folder, base name or extension, even when there is such a file.
  bool Exists() const;
  bool DirectoryExists() const;
  /// Whether the path is absolute and complete; the disk is not asked.
  bool IsFile() const { return IsAbsolute() && IsComplete(); }
  /// Whether the folder exists and the file, if there is one, is not read-only.
  bool IsWritable() const;
  /// Seconds since 1970; 0 when absent.
  int64_t GetLastWriteTime() const;
  int64_t GetDirectoryWriteTime() const;

  /// Makes the last level of the folder; true also when it exists.
  bool CreateDirectory() const;
  bool Delete() const;
  /// Makes a new, empty file and takes its path. The defaults are the user's temporary folder and "tvx".
  bool CreateTempFile(const CStr& directory = {}, const CStr& prefix = {});

  /// Resolves a relative path against the folder of `base`; an empty path becomes `base`.
  void MakeAbsolute(const CFileSpec& base);

  void SetDefaults() override { Clear(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  friend void PrintTo(const CFileSpec& file, std::ostream* out) { *out << file.GetPath(); }

 private:
  bool IsComplete() const;

  CStr directory_;
  CStr baseName_;
  CStr extension_;
};
