// The run of a service test, from its start to its reports and its exchange file.

#include <QEvent>
#include <QSplitter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/events/durations.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/quiet_save.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/unit/scr_log_monitor.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_base.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/output/report_file.h"
#include "samples/sample_log.h"
#include "samples/sample_reports.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/scr_rpt_base.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/scr_rpt_view.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/service/diag_report_dest_sub_editor.h"
#include "script_tests/ui/service/service_test_states.h"
#include "script_tests/ui/service/service_test_wizard.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/analysis_setup.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "texts/shell.h"
#include "texts/windows.h"
#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

/// How much of the test's path the unit's status shows.
constexpr int kScriptPathLength = 35;
/// How often the end of a run tries again to save what a full disk held back, as its message says.
constexpr std::uint32_t kSaveRetryMs = 10'000;

}  // namespace

// The run.

CServiceTestAnalysisState::CServiceTestAnalysisState(CServiceTestWizard& owner,
                                                     std::shared_ptr<CServiceTestSamplesData> samples)
    : CScrAnlMon(&owner, owner.GetServiceUnit().transport, owner.GetServiceUnit().config, samples),
      wizard_(owner),
      header_(owner.GetHeader()) {}

CServiceTestAnalysisState::~CServiceTestAnalysisState() {
  ReleaseHeader();
  ForgetScript();
}

void CServiceTestAnalysisState::ReleaseHeader() {
  // A state that was left is deleted after the next has taken the header.
  if (header_ && header_->GetState() == this) header_->ClearState();
}

void CServiceTestAnalysisState::TellScript(CScrSample& document) {
  CScrCommTransport* transport = GetTransport();
  if (!transport) return;
  CScrAnlScript& script = document.GetAnalysisCond().GetScript();
  transport->SetScriptText(document.GetFileSpec().GetCompactPath(kScriptPathLength), &script);
  if (auto* monitor = dynamic_cast<CScrLogMonitor*>(transport->GetLogMonitor())) monitor->SetScript(&script);
  toldScript_ = true;
}

void CServiceTestAnalysisState::ForgetScript() {
  // A state that was left is deleted after the next has told its own script.
  if (!std::exchange(toldScript_, false)) return;
  if (CScrCommTransport* transport = GetTransport()) transport->SetScriptText({}, nullptr);
  if (CScrRunObserver* observer = GetTransport() ? GetTransport()->GetLogMonitor() : nullptr)
    if (auto* monitor = dynamic_cast<CScrLogMonitor*>(observer)) monitor->SetScript(nullptr);
}

void CServiceTestAnalysisState::SetRunButtons(bool skip, bool suspend, bool resume) {
  if (!header_) return;
  header_->EnableSkip(skip);
  header_->EnableSuspend(suspend);
  header_->EnableResume(resume);
}

void CServiceTestAnalysisState::SetWizardHeader(CWizardHeader* header) {
  header_ = header;
  if (!header_) return;
  header_->SetState(this, GetSamples());
  SetRunButtons(!complete_, !complete_, false);
}

void CServiceTestAnalysisState::LogEntry(TextId text, bool untilSaved) {
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) return;
  const CStr entry = LoadFormat(text) % document->GetFileSpec().GetPath();
  const CDateTimeValue now = CDateTimeValue::Now();
  document->GetSampleLog()->AddEntry(now, entry);
  endLine_ = entry;
  endTime_ = now;
  if (!untilSaved) TellUnitOfEnd();
}

void CServiceTestAnalysisState::TellUnitOfEnd() {
  if (endLine_.IsEmpty()) return;
  if (const auto& log = wizard_.GetServiceUnit().log) log->LogAnalysisText(endTime_, endLine_);
  endLine_ = CStr();
}

void CServiceTestAnalysisState::HoldTestForRun() {
  CFileSpec file;
  if (const std::shared_ptr<CScrSample> chosen = GetDocument(); chosen && chosen->GetAccessMode() != EAccessMode::Run)
    file = chosen->GetFileSpec();
  if (file.IsEmpty()) return;
  // The choice has saved the test. The run keeps it as an analysis keeps its sample: its saves write what the run
  // records and its status, and leave the steps and the reports as they stand in the file, whatever the disk does.
  GetSamples()->ReleasePort(0);
  GetSamples()->OpenPort(0, EAccessMode::Run, true);
}

