#pragma once

#include "foundation/storage/subset_key.h"

class CContainer;
class CCoordSubset;

/// What a document window needs of the program around it. The main frame is the host while it lives; the base, which
/// serves otherwise, knows of no samples and cannot ask for a file name.
class DocumentHost {
 public:
  static DocumentHost& Get();

  virtual ~DocumentHost() = default;

  /// A restricted user gets no full editor.
  virtual bool IsUserRestricted() const { return false; }
  /// Whether a sample opens in its full editor.
  virtual bool PrefersFullEditor() const { return false; }
  virtual int NextUntitledNumber() { return ++untitledCount_; }

  virtual void RegisterDocWindow(CContainer* /*window*/) {}
  virtual void UnregisterDocWindow(CContainer* /*window*/) {}
  /// The next file of this type is proposed in the same folder.
  virtual void RememberFolder(SubsetType /*type*/, const CFileSpec& /*file*/) {}
  virtual void ForgetPendingAttributes(const CFileSpec& /*file*/) {}
  /// Asks for a file name and saves the window's subset under it; false when it was not saved. With `reopen`, a window
  /// on the new file takes the old one's place.
  virtual bool SaveDocumentAsChecked(CContainer& /*window*/, bool /*reopen*/) { return false; }
  /// Has each window with unsaved changes to the document in the file save or drop them, as the operator answers, and
  /// close. False when the operator keeps one open; the changes are then still unsaved.
  virtual bool SettleUnsavedChanges(const CFileSpec& /*file*/) { return true; }
  /// Has each window on the document in the file that holds no unsaved changes show the document as it now stands,
  /// after the program itself has changed and saved it.
  virtual void ShowSavedChanges(const CFileSpec& /*file*/) {}

  virtual bool IsSample(const CCoordSubset& /*subset*/) const { return false; }
  /// Whether the subset is a sample of which the program makes reports in its present state.
  virtual bool CanReport(const CCoordSubset& /*subset*/) const { return false; }
  /// Sends a sample's reports to the screen.
  virtual void ShowReports(CCoordSubset& /*subset*/) {}

 protected:
  /// `host` (not owned; null for none) is the answer of `Get` from now on.
  static void Install(DocumentHost* host);

 private:
  int untitledCount_ = 0;
};
