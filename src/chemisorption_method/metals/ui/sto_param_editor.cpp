#include "chemisorption_method/metals/ui/sto_param_editor.h"

#include "chemisorption_method/conditions/ui/gas_combos.h"
#include "chemisorption_method/metals/sto_parameters.h"
#include "foundation/format.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

constexpr wchar_t kNoGas[] = L" ";
/// What old files have in their unused slots.
constexpr wchar_t kPlaceholderGas[] = L"Default";

Element SlotRows() {
  std::vector<Cells> lines{{Label{L"Adsorptive"}, Label{L"Factor"}}};
  for (int slot = 0; slot < StoParameters::kSlotCount; ++slot) {
    lines.push_back(
        {Combo{StoParamEditor::FirstGas + slot}.Editable().Chars(30).Wide(), Edit{StoParamEditor::FirstFactor + slot}});
  }
  return Rows(lines);
}

const Template kStoichiometryForm{
    14012, L"Stoichiometry Factors of %1%", [] {
      return Column{
          Text{L"The factor is the number of surface metal atoms that take up one molecule of the gas."},
          SlotRows(),
          OkCancel{},
      };
    }};

}  // namespace

StoParamEditor::StoParamEditor(QWidget* parent, StoParameters& parameters, const CStr& metalName)
    : CMessageFormDlg(parent, kStoichiometryForm), parameters_(parameters) {
  SetTitle(MakeFormat(kStoichiometryForm.GetTitle()) % metalName);
  for (int slot = 0; StoichiometryItem & entry : parameters) {
    AddField<CGasComboBox>(FirstGas + slot, &entry.GetDescription())->On(EEventKind::SelectionChanged, [this, slot] {
      OnGasChosen(slot);
    });
    AddField<CKQNumericEditField>(FirstFactor + slot, &entry.Factor());
    ++slot;
  }
}

void StoParamEditor::OnGasChosen(int chosenSlot) {
  const CStr chosen = parameters_.GetAt(chosenSlot).GetDescription().name;
  for (int slot = 0; StoichiometryItem & entry : parameters_) {
    CStr& name = entry.GetDescription().name;
    if (name == kPlaceholderGas || (slot != chosenSlot && !name.IsEmpty() && name == chosen)) {
      name = kNoGas;
      FindField(FirstGas + slot)->UpdateControl();
    }
    ++slot;
  }
}
