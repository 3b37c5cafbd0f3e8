#include "adsorptives/ui/gas_mixture_editor.h"

#include <algorithm>
#include <cmath>

#include "adsorptives/mass_spec_table.h"
#include "foundation/msg_box.h"
#include "texts/adsorptive_editors.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using enum CGasMixtureEditor::Control;

constexpr double kWhole = 100;
/// Decimal percentages do not add up exactly in binary.
constexpr double kSumTolerance = 1e-9;

Element ComponentRows() {
  std::vector<Cells> rows;
  for (int row = 0; row < CGasMixtureEditor::kRows; ++row) {
    rows.push_back({Label{L"Gas &" + std::to_wstring(row + 1) + L":"}, Combo{FirstGas + row}.Chars(24),
                    Edit{FirstPercent + row}, Unit{FirstPercentLabel + row, L"%"}});
  }
  return Rows(rows);
}

const Template kGasMixtureForm{
    12001, L"Gas Mixture", [] {
      return Column{
          ComponentRows(),
          Label{SumWarning, L"The percentages do not add up to 100."},
          Rows{
              {Value{UnknownMark}.Chars(2), Label{UnknownNote, L"Not in this computer's gas table."}},
              {Value{ChangedMark}.Chars(2), Label{ChangedNote, L"Differs from this computer's gas table."}},
          },
          OkCancel{},
      };
    }};

}  // namespace

CGasMixtureEditor::CGasMixtureEditor(CKQBaseView& owner, CMassSpecList& gases, CDoubleArray& percents)
    : CMessageFormDlg(owner.GetWnd(), kGasMixtureForm), owner_(owner), gases_(gases), percents_(percents) {
  CollectChoices();
  for (int row = 0; row < kRows; ++row) AddComponent(row);
}

/// Components that the catalogue lacks, or holds with other peaks, are offered under a mark before its own gases.
void CGasMixtureEditor::CollectChoices() {
  const CMassSpecList& catalogue = CMassSpecTable::GetInstance().GetGases();
  bool anyUnknown = false;
  bool anyChanged = false;
  choices_.emplace_back();
  for (int i = 0; i < gases_.GetCount(); ++i) {
    const SMassSpecGas& gas = gases_.GetAt(i);
    if (catalogue.FindByName(gas) == gas || gases_.IndexOf(gas) != i) continue;
    const bool unknown = catalogue.IndexOf(gas) < 0;
    (unknown ? anyUnknown : anyChanged) = true;
    choices_.push_back({CStr(unknown ? text::MixtureGasUnknownMark : text::MixtureGasChangedMark) + gas.Name, gas});
  }
  for (const SMassSpecGas& gas : catalogue) choices_.push_back({gas.Name, gas});

  SetFieldText(UnknownMark, text::MixtureGasUnknownMark);
  SetFieldText(ChangedMark, text::MixtureGasChangedMark);
  for (const int id : {UnknownMark, UnknownNote}) ShowField(id, anyUnknown);
  for (const int id : {ChangedMark, ChangedNote}) ShowField(id, anyChanged);
}

void CGasMixtureEditor::AddComponent(int row) {
  Component& component = components_[row];
  if (row < gases_.GetCount() && row < percents_.GetCount()) component.startPercent = percents_[row];
  component.percent.SetValue(component.startPercent);
  const auto chosen = std::ranges::find(choices_, gases_.GetAt(row), &Choice::gas);
  component.startSelection = chosen == choices_.end() ? 0 : static_cast<int>(chosen - choices_.begin());

  component.gas = AddField<CKQComboBoxField>(FirstGas + row);
  for (const Choice& choice : choices_) component.gas->AddString(choice.label);
  component.gas->SelectItem(component.startSelection);
  component.gas->On(EEventKind::SelectionChanged, [this] { CheckRows(); });
  component.percentField =
      AddField<CKQNumericEditField>(FirstPercent + row, &component.percent, FirstPercentLabel + row);
  component.percentField->On(EEventKind::ValueCommitted, [this] { CheckSum(); });
}

void CGasMixtureEditor::OnInitDialog() {
  CMessageFormDlg::OnInitDialog();
  CheckRows();
}

void CGasMixtureEditor::CheckRows() {
  const auto selection = [](const Component& component) { return component.gas->GetCurSel(); };
  bool anyTwice = false;
  for (const Component& component : components_) {
    const bool chosen = selection(component) > 0;
    const bool twice = chosen && std::ranges::count(components_, selection(component), selection) > 1;
    component.percentField->Enable(chosen);
    component.gas->SetErrorState(!twice, EFieldError::Duplicate);
    anyTwice = anyTwice || twice;
  }
  ShowFieldMessage(anyTwice ? CStr(text::MixtureGasTwice) : CStr());
  CheckSum();
}

void CGasMixtureEditor::CheckSum() {
  bool anyChosen = false;
  double sum = 0;
  for (const Component& component : components_) {
    if (component.gas->GetCurSel() <= 0) continue;
    anyChosen = true;
    sum += component.percent.GetValue();
  }
  ShowField(SumWarning, anyChosen && std::abs(sum - kWhole) > kSumTolerance);
}

bool CGasMixtureEditor::IsModified() {
  return std::ranges::any_of(components_, [](const Component& component) {
    return component.gas->GetCurSel() != component.startSelection ||
           component.percent.DiffersAsText(component.startPercent);
  });
}

bool CGasMixtureEditor::CanAccept() {
  if (IsModified()) Save();
  return true;
}

bool CGasMixtureEditor::CanCancel() {
  if (HasFieldError()) return CMsgBox().AskYesNo(text::DocumentHasErrors, this).IsYes();
  if (!IsModified()) return true;
  const EMessageAnswer answer = CMsgBox().AskYesNoCancel(text::AskSaveGasMixture, this).GetAnswer();
  if (answer == EMessageAnswer::Yes) Save();
  return answer != EMessageAnswer::Cancel;
}

void CGasMixtureEditor::Save() {
  gases_.RemoveAll();
  percents_.Release();
  for (const Component& component : components_) {
    const int selection = component.gas->GetCurSel();
    if (selection > 0 && gases_.Append(choices_[selection].gas)) percents_.Add(component.percent.GetValue());
  }
  owner_.SetModified(true);
}
