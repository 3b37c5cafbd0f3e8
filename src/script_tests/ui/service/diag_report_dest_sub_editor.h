#pragma once

#include "report_model/ui/report_dest_sub_editor.h"

/// Where a test's reports go when its run ends: a check box that asks for them, a choice of preview, print or file,
/// the copies of a print and the folder of the files. The fields write straight into the destination.
class CDiagReportDestSubEditor final : public CReportDestSubEditor {
 public:
  static constexpr int kDestinationCombo = 1358;

  CDiagReportDestSubEditor(CKQBaseView* view, CReportDest* destination);

  void Refresh() override;

 protected:
  void ApplyEnabling() override;

 private:
  EReportDestinationEnum kind_;
};
