#include "ui_framework/views/editor.h"

#include "foundation/records/data_container.h"
#include "texts/fields.h"

Editor::Editor(int templateId, CEditorHost* host, CDataContainer* data)
    : CKQFormView(host ? host->GetPanelHost() : nullptr, templateId), data_(data) {
  if (!host) return;
  host_ = host->self_;
  host->AddView(this);
}

Editor::~Editor() {
  ReleaseControls();
  Editor::DropSnapshots();
  Fire(this, EEventKind::WindowClosing, window_event::Close);
  if (CEditorHost* host = LiveHost()) host->RemoveView(this);
}

CEditorHost* Editor::LiveHost() const {
  const auto host = host_.lock();
  return host ? *host : nullptr;
}

void Editor::SaveSnapshot() {
  if (data_) data_->PushSnapshot();
}

void Editor::SaveSnapshotAskingOnlyAfterChange() {
  SaveSnapshot();
  askOnlyAfterChange_ = true;
}

bool Editor::HasChanges() {
  if (!IsModified()) return false;
  return !askOnlyAfterChange_ || !HasSnapshot() || !data_->EqualsSnapshot();
}

void Editor::DropSnapshots() {
  if (data_ && snapshotsEnabled_) data_->ClearSnapshots();
}

bool Editor::HasSnapshot() { return data_ && snapshotsEnabled_ && data_->HasSnapshot(); }

void Editor::RevertData() {
  if (HasSnapshot()) data_->RestoreSnapshot();
  UpdateControls();
}

void Editor::SetTitle(const CStr& title) {
  CKQFormView::SetTitle(title);
  if (CEditorHost* host = LiveHost()) host->UpdateTabTitle(this);
}

void Editor::SetModified(bool modified) {
  CKQFormView::SetModified(modified);
  if (CEditorHost* host = LiveHost()) host->UpdateEditorState(this);
}

void Editor::SetFieldError(CKQField* field) {
  if (CEditorHost* host = LiveHost(); host && HasFieldError()) host->OnEditorError(this);
  CKQFormView::SetFieldError(field);
}

void Editor::ClearFieldError(CKQField* field) {
  if (CEditorHost* host = LiveHost()) host->UpdateEditorState(this);
  CKQFormView::ClearFieldError(field);
}

void Editor::ShowFieldMessage(const CStr& text) {
  CKQFormView::ShowFieldMessage(text.IsEmpty() && HasFieldError() ? CStr(text::EditorHasErrors) : text);
}
