#include "foundation/format.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/ui/analyzer_config_form.h"
#include "texts/instrument.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { FirstInlet = 2423 };
constexpr int kInlets = CInstConfig5917::kGasCount;

Element InletColumn(int first, int end) {
  std::vector<Cells> lines;
  for (int index = first; index < end; ++index)
    lines.push_back({Label{L"Inlet G" + std::to_wstring(index + 1) + L":"}, Combo{FirstInlet + index}.Chars(12)});
  return Rows(lines);
}

const Template kGasTableForm{
    15031, L"Gas Inlets", [] {
      return Column{
          Text{L"Choose the gas that is connected to each inlet, or the empty entry when there is none."},
          Row{InletColumn(0, kInlets / 2), Gap{}, InletColumn(kInlets / 2, kInlets)},
          OkCancel{},
      };
    }};

}  // namespace

void CInstGasConfig::OnConfigDialog(CKQBaseView& dialog) {
  dialog.AddField<CKQButtonField>(analyzer_config::GasInlets, [this, &dialog] { EditGasTable(dialog.GetWnd()); });
}

bool CInstGasConfig::EditGasTable(QWidget* parent) {
  std::vector<CStr> choices = GetGasChoices();
  if (std::ranges::count(choices, CStr(L"He")) == 0) choices.emplace_back(L"He");
  choices.emplace_back();

  std::array<int, kInlets> chosen{};
  CMessageFormDlg dialog(parent, kGasTableForm);
  dialog.SetTitle(LoadFormat(text::GasTableTitle) % analyzer_.GetDisplayText());
  for (int index = 0; index < kInlets; ++index) {
    chosen[index] = static_cast<int>(std::ranges::find(choices, names_[index]) - choices.begin());
    auto* inlet = dialog.AddField<CKQComboBoxTypedField<int>>(FirstInlet + index, &chosen[index]);
    for (const CStr& choice : choices) inlet->AddString(choice);
  }
  if (!dialog.RunModal()) return false;

  Names names;
  std::ranges::transform(chosen, names.begin(), [&](int choice) { return choices.at(choice); });
  return names != names_ && SetGasNames(names);
}
