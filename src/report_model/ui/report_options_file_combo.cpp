#include "report_model/ui/report_options_file_combo.h"

#include "foundation/msg_box.h"
#include "report_model/report_options_base.h"

CReportOptionsFileCombo::CReportOptionsFileCombo(int id, CReportOptionsBase& options, std::function<void()> onLoaded)
    : CFileSelectComboField(id, EFileCategory::ReportOptions, &options.description_),
      options_(options),
      onLoaded_(std::move(onLoaded)) {
  On(EEventKind::SelectionChanged, [this] { LoadChosenFile(); });
}

bool CReportOptionsFileCombo::OnSelChange() {
  previousDescription_ = options_.GetDescription();
  return CFileSelectComboField::OnSelChange();
}

void CReportOptionsFileCombo::LoadChosenFile() {
  CFileSpec file;
  if (!GetSelectedFile(file)) return;
  options_.PushSnapshot();
  const bool loaded = options_.ReadFrom(file, EAccessMode::Read);
  if (!loaded) options_.RestoreSnapshot();
  options_.PopSnapshot();
  if (loaded) {
    if (onLoaded_) onLoaded_();
    return;
  }
  options_.SetDescription(previousDescription_);
  UpdateControl();
  CMsgBox::SystemError(options_.GetFileError(), file);
}

COrdaneNoviceReportsSubEditor::COrdaneNoviceReportsSubEditor(CReportOptionsBase& options, CKQBaseView* view,
                                                             int comboId)
    : CSubEditor(view) {
  AddField<CReportOptionsFileCombo>(comboId, options);
}

CSubEditor* CreateNoviceReportsSubEditor(CReportOptionsBase& options, CKQBaseView* view, int comboId) {
  return new COrdaneNoviceReportsSubEditor(options, view, comboId);
}
