#pragma once

class CCoordSubset;
class CFileSpec;

/// Saves a document to its own file without showing a failure: for unattended work that tries again and tells the
/// operator in its own words. `GetFileError` says why it failed.
[[nodiscard]] bool SaveQuietly(CCoordSubset& document);
/// The same for a save under another name (`CCoordSubset::SaveTo`), also when that file cannot even be opened, as when
/// its folder is gone. The document stays bound to its own file when the save fails.
[[nodiscard]] bool SaveQuietly(CCoordSubset& document, const CFileSpec& path);
