// The option form of the chemisorption user-defined report.

#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "python_reports/ui/udr_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

const form::Template kUserReportForm{CLigarUserDefReportType::kTemplateId, L"User-Defined Reports",
                                     [] { return CUDREditor::Layout(); }};

}  // namespace

bool CLigarUserDefReportType::Edit(CContainer* window) {
  const CUDREditor::SRanges ranges{
      .available = [this] { return GetSample() != nullptr; },
      .edit = [this](CKQBaseView& view, int slot) { return EditPressureRange(view, state_->configs[slot]->range); },
  };
  (new CUDREditor(kUserReportForm, window, *this, state_, ranges))->SaveSnapshot();
  return true;
}
