#include "analysis/ui/wizard/sample_analysis_wizard.h"

#include <ranges>

#include "analysis/samples/message_lines.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/sample_analysis_controller.h"
#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "analysis/ui/setup/sequence_analysis_state.h"
#include "analysis/ui/setup/setup_elevators_view.h"
#include "analysis/ui/wizard/analysis_state.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_types.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "report_model/report_hooks.h"
#include "report_model/report_wait.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_views/output/report_file.h"
#include "report_views/report_presenter.h"
#include "samples/sample_information_base.h"
#include "samples/sample_log.h"
#include "samples/sample_reports.h"
#include "shell/main_frame.h"
#include "texts/analysis.h"
#include "texts/analysis_setup.h"
#include "texts/windows.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/frames/wait_cursor.h"
#include "ui_framework/views/post_dialogs.h"

using namespace wizard_button;

namespace {

constexpr int kPorts = kAnalyzerPorts;

using SOwedReports = AnalysisProgress::SOwedReports;

/// The captions of the four buttons; one without a caption is hidden.
using ButtonBar = std::array<TextId, wizard_button::kCount>;

constexpr TextId kHidden = TextId::None;

ButtonBar ButtonsOf(int state, bool editingStep) {
  switch (state) {
    case CSampleAnalysisWizard::SelectSamples:
      if (editingStep) return {kHidden, text::DocumentAccept, text::WizardCancel, text::WizardClose};
      return {kHidden, text::WizardStart, kHidden, text::WizardClose};
    case CSampleAnalysisWizard::SetUpElevators:
      return {text::WizardBack, text::WizardNext, kHidden, text::WizardClose};
    case CSampleAnalysisWizard::Running:
      return {kHidden, editingStep ? text::DocumentAccept : kHidden, text::WizardCancel, kHidden};
    default:
      return {kHidden, text::WizardNext, kHidden, text::WizardClose};
  }
}

/// Why an owed report was not made: the line that names it and the advice for its cause.
struct SNotMade {
  CStr line;
  TextId advice = TextId::None;
};

/// Makes the owed report. Nothing while the sample's analysis goes on; else what tells that it was not made, without a
/// line when it was made or is due no more.
std::optional<SNotMade> MakeOwed(const SOwedReports& owed, const AnalysisProgress& progress) {
  const bool reports = owed.kind == SOwedReports::EKind::Reports;
  const auto missing = [&](TextId line) {
    return CStr(LoadFormat(line) % (owed.port + 1) % CStr(reports ? text::OwedSampleReports : text::OwedDataList) %
                owed.sample.GetPath());
  };
  // Opening a file that is gone would tell of it once more.
  const auto sample = owed.sample.Exists() ? ReadSampleOfFile(owed.sample) : nullptr;
  if (!sample) return SNotMade{missing(text::OwedReportsFileGone), text::OwedReportsHow};
  if (sample->GetTypeWord() == sample_status::Analyzing) return std::nullopt;
  // An analysis that was lost after all owes nothing, nor does a sample that has been cleared since.
  if (!sample_status::EndedOnPort(sample->GetTypeWord())) return SNotMade{};
  const CReportDest& list = progress.listDestination;
  // Destinations stored before the dialog refused such a pair may still name the reports' file for the data list.
  if (!reports && ExportWouldReplaceReport(progress.reportDestination, list, owed.sample)) {
    const CStr file = GetReportFile(list, owed.sample).GetPath();
    return SNotMade{missing(text::OwedReportsLine) + L" " + CStr(LoadFormat(text::OwedDataListOverReports) % file),
                    text::OwedReportsHowName};
  }
  // A file that cannot be saved is told of once, in the notice of all that were not made.
  CHeldReportFailures held;
  const bool made = reports ? OpenSampleReport(*sample, progress.reportDestination)
                            : sample->OpenDataReport(list, list.GetExportChoice());
  if (made) return SNotMade{};
  const bool diskFull = held.HasFullDisk();
  const std::vector<CStr> failures = held.Take();
  if (failures.empty()) return SNotMade{missing(text::OwedReportsLine), text::OwedReportsHowAgain};
  CStr line = missing(text::OwedReportsLine);
  for (const CStr& failure : failures) line += L" " + failure;
  return SNotMade{line, diskFull ? text::OwedReportsHowSave : text::OwedReportsHowFolder};
}

}  // namespace

