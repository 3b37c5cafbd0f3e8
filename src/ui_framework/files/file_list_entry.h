#pragma once

#include <cstdint>

#include "foundation/file_spec.h"
#include "foundation/str.h"
#include "platform/texts.h"

/// Where the files of one kind lie, and how the file selector last filtered and sorted them.
struct SFileListEntry {
  SFileListEntry() = default;
  /// `missingFolderText` takes the folder as its argument; `TextId::None` selects a general text.
  SFileListEntry(CStr settingsName, const CStr& folder, const CStr& mask, std::int32_t status = 0,
                 TextId missingFolderText = TextId::None);

  /// The folder, ending in a separator.
  CStr GetFolderText() const { return path.GetDriveDirectory(); }
  CStr GetPathText() const { return GetFolderText(); }
  CStr GetFileMask() const { return path.GetFileName(); }
  /// A folder other than the present one is the user's choice: it ends the stand-in for an unavailable folder.
  void SetFolder(const CStr& folder);

  /// Reads the entry's section. A stored folder may be relative to the home folder, which is also the default. One that
  /// does not exist, such as a share that is down, is replaced by the home folder until the program ends, and kept in
  /// `unavailableFolder`; nothing is reported here, for no window may exist yet (`GetUnavailableFolderMessage`).
  void ReadSettings(const CFileSpec& settings);
  /// As `ReadSettings`, but the status and the folder come from `programSettings`, and the library kind always has the
  /// folder "Libraries" in the home folder.
  void ReadSettingsSplit(const CFileSpec& settings, const CFileSpec& programSettings);
  /// False when the settings file could not be written. While the entry still stands in for an unavailable folder, that
  /// folder is written back as it was stored: only a folder chosen since replaces it.
  bool WriteSettings(const CFileSpec& settings) const;
  /// What tells the user that the stored folder was not there; empty when it was.
  CStr GetUnavailableFolderMessage() const;

  CStr settingsName;  ///< The section of the settings file.
  CFileSpec path;     ///< The folder, with the mask as its file name.
  std::int32_t status = 0;
  TextId missingFolderText = TextId::None;
  std::int32_t sortColumn = 0;
  bool sortAscending = false;
  /// The stored folder, as the settings hold it, when it did not exist at reading; else empty.
  CStr unavailableFolder;
};

/// When the path's folder does not exist, reports it with the given text and moves the path to the home folder.
void ValidateDirectory(CFileSpec& path, TextId missingFolderText = TextId::None);
