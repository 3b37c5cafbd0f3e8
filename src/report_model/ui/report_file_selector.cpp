#include "report_model/ui/report_file_selector.h"

#include "report_model/report_hooks.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "texts/file_selector.h"
#include "ui_framework/fields/combo_box_field.h"

bool CReportFileSelector::EditDestination(const CFileSpec& proposal) {
  CReportDest edited = destination_;
  // Reports are kept together, not beside the samples that they come from.
  const CFileSpec file = CFileSpec(proposal).SetDirectory(GetReportDirectory());
  edited.SetFileSpec(file.WithExtension(GetExportExtension(edited.GetExportType())));
  // Each of several reports is named after its document.
  const bool nameDisabled = proposal.HasWildcards();

  bool accepted = false;
  if (GetOptions().kind == ESelectorKind::Export) {
    CExportDestDlg dialog(parentWidget(), edited, nameDisabled);
    dialog.GetChoiceField()->AddItem(text::SelectorExportIsotherm, 0, true);
    accepted = dialog.RunModal();
  } else {
    accepted = CReportDestDlg(parentWidget(), edited, false, nameDisabled).RunModal();
  }
  if (accepted) destination_ = edited;
  return accepted;
}
