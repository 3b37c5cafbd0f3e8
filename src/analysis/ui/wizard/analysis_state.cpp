#include "analysis/ui/wizard/analysis_state.h"

#include "analysis/definition/port_definition_builder.h"
#include "analysis/run/analysis_progress.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_edit_step_view.h"
#include "analysis/ui/wizard/sample_analysis_wizard.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/msg_box.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "report_model/report_wait.h"
#include "texts/analysis.h"

namespace {

constexpr int kPorts = kAnalyzerPorts;
constexpr std::uint32_t kEndDelayMs = 500;

}  // namespace

CAnalysisState::CAnalysisState(CSampleAnalysisWizard& wizard, CWizardHeader* header, CInstrumentSystem5917& unit,
                               AnalysisProgress& progress)
    : COrdaneAnalysisState(wizard, header, progress.currentStep),
      CSeqViewHandler(wizard, progress.steps),
      wizard_(wizard),
      unit_(unit),
      progress_(progress),
      step_(progress.currentStep) {}

// Starting.

void CAnalysisState::Enter() {
  CWizzardState::Enter();
  step_->ReleaseAll();
  StartAnalysisStep();
  RegisterWithHeader();
}

void CAnalysisState::DropAbortedPorts() {
  for (int port = 0; port < kPorts; ++port) {
    if (progress_.abortedPorts[port]) step_->ClearPortFile(port);
  }
}

void CAnalysisState::StartAnalysisStep() {
  // The wizard is still busy entering this state, so it is moved on later.
  const auto goBack = [this] { posted_.Post([this] { wizard_.TakeStepBack(); }); };
  if (std::ranges::count(progress_.abortedPorts, true) == kPorts) return goBack();
  DropAbortedPorts();
  if (!OpenSamples()) return goBack();
  if (step_->CountLoaded() == 0)
    return posted_.Post([this] { Navigate(wizard_.CanFinishSequence() ? wizard_button::Stop : wizard_button::Next); });
  auto definition = BuildDefinition();
  if (!definition) return goBack();
  run_.emplace(unit_, progress_, static_cast<Owner&>(*this)).Start(std::move(definition));
}

bool CAnalysisState::OpenSamples() {
  for (int port = 0; port < kPorts; ++port) {
    const CFileSpec file = step_->GetPortFile(port);
    step_->OpenPort(port, EAccessMode::Run);
    const auto sample = GetRowSample(*step_, port);
    // A window that stayed open lends its own sample, which is not the run's to write.
    if (file.IsEmpty() || (sample && sample->GetAccessMode() == EAccessMode::Run)) continue;
    CMsgBox::Notice(LoadFormat(text::SampleNotOpenForAnalysis) % file.GetFileName());
    return false;
  }
  return true;
}

std::unique_ptr<SAnalysisDefinition> CAnalysisState::BuildDefinition() {
  auto definition = std::make_unique<SAnalysisDefinition>();
  CStr messages;
  // The samples could be edited, or analysed on another unit, since they were checked.
  bool built = step_->CheckSamplesUnused(messages);
  for (int port = 0; port < kPorts; ++port) {
    const auto sample = GetRowSample(*step_, port);
    if (!sample) continue;
    CStr lines;
    if (!CPortDefinitionBuilder(sample, definition->ports[port], *unit_.GetAnalyzerConfig(), lines).Build())
      built = false;
    ApplyStepFlags(definition->ports[port], *step_, port);
    if (!lines.IsEmpty()) messages += CStr(LoadFormat(text::PortMessage) % (port + 1) % lines);
  }
  CSampleAnalysisWizard::ShowProblems(built ? messages : CStr(text::AnalysisNotStarted) + messages);
  return built ? std::move(definition) : nullptr;
}

void CAnalysisState::ReopenSample(int port) {
  const CFileSpec file = step_->GetPortFile(port);
  if (file.IsEmpty()) return;
  const auto opens = [&] {
    return file.Exists() && step_->OpenPortSample(port, file, EAccessMode::Run, true, 0) && step_->GetPortSample(port);
  };
  const bool holdsResults = unit_.GetInstrument().GetStatusSource().GetPortRecord(port).state != EPortRunState::Idle;
  const CStr question = LoadFormat(text::AskRetryRunSample) % file.GetPath() % (port + 1);
  const CStr warning = LoadFormat(text::ConfirmDropResults) % (port + 1);
  while (!opens()) {
    const bool givenUp =
        !holdsResults || (!CMsgBox().AskYesNo(question).IsYes() && CMsgBox().AskYesNo(warning).IsYes());
    if (givenUp) return step_->ClearPortFile(port);
  }
}

