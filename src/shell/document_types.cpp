#include "shell/document_types.h"

#include <set>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "ui_framework/files/file_selector.h"

const CCoordSubset* PartToStore(const CCoordSubset& subset, SubsetType type) {
  return subset.IsOfType(type) ? &subset : subset.FindChild(type);
}

CCoordSubset* PartToStore(CCoordSubset& subset, SubsetType type) {
  return subset.IsOfType(type) ? &subset : subset.FindChild(type);
}

const SDocumentType* DocumentTypes::Find(SubsetType type) const {
  const auto found = types_.find(type);
  return found == types_.end() ? nullptr : &found->second;
}

unsigned DocumentTypes::GetReportMask() const {
  unsigned mask = 0;
  for (const auto& [type, statuses] : reportStatuses_) mask |= statuses;
  return mask;
}

unsigned DocumentTypes::GetReportMask(SubsetType type) const {
  return reportStatuses_.contains(type) ? reportStatuses_.at(type) : 0;
}

std::optional<SubsetType> DocumentTypes::GetDefaultNewType() const {
  for (const auto& [type, entry] : types_) {
    if (entry.isNewDocumentType && type != subset_type::GasAdsMethod && type != subset_type::ChemMethod) return type;
  }
  return std::nullopt;
}

std::optional<SubsetType> DocumentTypes::FindTypeByExtension(const CFileSpec& path, const CCoordSubset* subset) const {
  std::optional<SubsetType> first;
  for (const auto& [type, entry] : types_) {
    if (!entry.pattern.HasSameExtension(path) || (subset && !PartToStore(*subset, type))) continue;
    if (subset || entry.ownsPattern) return type;
    if (!first) first = type;
  }
  return first;
}

bool DocumentTypes::IsSampleTypeFile(const CFileSpec& path) const {
  return std::ranges::any_of(types_, [&](const auto& type) {
    return type.second.isNewDocumentType && type.second.pattern.HasSameExtension(path);
  });
}

bool DocumentTypes::HasStatus(const CFileSpec& path) const {
  const auto type = FindTypeByExtension(path);
  return type && types_.at(*type).hasStatus;
}

bool DocumentTypes::CanStore(const CCoordSubset& subset) const {
  return std::ranges::any_of(types_, [&](const auto& type) { return PartToStore(subset, type.first) != nullptr; });
}

void DocumentTypes::AddTypeFilters(CFileSelector& selector, bool dataFilesOnly) const {
  std::set<EFileType> added;
  for (const auto& [type, entry] : types_) {
    const CFileTypeData& fileType = CFileTypeData::FindByPattern(entry.pattern);
    if ((dataFilesOnly && fileType.category == EFileCategory::Other) || !added.insert(fileType.type).second) continue;
    selector.AddFileTypeFilter(fileType.type);
  }
}

void DocumentTypes::AddSaveAsFilters(CFileSelector& selector, const CCoordSubset& subset) const {
  std::set<EFileType> fileTypes;
  for (const auto& [type, entry] : types_) {
    const CCoordSubset* part = PartToStore(subset, type);
    if (!part) continue;
    fileTypes.insert(CFileTypeData::FindByPattern(entry.pattern).type);
    for (const CSubsetKey& extra : part->GetFileTypeKeys()) fileTypes.insert(static_cast<EFileType>(extra.GetType()));
  }
  for (const EFileType fileType : fileTypes) selector.AddFileTypeFilter(fileType);
}