void CServiceTestAnalysisState::Enter() {
  complete_ = false;
  HoldTestForRun();
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) {
    CWizzardState::Enter();
    return Navigate(3);
  }
  // A test run again in its own file is no longer owed as lost.
  wizard_.SetLostRun(document->GetFileSpec(), false);
  LogEntry(text::ServiceTestStarted);
  CWizzardState::Enter();
  TellScript(*document);
  OnStateChanged();
  SetWizardHeader(header_);
  CScrAnlMon::Enter();
  document->SetTypeWord(sample_status::Analyzing);
  SaveDocument();
  for (const int button : {wizard_button::Back, wizard_button::Next, wizard_button::Cancel})
    EnableButton(button, false);
  EnableButton(wizard_button::Stop, true);
}

void CServiceTestAnalysisState::Leave() {
  // The data that a full disk held back get a last try before the document goes, as the disk may have room again.
  saveRetry_.Cancel();
  if (HasUnsavedData()) SaveDocument();
  if (!HasUnsavedData()) TellUnitOfEnd();
  // Else the file still reads as running, and the next start that can save it marks it, as it marks a lost run.
  else if (const std::shared_ptr<CScrSample> document = GetDocument())
    wizard_.SetLostRun(document->GetFileSpec(), true);
  if (const std::shared_ptr<CScrSample> document = GetDocument(); document && outputsPending_ && !HasUnsavedData())
    WriteRunOutputs(*document);
  view_ = nullptr;
  ReleaseHeader();
  ForgetScript();
  CWizzardState::Leave();
}

bool CServiceTestAnalysisState::Activate() {
  CScrCommTransport* transport = GetTransport();
  if (!transport || !transport->IsScriptActive()) return false;
  GetSamples()->OpenAll(EAccessMode::Run);
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!GetSamples()->IsReady() || !document || !CScrAnlMon::Activate()) return false;
  transport->SetScriptValue(GetStepCount());
  TellScript(*document);
  return true;
}

CKQFrameInterface* CServiceTestAnalysisState::CreateView(CInstrumentSystemFrame& frame) {
  return new CServiceTestAnalysisStateView(frame, *this);
}

void CServiceTestAnalysisState::OnButton0() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) return;
  // Run Again runs the test once more in the same file, which drops what it holds: only with the operator's yes.
  CScrCollectedData& data = document->GetScrCollectedData();
  const std::size_t tables =
      std::min<std::size_t>(document->GetAnalysisCond().GetScript().GetBlockList().GetCount(), data.kTableCount);
  std::uint64_t rows = 0;
  for (std::size_t table = 0; table < tables; ++table) rows += data.GetTable(table).GetEntryCount();
  if (rows > 0 &&
      !CMsgBox()
           .AskYesNo(LoadFormat(text::ServiceTestRunAgainDiscards) % document->GetFileSpec().GetPath() % rows, view_)
           .IsYes())
    return;
  data.SetDefaults();
  document->SetTypeWord(sample_status::NoAnalysis);
  SaveDocument();
  Finish(0);
}

void CServiceTestAnalysisState::OnButton2() {
  SetRunButtons(false, false, false);
  if (header_) header_->OnCancelCommand();
}

void CServiceTestAnalysisState::Finish(int result) {
  if (result != 0 && view_) view_->CloseReports();
  Navigate(result);
}

void CServiceTestAnalysisState::Cancel() {
  SetRunButtons(false, false, false);
  if (GetTransport()) GetTransport()->CancelScript();
  if (auto* samples = dynamic_cast<CServiceTestSamplesData*>(GetSamples().get())) samples->SetStopRequest(false);
}

void CServiceTestAnalysisState::Suspend() {
  SetRunButtons(false, false, true);
  if (GetTransport()) GetTransport()->SuspendScript();
}

void CServiceTestAnalysisState::Resume() {
  SetRunButtons(true, true, false);
  if (GetTransport()) GetTransport()->ResumeScript();
}

void CServiceTestAnalysisState::Skip() {
  if (GetTransport()) GetTransport()->SkipStep();
}

bool CServiceTestAnalysisState::IsOperationAllowed(EAnalysisOperation, int port) const {
  if (complete_ || !GetSamples()->IsPortActive(port)) return false;
  const EPortActivity activity = GetSamples()->GetPortRunState(port);
  return activity == EPortActivity::None || activity == EPortActivity::Running || activity == EPortActivity::Suspended;
}