CSampleAnalysisWizard::CSampleAnalysisWizard(CSampleAnalysisController& controller, CInstrumentSystem5917& unit,
                                             bool sequenceMode)
    : controller_(controller),
      unit_(unit),
      sequenceMode_(sequenceMode),
      progress_(unit.GetInstConfig()->GetSstFile(),
                sequenceMode ? subset_type::SequenceWizard : subset_type::AnalysisWizard) {
  AddTransitions();
  Resume();
  std::ignore = SaveState();
  // Those of a program that ended before it had made them.
  PostReports([](const SOwedReports&) { return true; });
}

CSampleAnalysisWizard::~CSampleAnalysisWizard() {
  DeleteStates();
  if (busy_) IsRunning() ? InterruptAutoRestart() : EndAutoRestart();
}

void CSampleAnalysisWizard::AddTransitions() {
  AddTransition(SelectSamples, Next, SetUpElevators);
  AddTransition(SelectSamples, Cancel, kEnd);
  AddTransition(SetUpElevators, Back, SelectSamples);
  AddTransition(SetUpElevators, Next, Running);
  AddTransition(SetUpElevators, Cancel, kEnd);
  AddTransition(Running, Back, SelectSamples);
  AddTransition(Running, Next, sequenceMode_ ? Running : Review);
  AddTransition(Running, Stop, sequenceMode_ ? SelectSamples : Review);
  AddTransition(Review, Next, SelectSamples);
  AddTransition(Review, Cancel, kEnd);
}

// Beginning and ending.

void CSampleAnalysisWizard::Enter() {
  entered_ = false;
  SetBusy(true);
  progress_.steps.clear();
  CWizzardHandler::Enter();
  GoTo(SelectSamples);
  entered_ = true;
}

void CSampleAnalysisWizard::Leave() {
  CWizzardHandler::Leave();
  ResetSampleStatus(progress_.steps, sample_status::NoAnalysis);
  progress_.steps.clear();
  progress_.totalSteps = 0;
  std::ignore = SaveState();
  SetBusy(false);
}

void CSampleAnalysisWizard::SetBusy(bool busy) {
  if (std::exchange(busy_, busy) == busy) return;
  if (busy) {
    BeginAutoRestart();
    unit_.GetInstConfig()->SetBusy();
  } else {
    EndAutoRestart();
    unit_.GetInstConfig()->ClearBusy();
  }
}

// Outliving the program.

bool CSampleAnalysisWizard::SaveState() {
  progress_.state = static_cast<std::int16_t>(HasStoredState() ? GetCurrentIndex() : kEnd);
  ByteWriter runState;
  if (const CAnalysisState* run = GetRunState()) run->WriteState(runState);
  progress_.runState = runState.Take();
  // Without a state file a run could not be resumed, but it can still be made.
  return !progress_.IsValid() || SaveQuietly(progress_);
}

void CSampleAnalysisWizard::Resume() {
  if (progress_.state != Running) return;
  auto run = std::make_unique<CAnalysisState>(*this, nullptr, unit_, progress_);
  ByteReader in(progress_.runState);
  run->ReadState(in);
  if (!in.Good()) return;

  SetSubState(std::move(run), Running, /*enter=*/false);
  if (!Activate()) return CWizzardHandler::Leave();
  entered_ = true;
  SetBusy(true);
  usedPorts_ = FindUsedPorts(*progress_.currentStep, progress_.steps);
  ReopenSteps(EAccessMode::Update);
}

void CSampleAnalysisWizard::MakeOwedReports(const CFileSpec& sample) {
  PostReports([sample](const SOwedReports& owed) { return owed.sample == sample; });
}

void CSampleAnalysisWizard::PostReports(std::function<bool(const SOwedReports&)> which) {
  // A report may take long or ask questions; meanwhile the ports go on, and the run may even end.
  posted_.Post([this, which = std::move(which), alive = lifetime_.Watch()] {
    RunWhenNoReportWaits([this, which, alive] {
      if (alive) MakeReports(which);
    });
  });
}

