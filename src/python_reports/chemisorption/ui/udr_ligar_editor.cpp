#include "python_reports/chemisorption/ui/udr_ligar_editor.h"

#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "python_reports/ui/udr_scripts_combo.h"
#include "shell/file_subsystem.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using enum CUDRLigarEditor::Control;

Element SlotRows() {
  std::vector<Cells> rows{{Label{L"Script"}, Label{L"Title"}}};
  for (int row = 0; row < kUDRSlotCount; ++row) {
    rows.push_back({Combo{Script + row}.Chars(22), TextEdit{Title + row}.Chars(26),
                    Button{Pressures + row, L"Pressures..."}, Check{Overlays + row, L"Overlay samples"}});
  }
  return Rows(rows);
}

const Template kUserReportForm{CLigarUserDefReportType::kTemplateId, L"User-Defined Reports",
                               Column{Group{L"Reports", SlotRows()}, CUDRScriptsSubEditor::Layout()}};

}  // namespace

bool CLigarUserDefReportType::Edit(CContainer* window) {
  (new CUDRLigarEditor(window, *this))->SaveSnapshot();
  return true;
}

CUDRLigarEditor::CUDRLigarEditor(CEditorHost* host, CLigarUserDefReportType& type)
    : CKQIEditor(kUserReportForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type),
      state_(type.GetState()) {
  for (int row = 0; const auto& config : state_->configs) {
    combos_[row] = AddField<CUDRScriptsCombo>(Script + row, state_->scripts, config);
    // Filling a list is no change by the user; `OnScriptSelected` says when there is one.
    combos_[row]->SetAutoNotify(false);
    combos_[row]->On(EEventKind::SelectionChanged, [this, row] { OnScriptSelected(row); });
    AddField<CKQTextEditField>(Title + row, &config->title, 0);
    AddField<CKQButtonField>(Pressures + row, [this, row] { OnPressures(row); });
    AddField<CKQCheckField>(Overlays + row, &config->useOverlays);
    ++row;
  }
  auto* scripts = new CUDRScriptsSubEditor(state_->scripts, state_->GetConfigs(), this, *this);
  InitView();
  RefreshRows();
  scripts->Refresh();
  ApplyCurrentLockState();
  if (const CFileSubsystem* files = GetFileSubsystem(); files && files->IsUserRestricted()) DisableAllFields();
}

void CUDRLigarEditor::RefreshRows() {
  for (int row = 0; row < kUDRSlotCount; ++row) {
    combos_[row]->Fill();
    UpdateRow(row);
  }
}

void CUDRLigarEditor::UpdateRow(int row) {
  const bool chosen = state_->configs[row]->scriptId != CUDRScripts::kNone;
  EnableField(Title + row, chosen);
  EnableField(Overlays + row, chosen);
  EnableField(Pressures + row, chosen && type_.GetSample());
}

void CUDRLigarEditor::OnScriptSelected(int row) {
  combos_[row]->OnSelectionChanged();
  UpdateRow(row);
  SetModified(true);
}

void CUDRLigarEditor::OnPressures(int row) {
  if (!type_.EditPressureRange(*this, state_->configs[row]->range)) return;
  SetModified(true);
  // The excluded points belong to the sample's data, which cancelling this form does not take back.
  if (auto* window = GetHostWindow<CContainer>()) window->GetRoot()->SetModified(true);
}
