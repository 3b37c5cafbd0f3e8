#include "ui_framework/files/folder_memory.h"

#include <algorithm>

#include "platform/file_system.h"
#include "ui_framework/files/file_list_entry.h"
#include "ui_framework/files/file_locations.h"

namespace {

bool HasAllAdsorptives(const CFileSpec& candidate, const SFileListEntry& present) {
  const CFileSpec pattern = CFileTypeData::FindByNumber(EFileType::Adsorptive).pattern;
  return std::ranges::all_of(ListFolder(present.GetFolderText()), [&](const SFileStatus& entry) {
    const CFileSpec counterpart = candidate.WithFileName(entry.name);
    return !counterpart.HasSameExtension(pattern) || counterpart.Exists();
  });
}

}  // namespace

SFileListEntry* DirectoryOf(const CFileSpec& file) {
  CFileLocations* locations = CFileLocations::Get();
  if (!locations) return nullptr;
  switch (const CFileTypeData& row = CFileTypeData::FindByPattern(file); row.type) {
    case EFileType::Adsorptive:
    case EFileType::AnalysisConditions:
    case EFileType::DegasConditions:
    case EFileType::ReportOptions:
    case EFileType::SampleTube:
    case EFileType::Sample:
    case EFileType::Method:
      return &locations->GetFileType(row.category);
    case EFileType::Python:
      return &locations->GetSpecialFolder(ESpecialFolder::UserScript);
    default:
      return nullptr;
  }
}

void RememberFolder(SFileListEntry& directory, const CFileSpec& file) {
  CFileLocations* locations = CFileLocations::Get();
  const bool holdsGases = locations && &directory == &locations->GetFileType(EFileCategory::Adsorptive);
  if (!holdsGases || HasAllAdsorptives(file, directory)) directory.SetFolder(file.GetDirectory());
}