void CSampleAnalysisWizard::MakeReports(const std::function<bool(const SOwedReports&)>& which) {
  std::vector<SOwedReports> due;
  std::ranges::copy_if(progress_.owedReports, std::back_inserter(due), which);
  const auto alive = lifetime_.Watch();
  CStr missing;
  std::vector<TextId> advice;
  // Those not made stay owed until the unit's log names them, so that a program that ends before makes or names them
  // at its next start.
  std::vector<SOwedReports> named;
  for (const SOwedReports& owed : due) {
    // A report that waits for its script lets the event loop run, and the wizard may go meanwhile.
    const std::optional<SNotMade> left = MakeOwed(owed, progress_);
    if (!alive) return;
    if (!left) continue;
    if (left->advice != TextId::None && std::ranges::count(advice, left->advice) == 0) advice.push_back(left->advice);
    if (!left->line.IsEmpty()) {
      missing += L"\n" + left->line;
      named.push_back(owed);
      continue;
    }
    std::erase(progress_.owedReports, owed);
    std::ignore = SaveState();  // Should it fail, they are made once more at the next start.
  }
  if (missing.IsEmpty()) return;
  const CStr notice = CStr(LoadFormat(text::OwedReportsNotMade) % unit_.GetDisplayText()) + missing;
  unit_.GetEventLog()->LogAnalysisText(CDateTimeValue::Now(), notice);
  for (const SOwedReports& owed : named) std::erase(progress_.owedReports, owed);
  std::ignore = SaveState();  // Should it fail, they are named once more at the next start.
  CStr advised = notice + L"\n";
  for (const TextId line : advice) advised += L"\n" + CStr(line);
  CMsgBox::Notice(advised);
}

bool CSampleAnalysisWizard::StartAfterInitialisation() {
  CAnalysisState* run = GetRunState();
  if (!run) return false;
  // Otherwise the step had ended before the program did, and the wizard goes on by itself.
  if (!run->HasLostPort()) return true;
  // The run's own samples are marked first: until they have been saved, the run keeps them and tries again.
  run->HasStepEnded() ? CloseLostRun() : run->CloseWhenEnded();
  return true;
}

void CSampleAnalysisWizard::CloseLostRun() {
  const CAnalysisState* run = GetRunState();
  if (!run) return;
  // The run state has told the operator, the event log and its own samples. The line has the time of the unit's, so
  // that a program that ends before it has left the run writes it only once.
  const CStr notice = LoadFormat(text::AnalysisLost) % unit_.GetDisplayText();
  const CDateTimeValue time = run->GetLossTime();
  for (const auto& step : progress_.steps) {
    for (int port = 0; port < kPorts; ++port) {
      const auto sample = step->GetPortSample(port);
      if (!sample) continue;
      CSampleLog& log = *sample->GetSampleLog();
      const auto lines = std::views::iota(0, log.GetEntryCount());
      const bool noted = std::ranges::any_of(
          lines, [&](int line) { return log.GetEntry(line).time == time && log.GetEntry(line).text == notice; });
      if (!noted) log.AddEntry(time, notice);
    }
    std::ignore = step->SaveAll();  // It tells the operator itself.
  }
  GoTo(SelectSamples);
}

// The states.

CAnalysisState* CSampleAnalysisWizard::GetRunState() const { return dynamic_cast<CAnalysisState*>(GetSubState()); }

std::unique_ptr<CWizzardState> CSampleAnalysisWizard::CreateState(int index) {
  if (index == SelectSamples && sequenceMode_)
    return std::make_unique<CSequenceAnalysisState>(*this, progress_.steps, unit_.GetInstConfig(), !entered_);
  if (index == SelectSamples) PrepareSingleStep();
  if (index == Running && TakeNextStep()) return std::make_unique<CAnalysisState>(*this, header_, unit_, progress_);
  if (index == Review) return std::make_unique<COrdaneReviewState>(*this, header_, progress_.currentStep);
  return nullptr;
}

void CSampleAnalysisWizard::Navigate(int button) {
  CWizzardHandler::Navigate(button);
  // No step is left, or the next one is refused.
  if (IsRunning() && !GetRunState()) GoTo(SelectSamples);
}

/// Also called when the operator has changed the steps.
void CSampleAnalysisWizard::OnStateChanged() {
  if (CAnalysisState* run = GetRunState()) {
    CountSteps();
    run->OnStepsChanged();
  }
  std::ignore = SaveState();  // A run reports a failure itself, and no other state is resumed.
  IsRunning() ? controller_.AddStatePage() : controller_.RemoveStatePage();
}

void CSampleAnalysisWizard::SetHeader(CWizardHeader* header) {
  header_ = header;
  if (auto* state = dynamic_cast<COrdaneReviewState*>(GetSubState())) state->SetHeader(header);
}

// Choosing the samples.

