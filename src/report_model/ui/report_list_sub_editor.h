#pragma once

#include "ui_framework/views/sub_editor.h"

class CKQListBoxField;

/// What the buttons beside a list of user-defined reports need of that list.
class COrderedReportList {
 public:
  virtual ~COrderedReportList() = default;
  virtual int GetCount() const = 0;
  /// Both delete the reports.
  virtual void RemoveAt(int index) = 0;
  virtual void RemoveAll() = 0;
  virtual void Exchange(int first, int second) = 0;
};

/// The buttons that delete and reorder the reports of a list; the base of a script test's list sub-editor.
class CReportListSubEditor : public CSubEditor {
 public:
  /// A button that the form lacks is left out.
  struct SButtons {
    int remove;
    int clearAll;
    int moveDown;
    int moveUp;
  };

  /// `field` is the view's, and shows `list` whenever its `UpdateControl` is called.
  CReportListSubEditor(CKQBaseView* view, COrderedReportList& list, CKQListBoxField* field, const SButtons& buttons);

 protected:
  /// Enables the buttons that suit the highlighted report.
  virtual void UpdateButtons();
  bool HasHighlightedReport() const;

 private:
  // Each answers whether it consumed the click.
  bool OnRemove();
  bool OnClearAll();
  bool OnMoveDown() { return Move(+1); }
  bool OnMoveUp() { return Move(-1); }

  void AddButton(int id, bool (CReportListSubEditor::*handler)());
  bool Move(int step);
  void ShowChange();

  COrderedReportList& list_;
  CKQListBoxField& field_;
  SButtons buttons_;
};
