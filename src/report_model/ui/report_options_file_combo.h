#pragma once

#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/views/sub_editor.h"

class CReportOptionsBase;

/// Shows the description of report options, and copies into them the options of the file that the user chooses.
class CReportOptionsFileCombo final : public CFileSelectComboField {
 public:
  /// `onLoaded` may be empty. A file that cannot be read is reported, and leaves the options' own record as it was.
  CReportOptionsFileCombo(int id, CReportOptionsBase& options, std::function<void()> onLoaded = {});

 protected:
  bool OnSelChange() override;

 private:
  void LoadChosenFile();

  CReportOptionsBase& options_;
  std::function<void()> onLoaded_;
  CStr previousDescription_;
};

/// The one field with which the basic sample editor sets the report options.
class COrdaneNoviceReportsSubEditor final : public CSubEditor {
 public:
  COrdaneNoviceReportsSubEditor(CReportOptionsBase& options, CKQBaseView* view, int comboId);
};

/// The view owns the sub-editor.
CSubEditor* CreateNoviceReportsSubEditor(CReportOptionsBase& options, CKQBaseView* view, int comboId);
