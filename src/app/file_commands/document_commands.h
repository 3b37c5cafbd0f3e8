#pragma once

#include <QPointer>
#include <memory>

#include "foundation/file_spec.h"
#include "foundation/storage/subset_key.h"

class CContainer;
class CCoordSubset;
class CFileSubsystem;
class CMainFrameBase;
class CSampleBase;

/// Has the operator save or drop unsaved changes to the defaults from which a new document of this type takes its
/// values, name and number. False when they are kept.
bool SettleDefaultsFor(CMainFrameBase& frame, CFileSubsystem& files, SubsetType type);

/// Gives a new sample the identification that the counter of the current sample shows, and moves the counter on.
void TakeSampleNumber(CFileSubsystem& files, CSampleBase& sample);

/// The commands that create, open, save and close documents. They are bound to the main menu while this object lives.
class DocumentCommands {
 public:
  DocumentCommands(CMainFrameBase& frame, CFileSubsystem& files);
  DocumentCommands(const DocumentCommands&) = delete;
  DocumentCommands& operator=(const DocumentCommands&) = delete;
  ~DocumentCommands();

  /// See `CMainFrameBase::NewDocument`.
  CContainer* NewDocument(SubsetType type);

 private:
  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAll();
  void OnSaveAs();
  void OnCloseDocument();
  void OnShowCurrentSample();
  void OnSampleNaming();

  /// The next free name for a sample, in the sample folder.
  CFileSpec ProposeSamplePath() const;
  /// False when the file does not open; the user has been told.
  bool OpenDocument(const CFileSpec& file, bool isProposedName);
  /// Null, or not loaded, when the file does not open; `damaged` says whether that is damage that has been shown.
  std::unique_ptr<CCoordSubset> OpenExistingFile(const CFileSpec& file, bool& damaged);
  std::unique_ptr<CCoordSubset> PrepareNewFile(SubsetType type, const CFileSpec& file);
  void UseUpProposedName(CCoordSubset& newSample);
  bool SettleDefaultsFor(SubsetType type) { return ::SettleDefaultsFor(frame_, files_, type); }

  CMainFrameBase& frame_;
  CFileSubsystem& files_;
  QPointer<CContainer> namingWindow_;
};

/// Opens a window that owns the document; null when the document is not loaded or has no editor.
CContainer* ShowDocument(std::unique_ptr<CCoordSubset> document);
