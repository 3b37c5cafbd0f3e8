#pragma once

#include <vector>

#include "ui_framework/files/file_selector.h"
#include "ui_framework/lists/fancy_list_ctrl.h"

/// Shows a list of paths, which it does not own, and edits it in place.
class CSelectedFilesCtrl : public CKQFancyListCtrl {
 public:
  CSelectedFilesCtrl(std::vector<CStr>* paths, CKQBaseView* view, int listId);

  void Refill();
  /// Inserts before the first selected entry, or at the top, and selects the new entries.
  void AddFiles(const std::vector<CStr>& paths);
  /// The indices are in ascending order.
  void RemoveItems(const std::vector<int>& indices);

  void Refresh() override { Refill(); }
  bool OnMoveEntry(EMoveKey key, int index) override;

 private:
  void SelectOnly(int first, int count);

  std::vector<CStr>& paths_;
};

/// A file selector in which the user puts together an ordered list of files.
class CFileListSelector : public CFileSelector {
 public:
  static constexpr int kNoLimit = -1;

  /// `paths` is changed while the dialog runs, also when it is then cancelled. Without a `limit` on their number, a
  /// check box bound to `flag` lets the user do without the list; `flag` may be null when there is a limit.
  CFileListSelector(const CFileSelectorOptions& options, std::vector<CStr>* paths, bool* flag, int statusMask,
                    const CFileSpec& initialPath, SFileListEntry* directory, int limit = kNoLimit,
                    QWidget* parent = nullptr);

  bool InitView() override;
  void SetModified(bool modified) override;

 protected:
  void OnListActivate() override { AddSelected(); }
  void AddListRow(const CFileSelectorItem& item) override;
  void UpdateOkButton() override;
  bool CanAccept() override { return true; }

 private:
  int Room() const;
  void AddSelected();
  void RemoveSelected();
  void AfterChange();
  void UpdateButtons();

  std::vector<CStr>& paths_;
  const std::vector<CStr> initialPaths_;
  bool* flag_;
  int limit_;
  bool changed_ = false;
  CSelectedFilesCtrl* selected_;
};