void CServiceTestAnalysisState::OnOperationDeclined(EAnalysisOperation operation) {
  if (operation != EAnalysisOperation::Cancel || complete_) return;
  const bool suspended = GetSamples()->GetPortRunState(0) == EPortActivity::Suspended;
  SetRunButtons(!suspended, !suspended, suspended);
}

SOperationWording CServiceTestAnalysisState::GetWording(EAnalysisOperation operation) const {
  switch (operation) {
    case EAnalysisOperation::Cancel:
      if (wizard_.GetRunMode() == static_cast<int>(EServiceTestKind::Scheduled)) {
        // Cancel ends the scheduled run as a whole, not only the test that it asks about.
        const std::shared_ptr<CScrSample> document = GetDocument();
        CStr name = document ? document->GetScrSampleInfo().GetLabel() : CStr();
        if (name.IsEmpty() && document) name = document->GetFileSpec().GetFileName();
        return {text::AskCancelScheduledTest,
                text::TestEndedMeanwhile,
                text::CancelTestButton,
                text::ContinueTestButton,
                name,
                text::LogTestCancelled};
      }
      return {text::AskCancelTest,   text::TestEndedMeanwhile, text::CancelTestButton, text::ContinueTestButton, {},
              text::LogTestCancelled};
    case EAnalysisOperation::Skip:
      return {text::AskSkipTestStep,   text::TestEndedMeanwhile, text::SkipStepButton, text::ContinueTestButton, {},
              text::LogTestStepSkipped};
    case EAnalysisOperation::Suspend:
      return {text::AskSuspendTest,  text::TestEndedMeanwhile, text::SuspendTestButton, text::ContinueTestButton, {},
              text::LogTestSuspended};
    case EAnalysisOperation::Resume:
      return {text::AskResumeTest, text::TestEndedMeanwhile, text::ResumeTestButton, text::KeepSuspendedButton, {},
              text::LogTestResumed};
  }
  return {};
}

CStr CServiceTestAnalysisState::GetPromptCaption() { return GetUnit() ? GetUnit()->GetDisplayName() : CStr(); }

CStr CServiceTestAnalysisState::GetWaitPromptText(std::uint8_t, std::uint16_t number) {
  const std::shared_ptr<CScrSample> document = GetDocument();
  return document ? document->GetAnalysisCond().GetScript().GetWaitPromptText(number) : CStr();
}

std::unique_ptr<CScrScriptBase> CServiceTestAnalysisState::CreateScript(std::size_t capacity) {
  const auto& make = wizard_.GetServiceUnit().makeScript;
  return make ? make(capacity) : CScrAnlMon::CreateScript(capacity);
}

void CServiceTestAnalysisState::BuildScript(CScrScriptBase& script) {
  if (const std::shared_ptr<CScrSample> document = GetDocument())
    document->GetAnalysisCond().GetScript().BuildCommands(script);
}

std::uint16_t CServiceTestAnalysisState::GetStepCount() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  return document ? document->GetAnalysisCond().GetScript().GetStepCount() : 0;
}

CStr CServiceTestAnalysisState::GetDataPromptText(std::uint16_t step, std::uint16_t number) {
  const std::shared_ptr<CScrSample> document = GetDocument();
  return document ? document->GetAnalysisCond().GetScript().GetDataPromptText(step, number) : CStr();
}

std::shared_ptr<CScrWaitPromptData> CServiceTestAnalysisState::CreateDataPrompt(std::uint16_t step,
                                                                                std::uint16_t number,
                                                                                const CStr& caption) {
  const std::shared_ptr<CScrSample> document = GetDocument();
  return document ? document->GetAnalysisCond().GetScript().CreateDataPrompt(step, number, caption, document) : nullptr;
}

void CServiceTestAnalysisState::OnRecordingStarted() {
  if (const std::shared_ptr<CScrSample> document = GetDocument())
    document->GetScrCollectedData().SetRunStartTime(CDateTimeValue::Now());
  GetSamples()->SetPortRunState(0, EPortActivity::Running);
  SetRunButtons(true, true, false);
}

void CServiceTestAnalysisState::DescribeRunSource() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document || !GetUnit()) return;
  document->GetScrCollectedData().SetRunSourceText(LoadFormat(text::ServiceTestRunSource) % GetUnit()->GetUnitNumber() %
                                                   GetUnit()->GetUnitId());
}

