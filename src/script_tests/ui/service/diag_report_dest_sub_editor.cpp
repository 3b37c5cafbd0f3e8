#include "script_tests/ui/service/diag_report_dest_sub_editor.h"

#include "shell/file_subsystem.h"
#include "texts/service_tests.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/views/base_view.h"

namespace {

/// A test's report files are workbooks, and go by default into the sample folder, beside the data.
CReportDest* WithWorkbookDefaults(CReportDest* destination) {
  CFileSpec file = destination->GetFileSpec();
  if (file.GetDirectory().IsEmpty() && GetFileSubsystem())
    file.SetDirectory(GetFileSubsystem()->GetDirectory(EDirectoryKind::Sample).GetFolderText());
  const EExportFileType workbook = EExportFileType::Spreadsheet;
  CReportDest completed(destination->GetDestination(), file.WithExtension(GetExportExtension(workbook)).GetPath(),
                        destination->IsOutputOn(), destination->GetCopies(), workbook, destination->IsExportOn());
  *destination = completed;
  return destination;
}

}  // namespace

CDiagReportDestSubEditor::CDiagReportDestSubEditor(CKQBaseView* view, CReportDest* destination)
    : CReportDestSubEditor(view, WithWorkbookDefaults(destination), true, false), kind_(destination->GetDestination()) {
  auto* combo = AddField<CKQComboBoxTypedField<EReportDestinationEnum>>(kDestinationCombo, &kind_);
  combo->AddItem(CStr(text::ServiceTestReportPreview), static_cast<int>(EReportDestinationEnum::Screen));
  combo->AddItem(CStr(text::ServiceTestReportPrint), static_cast<int>(EReportDestinationEnum::Printer));
  combo->AddItem(CStr(text::ServiceTestReportFile), static_cast<int>(EReportDestinationEnum::File));
  combo->On(EEventKind::SelectionChanged, [this] {
    GetDestination().SetDestination(kind_);
    ApplyEnabling();
  });
  // The copies and the folder; the form has no radio buttons and no file type.
  BuildControls();
}

void CDiagReportDestSubEditor::Refresh() {
  kind_ = GetDestination().GetDestination();
  CReportDestSubEditor::Refresh();
}

namespace {

constexpr int LabelOf(int control) { return control + 20000; }

}  // namespace

void CDiagReportDestSubEditor::ApplyEnabling() {
  CKQBaseView& view = *GetView();
  const SDestinationControls& ids = GetControlIds();
  const bool on = IsSwitchedOn();
  const EReportDestinationEnum kind = GetDestination().GetDestination();
  const auto enable = [&](int control, int label, bool enabled) {
    view.EnableField(control, enabled);
    view.EnableField(label, enabled);
  };
  enable(kDestinationCombo, LabelOf(kDestinationCombo), on);
  enable(ids.copies, ids.copiesLabel, on && kind == EReportDestinationEnum::Printer);
  enable(ids.directory, LabelOf(ids.directory), on && kind == EReportDestinationEnum::File);
}
