#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "foundation/events/event_server.h"
#include "foundation/storage/file_attributes.h"
#include "platform/clock.h"
#include "platform/posted_calls.h"
#include "shell/document_types.h"
#include "ui_framework/frames/document_host.h"
#include "ui_framework/frames/workspace.h"

class CKQViewFrame;
class CWindowPlacementMemory;
class HelpMenu;
class WindowMenu;

/// The main window: the menu bar, the work area with its document, report and activity windows, and the closing of the
/// program. As an event server it fires what is posted to it (`frame_message`), and `WindowClosing` once it has closed.
///
/// The File commands and all that concerns instruments are the product's part: see app/ordane_lib_main_frame.h.
class CMainFrameBase : public QMainWindow, public CEventServer, public Workspace, public DocumentHost {
 public:
  CMainFrameBase();
  ~CMainFrameBase() override;

  /// Restores the window's place, without showing it, and binds the frame's commands.
  virtual void InitFrame();

  QWidget* MainWindow() override { return this; }
  QMdiArea* WorkArea() override { return workArea_; }
  zMenu& MainMenu() override { return *menu_; }
  /// While disabled, only Exit, Window and Help can be chosen.
  void EnableMainMenu(bool enable);
  /// Fires `FrameMessage` with this id and code from the event loop.
  void PostMessage(unsigned message, int code = 0);
  /// The address that `command::OpenLink` opens.
  void SetLinkText(const CStr& link);

  // Documents.

  DocumentTypes& GetDocumentTypes() { return documentTypes_; }
  /// Opens a window on a new, untitled document; null, with the user told, when that fails.
  virtual CContainer* NewDocument(SubsetType /*type*/) { return nullptr; }
  void RegisterDocWindow(CContainer* window) override;
  void UnregisterDocWindow(CContainer* window) override;
  /// The main containers, in the order in which they opened.
  const std::vector<CContainer*>& GetDocWindows() const { return docWindows_; }
  /// The active document window, or null; with `exact`, the child container that is active and not its root. A `type`
  /// other than 0 must be that of the window's subset.
  CContainer* FindActiveChild(SubsetType type = 0, bool exact = false) const;
  CContainer* FindDocWindowOfType(SubsetType type) const;
  CContainer* FindDocWindowForFile(const CFileSpec& file) const;
  bool HasDocWindowForFile(const CFileSpec& file) const { return FindDocWindowForFile(file) != nullptr; }
  /// Asks each document window to close, the newest first; those that agree close from the event loop. False when one
  /// refuses.
  bool CloseAllDocWindows();

  /// Keeps the attributes of a new document until its file exists; does nothing when it does, or has some already.
  void AddPendingAttributes(const CFileSpec& file, const CFAttrGroup& attributes);
  CStr GetPendingAttribute(const CFileSpec& file, AttributeId id) const;
  void ForgetPendingAttributes(const CFileSpec& file) override;

  bool IsUserRestricted() const override;
  bool PrefersFullEditor() const override;
  void RememberFolder(SubsetType type, const CFileSpec& file) override;
  bool SettleUnsavedChanges(const CFileSpec& file) override;
  void ShowSavedChanges(const CFileSpec& file) override;

  // Reports.

  /// The window is listed until it is unregistered or ends.
  void RegisterReportFrame(CKQViewFrame* window);
  void UnregisterReportFrame(CKQViewFrame* window);
  /// Shows a saved report; tells the user when the file holds none.
  void OpenReportFile(const CFileSpec& file);
  /// Whether live graphs correct their pressures for thermal transpiration.
  virtual bool IsThermalTranspirationOn() const { return true; }

  // Closing.

  /// Closes as the close box does, once no modal dialog is open.
  void PostClose();
  /// The same, but first shows an error, and neither a document nor an instrument can refuse.
  void RequestClose(TextId reason);
  /// Ends the program as asked from outside, as by SIGTERM: whatever dialog or question stands is dismissed, as its
  /// Escape would, and neither a document nor an instrument is asked; what the close box saves is saved.
  void EndOnRequest();
  /// Whether documents and instruments let the program end; for the end of the desktop session too.
  bool QueryClose();
  bool IsClosing() const { return closing_; }

 protected:
  /// Runs before the menu's other subscribers hear that it opens.
  virtual void UpdateMenus();
  /// Whether the instruments let the program end; by default, asks while a critical operation runs.
  virtual bool QueryCloseInstruments();
  virtual void CloseInstruments() {}
  /// Brings up the units of a kind, in answer to `frame_message::FirstUnitStart` plus that kind.
  virtual void StartUnits(int /*kind*/) {}
  /// Deletes every window of the work area, without asking.
  void DeleteWindows();

  void closeEvent(QCloseEvent* event) override;

 private:
  void BindCommands();
  void SetupFileMenu();
  void OnUnitStartMessage(zEvent* event);
  void CloseAllReports();
  static void DismissModalWindows();
  /// Writes the settings that the program keeps in memory, as it ends. While the file refuses them the operator may
  /// have them written again, or end without them; an end asked from outside, also one that dismisses the question,
  /// tries once more and only logs a failure.
  void SaveSettings() const;

  QMdiArea* workArea_;
  std::unique_ptr<zMenu> menu_;
  std::unique_ptr<WindowMenu> windowMenu_;
  std::unique_ptr<HelpMenu> helpMenu_;
  std::unique_ptr<CWindowPlacementMemory> placement_;
  DocumentTypes documentTypes_;
  std::vector<CContainer*> docWindows_;
  std::vector<QPointer<CKQViewFrame>> reportWindows_;
  /// By canonical path.
  std::map<std::wstring, CFAttrGroup> pendingAttributes_;
  TextId forcedCloseReason_ = TextId::None;
  bool closing_ = false;
  bool endRequested_ = false;
  PeriodicTimer closeRetry_;
  PostedCalls posted_;
};

/// Null outside a running application.
CMainFrameBase* GetMainFrame();

/// The product's name and version: the title of the main window and of message boxes.
CStr GetApplicationTitle();
