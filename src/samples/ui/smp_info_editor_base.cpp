#include "samples/ui/smp_info_editor_base.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "samples/collected_data_base.h"
#include "samples/sample_base.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "samples/ui/show_new_data.h"
#include "texts/file_selector.h"
#include "texts/samples.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

using namespace sample_control;

CMethodCombo* CSampleInformationBase::CreateMethodCombo(CKQIEditor* editor, int controlId, SubsetType documentType,
                                                        const CStr& creator) {
  auto* combo = editor->AddField<CMethodCombo>(controlId, &MethodFile, documentType, creator);
  editor->RegisterLockControl(combo, sample_status::kUsed | sample_status::Entered);
  return combo;
}

SmpInfoEditorBase::SmpInfoEditorBase(int templateId, CSampleInformationBase* information, CEditorHost* host)
    : CKQIEditor(templateId, host, information, information->GetFileManager(), information->GetFileSpec()),
      information_(information),
      confirmedType_(information->StatusWord),
      appliedMethod_(information->MethodFile) {
  if (HasControl(Method)) {
    const CStr creator = information->GetFileManager()->GetCreatorName(information->GetTypeId());
    methodCombo_ = information->CreateMethodCombo(this, Method, information->GetRoot()->GetTypeId(), creator);
    methodCombo_->On(EEventKind::SelectionChanged, [this] { OnMethodChosen(); });
  }
  for (int i = 0; i < CSampleInformationBase::kFieldCount; ++i) {
    const UserField& ids = kUserFields[i];
    AddTextField(ids.value, information->FieldValue[i], ids.maxLength, input::kPrintable, ids.prompt);
  }
  new CMassFieldsSubEditor(this, &information->Mass);
  AddTextField(Comment, information->Comment, kMaxCommentLength, input::kParagraphs);
  InitView();
  UpdatePrompts();
}

void SmpInfoEditorBase::AddTextField(int id, CStr& text, int maxLength, unsigned filter, int labelId) {
  if (!HasControl(id)) return;
  RegisterAccessControlEx(AddField<CKQTextEditField>(id, &text, maxLength, filter | input::kAllowEmpty, labelId), true,
                          true);
}

void SmpInfoEditorBase::UpdateControls() {
  confirmedType_ = information_->StatusWord;
  appliedMethod_ = information_->MethodFile;
  CKQIEditor::UpdateControls();
  UpdatePrompts();
}

int SmpInfoEditorBase::ApplyLockState(unsigned status, bool disableOnly) {
  return CKQIEditor::ApplyLockState(CSampleBase::GetLockingStatus(information_, status), disableOnly);
}

void SmpInfoEditorBase::UpdatePrompts() {
  for (int number = 1; const UserField& ids : kUserFields) {
    if (auto* field = dynamic_cast<CKQEditField*>(FindField(ids.value))) {
      field->SetLabelText(information_->GetPrompt(number));
      field->Show(!information_->IsFieldOmitted(number));
    }
    ++number;
  }
}

void SmpInfoEditorBase::SetSubtitle(const CStr& subtitle) {
  information_->SetExtraText1(subtitle);
  SetTitle(information_->GetLabel() + (subtitle.IsEmpty() ? CStr() : L" - " + subtitle));
}

void SmpInfoEditorBase::AddDataTypeField(int collectedId, int enteredId) {
  auto* dataType = AddField<CKQRadioField>(collectedId, enteredId, &information_->StatusWord);
  RegisterLockControl(dataType, sample_status::Complete | sample_status::Analyzing);
  // A click changes the sample only once the change is confirmed: a type kept leaves it as it was.
  dataType->SetAutoNotify(false);
  dataType->On(EEventKind::ButtonClicked, [this, dataType] {
    OnStatusChanged();
    dataType->UpdateControl();
    dataType->SetFocus();
  });
}

void SmpInfoEditorBase::OnStatusChanged() {
  const CollectedDataType chosen = information_->StatusWord;
  if (chosen == confirmedType_) return;
  if (ConfirmStatusChange(chosen)) {
    confirmedType_ = chosen;
    SetModified(true);
  } else {
    information_->StatusWord = confirmedType_;
    UpdateControls();
  }
}

