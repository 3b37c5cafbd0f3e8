#include "chemisorption_method/tasks/ui/task_base_editor.h"

#include "chemisorption_method/conditions/ui/gas_combos.h"
#include "foundation/msg_box.h"
#include "texts/chem_tasks.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"

namespace {

enum Control {
  GasLabel = 101,
  Gas = 102,
  Temperature = 103,
  TemperatureLabel = 105,
  TemperatureUnit = 106,
  HeatingRate = 104,
  HeatingRateLabel = 107,
  HeatingRateUnit = 108,
};

}  // namespace

form::Element CTaskBaseEditor::Form(const wchar_t* gasCaption, std::vector<form::Cells> rows) {
  using namespace form;
  if (gasCaption) rows.insert(rows.begin(), Cells{Label{GasLabel, gasCaption}, Combo{Gas}});
  rows.push_back({Separator{}});
  rows.push_back(NumberRow(L"&Temperature:", Temperature, TemperatureLabel, TemperatureUnit));
  rows.push_back(NumberRow(L"&Heating rate:", HeatingRate, HeatingRateLabel, HeatingRateUnit));
  return Column{Rows(rows), OkCancel{}};
}

CTaskBaseEditor::CTaskBaseEditor(int templateId, CTaskBase& task, const STaskEditContext& context, bool hideGas)
    : CMessageFormDlg(context.parent, templateId), task_(task), context_(context), acceptedGas_(task.gas) {
  if (HasControl(Gas)) AddGasFields(hideGas);
  AddField<CKQNumericEditField>(Temperature, &task.temperature, TemperatureLabel, TemperatureUnit)
      ->SetRange(task.temperature.GetMin(), context.maxTemperature);
  AddField<CKQNumericEditField>(HeatingRate, &task.heatingRate, HeatingRateLabel, HeatingRateUnit);
}

void CTaskBaseEditor::AddGasFields(bool hidden) {
  auto* combo = AddField<CGasComboBox>(Gas, &task_.gas);
  combo->On(EEventKind::SelectionChanged, [this, combo] { OnGasSelected(*combo); });
  combo->Show(!hidden);
  AddField<CKQStaticField>(GasLabel)->Show(!hidden);
}

void CTaskBaseEditor::OnGasSelected(CKQField& combo) {
  if (task_.CheckGas(task_.gas.name)) {
    acceptedGas_ = task_.gas;
  } else {
    task_.gas = acceptedGas_;
    combo.UpdateControl();
  }
}

bool CTaskBaseEditor::Run() {
  task_.PushSnapshot();
  const bool accepted = RunModal();
  if (!accepted) task_.RestoreSnapshot();
  task_.PopSnapshot();
  return accepted;
}

void CTaskBaseEditor::OnInitDialog() {
  // The buttons get their fields after this, and so stay enabled.
  if (!context_.editable) DisableAllFields();
  CMessageFormDlg::OnInitDialog();
}

TextId CTaskBaseEditor::GetPlacementQuestion(const STaskEditContext& context) const {
  const bool mixes = task_.MixesGasWith(context.previous) || task_.MixesGasWith(context.next);
  return mixes ? text::TaskGasDiffersFromNeighbour : TextId::None;
}

bool CTaskBaseEditor::CanAccept() {
  const TextId question = context_.editable ? GetPlacementQuestion(context_) : TextId::None;
  return question == TextId::None || CMsgBox().AskYesNo(question, this).IsYes();
}

bool CTaskBaseEditor::CanCancel() {
  const bool typing = GetCurrentField() && GetCurrentField()->IsModified();
  if (!IsModified() && !typing) return true;
  if (!CMsgBox().AskYesNo(LoadFormat(text::SaveChanges) % GetTitle(), this).IsYes()) return true;
  OnOK();
  return false;
}
