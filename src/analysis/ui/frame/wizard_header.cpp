#include "analysis/ui/frame/wizard_header.h"

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/analysis_state_prompt.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "instrument/config/inst_config_base.h"
#include "link/records/analyzer_layout.h"
#include "report_model/report_dest.h"
#include "report_views/live_graph_base.h"
#include "samples/sample_base.h"
#include "samples/sample_reports.h"
#include "texts/analysis.h"
#include "ui_framework/forms.h"

namespace icon {
constexpr IconId Skip{56300};
constexpr IconId Suspend{56301};
constexpr IconId Resume{56302};
constexpr IconId GraphOptions{56303};
/// One for each port.
constexpr IconId PortReport(int port) { return static_cast<IconId>(56310 + port); }
}  // namespace icon

namespace {

constexpr int kPorts = kAnalyzerPorts;
constexpr int kPortButtonChars = 9;

/// By operation.
constexpr TextId kQuestions[] = {text::AskCancelAnalysis, text::AskSuspendAnalysis, text::AskResumeAnalysis,
                                 text::AskSkipOperation};

}  // namespace

CWizardHeader::CWizardHeader(CWizardFrameBase& frame, std::shared_ptr<const CInstConfigBase> config,
                             std::shared_ptr<CInstLog> log, bool iconMode)
    : CWizardHeaderViewBase(frame), config_(std::move(config)), log_(std::move(log)), iconMode_(iconMode) {
  struct SOperationButton {
    Control id;
    TextId caption;
    IconId picture;
    EAnalysisOperation operation;
  };
  std::array<SOperationButton, 3> operations{{
      {SkipButton, text::SkipButton, icon::Skip, EAnalysisOperation::Skip},
      {SuspendButton, text::SuspendButton, icon::Suspend, EAnalysisOperation::Suspend},
      {ResumeButton, text::ResumeButton, icon::Resume, EAnalysisOperation::Resume},
  }};
  // As on a player, the picture for skipping comes last.
  if (iconMode_) std::ranges::rotate(operations, operations.begin() + 1);
  for (const SOperationButton& button : operations) {
    AddButton(button.id, button.caption, EPlace::Left, [this, operation = button.operation] { OpenPrompt(operation); });
    ShowIcon(button.id, button.picture);
  }
  for (int port = 0; port < kPorts; ++port) {
    AddButton(FirstPortButton + port, {}, EPlace::Right, [this, port] { ShowPortReports(port); });
    QWidget* button = GetControl(FirstPortButton + port);
    button->setToolTip(CStr(text::PortReportTip).ToQString());
    button->setFixedWidth(kPortButtonChars * fontMetrics().averageCharWidth());
  }
  AddButton(ReviewButton, text::GraphOptionsButton, EPlace::Right, [this] {
    if (graph_) graph_->EditOptions();
  });
  ShowIcon(ReviewButton, icon::GraphOptions);
  InitView();
  ClearState();
}

void CWizardHeader::AddButton(int id, const CStr& caption, EPlace place, std::function<void()> onClick) {
  AddResizableField<CKQButtonField>(form::Button{id, caption.Str()}, place, id, std::move(onClick));
}

void CWizardHeader::ShowIcon(int id, IconId picture) {
  if (!iconMode_) return;
  static_cast<CKQButtonField*>(FindField(id))->SetIcon(LoadIcon(picture));
  GetControl(id)->setFixedWidth(2 * GetControl(id)->sizeHint().height());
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
    ShowIcon(FirstPortButton + port, icon::PortReport(port));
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
  const SOperationWording wording = state_->GetWording(operation);
  const TextId asked = wording.question != TextId::None ? wording.question : kQuestions[static_cast<int>(operation)];
  Format asking = LoadFormat(asked);
  asking % config_->GetDisplayName();
  if (!wording.subject.IsEmpty()) asking % wording.subject;
  const CStr question = asking;
  const CStr ended =
      LoadFormat(wording.ended != TextId::None ? wording.ended : text::RunEndedMeanwhile) % config_->GetDisplayName();
  prompt_ = new CAnalysisStatePromptBase(this, operation, question, log_, *state_, samples_, ended);
  if (wording.confirm != TextId::None) prompt_->SetFieldText(form::OkButton, CStr(wording.confirm));
  if (wording.keep != TextId::None) prompt_->SetFieldText(form::CancelButton, CStr(wording.keep));
  prompt_->DeleteOnClose();
  prompt_->Create();
}

void CWizardHeader::ClosePrompt() {
  if (prompt_ && prompt_->isVisible()) prompt_->EndDialog(false);
  prompt_ = nullptr;
}

void CWizardHeader::CloseQuestionOfEndedRun() {
  if (!prompt_ || !prompt_->isVisible()) return;
  const CStr ended = prompt_->GetEndedText();
  ClosePrompt();
  CMsgBox::Notice(ended);
}

void CWizardHeader::ShowPortReports(int port) {
  ClosePrompt();
  const auto sample = samples_ ? samples_->GetPortSample(port) : nullptr;
  if (!sample) return;
  const CFileSpec file = sample->GetFileSpec();
  CallSampleOfFile(file, CReportDest(EReportDestinationEnum::Screen, file.GetPath()));
}