namespace {

/// The name of a sample's status in a question; empty for one that has none.
CStr StatusName(unsigned status) {
  static constexpr std::pair<unsigned, TextId> kNames[]{
      {sample_status::Complete, text::StatusComplete},   {sample_status::Analyzing, text::StatusAnalyzing},
      {sample_status::Entered, text::DataEnteredByHand}, {sample_status::NoAnalysis, text::StatusNoAnalysis},
      {sample_status::Preparing, text::StatusPreparing}, {sample_status::Degassing, text::StatusDegassing},
      {sample_status::Degassed, text::StatusDegassed},   {sample_status::Interrupted, text::StatusInterrupted},
      {sample_status::Cancelled, text::StatusCancelled},
  };
  const auto* name = std::ranges::find(kNames, status, &std::pair<unsigned, TextId>::first);
  return name == std::end(kNames) ? CStr() : CStr(name->second);
}

}  // namespace

CStr SmpInfoEditorBase::WhatClosingBringsBack() const {
  // Only a file that the window has not changed since holds what is about to be removed.
  const auto* window = GetHostWindow<CContainer>();
  if (window && window->IsUntitled()) return CStr(text::DataTypeChangeNeverSaved);
  if (window && !window->IsModified()) return CStr(text::DataTypeChangeKeptInFile);
  return CStr(text::DataTypeChangeFileOlder);
}

std::optional<CStr> SmpInfoEditorBase::StatusChangeQuestion(CollectedDataType type) {
  CodeRequest status(0, ERequestKind::GetStatus);
  const bool known = ForwardRequestToOwner(status) == EAnswer::Accepted;
  if (known && status.GetCode() == sample_status::NoAnalysis) return std::nullopt;

  // The sample takes the new status at once, and with it loses its data (`CSampleBase::OnStatusChanged`).
  const auto* sample = dynamic_cast<CSampleBase*>(information_->GetParent());
  const CollectedDataBase* data = sample ? &sample->GetCollectedData() : nullptr;
  const int points = data ? data->CountPoints() : 0;
  if (points == 1) return CStr(LoadFormat(text::ConfirmDataTypeChangeOfOnePoint) % WhatClosingBringsBack());
  if (points > 1) return CStr(LoadFormat(text::ConfirmDataTypeChange) % points % WhatClosingBringsBack());
  if (!data || data->HoldsData()) return CStr(LoadFormat(text::ConfirmDataTypeChangeOfData) % WhatClosingBringsBack());
  // Entered data is only a type of data until its points come in.
  if (status.GetCode() == sample_status::Entered) return std::nullopt;

  const unsigned next = type == CollectedDataType::Collected ? sample_status::NoAnalysis : sample_status::Entered;
  const CStr now = StatusName(status.GetCode());
  if (!known || now.IsEmpty()) return CStr(LoadFormat(text::ConfirmDataTypeChangeOfData) % WhatClosingBringsBack());
  return CStr(LoadFormat(text::ConfirmDataTypeChangeWithoutData) % now % StatusName(next));
}

bool SmpInfoEditorBase::ConfirmStatusChange(CollectedDataType type) {
  const std::optional<CStr> question = StatusChangeQuestion(type);
  if (question && !CMsgBox().AskYesNo(*question, GetWnd()).IsYes()) return false;

  CodeRequest change(0, ERequestKind::SetStatus);
  change.SetCodes(type == CollectedDataType::Collected ? sample_status::NoAnalysis : sample_status::Entered);
  if (ForwardRequestToOwner(change) == EAnswer::Accepted) return true;
  CMsgBox::Error(text::DataTypeChangeRefused, GetWnd());
  return false;
}

void SmpInfoEditorBase::OnMethodChosen() {
  CFileSpec method;
  if (!methodCombo_ || !methodCombo_->GetSelectedFile(method, true)) return;
  auto* sample = dynamic_cast<CSampleBase*>(information_->GetParent());
  if (sample && sample->LoadFromTemplate(method, true)) {
    ShowNewData(*this);
  } else {
    CMsgBox::SystemError(information_->GetFileError(), method);
    information_->MethodFile = appliedMethod_;
    UpdateControls();
  }
}
