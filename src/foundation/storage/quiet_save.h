#pragma once

class CCoordSubset;

/// Saves a document to its own file without showing a failure: for unattended work that tries again and tells the
/// operator in its own words. `GetFileError` says why it failed.
[[nodiscard]] bool SaveQuietly(CCoordSubset& document);
