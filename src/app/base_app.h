#pragma once

#include <QTimer>
#include <memory>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/storage/access_mode.h"
#include "platform/instance_lock.h"

class CCoordSubset;
class CDefaults;
class CFileManager;
class CFileSpec;
class CFileSubsystem;
class CMainFrameBase;

/// The order of start-up and shutdown, and the owner of what lives between them. A product fills in the hooks.
class CBaseApp {
 public:
  CBaseApp();
  CBaseApp(const CBaseApp&) = delete;
  CBaseApp& operator=(const CBaseApp&) = delete;
  virtual ~CBaseApp();

  /// Begins preparing the home folder beside whatever comes before the start, which takes what it found when the
  /// folder is still the same. Making the application object takes a good part of a start and needs no home folder.
  static void BeginPreparingHomeFolder();

  /// Starts the program and shows its main window. False when it cannot run; the user has been told why.
  bool InitInstance();
  /// Deletes all that was made, without asking. Call it after `InitInstance`, whatever that answered.
  virtual void ExitInstance();
  /// Lets the program be started again although this process still runs.
  void ReleaseInstanceLock() { lock_.Release(); }

 protected:
  // The product's part of the start-up, in the order in which it runs.

  virtual void SetupProduct() = 0;
  virtual std::unique_ptr<CMainFrameBase> CreateMainFrame() = 0;
  virtual std::unique_ptr<CFileSubsystem> CreateFileSubsystem() = 0;
  virtual bool RegisterReportCatalogues(CFileSubsystem& /*files*/) { return true; }
  virtual void InitFileTypes(CMainFrameBase& frame) = 0;
  virtual std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager* manager, const CFileSpec& path,
                                                            EAccessMode mode) = 0;
  /// Is asked again until it answers null.
  virtual std::unique_ptr<CCoordSubset> CreateNextDefaultSubset(CFileManager* manager, const CFileSpec& path,
                                                                EAccessMode mode);
  /// The last step before the main window is shown.
  virtual void PostStartup() = 0;
  /// The folders whose caches of file attributes every start reads.
  virtual std::vector<CFileSpec> GetFoldersReadAtStart() const { return {CFileSpec::InHome()}; }
  /// At the end, when the windows have gone and the file manager is still there.
  virtual void CloseProductDocuments() {}

 private:
  bool Start();
  bool TakeHomeFolder();
  bool OpenDefaultSubsets();
  void StartIdleWork();

  InstanceLock lock_;
  std::unique_ptr<CDefaults> defaults_;
  std::unique_ptr<CFileSubsystem> files_;
  std::unique_ptr<CMainFrameBase> frame_;
  QTimer idle_;
};
