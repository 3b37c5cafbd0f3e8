#pragma once

#include <vector>

#include "report_model/report_ids.h"
#include "ui_framework/views/form_dialog.h"

class CReportOptionsBase;

/// Lets the user tick the reports to produce. Cancel puts the selection back.
class CReportSelectDlg final : public CKQFormDialog {
 public:
  CReportSelectDlg(QWidget* parent, CReportOptionsBase& options, bool readOnly);

 protected:
  bool CanCancel() override;

 private:
  CReportOptionsBase& options_;
  std::vector<ReportId> original_;
};