void CServiceTestAnalysisState::OnDataBlock(const CRecordBlock& block, std::uint16_t) {
  if (const std::shared_ptr<CScrSample> document = GetDocument()) document->GetScrCollectedData().AddRecordBlock(block);
}

void CServiceTestAnalysisState::OnRecordingFinished() {
  if (const std::shared_ptr<CScrSample> document = GetDocument())
    document->GetScrCollectedData().SetRunEndTime(CDateTimeValue::Now());
}

void CServiceTestAnalysisState::OnLogStarted() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  auto* monitor = GetTransport() ? dynamic_cast<CScrLogMonitor*>(GetTransport()->GetLogMonitor()) : nullptr;
  if (monitor && document) monitor->SetTargetLog(0, document->GetSampleLog());
}

void CServiceTestAnalysisState::OnLogFinished() {
  auto* monitor = GetTransport() ? dynamic_cast<CScrLogMonitor*>(GetTransport()->GetLogMonitor()) : nullptr;
  if (monitor) monitor->SetTargetLog(0, nullptr);
}

void CServiceTestAnalysisState::MarkPortComplete() {
  // A cancelled run keeps its port aborted, so that its end does not read as a complete test.
  if (GetSamples()->GetPortRunState(0) != EPortActivity::ScriptAborted)
    GetSamples()->SetPortRunState(0, EPortActivity::ScriptComplete);
}

void CServiceTestAnalysisState::OnRunComplete() {
  complete_ = true;
  if (header_) header_->CloseQuestionOfEndedRun();
  // A cancelled test must not read as a complete one, in the test's log as in the unit's. The unit's log says that it
  // ended once the test's file does, so that a program that ends in between leaves both telling one story.
  const bool stopped = GetSamples()->GetPortRunState(0) == EPortActivity::ScriptAborted;
  LogEntry(stopped ? text::ServiceTestStopped : text::ServiceTestCompleted, /*untilSaved=*/true);
  const std::shared_ptr<CScrSample> document = GetDocument();
  // Listed as it ended: a cancelled test keeps what it recorded, as a complete one does, but is not one.
  const std::uint16_t ended = stopped ? sample_status::Cancelled : sample_status::Complete;
  if (wizard_.GetRunMode() == 3) {
    ForgetScript();
    if (document) {
      document->SetTypeWord(ended);
      SaveDocument();
    }
    MarkPortComplete();
    WriteOutputsOnceSaved();
    return;
  }
  ShowButton(wizard_button::Back, true);
  ShowButton(wizard_button::Next, true);
  SetButtonText(wizard_button::Next, text::WizardNext);
  for (const int button : {wizard_button::Back, wizard_button::Next, wizard_button::Cancel}) EnableButton(button, true);
  EnableButton(wizard_button::Stop, false);
  SetRunButtons(false, false, false);
  if (auto* monitor = GetTransport() ? dynamic_cast<CScrLogMonitor*>(GetTransport()->GetLogMonitor()) : nullptr)
    monitor->SetScript(nullptr);
  if (!document) return;
  wizard_.OweRunOutputs(document->GetFileSpec());
  document->SetTypeWord(ended);
  SaveDocument();
  MarkPortComplete();
  // The reports and the exchange file are made from the saved test, so a test that a full disk holds back gets them
  // once it has been saved, at the latest as the window closes, rather than empty ones from an older file now.
  outputsPending_ = true;
  WriteOutputsOnceSaved();
  ForgetScript();
}

void CServiceTestAnalysisState::WriteOutputsOnceSaved() {
  // The rows that a full disk held back are saved when there is room again, without waiting for the window to close.
  if (HasUnsavedData()) return saveRetry_.Start(kSaveRetryMs);
  TellUnitOfEnd();
  // A scheduled run has no outputs; its next test takes the unit, and this one's document goes, once it is saved.
  if (wizard_.GetRunMode() == 3) return wizard_.Enter();
  if (const std::shared_ptr<CScrSample> document = GetDocument(); document && outputsPending_)
    WriteRunOutputs(*document);
}

void CServiceTestAnalysisState::WriteRunOutputs(const CScrSample& document) {
  outputsPending_ = false;
  wizard_.WriteRunOutputs(document.GetFileSpec());
}
