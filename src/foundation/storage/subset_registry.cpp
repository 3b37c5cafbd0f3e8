#include "foundation/storage/subset_registry.h"

#include <map>
#include <optional>
#include <tuple>

#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "platform/process_state.h"
#include "texts/storage.h"

namespace {

struct Registration {
  SubsetCreator create;
  ESubsetPriority priority;
};

std::map<SubsetType, Registration>& GetRegistry() {
  static std::map<SubsetType, Registration> registry;
  return registry;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetRegistry().clear(); });

auto Rank(ESubsetPriority priority) {
  return std::tuple(priority == ESubsetPriority::Method, priority == ESubsetPriority::Sample, priority);
}

/// Among equals the higher type wins.
std::optional<SubsetType> ChooseType(const std::set<SubsetType>& present) {
  std::optional<SubsetType> best;
  for (const auto& [type, registration] : GetRegistry())
    if (present.contains(type) && (!best || Rank(registration.priority) >= Rank(GetRegistry().at(*best).priority)))
      best = type;
  return best;
}

void ExplainFailure(CCoordSubset& subset, const CFileSpec& path, bool report) {
  const CSubsetFile* file = subset.GetSubsetFile();
  if (file && file->HasFoundDamage()) return;  // The file layer has shown what it found.
  if (!path.DirectoryExists()) {
    CMsgBox::Error(LoadFormat(text::FolderOfFileMissing) % path.GetPath());
  } else if (!path.IsWritable()) {
    CMsgBox::Error(LoadFormat(text::FileIsReadOnly) % path.GetPath());
  } else if (report) {
    subset.ReportOpenStatus();
  }
}

}  // namespace

bool RegisterSubsetCreator(SubsetType type, SubsetCreator creator, ESubsetPriority priority) {
  return GetRegistry().try_emplace(type, Registration{std::move(creator), priority}).second;
}

std::unique_ptr<CCoordSubset> CreateCoordSubset(CFileManager* manager, SubsetType type, const CFileSpec& path,
                                                EAccessMode mode, bool report) {
  const auto registration = GetRegistry().find(type);
  if (registration == GetRegistry().end()) return nullptr;
  manager->OpenDefaultFile(type);
  SelectProductFeatures(manager->GetCreatorName(type));

  auto subset = registration->second.create(manager, path, mode);
  if (!subset) return nullptr;
  if (CSubsetFile* file = subset->GetSubsetFile(); file && !file->IsOnDisk())
    file->SetAttribute(attribute::CreatorProduct, manager->GetCreatorName(type));
  if (!subset->IsLoaded()) ExplainFailure(*subset, path, report);
  return subset;
}

std::unique_ptr<CCoordSubset> OpenBestCoordSubset(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                                  bool report, bool* damaged) {
  if (damaged) *damaged = false;
  // Reading no more than the directory, so that what is damaged beyond it is shown once, as the document reads it.
  CSubsetFile* file = manager->OpenFile(nullptr, path, EAccessMode::Use, true, EOpenType::Directory);
  if (!file) {
    if (damaged) *damaged = file_error::IsDamage(manager->GetState());
    return nullptr;
  }
  const std::optional<SubsetType> type = ChooseType(file->GetSubsetTypes());
  manager->CloseFile(nullptr, file);
  auto document = type ? CreateCoordSubset(manager, *type, path, mode, report) : nullptr;
  if (damaged && document && document->GetSubsetFile()) *damaged = document->GetSubsetFile()->HasFoundDamage();
  return document;
}
