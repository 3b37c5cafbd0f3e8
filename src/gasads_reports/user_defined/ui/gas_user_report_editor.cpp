// The option form of the gas-adsorption user-defined report.

#include "gasads_reports/user_defined/gas_user_report.h"
#include "python_reports/ui/udr_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

const form::Template kGasUserReportForm{CGasUserDefReportType::kEditorForm, L"User-Defined Reports",
                                        [] { return CUDREditor::Layout(); }};

}  // namespace

bool CGasUserDefReportType::Edit(CContainer* window) {
  const CUDREditor::SRanges ranges{
      .available = [this] { return GetParent() != nullptr; },
      .edit = [this](CKQBaseView& view, int slot) { return EditPressures(view, state_->configs[slot]->range); },
  };
  (new CUDREditor(kGasUserReportForm, window, *this, state_, ranges))->SaveSnapshotAskingOnlyAfterChange();
  return true;
}