/// The one step of a single analysis keeps those of its samples that can still be analysed.
void CSampleAnalysisWizard::PrepareSingleStep() {
  if (progress_.steps.empty()) progress_.steps.push_back(std::make_shared<CAnalysisStepData>());
  CAnalysisStepData& step = *progress_.steps.front();
  step.SetStepNumber(1);
  step.ReleaseAll();
  step.OpenAll(EAccessMode::Edit);
  for (int port = 0; port < kPorts; ++port) {
    if (step.IsPortSpent(port)) step.SetPortSample(port, nullptr);
  }
}

void CSampleAnalysisWizard::OnButton0() {
  if (GetCurrentIndex() == SetUpElevators) ResetSampleStatus(progress_.steps, sample_status::NoAnalysis);
  Navigate(Back);
}

void CSampleAnalysisWizard::OnButton1() {
  if (GetCurrentIndex() == SetUpElevators) return Navigate(Next);
  if (GetCurrentIndex() != SelectSamples || !CommitSamples() || !ValidateSteps() || !ConfirmWholeSampleMasses()) return;

  ReopenSteps(EAccessMode::Update);
  portUse_ = AssignUseFlags(progress_.steps);
  usedPorts_ = {};
  progress_.abortedPorts = {};
  progress_.startedSteps = 0;
  CountSteps();
  Navigate(Next);
}

void CSampleAnalysisWizard::OnButton3() {
  ReleaseAllSteps();
  Navigate(Cancel);
}

bool CSampleAnalysisWizard::CommitSamples() {
  if (auto* single = dynamic_cast<CAnalysisSelectSamplesView*>(GetPageWindow()))
    return single->CloseWindowsAndSave() && single->Commit();
  auto* sequence = dynamic_cast<CKQBaseView*>(GetPageWindow());
  return sequence && std::ranges::all_of(progress_.steps, &CAnalysisStepData::CanReleaseAll) && sequence->CommitView();
}

bool CSampleAnalysisWizard::ValidateSteps() {
  const WaitCursor wait;
  CStr problems;
  for (const auto& step : progress_.steps) step->ValidateStep(problems, *unit_.GetAnalyzerConfig());
  if (problems.IsEmpty()) return true;
  if (auto* view = dynamic_cast<CAnalysisSelectSamplesView*>(GetPageWindow())) view->UpdateControls();
  ShowProblems(problems);
  return false;
}

bool CSampleAnalysisWizard::ConfirmWholeSampleMasses() const {
  CStr lines;
  std::vector<std::pair<int, CFileSpec>> named;
  for (const auto& step : progress_.steps) {
    for (int port = 0; port < kPorts; ++port) {
      const std::shared_ptr<CSampleBase> sample = step->GetPortSample(port);
      if (!sample || !sample->GetSampleInformation().Mass.GivesWholeSampleQuantities()) continue;
      // A sequence may analyse the same sample on its port in several steps.
      const std::pair<int, CFileSpec> entry{port, sample->GetFileSpec()};
      if (std::ranges::find(named, entry) != named.end()) continue;
      named.push_back(entry);
      AppendLine(lines, LoadFormat(text::StartWithoutMass) % (port + 1) % sample->GetFileSpec().GetFileName());
    }
  }
  return lines.IsEmpty() || CMsgBox().AskYesNo(lines + L"\r\n" + CStr(text::StartWithoutMassAsk)).IsYes();
}

void CSampleAnalysisWizard::ShowProblems(const CStr& problems) {
  if (!problems.IsEmpty()) (new CKQPostErrorDlg(GetMainFrame(), problems, /*wide=*/false))->Create();
}

void CSampleAnalysisWizard::ReleaseAllSteps() {
  for (const auto& step : progress_.steps) step->ReleaseAll();
}

void CSampleAnalysisWizard::ReopenSteps(EAccessMode mode) {
  ReleaseAllSteps();
  for (const auto& step : progress_.steps) step->OpenAll(mode);
}

// From step to step.

bool CSampleAnalysisWizard::FindReadyStep(std::size_t first) {
  for (std::size_t index = first; index < progress_.steps.size(); ++index) {
    CAnalysisStepData& step = *progress_.steps[index];
    step.OpenAll(EAccessMode::Read);
    if (step.IsReady()) return true;
    step.ReleaseAll();
  }
  return false;
}

