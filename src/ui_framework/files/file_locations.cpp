#include "ui_framework/files/file_locations.h"

#include "foundation/storage/file_manager.h"

namespace {

CFileLocations* gLocations = nullptr;

}  // namespace

CFileLocations* CFileLocations::Get() { return gLocations; }

CFileLocations::CFileLocations() { gLocations = this; }

CFileLocations::~CFileLocations() {
  if (gLocations == this) gLocations = nullptr;
}

CFileSpec FindFileByField(EFileCategory category, AttributeId id, const CStr& text) {
  CFileLocations* locations = CFileLocations::Get();
  if (!locations) return {};
  CFileManager& manager = locations->GetFileManager();
  FileSelectorItems items;
  manager.QueryDirectory(locations->GetFileType(category).path, items);
  const CFileSpec pattern(CFileTypeData::Lookup(category).pattern);
  for (const CFileSelectorItem& item : items) {
    const CFileSpec path = item.GetPath();
    if (path.HasSameExtension(pattern) && manager.GetFileAttribute(path, id) == text) return path;
  }
  return {};
}

SFileListEntry& FolderOf(EFileCategory category) {
  if (CFileLocations* locations = CFileLocations::Get()) return locations->GetFileType(category);
  static SFileListEntry home;
  home.path = CFileSpec::InHome(L"*.*");
  return home;
}
