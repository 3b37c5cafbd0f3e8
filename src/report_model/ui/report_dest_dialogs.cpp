#include "report_model/ui/report_dest_dialogs.h"

#include "foundation/msg_box.h"
#include "report_model/report_hooks.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "texts/report_model.h"

namespace {

using namespace form;
using namespace destination_control;

Element SwitchedBlock(const SDestinationControls& ids, const wchar_t* caption) {
  return Column{Check{ids.onSwitch, caption}, Indent{DestinationBlock(ids)}};
}

const Template kReportAndExportForm{2231, L"Report After Analysis", [] {
                                      return Column{
                                          Group{L"Report", SwitchedBlock(kReport, L"&Report after the analysis")},
                                          Group{L"Export", SwitchedBlock(kExport, L"&Export after the analysis")},
                                          OkCancel{},
                                      };
                                    }};

const Template kSwitchedReportForm{2240, L"Report Destination", [] {
                                     return Column{SwitchedBlock(kReport, L"&Report when finished"), OkCancel{}};
                                   }};

const Template kReportForm{2242, L"Report Destination", [] {
                             return Column{Group{L"Send the report to", DestinationBlock(kReport, true)}, OkCancel{}};
                           }};

const Template kExportForm{2243, L"Export Destination", [] {
                             return Column{
                                 Rows{{Label{L"&Export:"}, Combo{ExportChoice}}},
                                 Group{L"Send the export to", DestinationBlock(kExport, true)},
                                 OkCancel{},
                             };
                           }};

}  // namespace

CDestinationDlgBase::CDestinationDlgBase(QWidget* parent, int templateId,
                                         std::initializer_list<CReportDest*> destinations)
    : CMessageFormDlg(parent, templateId) {
  for (CReportDest* destination : destinations) originals_.emplace_back(destination, *destination);
}

bool CDestinationDlgBase::CanCancel() {
  for (const auto& [destination, original] : originals_) *destination = original;
  return true;
}

CReportDestDlg::CReportDestDlg(QWidget* parent, CReportDest& report, CReportDest& exported)
    : CDestinationDlgBase(parent, kReportAndExportForm, {&report, &exported}), report_(&report), exported_(&exported) {
  report.AttachToForm(this)->AddOutputSwitch();
  exported.AttachToExportForm(this);
}

CReportDestDlg::CReportDestDlg(QWidget* parent, CReportDest& report, bool switchable, bool nameDisabled)
    : CDestinationDlgBase(parent, switchable ? kSwitchedReportForm : kReportForm, {&report}), report_(&report) {
  CReportDestSubEditor* editor = report.AttachToForm(this);
  if (switchable) {
    editor->AddOutputSwitch();
  } else {
    editor->AddNameField(nameDisabled);
  }
}

bool CReportDestDlg::CanAccept() {
  // The names are made for each sample; one that a "*" stands for cannot be a name that is given in full.
  if (!exported_ || !ExportWouldReplaceReport(*report_, *exported_, CFileSpec(L"*"))) return true;
  CMsgBox::Error(text::ExportWouldReplaceReport, this);
  return false;
}

CExportDestDlg::CExportDestDlg(QWidget* parent, CReportDest& exported, bool nameDisabled)
    : CDestinationDlgBase(parent, kExportForm, {&exported}) {
  CExportDestSubEditor* editor = exported.AttachToExportForm(this);
  editor->AddNameField(nameDisabled);
  choice_ = editor->GetChoiceField();
}
