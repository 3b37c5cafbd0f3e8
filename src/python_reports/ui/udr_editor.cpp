#include "python_reports/ui/udr_editor.h"

#include "foundation/storage/coord_subset.h"
#include "python_reports/ui/udr_scripts_combo.h"
#include "shell/file_subsystem.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

using namespace form;
using enum CUDREditor::Control;

Element CUDREditor::Layout() {
  std::vector<Cells> rows{{Label{L"Script"}, Label{L"Title"}}};
  for (int row = 0; row < kUDRSlotCount; ++row) {
    rows.push_back({Combo{Script + row}.Chars(22), TextEdit{Title + row}.Chars(26),
                    Button{Pressures + row, L"Pressures..."}, Check{Overlays + row, L"Overlay samples"}});
  }
  return Column{Group{L"Reports", Rows(rows)}, CUDRScriptsSubEditor::Layout()};
}

CUDREditor::CUDREditor(int templateId, CEditorHost* host, CCoordSubset& type, std::shared_ptr<SUDRState> state,
                       SRanges ranges)
    : CKQIEditor(templateId, host, &type, type.GetFileManager(), type.GetFileSpec()),
      state_(std::move(state)),
      ranges_(std::move(ranges)) {
  const UDRConfigs configs = state_->GetConfigs();
  for (int row = 0; const auto& config : configs) {
    combos_[row] = AddField<CUDRScriptsCombo>(Script + row, state_->scripts, config);
    // Filling a list is no change by the user; `OnScriptSelected` says when there is one.
    combos_[row]->SetAutoNotify(false);
    combos_[row]->On(EEventKind::SelectionChanged, [this, row] { OnScriptSelected(row); });
    AddField<CKQTextEditField>(Title + row, &config->title, 0);
    AddField<CKQButtonField>(Pressures + row, [this, row] { OnPressures(row); });
    AddField<CKQCheckField>(Overlays + row, &config->useOverlays);
    ++row;
  }
  auto* scripts = new CUDRScriptsSubEditor(state_->scripts, configs, this, *this);
  InitView();
  RefreshRows();
  scripts->Refresh();
  ApplyCurrentLockState();
  if (const CFileSubsystem* files = GetFileSubsystem(); files && files->IsUserRestricted()) DisableAllFields();
}

void CUDREditor::RefreshRows() {
  for (int row = 0; row < kUDRSlotCount; ++row) {
    combos_[row]->Fill();
    UpdateRow(row);
  }
}

void CUDREditor::UpdateRow(int row) {
  const bool chosen = state_->GetConfigs()[row]->scriptId != CUDRScripts::kNone;
  EnableField(Title + row, chosen);
  EnableField(Overlays + row, chosen);
  EnableField(Pressures + row, chosen && ranges_.available && ranges_.available());
}

void CUDREditor::OnScriptSelected(int row) {
  combos_[row]->OnSelectionChanged();
  UpdateRow(row);
  SetModified(true);
}

void CUDREditor::OnPressures(int row) {
  if (!ranges_.edit || !ranges_.edit(*this, row)) return;
  SetModified(true);
  // The excluded points belong to the sample's data, which cancelling this form does not take back.
  if (auto* window = GetHostWindow<CContainer>()) window->GetRoot()->SetModified(true);
}
