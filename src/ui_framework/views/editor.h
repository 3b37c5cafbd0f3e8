#pragma once

#include "ui_framework/views/editor_host.h"
#include "ui_framework/views/form_view.h"

class CDataContainer;

/// A page of a document window that edits one record, which must outlive it. Create it with `new`: the host owns it.
/// When it is destroyed it drops the record's snapshots and fires `WindowClosing`.
class Editor : public CKQFormView {
 public:
  Editor(int templateId, CEditorHost* host, CDataContainer* data);
  ~Editor() override;

  CDataContainer* GetData() const { return data_; }
  /// The id by which a document window finds this page among its children: the form's id, unless several pages share
  /// one form and each is given an id of its own.
  int GetViewId() const { return viewId_ != 0 ? viewId_ : GetTemplateId(); }
  void SetViewId(int id) { viewId_ = id; }
  /// Null without a host. `GetHostWindow<CContainer>()` gives the document window itself.
  template <class Host = CEditorHost>
  Host* GetHostWindow() const {
    return dynamic_cast<Host*>(LiveHost());
  }

  /// Remembers the record as it is now. Whoever creates an editor calls this before the user edits.
  virtual void SaveSnapshot();
  /// The same, for an editor whose record holds all that it changes: while the record writes what its snapshot holds,
  /// the editor has nothing to save, whatever was pressed on it, and closing it asks nothing.
  void SaveSnapshotAskingOnlyAfterChange();
  /// Modified, and, for an editor that asks only after a change, no longer what its snapshot holds.
  bool HasChanges();
  virtual void DropSnapshots();
  virtual bool HasSnapshot();
  /// Returns the record to its snapshot, if it has one, and shows it.
  virtual void RevertData();
  /// While off, the editor leaves the record's snapshots alone: for a record that it shares or owns.
  void EnableSnapshots(bool enable) { snapshotsEnabled_ = enable; }

  void SetTitle(const CStr& title) override;
  void SetModified(bool modified) override;
  void SetFieldError(CKQField* field) override;
  void ClearFieldError(CKQField* field) override;
  void ShowFieldMessage(const CStr& text) override;

 private:
  CEditorHost* LiveHost() const;

  std::weak_ptr<CEditorHost*> host_;
  CDataContainer* data_;
  int viewId_ = 0;
  bool snapshotsEnabled_ = true;
  bool askOnlyAfterChange_ = false;
};
