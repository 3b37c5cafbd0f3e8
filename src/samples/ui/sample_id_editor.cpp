#include "samples/ui/sample_id_editor.h"

#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "samples/new_sample_id_control.h"
#include "samples/sample_information_base.h"
#include "samples/ui/sample_forms.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

using namespace sample_control;

namespace {

const form::Template kSampleIdForm{
    1030, L"Sample Naming", [] {
      return form::Column{SampleNamingGroup(false), SamplePromptRows(), SampleCommentBox()};
    }};

/// A window that saves and reverts the sample information together with the naming settings.
class SmpIDEditControl final : public CContainer {
 public:
  SmpIDEditControl(NewSampleIDControl* control, CSampleInformationBase* information)
      : CContainer(control, false), information_(information) {}

  CSampleInformationBase* GetInformation() const { return information_; }

  bool Save(bool fromButton) override {
    CommitPendingInput();
    if (HasErrors() || !IsModified()) return CContainer::Save(fromButton);
    // Each record goes to its file even when the other one fails.
    const bool namingSaved = GetSubset()->Save();
    const int namingError = GetSubset()->GetFileError();
    if (!information_->Save() || !namingSaved) {
      const int error = namingSaved ? information_->GetFileError() : namingError;
      CMsgBox::Error(LoadFormat(text::SaveFailed) % GetSubset()->GetFileSpec().GetPath() % DescribeWriteFailure(error),
                     this);
      return false;
    }
    SetModified(false);
    return true;
  }

  bool QueryClose() override {
    if (!CContainer::QueryClose()) return false;
    information_->ReadFrom({});
    RefreshAll();
    return true;
  }

 private:
  CSampleInformationBase* information_;
};

}  // namespace

SampleIDEditor::SampleIDEditor(int templateId, NewSampleIDControl* control, CSampleInformationBase* information,
                               CEditorHost* host)
    : CKQIEditor(templateId, host, control, control->GetFileManager(), control->GetFileSpec()) {
  AddNamingFields(*control);
  AddUserFields(*information);
  if (HasControl(Comment)) {
    auto* comment = AddField<CKQTextEditField>(Comment, &information->Comment, kMaxCommentLength,
                                               input::kParagraphs | input::kAllowEmpty);
    RegisterAccessControlEx(comment, true, true);
  }
  InitView();
}

void SampleIDEditor::AddNamingFields(NewSampleIDControl& control) {
  if (HasControl(OwnFolder)) {
    control.AttachToForm(this);
    return;
  }
  SetCurrentField(control.CreateSeqField(this, SequenceNumber));
  if (HasControl(FileNameTemplate)) control.CreateFileNameTemplateField(this, FileNameTemplate);
}

void SampleIDEditor::AddUserFields(CSampleInformationBase& information) {
  bool* const omitted[] = {nullptr, &information.Omit2, &information.Omit3, &information.Omit4};
  for (int i = 0; i < CSampleInformationBase::kFieldCount; ++i) {
    const UserField& ids = kUserFields[i];
    if (omitted[i] && !HasControl(ids.omit)) continue;
    auto* prompt = AddField<CKQTextEditField>(ids.prompt, &information.Prompt[i], kMaxPromptLength);
    auto* value = AddField<CKQTextEditField>(ids.value, &information.FieldValue[i], ids.maxLength);
    if (omitted[i])
      AddField<CKQCheckField>(ids.omit, omitted[i])->EnableWhenUnchecked(prompt)->EnableWhenUnchecked(value);
  }
}

CContainer* NewSampleIDControl::OpenEditor(CSampleInformationBase* information) {
  if (!IsEditable()) return nullptr;
  auto* window = new SmpIDEditControl(this, information);
  if (!window->CreateAndShow()) return nullptr;
  window->SetStandingTitle(kSampleIdForm.GetTitle());
  return window;
}

bool NewSampleIDControl::Edit(CContainer* window) {
  auto* ownWindow = dynamic_cast<SmpIDEditControl*>(window);
  if (ownWindow) (new SampleIDEditor(kSampleIdForm, this, ownWindow->GetInformation(), window))->SaveSnapshot();
  return ownWindow != nullptr;
}
