#pragma once

#include <map>
#include <optional>

#include "foundation/file_spec.h"
#include "foundation/storage/subset_key.h"

class CCoordSubset;
class CFileSelector;

struct SDocumentType {
  /// Such as "*.SMP".
  CFileSpec pattern;
  /// A sample type: what New makes, and what a new file of this extension becomes.
  bool isNewDocumentType = false;
  /// Whether its files carry a sample status.
  bool hasStatus = false;
  /// Whether a file of the pattern is this type when nothing else tells. Types that share a pattern with another
  /// document clear it.
  bool ownsPattern = true;
};

/// The kinds of document that the product opens and saves, in the order of their subset types.
class DocumentTypes {
 public:
  /// Replaces an earlier entry of the type.
  void Register(SubsetType type, SDocumentType entry) { types_[type] = std::move(entry); }
  /// Samples of this type can be reported when their status has a bit of `statuses`.
  void RegisterReportTypes(SubsetType type, unsigned statuses) { reportStatuses_[type] = statuses; }

  /// Null for a type that is not registered.
  const SDocumentType* Find(SubsetType type) const;
  unsigned GetReportMask() const;
  unsigned GetReportMask(SubsetType type) const;
  std::optional<SubsetType> GetDefaultNewType() const;

  /// The type that owns the path's extension, else the first with it; with a `subset`, the first that this can be
  /// stored as or has a part of.
  std::optional<SubsetType> FindTypeByExtension(const CFileSpec& path, const CCoordSubset* subset = nullptr) const;
  bool IsSampleTypeFile(const CFileSpec& path) const;
  bool HasStatus(const CFileSpec& path) const;
  /// Whether the subset, or a part of it, can be stored as a document of some type.
  bool CanStore(const CCoordSubset& subset) const;

  /// With `dataFilesOnly`, leaves out the types that have no data folder, such as script tests.
  void AddTypeFilters(CFileSelector& selector, bool dataFilesOnly = false) const;
  /// Everything that the subset or its parts can be stored as.
  void AddSaveAsFilters(CFileSelector& selector, const CCoordSubset& subset) const;

 private:
  std::map<SubsetType, SDocumentType> types_;
  std::map<SubsetType, unsigned> reportStatuses_;
};

/// What is stored when `subset` is saved as a document of that type: itself, one of its parts, or null.
const CCoordSubset* PartToStore(const CCoordSubset& subset, SubsetType type);
CCoordSubset* PartToStore(CCoordSubset& subset, SubsetType type);
