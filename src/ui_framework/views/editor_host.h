#pragma once

#include <memory>

class CPanelHost;
class Editor;

/// What an editor needs of the document window that shows it as a page.
class CEditorHost {
 public:
  virtual ~CEditorHost() = default;

  virtual CPanelHost* GetPanelHost() = 0;
  /// Takes ownership of a new editor and makes it a page. Called from the constructor of `Editor`: the form and its
  /// title exist, the fields of the derived class do not yet.
  virtual void AddView(Editor* editor) = 0;
  /// Forgets an editor. Called from the destructor of `Editor`, so it must not delete it again.
  virtual void RemoveView(Editor* editor) = 0;
  /// A field of the editor is in error.
  virtual void OnEditorError(Editor* editor) = 0;
  /// The editor's modified state changed, or one of its errors was corrected.
  virtual void UpdateEditorState(Editor* editor) = 0;
  virtual void UpdateTabTitle(Editor* editor) = 0;
  virtual bool IsReadOnly() const = 0;

 private:
  friend class Editor;

  // Tells editors that outlive the host's destructor, as Qt's child widgets do, that it is gone.
  std::shared_ptr<CEditorHost*> self_ = std::make_shared<CEditorHost*>(this);
};