bool CSampleAnalysisWizard::TakeNextStep() {
  AnalysisSteps& steps = progress_.steps;
  if (sequenceMode_) {
    if (!steps.empty() && !CanRunNextStep()) return false;
    WriteStepList(steps, GetStepListFile(*unit_.GetInstConfig()));
  }
  if (steps.empty()) return false;

  // The operator may have changed the steps while the last one ran.
  for (const auto& step : steps) step->OpenAll(EAccessMode::Update);
  AssignUseFlags(steps, usedPorts_);
  progress_.currentStep = steps.front();
  steps.erase(steps.begin());
  for (int port = 0; port < kPorts; ++port) {
    if (progress_.currentStep->GetPortSample(port)) usedPorts_[port] = true;
  }
  ++progress_.startedSteps;
  CountSteps();
  return true;
}

void CSampleAnalysisWizard::CountSteps() {
  progress_.totalSteps = static_cast<std::int16_t>(progress_.startedSteps + progress_.steps.size());
}

/// Its samples may have been edited since the sequence was started.
bool CSampleAnalysisWizard::CanRunNextStep() {
  CAnalysisStepData& step = *progress_.steps.front();
  step.ReleaseAll();
  step.OpenAll(EAccessMode::Edit);
  CStr problems;
  const bool valid = step.ValidateStep(problems, *unit_.GetAnalyzerConfig());
  step.ReleaseAll();
  ShowProblems(problems);
  return valid;
}

void CSampleAnalysisWizard::TakeStepBack() {
  // A copy, because the run state releases the samples of its own step when it is left.
  progress_.currentStep->ReleaseAll();
  progress_.steps.insert(progress_.steps.begin(), std::make_shared<CAnalysisStepData>(*progress_.currentStep));
  Navigate(Back);
}

// The window.

CKQFrameInterface* CSampleAnalysisWizard::CreateView(CInstrumentSystemFrame& frame) {
  if (GetCurrentIndex() == SelectSamples) return CreateSelectionView(frame);
  if (GetCurrentIndex() == SetUpElevators) {
    return new CSetupElevatorsView(&frame, *this, unit_.GetInstrument().GetManualState(), portUse_.usesFurnace,
                                   portUse_.inUse);
  }
  CAnalysisState* run = GetRunState();
  if (run && controller_.IsOnStatePage()) return run->CreateSequencePage(&frame, *unit_.GetInstConfig());
  return CWizzardHandler::CreateView(frame);
}

CKQFrameInterface* CSampleAnalysisWizard::CreateSelectionView(CInstrumentSystemFrame& frame) {
  CKQFrameInterface* page = sequenceMode_ ? CWizzardHandler::CreateView(frame)
                                          : new CAnalysisSelectSamplesView(&frame, *this, progress_.steps.front());
  constexpr int kReportButton = CAnalysisSelectSamplesView::kReportButton;
  if (auto* view = dynamic_cast<CKQBaseView*>(page); view && view->HasControl(kReportButton)) {
    view->AddField<CKQButtonField>(kReportButton, [this] { EditReportDestinations(); });
    view->InitView();
    view->ShowField(kReportButton);
  }
  return page;
}

void CSampleAnalysisWizard::EditReportDestinations() {
  CReportDestDlg dialog(GetMainFrame(), progress_.reportDestination, progress_.listDestination);
  dialog.SetTitle(text::ReportAfterAnalysisTitle);
  if (dialog.RunModal()) std::ignore = SaveState();
}

void CSampleAnalysisWizard::RefreshButtons() {
  // During a run a step is edited only on the sequence page; leaving that page drops the edit.
  if (CAnalysisState* run = GetRunState(); run && !controller_.IsOnStatePage()) run->Reset();
  UpdateButtonBar();
  if (header_) header_->SetReviewView(nullptr);
  CWizzardHandler::RefreshButtons();
  // The page decides whether the wizard may go on.
  auto* page = dynamic_cast<CKQBaseView*>(GetPageWindow());
  if (page && GetButton(Next).shown) page->OnDataChanged();
}

void CSampleAnalysisWizard::UpdateButtonBar() {
  const bool onOwnPage = controller_.IsOnFirstPage() || controller_.IsOnStatePage();
  const auto* sequence = dynamic_cast<const CSeqViewHandler*>(GetSubState());
  ButtonBar captions = ButtonsOf(GetCurrentIndex(), onOwnPage && sequence && sequence->IsEditing());
  if (!onOwnPage) captions[Back] = captions[Next] = kHidden;
  for (int button = 0; button < wizard_button::kCount; ++button) {
    ShowButton(button, captions[button] != kHidden);
    EnableButton(button, true);
    if (captions[button] != kHidden) SetButtonText(button, captions[button]);
  }
}
