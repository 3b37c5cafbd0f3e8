#include "report_model/ui/report_select_dlg.h"

#include "report_model/report_options_base.h"
#include "report_model/ui/report_check_list_field.h"
#include "texts/report_model.h"
#include "ui_framework/form/form.h"

namespace {

using namespace form;

enum Control { Reports = 1148 };

const Template kSelectReportsForm{
    1138, L"Select Reports", [] {
      return Column{Label{L"&Reports to produce:"}, ListBox{Reports}.Chars(40).Lines(11), OkCancel{}};
    }};

}  // namespace

CReportSelectDlg::CReportSelectDlg(QWidget* parent, CReportOptionsBase& options, bool readOnly)
    : CKQFormDialog(parent, kSelectReportsForm), options_(options), original_(options.GetSelectedIds()) {
  AddField<CReportCheckListField>(Reports, options, &CReportTypeBase::GetDisplayName)->Enable(!readOnly);
  if (readOnly) SetTitle(text::SelectedReportsTitle);
}

bool CReportSelectDlg::CanCancel() {
  options_.ClearSelection();
  for (ReportId id : original_) options_.AddSelected(id);
  return true;
}

bool CReportOptionsBase::SelectReports(QWidget* parent) { return CReportSelectDlg(parent, *this, false).RunModal(); }
