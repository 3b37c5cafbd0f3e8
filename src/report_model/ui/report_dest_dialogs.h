#pragma once

#include <vector>

#include "report_model/report_dest.h"
#include "ui_framework/views/form_dialog.h"

class CKQComboBoxField;

/// A dialog that edits destinations in place, and puts them back as they were when it is cancelled.
class CDestinationDlgBase : public CMessageFormDlg {
 protected:
  CDestinationDlgBase(QWidget* parent, int templateId, std::initializer_list<CReportDest*> destinations);
  bool CanCancel() override;

 private:
  std::vector<std::pair<CReportDest*, CReportDest>> originals_;
};

class CReportDestDlg final : public CDestinationDlgBase {
 public:
  /// For the report and the export that follow an analysis; each can be switched off.
  CReportDestDlg(QWidget* parent, CReportDest& report, CReportDest& exported);
  /// With `switchable` the report can be switched off; otherwise its file can be named, unless `nameDisabled`.
  CReportDestDlg(QWidget* parent, CReportDest& report, bool switchable, bool nameDisabled = false);

 protected:
  /// Refuses a report and an export that would be saved as one file.
  bool CanAccept() override;

 private:
  CReportDest* report_;
  CReportDest* exported_ = nullptr;
};

class CExportDestDlg final : public CDestinationDlgBase {
 public:
  CExportDestDlg(QWidget* parent, CReportDest& exported, bool nameDisabled = false);

  /// The caller fills in what can be exported.
  CKQComboBoxField* GetChoiceField() const { return choice_; }

 private:
  CKQComboBoxField* choice_;
};
