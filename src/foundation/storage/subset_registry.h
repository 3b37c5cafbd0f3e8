#pragma once

#include <functional>
#include <memory>

#include "foundation/storage/coord_subset.h"

/// Makes a root subset for a path, whether or not the file opens.
using SubsetCreator = std::function<std::unique_ptr<CCoordSubset>(CFileManager*, const CFileSpec&, EAccessMode)>;

/// Decides which document a file is when it holds the entries of several. `Method` and then `Sample` win over all.
enum class ESubsetPriority : std::int32_t { Part = 1, Conditions = 2, Sample = 3, Method = 4 };

/// False when the type has a creator already; the first one stays.
bool RegisterSubsetCreator(SubsetType type, SubsetCreator creator, ESubsetPriority priority);

/// Registers a class that is constructed from (manager, path, access mode).
template <class Subset>
bool RegisterSubsetCreator(SubsetType type, ESubsetPriority priority) {
  const auto create = [](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
    return std::make_unique<Subset>(manager, path, mode);
  };
  return RegisterSubsetCreator(type, create, priority);
}

/// Opens or prepares a document of a type; null when the type is not registered. Check `IsLoaded` on the result. The
/// operator is always told of a missing folder or protected file, and of other failures when `report` is set.
std::unique_ptr<CCoordSubset> CreateCoordSubset(CFileManager* manager, SubsetType type, const CFileSpec& path,
                                                EAccessMode mode, bool report = true);

/// Opens an existing file as the registered type that fits it best; null when it does not open or none fits. Check
/// `IsLoaded` on the result, as after `CreateCoordSubset`. Only the document reads the file's entries. The file layer
/// shows the damage that it finds, whether the file then opens or not, and `damaged` (when given) says whether it found
/// any, so that a caller adds no message of its own to that one.
std::unique_ptr<CCoordSubset> OpenBestCoordSubset(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                                  bool report = true, bool* damaged = nullptr);
