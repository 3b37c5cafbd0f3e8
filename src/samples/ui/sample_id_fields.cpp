#include <algorithm>

#include "samples/new_sample_id_control.h"
#include "samples/ui/sample_forms.h"
#include "texts/samples.h"
#include "ui_framework/files/dir_select_edit_field.h"
#include "ui_framework/forms.h"

namespace {

constexpr input::Filter kNameFilter = input::kFileName | input::kAllowEmpty;

/// The user types an example of an identification, whose digits become the running number.
class CSampleSeqEditField final : public CKQTextEditField {
 public:
  CSampleSeqEditField(int id, NewSampleIDControl* control)
      : CKQTextEditField(id, &control->CurrentID, kMaxLength, kNameFilter), control_(control) {}

  bool NotifyChanged() override {
    return CKQTextEditField::NotifyChanged() && control_->SetFromExample(control_->CurrentID);
  }

  EFieldError Validate() override {
    if (const EFieldError error = CKQTextEditField::Validate(); error != EFieldError::None) return error;
    const CStr example = GetText();
    const auto digits = std::ranges::count_if(example, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (digits < kMinDigits) return EFieldError::OutOfRange;
    return NewSampleIDControl::IsExampleInRange(example) ? EFieldError::None : EFieldError::Refused;
  }

  void UpdateControl() override {
    control_->CurrentID = control_->MakeSampleID();
    CKQTextEditField::UpdateControl();
  }

  void LoadErrorText(EFieldError code) override {
    if (code == EFieldError::OutOfRange) return SetErrorText(text::SequenceNeedsDigits);
    if (code == EFieldError::Refused) return SetErrorText(text::SequenceTooLarge);
    CKQTextEditField::LoadErrorText(code);
  }

 private:
  static constexpr int kMaxLength = 25;
  static constexpr int kMinDigits = 3;

  NewSampleIDControl* control_;
};

class CFileNameTemplateEditField final : public CKQTextEditField {
 public:
  CFileNameTemplateEditField(int id, CStr* pattern) : CKQTextEditField(id, pattern, kMaxLength, kNameFilter) {}

  EFieldError Validate() override {
    const EFieldError error = CKQTextEditField::Validate();
    return error == EFieldError::None && GetText().Find(L'$') < 0 ? kNoDollar : error;
  }

  void LoadErrorText(EFieldError code) override {
    if (code == kNoDollar) return SetErrorText(text::FileNameNeedsDollar);
    CKQTextEditField::LoadErrorText(code);
  }

 private:
  static constexpr int kMaxLength = 51;
  static constexpr EFieldError kNoDollar = EFieldError::Duplicate;
};

}  // namespace

CKQField* NewSampleIDControl::CreateSeqField(CKQBaseView* view, int controlId) {
  CurrentID = MakeSampleID();
  return view->AddField<CSampleSeqEditField>(controlId, this);
}

CKQField* NewSampleIDControl::CreateFileNameTemplateField(CKQBaseView* view, int controlId) {
  return view->AddField<CFileNameTemplateEditField>(controlId, &FileNameTemplate);
}

CKQField* NewSampleIDControl::AttachToForm(CKQBaseView* view) {
  CKQField* sequence = CreateSeqField(view, sample_control::SequenceNumber);
  view->SetCurrentField(sequence);
  auto* ownFolder = view->AddField<CKQCheckField>(sample_control::UseOwnFolder, &FolderFlag);
  auto* folder = view->AddField<CKQDirSelectEditField>(sample_control::OwnFolder, &Folder);
  auto* ownSequence = view->AddField<CKQCheckField>(sample_control::UseOwnSequence, &SequenceFlag);
  ownFolder->EnableWhenChecked(folder)->EnableWhenChecked(ownSequence);
  ownSequence->EnableWhenChecked(sequence);
  return CreateFileNameTemplateField(view, sample_control::FileNameTemplate);
}
