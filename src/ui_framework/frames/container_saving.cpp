#include "foundation/msg_box.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "texts/storage.h"
#include "texts/windows.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/document_host.h"
#include "ui_framework/views/editor.h"
#include "ui_framework/views/form_dialog.h"

// How a document window saves, reverts and closes.

namespace {

using namespace form;

enum Control { Message = 1022 };

const Template kSaveAsForm{2236, L"Save As", [] {
                             return Column{
                                 Text{Message}.Chars(56),
                                 Buttons{Button{OkButton, L"Save &As..."}.Default(), Button{CancelButton, L"Cancel"}},
                             };
                           }};

/// Offers to save under another name a file that another product created.
class CSaveAsMessageBox final : public CKQFormDialog {
 public:
  CSaveAsMessageBox(CContainer& window, const CStr& message) : CKQFormDialog(&window, kSaveAsForm) {
    SetTitle(window.windowTitle());
    AddField<CKQStaticField>(Message, message);
  }
};

CStr OwnCreatorName(const CCoordSubset& subset) { return subset.GetFileManager()->GetCreatorName(subset.GetTypeId()); }

/// The other product that created the subset's file; empty for a file that this program may overwrite.
CStr ForeignCreator(const CCoordSubset& subset) {
  if (!subset.GetSubsetFile() || !subset.GetFileSpec().Exists() || subset.IsDefaultSubset()) return {};
  const CStr creator = subset.GetSubsetFile()->GetAttribute(attribute::Creator);
  return creator.EqualsNoCase(OwnCreatorName(subset)) ? CStr() : creator;
}

bool WriteCreator(CCoordSubset& subset) {
  CSubsetFile& file = *subset.GetSubsetFile();
  file.SetAttribute(attribute::Creator, OwnCreatorName(subset));
  if (subset.GetTypeId() == subset_type::ScriptTest || subset.GetTypeId() == subset_type::DegasScriptTest)
    file.SetAttribute(attribute::CreatorProduct, OwnCreatorName(subset));
  return file.WriteAttributes();
}

}  // namespace

bool CContainer::Save(bool fromButton) {
  CommitPendingInput();
  if (HasErrors()) {
    ActivateFrame();
    CMsgBox::Error(text::DocumentHasErrors, this);
    return false;
  }
  if (!IsModified()) {
    if (parent_) PostClose();
    return true;
  }
  if (parent_) {
    HandChangesToParent();
    PostClose();
  } else if (!SaveDocument(fromButton)) {
    return false;
  }
  if (currentView_) currentView_->UpdateControls();
  NotifyObservers(EEvent::Saved);
  return true;
}

void CContainer::HandChangesToParent() {
  parent_->forcedModified_ = true;
  SetModified(false);
  if (Editor* caller = GetCaller()) caller->OnDataChanged();
}

bool CContainer::SaveDocument(bool fromButton) {
  const CStr foreignCreator = ForeignCreator(*subset_);
  if (foreignCreator.IsEmpty() && !untitled_) return SaveToOwnFile();
  if (!foreignCreator.IsEmpty()) {
    ActivateFrame();
    if (!CSaveAsMessageBox(*this, LoadFormat(text::DocumentOfOtherProduct) % foreignCreator).RunModal()) return false;
  }
  // Storing only a part of the document under a new name leaves the rest unsaved.
  return DocumentHost::Get().SaveDocumentAsChecked(*this, fromButton) && !IsModified();
}

bool CContainer::SaveToOwnFile() {
  const CFileSpec file = subset_->GetFileSpec();
  const auto fail = [&](TextId reason) {
    CMsgBox::Error(LoadFormat(reason) % file.GetPath(), this);
    return false;
  };
  if (!file.DirectoryExists()) return fail(text::FolderOfFileMissing);
  if (!file.IsWritable()) return fail(text::FileIsReadOnly);
  if (!subset_->Save() || !WriteCreator(*subset_)) {
    CMsgBox::Error(LoadFormat(text::SaveFailed) % file.GetPath() % DescribeWriteFailure(subset_->GetFileError()), this);
    return false;
  }

  if (!subset_->IsDefaultSubset()) DocumentHost::Get().RememberFolder(subset_->GetTypeId(), file);
  DocumentHost::Get().ForgetPendingAttributes(file);
  SetModified(false);
  return true;
}

void CContainer::Revert() {
  if (!parent_) {
    subset_->ReadFrom(CFileSpec());
  } else if (currentView_) {
    currentView_->RevertData();
  }
  SetModified(false);
  if (Editor* caller = GetCaller()) caller->OnDataChanged();
  // What is left in the fields must neither be stored as they lose the focus nor be asked about again.
  while (!children_.empty()) CloseChild(0);
  for (Editor* view : views_) view->ReleaseControls();
  reverted_ = true;
}

bool CContainer::QueryClose() {
  if (reverted_ || IsDestroyed()) return true;
  CommitPendingInput();
  if (HasErrors()) {
    ActivateFrame();
    if (IsModified() && !CMsgBox().AskYesNo(text::DiscardInvalidChanges, this).IsYes()) return false;
    Revert();
  } else if (IsModified()) {
    ActivateFrame();
    CMsgBox question;
    question.AskYesNoCancel(LoadFormat(text::SaveChanges) % GetTitle(), this);
    if (IsDestroyed()) return true;
    if (question.IsNo()) {
      Revert();
    } else if (!question.IsYes() || !Save(false)) {
      return false;
    }
  }
  if (!parent_) DocumentHost::Get().ForgetPendingAttributes(subset_->GetFileSpec());
  return true;
}

bool CContainer::CanClose() { return QueryClose(); }

bool CContainer::CloseFrame(bool atOnce) {
  if (atOnce) return close();
  if (!QueryClose()) return false;
  PostClose();
  return true;
}

bool CContainer::CloseWindow() {
  CommitPendingInput();
  if (IsModified() || HasErrors()) {
    ActivateFrame();
    if (HasErrors() || !CMsgBox().AskYesNo(LoadFormat(text::SaveChanges) % GetTitle(), this).IsYes()) {
      Revert();
    } else if (!Save(false)) {
      return false;
    }
  }
  return close();
}
