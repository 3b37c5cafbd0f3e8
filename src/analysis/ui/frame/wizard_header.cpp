#include "analysis/ui/frame/wizard_header.h"

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/analysis_state_prompt.h"
#include "foundation/format.h"
#include "instrument/config/inst_config_base.h"
#include "link/records/analyzer_layout.h"
#include "report_model/report_dest.h"
#include "report_views/live_graph_base.h"
#include "samples/sample_base.h"
#include "samples/sample_reports.h"
#include "texts/analysis.h"
#include "ui_framework/forms.h"

namespace {

constexpr int kPorts = kAnalyzerPorts;
constexpr int kPortButtonChars = 9;

/// By operation.
constexpr TextId kQuestions[] = {text::AskCancelAnalysis, text::AskSuspendAnalysis, text::AskResumeAnalysis,
                                 text::AskSkipOperation};

}  // namespace

CWizardHeader::CWizardHeader(CWizardFrameBase& frame, std::shared_ptr<const CInstConfigBase> config,
                             std::shared_ptr<CInstLog> log)
    : CWizardHeaderViewBase(frame), config_(std::move(config)), log_(std::move(log)) {
  AddButton(SkipButton, text::SkipButton, EPlace::Left, [this] { OpenPrompt(EAnalysisOperation::Skip); });
  AddButton(SuspendButton, text::SuspendButton, EPlace::Left, [this] { OpenPrompt(EAnalysisOperation::Suspend); });
  AddButton(ResumeButton, text::ResumeButton, EPlace::Left, [this] { OpenPrompt(EAnalysisOperation::Resume); });
  for (int port = 0; port < kPorts; ++port) {
    AddButton(FirstPortButton + port, {}, EPlace::Right, [this, port] { ShowPortReports(port); });
    QWidget* button = GetControl(FirstPortButton + port);
    button->setToolTip(CStr(text::PortReportTip).ToQString());
    button->setFixedWidth(kPortButtonChars * fontMetrics().averageCharWidth());
  }
  AddButton(ReviewButton, text::GraphOptionsButton, EPlace::Right, [this] {
    if (graph_) graph_->EditOptions();
  });
  InitView();
  ClearState();
}

void CWizardHeader::AddButton(int id, const CStr& caption, EPlace place, std::function<void()> onClick) {
  AddResizableField<CKQButtonField>(form::Button{id, caption.Str()}, place, id, std::move(onClick));
}

void CWizardHeader::SetState(CAnalysisStateInterface* state, std::shared_ptr<CAnalysisSamplesData> samples) {
  ClosePrompt();
  state_ = state;
  samples_ = std::move(samples);
  for (const int id : {SkipButton, SuspendButton, ResumeButton}) {
    ShowField(id, state_ != nullptr);
    EnableField(id, false);
  }
  const bool single = samples_ && samples_->IsSinglePort();
  for (int port = 0; port < kPorts; ++port) {
    SetFieldText(FirstPortButton + port,
                 single ? CStr(text::SingleReportButton) : CStr(LoadFormat(text::PortReportButton) % (port + 1)));
    ShowPortButton(port, samples_ && samples_->IsPortActive(port));
    EnablePortButton(port, true);
  }
  ShowReviewButton(samples_ != nullptr);
  EnableField(ReviewButton, graph_ != nullptr);
}

void CWizardHeader::ClearState() { SetState(nullptr, nullptr); }

void CWizardHeader::EnablePortButton(int port, bool enable) {
  EnableField(FirstPortButton + port, enable && samples_ && samples_->GetPortSample(port));
}

void CWizardHeader::SetReviewView(CLiveGraphBase* graph) {
  graph_ = graph;
  EnableField(ReviewButton, graph != nullptr);
}

void CWizardHeader::OpenPrompt(EAnalysisOperation operation) {
  if (!state_ || !samples_) return;
  ClosePrompt();
  const CStr question = LoadFormat(kQuestions[static_cast<int>(operation)]) % config_->GetDisplayName();
  prompt_ = new CAnalysisStatePromptBase(this, operation, question, log_, *state_, samples_);
  prompt_->DeleteOnClose();
  prompt_->Create();
}

void CWizardHeader::ClosePrompt() {
  if (prompt_ && prompt_->isVisible()) prompt_->EndDialog(false);
  prompt_ = nullptr;
}

void CWizardHeader::ShowPortReports(int port) {
  ClosePrompt();
  const auto sample = samples_ ? samples_->GetPortSample(port) : nullptr;
  if (!sample) return;
  const CFileSpec file = sample->GetFileSpec();
  CallSampleOfFile(file, CReportDest(EReportDestinationEnum::Screen, file.GetPath()));
}
