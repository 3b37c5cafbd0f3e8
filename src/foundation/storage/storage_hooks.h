#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/subset_key.h"

class CContainer;
class CCoordSubset;

/// What storage needs of the layers above it. Each may be left empty.
struct StorageHooks {
  /// Creates the document window of a subset.
  std::function<CContainer*(CCoordSubset&)> openContainerWindow;
  /// The default document of a type, or null.
  std::function<const CCoordSubset*(SubsetType)> getOpenSubset;
  /// An attribute of a new document that has not been saved yet.
  std::function<CStr(const CFileSpec&, AttributeId)> getPendingAttribute;
  /// What the window of a new document that has never been saved calls it, such as "Untitled 2"; empty for any other.
  std::function<CStr(const CFileSpec&)> getUntitledName;
  /// The folders that a library file gathers; nothing when the path is not a library.
  std::function<std::optional<std::vector<CFileSpec>>(const CFileSpec&)> getLibraryFolders;
  /// Shows the wait cursor (true), or undoes one such call.
  std::function<void(bool)> showWaitCursor;
  /// In audit mode: restricts access to a new file, and answers 0 or the error number.
  std::function<int(const CFileSpec&)> secureFile;
  /// In audit mode: adds a line to the audit trail.
  std::function<void(const CStr&)> writeAuditLine;
};

StorageHooks& GetStorageHooks();
