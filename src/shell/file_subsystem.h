#pragma once

#include <functional>
#include <map>
#include <memory>

#include "foundation/storage/file_manager.h"
#include "report_model/report_dest.h"
#include "shell/directory_kinds.h"
#include "ui_framework/files/file_locations.h"

class CCoordSubset;
class CReportListBase;
class zMenu;

/// The one place that knows the file manager, the default documents, the report catalogues, the folder of each kind of
/// file, and how much of a document the user is shown. It is made after the defaults and outlives every document.
class CFileSubsystem final : public CFileLocations {
 public:
  enum class EUserType { Basic = 0, Advanced = 1 };
  enum class EOutput { Report, Print, List, Export };
  /// Makes a default document from the given file; null when there is none, or no further one.
  using DefaultSubsetFactory =
      std::function<std::unique_ptr<CCoordSubset>(CFileManager*, const CFileSpec&, EAccessMode)>;

  /// Reads its settings; the destructor writes them.
  explicit CFileSubsystem(const CStr& productCode);
  ~CFileSubsystem() override;

  CFileManager& GetFileManager() override { return manager_; }

  // Default documents.

  /// Opens the default sample, then further default documents until `next` has none. False, with the reason told to
  /// the user, when one of them does not open.
  bool OpenDefaultSubsets(const DefaultSubsetFactory& sample, const DefaultSubsetFactory& next = {});
  /// Makes a document the default of its type; false, and the document is deleted, when it is not loaded.
  bool RegisterOpenSubset(std::unique_ptr<CCoordSubset> subset);
  /// The default document of the type, else the default sample; null before that is open.
  CCoordSubset* GetOpenSubset(SubsetType type = 0) const;
  CFileSpec GetOpenSubsetPath(SubsetType type) override;
  SubsetType GetActiveDocumentType() override;

  // Report catalogues, by the type of the sample that they report.

  /// Makes a catalogue's report types, and tells the user of those that it cannot make.
  using CatalogueFill = std::function<void(CReportListBase&)>;
  /// Takes the catalogue, unless the type has one; the caller then keeps it. A `fill` is run at the first
  /// `FindDefaultSubset` of the type, so that a catalogue that nothing asks for costs nothing.
  bool RegisterDefaultSubset(SubsetType type, std::unique_ptr<CReportListBase>&& catalogue, CatalogueFill fill = {});
  /// Null when the type has none. A catalogue that waits for its fill is filled first; one that is asked for while it
  /// is filled is handed over as it stands.
  CReportListBase* FindDefaultSubset(SubsetType type) const;

  // Files and folders.

  SFileListEntry& GetDirectory(EDirectoryKind kind) { return directories_[kind]; }
  /// Once the main window shows: the folders of the settings that were not there at the start, in one notice.
  void TellUnavailableFolders() const { directories_.TellUnavailableFolders(); }
  SFileListEntry& GetFileType(EFileCategory category) override;
  CStr GetFileTypeText(EFileCategory category) { return GetFileType(category).GetPathText(); }
  SFileListEntry& GetSpecialFolder(ESpecialFolder folder) override;
  /// The folder in which documents of a type are kept.
  SFileListEntry& GetDirectoryOfType(SubsetType type);
  /// Whether the file's creator is among the accepted ones with this mode: 1 for chemisorption analyzers, 2 for
  /// gas-adsorption analyzers.
  bool IsFileInUse(const CFileSpec& path, int mode);
  bool IsFileOpenMode1(const CFileSpec& path) { return IsFileInUse(path, 1); }
  bool IsFileOpenMode2(const CFileSpec& path) override { return IsFileInUse(path, 2); }
  /// Tells the user why a file could not be opened for writing; `error` is of file_error.h or the C library.
  static void ReportOpenError(int error, const CFileSpec& file);

  // The user's choices.

  EUserType GetUserType() const { return userType_; }
  bool IsUserRestricted() const { return restricted_; }
  bool ShowsDegasConditions() const { return showDegasConditions_; }
  bool WarnsIfNoShield() const { return warnIfNoShield_; }
  /// Where output of a kind last went.
  EReportDestinationEnum& GetDestination(EOutput output) { return destinations_[output]; }

  void ReadINIValues();
  /// False when the file refused them; `LastFileError` then says why.
  [[nodiscard]] bool WriteINIValues();
  void SetupMenuProcessing(zMenu& menu);

 private:
  void SetUserMode(EUserType type, bool restricted, bool passwordAccepted);
  bool MayLeaveRestriction() const;
  bool WriteUserChoices() const;
  void DoSetupMenu(zMenu& menu) const;

  CFileManager manager_;
  DirectoryKinds directories_;
  std::map<EOutput, EReportDestinationEnum> destinations_;
  EUserType userType_ = EUserType::Basic;
  bool restricted_ = false;
  bool showDegasConditions_ = true;
  bool warnIfNoShield_ = true;
  std::map<SubsetType, std::unique_ptr<CReportListBase>> catalogues_;
  mutable std::map<SubsetType, CatalogueFill> unfilledCatalogues_;
  std::map<SubsetType, std::unique_ptr<CCoordSubset>> openSubsets_;
  SubsetType currentSampleType_ = 0;
};

/// Null outside a running application.
CFileSubsystem* GetFileSubsystem();
