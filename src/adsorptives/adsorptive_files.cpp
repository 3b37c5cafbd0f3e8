#include "adsorptives/adsorptive_files.h"

#include "foundation/storage/file_manager.h"
#include "ui_framework/files/file_locations.h"

CFileManager* GetAdsorptiveFileManager() {
  CFileLocations* locations = CFileLocations::Get();
  return locations ? &locations->GetFileManager() : nullptr;
}

CFileSpec GetAdsorptiveFolder() {
  CFileLocations* locations = CFileLocations::Get();
  return locations ? locations->GetFileType(EFileCategory::Adsorptive).path : CFileSpec();
}

std::vector<SAdsorptiveFile> ListAdsorptiveFiles(const CFileSpec& folder) {
  CFileManager* manager = GetAdsorptiveFileManager();
  FileSelectorItems items;
  if (manager) manager->QueryDirectory(folder, items);

  std::vector<SAdsorptiveFile> files;
  for (const CFileSelectorItem& item : items) {
    const CFileSpec path = item.GetPath();
    if (!path.HasSameExtension(kAdsorptiveFilePattern)) continue;
    files.push_back({path, item.description, manager->GetFileAttribute(path, attribute::ShortName)});
  }
  return files;
}

CFileSpec FindAdsorptiveFile(const CStr& formula) {
  return FindFileByField(EFileCategory::Adsorptive, attribute::ShortName, formula);
}
