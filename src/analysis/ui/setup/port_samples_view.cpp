#include "analysis/ui/setup/port_samples_view.h"

#include "analysis/ui/setup/ordane_select_samples_sub_editor.h"

CPortSamplesView::CPortSamplesView(CPanelHost* frame, CWizzardHandler& wizard, int templateId,
                                   std::shared_ptr<CAnalysisSamplesData> table)
    : CSetupView(frame, wizard, templateId),
      table_(std::move(table)),
      rows_(new COrdaneSelectSamplesSubEditor(this, table_, true)) {}

bool CPortSamplesView::CommitView() {
  rows_->CommitAll();
  return true;
}

bool CPortSamplesView::CloseWindowsAndSave() { return rows_->CloseWindowsAndSave(); }

bool CPortSamplesView::WasWeighed(int port) const { return rows_->WasWeighed(port); }

void CPortSamplesView::UpdateControls() {
  CSetupView::UpdateControls();
  OnDataChanged();
}

// A page that is replaced is hidden at once, but deleted only after its successor has read the samples.
void CPortSamplesView::hideEvent(QHideEvent* event) {
  CommitView();
  CSetupView::hideEvent(event);
}
