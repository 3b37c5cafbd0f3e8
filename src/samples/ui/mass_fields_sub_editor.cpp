#include "samples/ui/mass_fields_sub_editor.h"

#include <functional>

#include "foundation/format.h"
#include "texts/samples.h"
#include "ui_framework/fields/number_form_hint.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/forms.h"

namespace {

/// The empty tube's or the total's mass, whose difference is the sample's. A typed number is refused, as one that
/// would show as 0 is in the sample's own field, when it would make the sample's mass one that shows as 0 without
/// being 0: every figure would be divided by it. The mass that a file holds is shown as it is.
class CWeighingField final : public CKQNumericEditField<double> {
 public:
  CWeighingField(int id, TFormattedNumeric<double>* number, int labelId, int unitId,
                 std::function<double(double)> sampleWith)
      : CKQNumericEditField(id, number, labelId, unitId), sampleWith_(std::move(sampleWith)) {}

  EFieldError Validate() override {
    double typed = 0;
    const EFieldError error = ReadValue(typed);
    if (error != EFieldError::None || GetTrimmedText() == CStr(GetFormatter().GetDisplayText(GetValue())).Trim())
      return error;
    return DSampleMass::Formatter().ShowsAsZero(sampleWith_(typed)) ? EFieldError::Refused : EFieldError::None;
  }

  void LoadErrorText(EFieldError code) override {
    if (code != EFieldError::Refused) return CKQNumericEditField::LoadErrorText(code);
    const TFormatter<double>& mass = DSampleMass::Formatter();
    SetErrorText(CStr(LoadFormat(text::SampleMassShowsAsZero) %
                      CStr(mass.GetEditText(mass.ToInternal(mass.GetSmallestShown()))).Trim()));
  }

 private:
  std::function<double(double)> sampleWith_;
};

}  // namespace

CMassFieldsSubEditor::CMassFieldsSubEditor(CKQBaseView* view, CSampleMass* mass) : CSubEditor(view), mass_(mass) {
  using namespace sample_control;
  CreateFields({SampleMass, Density, TubeMass, TotalMass, MassCopy, MassEntered, MassHint}, true);
}

CMassFieldsSubEditor::CMassFieldsSubEditor(CKQBaseView* view, CSampleMass* mass, const SMassControls& controls)
    : CSubEditor(view), mass_(mass) {
  CreateFields(controls, false);
}

CMassFieldsSubEditor::Field* CMassFieldsSubEditor::AddNumber(int id, TFormattedNumeric<double>& number, bool labelled,
                                                             std::function<double(double)> sampleWith) {
  if (id == 0 || !GetView()->HasControl(id)) return nullptr;
  const auto neighbour = [&](int other) { return labelled && GetView()->HasControl(other) ? other : 0; };
  if (sampleWith)
    return AddField<CWeighingField>(id, &number, neighbour(id - 1), neighbour(id + 1), std::move(sampleWith));
  return AddField<Field>(id, &number, neighbour(id - 1), neighbour(id + 1));
}

void CMassFieldsSubEditor::CreateFields(const SMassControls& controls, bool labelled) {
  const int entered = controls.firstKindButton;
  const int calculated = entered + 1;
  CKQRadioField* kind = nullptr;
  if (entered != 0 && GetView()->HasControl(entered)) kind = AddField<CKQRadioField>(entered, calculated, &mass_->Kind);

  const auto addMass = [&](int id, DSampleMass& number, int button, void (CMassFieldsSubEditor::*onChanged)(),
                           std::function<double(double)> sampleWith = {}) {
    Field* field = AddNumber(id, number, labelled, std::move(sampleWith));
    if (field) field->On(EEventKind::ValueCommitted, std::bind_front(onChanged, this));
    if (field && kind) kind->EnableWhenSelected(field, button);
    return field;
  };
  sample_ = addMass(controls.sampleMass, mass_->SampleMass, entered, &CMassFieldsSubEditor::OnSampleMassChanged);
  tube_ = addMass(controls.tubeMass, mass_->TubeMass, calculated, &CMassFieldsSubEditor::OnTubeOrTotalChanged,
                  [this](double tube) { return mass_->GetTotalMass() - tube; });
  total_ = addMass(controls.totalMass, mass_->TotalMass, calculated, &CMassFieldsSubEditor::OnTubeOrTotalChanged,
                   [this](double total) { return total - mass_->GetTubeMass(); });
  copy_ = AddNumber(controls.sampleMassCopy, shownCopy_, false);
  if (copy_) copy_->Disable();
  density_ = AddNumber(controls.density, mass_->Density, labelled);
  if (controls.hint != 0 && GetView()->HasControl(controls.hint)) hint_ = AddField<CKQStaticField>(controls.hint);
  // A form without room for the line has the field say it while it is being edited.
  if (sample_ && !hint_) sample_->SetHintNote(text::WholeSampleMassHint);
  OnSampleMassChanged();
}

void CMassFieldsSubEditor::OnSampleMassChanged() {
  mass_->RecomputeTotal();
  ShowMasses();
}

void CMassFieldsSubEditor::OnTubeOrTotalChanged() {
  mass_->RecomputeSample();
  ShowMasses();
}

void CMassFieldsSubEditor::ShowMasses() {
  shownCopy_ = mass_->SampleMass;
  // A total below the tube's mass would make the sample's negative.
  if (total_) total_->SetRange(mass_->GetTubeMass(), mass_->TotalMass.GetMax());
  for (Field* field : {sample_, tube_, total_, copy_}) {
    if (field) field->UpdateControl();
  }
  if (hint_) hint_->SetText(mass_->GivesWholeSampleQuantities() ? CStr(mass_->GetWholeSampleHint()) : CStr());
}

void CMassFieldsSubEditor::Refresh() {
  OnSampleMassChanged();
  if (density_) density_->UpdateControl();
}

std::vector<CMassFieldsSubEditor::Field*> CMassFieldsSubEditor::EditableFields() const {
  std::vector fields{sample_, tube_, total_, density_};
  std::erase(fields, nullptr);
  return fields;
}

void CMassFieldsSubEditor::CommitModified() {
  for (Field* field : EditableFields()) {
    if (field->IsModified() && !field->HasError()) field->ValidateOnLeave();
  }
}

void CMassFieldsSubEditor::ShowFields(bool show) {
  for (Field* field : EditableFields()) field->Show(show);
  EnableFields(show);
}

void CMassFieldsSubEditor::EnableFields(bool enable) {
  for (Field* field : EditableFields()) field->Enable(enable);
}
