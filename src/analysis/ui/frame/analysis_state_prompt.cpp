#include "analysis/ui/frame/analysis_state_prompt.h"

#include "analysis/samples/analysis_samples_data.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/quiet_save.h"
#include "samples/sample_base.h"
#include "samples/sample_log.h"
#include "texts/analysis.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Prompt = CAnalysisStatePromptBase;

constexpr int kPorts = kAnalyzerPorts;
constexpr int kPromptChars = 64;

Element PortBoxes() {
  Cells boxes;
  for (int port = 0; port < kPorts; ++port)
    boxes.push_back(Check{Prompt::FirstPort + port, L"Port " + std::to_wstring(port + 1)});
  return Column(boxes);
}

const Template kOnePortForm{1062, L"%1%", [] {
                              return Column{Text{Prompt::Question}.Chars(kPromptChars), OkCancel{}};
                            }};
const Template kPortsForm{2239, L"%1%", [] {
                            return Column{Text{Prompt::Question}.Chars(kPromptChars), Indent{PortBoxes()}, OkCancel{}};
                          }};

struct SOperation {
  void (CAnalysisStateInterface::*send)();
  TextId logLine;
};

/// By operation.
constexpr SOperation kOperations[] = {
    {&CAnalysisStateInterface::Cancel, text::LogAnalysisCancelled},
    {&CAnalysisStateInterface::Suspend, text::LogAnalysisSuspended},
    {&CAnalysisStateInterface::Resume, text::LogAnalysisResumed},
    {&CAnalysisStateInterface::Skip, text::LogOperationSkipped},
};

}  // namespace

Prompt::CAnalysisStatePromptBase(QWidget* parent, EAnalysisOperation operation, const CStr& question,
                                 std::shared_ptr<CInstLog> log, CAnalysisStateInterface& state,
                                 std::shared_ptr<CAnalysisSamplesData> samples, const CStr& ended)
    : CKQFormDialog(parent, samples->IsSinglePort() ? kOnePortForm : kPortsForm, question),
      operation_(operation),
      log_(std::move(log)),
      state_(state),
      samples_(std::move(samples)),
      ended_(ended) {
  SetFieldText(Question, question);
  if (samples_->IsSinglePort()) return;
  for (int port = 0; port < kPorts; ++port) {
    chosen_[port] = IsOffered(port) && state_.IsOperationAllowed(operation_, port);
    AddField<CKQCheckField>(FirstPort + port, &chosen_[port]);
  }
}

void Prompt::OnInitDialog() {
  CKQFormDialog::OnInitDialog();
  if (samples_->IsSinglePort()) return;
  for (int port = 0; port < kPorts; ++port) {
    if (const auto sample = samples_->GetPortSample(port)) {
      CStr name = sample->GetFileSpec().GetFileName();
      name.ReplaceAll(L"&", L"&&");
      SetFieldText(FirstPort + port, LoadFormat(text::PromptPortWithSample) % (port + 1) % name);
    }
    EnableField(FirstPort + port, IsOffered(port));
    ShowField(FirstPort + port, samples_->IsPortActive(port));
  }
}

bool Prompt::IsOffered(int port) const {
  const EPortActivity runState = samples_->GetPortRunState(port);
  if (!samples_->GetPortSample(port) || runState == EPortActivity::None || runState == EPortActivity::Idle)
    return false;
  const bool suspended = runState == EPortActivity::Suspended;
  switch (operation_) {
    case EAnalysisOperation::Cancel:
      return state_.CanCancel();
    case EAnalysisOperation::Suspend:
      return state_.CanSuspend() && !suspended;
    case EAnalysisOperation::Resume:
      return state_.CanSuspend() && suspended;
    case EAnalysisOperation::Skip:
      break;
  }
  return true;
}

bool Prompt::CanAccept() {
  // A port may have ended while the prompt was open.
  bool any = false;
  bool asked = false;
  for (int port = 0; port < kPorts; ++port) {
    const bool single = samples_->IsSinglePort() && samples_->IsPortActive(port);
    asked = asked || single || chosen_[port];
    const bool marked = (single || chosen_[port]) && state_.IsOperationAllowed(operation_, port);
    samples_->SetPortMark(port, marked);
    chosen_[port] = marked;
    any = any || chosen_[port];
  }
  if (!any) {
    // Closing without a word would read as done.
    if (asked) CMsgBox::Notice(ended_);
    return true;
  }

  const SOperation& operation = kOperations[static_cast<int>(operation_)];
  const TextId own = state_.GetWording(operation_).logLine;
  for (int port = 0; port < kPorts; ++port) {
    if (chosen_[port]) LogOperation(own != TextId::None ? own : operation.logLine, port);
  }
  (state_.*operation.send)();
  if (operation_ == EAnalysisOperation::Cancel) samples_->OnPromptCancelled(true);
  return true;
}

bool Prompt::CanCancel() {
  state_.OnOperationDeclined(operation_);
  return true;
}

void Prompt::LogOperation(TextId line, int port) {
  const auto sample = samples_->GetPortSample(port);
  if (!sample) return;
  const CStr entry = LoadFormat(line) % sample->GetFileSpec().GetPath() % (port + 1);
  sample->GetSampleLog()->AddEntry(entry);
  std::ignore = SaveQuietly(*sample);  // Otherwise the line goes with the sample's next save.
  log_->LogAnalysisText(CDateTimeValue::Now(), entry);
}