bool CAnalysisState::Restart() {
  for (int port = 0; port < kPorts; ++port) ReopenSample(port);
  if (run_.emplace(unit_, progress_, static_cast<Owner&>(*this)).Resume(wasStarted_, begunAt_))
    return CWizzardState::Activate();
  run_.reset();
  return false;
}

void CAnalysisState::ReadState(ByteReader& in) {
  COrdaneAnalysisState::ReadState(in);
  wasStarted_ = in.Flag8();
  // Older programs did not keep when the step began.
  begunAt_.reset();
  if (in.Remaining() > 0) begunAt_ = in.I64();
}

void CAnalysisState::WriteState(ByteWriter& out) const {
  COrdaneAnalysisState::WriteState(out);
  out.Flag8(IsStarted());
  out.I64(run_ ? run_->GetBegunAt() : begunAt_.value_or(0));
}

void CAnalysisState::OnStepsChanged() {
  if (run_) run_->OnStepsChanged();
}

bool CAnalysisState::SaveProgress() { return wizard_.SaveState(); }

// Operations.

void CAnalysisState::OnButton2() { IsEditing() ? CSeqViewHandler::OnButton2() : COrdaneAnalysisState::OnButton2(); }

PerPort<bool> CAnalysisState::GetOperationMask() const {
  PerPort<bool> marked{};
  for (int port = 0; port < kPorts; ++port) marked[port] = step_->IsPortMarked(port);
  return marked;
}

void CAnalysisState::Operate(EAnalysisOperation operation, const PerPort<bool>& ports) {
  if (run_) run_->Operate(operation, ports);
}

bool CAnalysisState::IsOperationAllowed(EAnalysisOperation operation, int port) const {
  const EPortActivity activity = step_->GetPortRunState(port);
  if (activity == EPortActivity::Running) return operation != EAnalysisOperation::Resume;
  return activity == EPortActivity::Suspended &&
         (operation == EAnalysisOperation::Resume || operation == EAnalysisOperation::Cancel);
}

void CAnalysisState::RegisterWithHeader() {
  COrdaneAnalysisState::RegisterWithHeader();
  UpdateOperationButtons();
}

void CAnalysisState::UpdateOperationButtons() {
  CWizardHeader* header = GetHeader();
  if (!header) return;
  header->EnableSkip(step_->HasPortInRunState(EPortActivity::Running));
  header->EnableSuspend(step_->HasPortInRunState(EPortActivity::Running));
  header->EnableResume(step_->HasPortInRunState(EPortActivity::Suspended));
}

// Ending.

void CAnalysisState::OnSampleAnalysed(std::shared_ptr<COrdaneSample> sample) {
  wizard_.MakeOwedReports(sample->GetFileSpec());
}

void CAnalysisState::OnStepEnded() {
  // A question that the end has overtaken would otherwise go with the step's window without a word, and an OK given
  // a moment later would seem to have been taken.
  if (CWizardHeader* header = GetHeader()) header->CloseQuestionOfEndedRun();
  // The run is not the one to end itself.
  if (closeWhenEnded_) return posted_.Post([this] { wizard_.CloseLostRun(); });
  endTimer_.Start(kEndDelayMs);
}

void CAnalysisState::OnTimer() {
  // The step in the editor may be the next one.
  if (dynamic_cast<CAnalysisEditStepView*>(GetPageWindow())) return endTimer_.Start(kEndDelayMs);
  // Moving on closes the samples' windows, and a report that waits for its script may be reading from one.
  if (ReportWait::IsActive()) return endTimer_.Start(kEndDelayMs);
  Reset();
  // An analyzer that has lost a run needs a look before the sequence goes on.
  Navigate(HasLostPort() ? wizard_button::Stop : wizard_button::Next);
}

void CAnalysisState::Leave() {
  endTimer_.Cancel();
  posted_.CancelAll();
  if (run_) unit_.GetCalSystem().RequestCalibration(nullptr, ECalRequest::AfterCalibration);
  run_.reset();
  COrdaneAnalysisState::Leave();
}
