#pragma once

#include <vector>

#include "foundation/file_spec.h"

class CFileManager;

// The adsorptive files that the program offers. Without a file subsystem there are none.

inline constexpr wchar_t kAdsorptiveFilePattern[] = L"*.ADP";

struct SAdsorptiveFile {
  CFileSpec path;
  CStr name;
  CStr formula;
};

/// The program's file manager, or null.
CFileManager* GetAdsorptiveFileManager();
CFileSpec GetAdsorptiveFolder();

/// In the order of the folder's listing.
std::vector<SAdsorptiveFile> ListAdsorptiveFiles(const CFileSpec& folder = GetAdsorptiveFolder());
/// The first file with this formula; empty when there is none.
CFileSpec FindAdsorptiveFile(const CStr& formula);
