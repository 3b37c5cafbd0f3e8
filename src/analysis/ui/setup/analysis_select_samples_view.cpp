#include "analysis/ui/setup/analysis_select_samples_view.h"

#include "analysis/ui/setup/ordane_select_samples_sub_editor.h"

namespace {

using namespace form;

const Template kSelectSamplesForm{
    CAnalysisSelectSamplesView::kForm, L"Samples", [] {
      return Column{
          COrdaneSelectSamplesSubEditor::PortRows(),
          Separator{},
          Row{COrdaneSelectSamplesSubEditor::MethodRow(), Spring{},
              Button{CAnalysisSelectSamplesView::kReportButton, L"&Report After Analysis..."}},
          Spring{},
      };
    }};

}  // namespace

CAnalysisSelectSamplesView::CAnalysisSelectSamplesView(CPanelHost* frame, CWizzardHandler& wizard,
                                                       std::shared_ptr<CAnalysisSamplesData> table)
    : CPortSamplesView(frame, wizard, kSelectSamplesForm, std::move(table)) {
  InitView();
  UpdateControls();
}
