// The first page of the full editor of a sample, a method and the default sample.

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_method/sample/ui/ordane_sample_sub_editor.h"
#include "foundation/msg_box.h"
#include "samples/degas/degas_cond.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "samples/ui/sample_id_editor.h"
#include "samples/ui/smp_info_editor_base.h"
#include "shell/file_subsystem.h"
#include "texts/samples.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;

enum Control { DataCollected = 11771, DataEntered = 11772 };

Element MassAndDataType() {
  return Row{SampleMassGroup().Wide(),
             Group{L"Type of data",
                   Column{Radios{DataCollected, {L"A&utomatically collected", L"Manuall&y entered"}}, Spring{}}}};
}

Element TemplateLayout(bool isMethod) {
  return Column{SampleNamingGroup(isMethod), SamplePromptRows(), MassAndDataType(), SampleCommentBox(),
                COrdaneSampleSubEditor::ButtonRow(false)};
}

const Template kSampleForm{
    14033, L"Sample Description", [] {
      return Column{SampleFieldRows(), MassAndDataType(), SampleCommentBox(), COrdaneSampleSubEditor::ButtonRow(true)};
    }};
const Template kDefaultForm{14035, L"Sample Description", [] { return TemplateLayout(false); }};
const Template kMethodForm{14037, L"Sample Description", [] { return TemplateLayout(true); }};

class COrdaneSampleInfoEditor final : public SmpInfoEditorBase {
 public:
  COrdaneSampleInfoEditor(CEditorHost* host, COrdaneSample& sample)
      : SmpInfoEditorBase(kSampleForm, &sample.GetSampleInformation(), host) {
    new COrdaneSampleSubEditor(this, sample);
    AddDataTypeField(DataCollected, DataEntered);
    InitView();
    ApplyCurrentLockState();
  }
};

class COrdaneDefaultSmpInfoEditor final : public SampleIDEditor {
 public:
  COrdaneDefaultSmpInfoEditor(int templateId, CEditorHost* host, COrdaneSample& sample)
      : SampleIDEditor(templateId, &sample.GetInfoRef(), &sample.GetSampleInformation(), host) {
    const bool isMethod = templateId == kMethodForm;
    CollectedDataType& type = sample.GetSampleInformation().StatusWord;
    if (isMethod) type = CollectedDataType::Collected;

    new CMassFieldsSubEditor(this, &sample.GetSampleInformation().Mass);
    new COrdaneSampleSubEditor(this, sample);
    auto* dataType = AddField<CKQRadioField>(DataCollected, DataEntered, &type);
    dataType->On(EEventKind::ButtonClicked, [this, &type] { RequestStatusFor(type); });
    InitView();
    dataType->Enable(!isMethod);
  }

 private:
  void RequestStatusFor(CollectedDataType type) {
    CodeRequest change(0, ERequestKind::SetStatus);
    change.SetCodes(type == CollectedDataType::Collected ? sample_status::NoAnalysis : sample_status::Entered);
    if (ForwardRequestToOwner(change) != EAnswer::Accepted) CMsgBox::Error(text::DataTypeChangeRefused, GetWnd());
  }
};

}  // namespace

bool COrdaneSample::ShowsDegasConditions() const {
  const CFileSubsystem* files = GetFileSubsystem();
  return HasFeature(EFeature::DegasConditionsInSample) && (!files || files->ShowsDegasConditions());
}

bool COrdaneSample::Edit(CContainer* window) {
  if (!window) return false;
  if (variant_ == EVariant::Sample) {
    (new COrdaneSampleInfoEditor(window, *this))->SaveSnapshot();
  } else {
    (new COrdaneDefaultSmpInfoEditor(variant_ == EVariant::Method ? kMethodForm : kDefaultForm, window, *this))
        ->SaveSnapshot();
  }
  return (!ShowsDegasConditions() || degas_->Edit(window)) && conditions_->Edit(window) && reportOptions_.Edit(window);
}
