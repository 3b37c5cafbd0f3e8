#include "analysis/ui/setup/analysis_edit_step_view.h"

#include <QPlainTextEdit>

#include "analysis/ui/setup/ordane_select_samples_sub_editor.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/format.h"
#include "texts/analysis_setup.h"

namespace {

using namespace form;

constexpr int kMaxSummaryTasks = 20;
constexpr int kSummaryTabChars = 22;

const Template kEditStepForm{CAnalysisEditStepView::kForm, L"Step", [] {
                               return Column{
                                   COrdaneSelectSamplesSubEditor::PortRows(),
                                   COrdaneSelectSamplesSubEditor::MethodRow(),
                                   Memo{CAnalysisEditStepView::kSummary}.ReadOnly().Lines(5),
                               };
                             }};

struct STaskLine {
  CStr gas;
  CStr description;
  CStr temperature;
};

}  // namespace

CAnalysisEditStepView::CAnalysisEditStepView(CPanelHost* frame, CWizzardHandler& wizard,
                                             std::shared_ptr<CAnalysisSamplesData> table)
    : CPortSamplesView(frame, wizard, kEditStepForm, std::move(table)) {
  auto* summary = static_cast<QPlainTextEdit*>(GetControl(kSummary));
  summary->setTabStopDistance(kSummaryTabChars * summary->fontMetrics().averageCharWidth());
  InitView();
  UpdateControls();
}

bool CAnalysisEditStepView::Apply() { return IsComplete() && !HasFieldError() && CloseWindowsAndSave(); }

void CAnalysisEditStepView::OnDataChanged() {
  CPortSamplesView::OnDataChanged();
  SetFieldText(kSummary, BuildSummary());
}

CStr CAnalysisEditStepView::BuildSummary() const {
  CStr summary;
  std::vector<STaskLine> lines;
  bool external = false;
  for (int port = 0; port < GetTable().GetPortCount(); ++port) {
    const auto sample = GetRowSample(GetTable(), port);
    if (!sample) continue;
    const CAnalysisConditions& conditions = sample->GetAnalysisConditions();
    if (summary.IsEmpty()) {
      summary += LoadFormat(text::StepSummaryAdsorptive) % conditions.adsorptive.Name;
      summary += LoadFormat(text::StepSummaryBackfill) % conditions.preparation.backfillGas.Name;
      summary += text::StepSummaryHeading;
    }
    external = conditions.temperature.controlType != ETemperatureControlType::Furnace;
    const int count = std::min(conditions.preparation.tasks.GetCount(), kMaxSummaryTasks);
    lines.resize(std::max<std::size_t>(lines.size(), count));
    for (int index = 0; index < count; ++index) {
      const CTaskBase& task = *conditions.preparation.tasks.GetAt(index);
      lines[index] = {task.AdmitsGas() ? task.gas.name : CStr(), task.GetDescription(),
                      task.temperature.GetValueText()};
    }
  }
  for (const STaskLine& line : lines) {
    summary += LoadFormat(text::StepSummaryTask) % line.gas % line.description %
               (external ? CStr(text::ExternalTemperature) : line.temperature);
  }
  return summary.TrimRight();
}
