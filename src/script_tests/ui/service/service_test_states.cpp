#include "script_tests/ui/service/service_test_states.h"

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

using namespace form;

enum Control {
  Message = 1007,
  OperatorName = 1043,
  NewName = 1141,
  TestText = 1117,
  TestCount = 1670,
  TestAsks = 1669,
  ScriptFile = 1668,
  ReportsButton = 1460,
  ReportChoice = 2251,
  UpperItemLabel = 2254,
  UpperItem = 2253,
  LowerItemLabel = 2256,
  LowerItem = 2255,
  Panes = 2259,
};

constexpr int kFileForm = 2126;
constexpr int kGridForm = 1060;
constexpr int kResultForm = 2250;
constexpr int kQuestionForm = 2228;
constexpr int kOperatorLength = 41;
constexpr int kScriptPathLength = 35;

Element TestInformation() {
  return Group{L"The chosen test", Rows{
                                       {Label{L"Description:"}, TextEdit{TestText}.ReadOnly()},
                                       {Label{L"Count:"}, Edit{TestCount}.ReadOnly()},
                                       {Gap{}, Value{TestAsks}},
                                   }};
}

/// Where the reports go: a preview, a printer with its copies, or files in a folder.
Element ReportDestinationFields() {
  const SDestinationControls& ids = destination_control::kReport;
  constexpr int kCombo = CDiagReportDestSubEditor::kDestinationCombo;
  return Rows{
      {Label{kCombo + 20000, L"&Send to:"}, Combo{kCombo}.Chars(12)},
      {Label{ids.copiesLabel, L"Copies:"}, Row{Spin{ids.copies, ids.copiesEdit}, Spring{}}},
      {Label{ids.directory + 20000, L"Folder:"}, TextEdit{ids.directory}.Chars(36)},
  };
}

const Template kFileTemplate{
    kFileForm, L"Diagnostics", [] {
      return Column{
          Rows{
              {Label{L"&Test:"}, Combo{ScriptFile}.Chars(40)},
              {Label{L"Data file:"}, Value{NewName}},
              {Label{OperatorName + 20000, L"&Operator:"}, TextEdit{OperatorName}.Chars(41)},
          },
          TestInformation(),
          Group{L"Reports at the end of the run",
                Column{Check{destination_control::kReport.onSwitch, L"&Make the test's reports"},
                       Indent{ReportDestinationFields()}}},
      };
    }};

/// The unit's one port: the test that runs on it, and the buttons that change it.
const Template kGridTemplate{
    kGridForm, L"Service Test", [] {
      using namespace port_control;
      return Column{
          Rows{{Label{L"Test on the unit:"}.Bold(),
                Row{Button{FirstBrowse, L"&Browse..."}.Tip(L"Choose a test of the script folder, or name a new one"),
                    Button{FirstOpen, L"&Open"}.Tip(L"Edit the test in its own window"),
                    Button{FirstRemove, L"Re&move"}.Tip(L"Take the test off the unit; its file stays"),
                    Value{FirstFile}.Wide()}}},
          TestInformation(),
          Row{Button{ReportsButton, L"&Reports..."}, Spring{}},
      };
    }};

/// Tells of every change of a widget's size.
class ResizeWatcher final : public QObject {
 public:
  ResizeWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), onResize_(std::move(onResize)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onResize_;
};

QWidget* MakeSplitter(QWidget* parent) {
  auto* splitter = new QSplitter(Qt::Vertical, parent);
  splitter->setChildrenCollapsible(false);
  return splitter;
}

const Template kResultTemplate{kResultForm, L"Results", [] {
                                 return Column{
                                     Rows{
                                         {Label{L"&Report:"}, Combo{ReportChoice}.Chars(40)},
                                         {Label{UpperItemLabel, L"&Upper pane:"}, Combo{UpperItem}.Chars(40)},
                                         {Label{LowerItemLabel, L"&Lower pane:"}, Combo{LowerItem}.Chars(40)},
                                     },
                                     Custom{Panes, MakeSplitter}.Wide().Tall(),
                                 };
                               }};

const Template kQuestionTemplate{kQuestionForm, L"", [] {
                                   return Column{Memo{Message}.ReadOnly().Chars(70).Lines(8), OkCancel{}};
                                 }};

CFileManager* Manager() { return GetFileSubsystem() ? &GetFileSubsystem()->GetFileManager() : nullptr; }

CStr ScriptPattern(int kind) { return GetScrStepLibrary(kind).GetScriptPattern(); }

}  // namespace

// The choice.

CServiceTestSelectSamplesState::CServiceTestSelectSamplesState(CServiceTestWizard& wizard,
                                                               std::shared_ptr<CServiceTestSamplesData> samples)
    : CWizzardState(&wizard), wizard_(wizard), samples_(std::move(samples)), counter_(wizard.GetNameCounter()) {
  OperatorText().Empty();
}

CServiceTestSelectSamplesState::~CServiceTestSelectSamplesState() = default;

CStr& CServiceTestSelectSamplesState::OperatorText() {
  static CStr text;
  return text;
}

bool CServiceTestSelectSamplesState::UsesFileForm() const { return wizard_.GetRunMode() == 2; }

void CServiceTestSelectSamplesState::OnButtonState(bool /*hasError*/, CKQFrameInterface* /*page*/) {
  if (view_) view_->UpdateNextButton();
}

void CServiceTestSelectSamplesState::Enter() {
  CWizzardState::Enter();
  EnableButton(wizard_button::Back, false);
}

CKQFrameInterface* CServiceTestSelectSamplesState::CreateView(CInstrumentSystemFrame& frame) {
  return new CServiceTestSelectSamplesStateView(frame, *this);
}

void CServiceTestSelectSamplesState::ProposeDocumentName() {
  newFile_ = CFileSpec();
  if (template_.IsEmpty() || !Manager()) return;
  const CScrSample test(wizard_.GetDeviceKind(), Manager(), template_, EAccessMode::Read, false);
  newFile_ = test.MakeDefaultFileSpec(counter_, wizard_.GetServiceUnit().config->GetUnitId());
}

bool CServiceTestSelectSamplesState::CreateDocument() {
  if (newFile_.IsEmpty() || newFile_.Exists()) ProposeDocumentName();
  if (!Manager()) return false;
  if (newFile_.IsEmpty()) {
    CMsgBox::Error(DataFileNamesUsedUpText());
    return false;
  }
  auto test = std::make_shared<CScrSample>(wizard_.GetDeviceKind(), Manager(), newFile_, EAccessMode::Edit);
  if (!test->IsValid()) return false;
  // The new file is named too: it is there, and keeps what the copy left in it.
  if (!test->CopyMethodFromFile(template_))
    CMsgBox::Error(LoadFormat(text::ScriptTemplateNotCopied) % template_.GetPath() % newFile_.GetPath());
  test->SetInfoText({});
  test->SetInfoValue2({});
  test->SetInfoValue3({});
  if (!test->Save()) return false;  // The file layer has told the operator.
  samples_->SetPortSample(0, test);
  if (view_) view_->StoreOperatorText();
  wizard_.SetNameCounter(counter_);
  return true;
}

void CServiceTestSelectSamplesState::OnNext() {
  if (UsesFileForm() || wizard_.GetRunMode() == 3) {
    if (!CreateDocument()) return;
  } else {
    if (!samples_->CanReleaseAll()) return;
    if (view_) view_->StoreOperatorText();
  }
  const std::shared_ptr<CScrSample> test = samples_->GetScriptTestSample(0);
  if (!test) return;
  CScrAnlScript& script = test->GetAnalysisCond().GetScript();
  if (script.GetStepCount() == 0) {
    // Beside the page rather than in front of it, so that the operator can choose another test at once.
    auto* report =
        new CKQPostErrorDlg(GetMainFrame(), LoadFormat(text::ScriptHasNoSteps) % test->GetFileSpec().GetPath(),
                            /*wide=*/true);
    report->DeleteOnClose();
    report->Create();
    return;
  }
  const auto& makeScript = wizard_.GetServiceUnit().makeScript;
  const std::unique_ptr<CScrScriptBase> commands =
      makeScript ? makeScript(CScrAnlMonCtrl::kScriptCapacity)
                 : std::make_unique<CScrScriptBase>(CScrAnlMonCtrl::kScriptCapacity);
  script.BuildCommands(*commands);
  if (commands->HasOverflowed()) return CMsgBox::Error(text::ScriptTooLong);
  if (commands->HasTooManyTables()) return CMsgBox::Error(text::ScriptTooManyTables);
  if (!test->Save()) return;
  Navigate(1);
}

CServiceTestSelectSamplesStateView::CServiceTestSelectSamplesStateView(CInstrumentSystemFrame& frame,
                                                                       CServiceTestSelectSamplesState& state)
    : CKQFormView(&frame, state.UsesFileForm() ? kFileForm : kGridForm), state_(state) {
  CServiceTestWizard& wizard = state.GetWizard();
  const int kind = wizard.GetDeviceKind();
  CFileSubsystem* files = GetFileSubsystem();
  if (state.UsesFileForm()) {
    if (files) {
      auto* combo = AddField<CFileSelectComboField>(ScriptFile, files->GetDirectory(EDirectoryKind::ScriptTemplate),
                                                    &selectedFile_, ScriptPattern(kind), false);
      combo->SetAutoNotify(false);
      combo->On(EEventKind::SelectionChanged, [this] { OnScriptFileChosen(); });
    }
    AddField<CKQStaticField>(NewName);
    AddField<CKQTextEditField>(OperatorName, &CServiceTestSelectSamplesState::OperatorText(), kOperatorLength,
                               input::kDefaultText | input::kAllowEmpty);
    (new CDiagReportDestSubEditor(this, &wizard.GetReportDestination()))->AddOutputSwitch();
  } else {
    grid_ = new CAnalysisSamplesSubEditor(this, state.GetSamples(), false, 0);
    AddField<CKQButtonField>(ReportsButton, [&wizard] { wizard.EditReportDestination(); });
  }
  for (const int id : {TestText, TestCount, TestAsks}) AddField<CKQStaticField>(id);
  InitView();
  state.SetView(this);
  UpdateControls();
}

CServiceTestSelectSamplesStateView::~CServiceTestSelectSamplesStateView() {
  StoreOperatorText();
  state_.SetView(nullptr);
}

void CServiceTestSelectSamplesStateView::StoreOperatorText() {
  if (grid_) grid_->CommitAll();
  const std::shared_ptr<CScrSample> test = state_.GetSamples()->GetScriptTestSample(0);
  auto* name = dynamic_cast<CKQTextEditField*>(FindField(OperatorName));
  if (!test || !name) return;
  CommitCurrentField();
  test->SetInfoValue2(CServiceTestSelectSamplesState::OperatorText());
  std::ignore = SaveQuietly(*test);
}

void CServiceTestSelectSamplesStateView::OnScriptFileChosen() {
  auto* combo = dynamic_cast<CFileSelectComboField*>(FindField(ScriptFile));
  CFileSpec file;
  if (!combo || !combo->GetSelectedFile(file, true) || file.IsEmpty()) return;
  state_.SetTemplateFile(file);
  ShowTestInformation(file);
  state_.ProposeDocumentName();
  if (!state_.GetNewDocumentFile().IsEmpty()) SetFieldText(NewName, state_.GetNewDocumentFile().GetBaseName());
  state_.GetWizard().SetSamplesReady(true);
  UpdateNextButton();
}

void CServiceTestSelectSamplesStateView::ShowTestInformation(const CFileSpec& file) {
  if (file.IsEmpty() || !Manager()) return;
  const CScrSample test(state_.GetWizard().GetDeviceKind(), Manager(), file, EAccessMode::Read, true);
  // A test that cannot be read has told the operator, and shows nothing of an earlier choice.
  ShowTestInformation(test.IsValid() ? &test.GetScrSampleInfo() : nullptr);
}

void CServiceTestSelectSamplesStateView::ShowTestInformation(const CScrSampleInfo* information) {
  SetFieldText(TestText, information ? information->ExtraText[0] : CStr());
  SetFieldText(TestCount, information ? CStr::FromInt(information->GetCount()) : CStr());
  SetFieldText(TestAsks,
               information && information->GetSchedulePrompt() ? CStr(text::ScheduledTestAsksFirst) : CStr(L" "));
}

void CServiceTestSelectSamplesStateView::ShowPortTest() {
  if (!grid_) return;
  const std::shared_ptr<CScrSample> test = state_.GetSamples()->GetScriptTestSample(0);
  state_.GetSamples()->SetReady(test != nullptr);
  // What stands in the test's window is newer than its file.
  ShowTestInformation(test ? &test->GetScrSampleInfo() : nullptr);
}

void CServiceTestSelectSamplesStateView::UpdateControls() {
  CKQFormView::UpdateControls();
  // The list offers its first test, but nothing is chosen until the operator chooses.
  auto* combo = dynamic_cast<CFileSelectComboField*>(FindField(ScriptFile));
  if (combo && state_.GetTemplateFile().IsEmpty()) combo->SetCurSel(-1);
  ShowPortTest();
  UpdateNextButton();
}

void CServiceTestSelectSamplesStateView::OnDataChanged() {
  ShowPortTest();
  UpdateNextButton();
}

void CServiceTestSelectSamplesStateView::UpdateNextButton() {
  const bool chosen = state_.UsesFileForm() ? !state_.GetTemplateFile().IsEmpty()
                                            : state_.GetSamples()->GetScriptTestSample(0) != nullptr;
  state_.EnableButton(wizard_button::Next, chosen && !HasFieldError());
}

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

void CServiceTestAnalysisState::LogEntry(TextId text) {
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) return;
  const CStr entry = LoadFormat(text) % document->GetFileSpec().GetPath();
  const CDateTimeValue now = CDateTimeValue::Now();
  document->GetSampleLog()->AddEntry(now, entry);
  if (const auto& log = wizard_.GetServiceUnit().log) log->LogAnalysisText(now, entry);
}

void CServiceTestAnalysisState::Enter() {
  complete_ = false;
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) {
    CWizzardState::Enter();
    return Navigate(3);
  }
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
  if (HasUnsavedData()) SaveDocument();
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
  document->GetScrCollectedData().SetDefaults();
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
      return {text::AskCancelTest, text::TestEndedMeanwhile, text::CancelTestButton, text::ContinueTestButton};
    case EAnalysisOperation::Skip:
      return {text::AskSkipTestStep, text::TestEndedMeanwhile, text::SkipStepButton, text::ContinueTestButton};
    case EAnalysisOperation::Suspend:
      return {text::AskSuspendTest, text::TestEndedMeanwhile, text::SuspendTestButton, text::ContinueTestButton};
    case EAnalysisOperation::Resume:
      return {text::AskResumeTest, text::TestEndedMeanwhile, text::ResumeTestButton, text::KeepSuspendedButton};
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

void CServiceTestAnalysisState::WriteReportFile(const CScrSample& document) {
  CReportModel model;
  model.SetTitle(document.GetFileSpec().GetCompactPath(kSamplePathLength));
  const_cast<CScrSample&>(document).FillReport(model);
  std::ignore = SaveReport(model, document.GetFileSpec().WithExtension(L".REP"));
}

void CServiceTestAnalysisState::MarkPortComplete() {
  // A cancelled run keeps its port aborted, so that its end does not read as a complete test.
  if (GetSamples()->GetPortRunState(0) != EPortActivity::ScriptAborted)
    GetSamples()->SetPortRunState(0, EPortActivity::ScriptComplete);
}

void CServiceTestAnalysisState::OnRunComplete() {
  complete_ = true;
  if (header_) header_->CloseQuestionOfEndedRun();
  LogEntry(text::ServiceTestCompleted);
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (wizard_.GetRunMode() == 3) {
    ForgetScript();
    if (document) {
      document->SetTypeWord(sample_status::Complete);
      SaveDocument();
    }
    MarkPortComplete();
    wizard_.Enter();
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
  document->SetTypeWord(sample_status::Complete);
  SaveDocument();
  MarkPortComplete();
  // The reports and the exchange file are made from the saved test, so a test that a full disk holds back gets them
  // once it has been saved, at the latest as the window closes, rather than empty ones from an older file now.
  outputsPending_ = true;
  if (!HasUnsavedData()) WriteRunOutputs(*document);
  ForgetScript();
}

void CServiceTestAnalysisState::WriteRunOutputs(CScrSample& document) {
  outputsPending_ = false;
  const CFileSpec path = document.GetFileSpec();
  if (wizard_.GetReportDestination().IsOutputOn()) CallSampleOfFile(path, wizard_.GetReportDestination());
  ExportScriptTestData(path);
  if (wizard_.GetRunMode() == 2) WriteReportFile(document);
}

// The result page.

double CServiceTestAnalysisStateView::ReadBodyPosition() {
  const std::string text =
      ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", L"0.5").ToUtf8();
  double share = 0.5;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
  if (error != std::errc()) share = 0.5;
  return std::clamp(share, kMinShare, kMaxShare);
}

void CServiceTestAnalysisStateView::WriteBodyPosition(double share) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(),
                                          std::clamp(share, kMinShare, kMaxShare), std::chars_format::fixed, 6);
  if (error != std::errc()) return;
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos",
                       CStr::FromUtf8(std::string(text.data(), end)));
}

CServiceTestAnalysisStateView::CServiceTestAnalysisStateView(CInstrumentSystemFrame& frame,
                                                             CServiceTestAnalysisState& state)
    : CKQFormView(&frame, kResultForm), state_(state), position_(ReadBodyPosition()) {
  auto* reports = AddField<CKQComboBoxTypedField<int>>(ReportChoice, &report_);
  AddField<CKQComboBoxField>(UpperItem);
  AddField<CKQComboBoxField>(LowerItem);
  AddField<CKQStaticField>(UpperItemLabel);
  AddField<CKQStaticField>(LowerItemLabel);
  if (const std::shared_ptr<CScrSample> document = state.GetDocument()) {
    const CScrRptList& list = document->GetReportOptions().GetReportList();
    for (std::uint16_t index = 0; index < list.GetCount(); ++index) {
      const CScrRpt* report = list.GetReport(index);
      if (!report || !report->IsIncluded()) continue;
      reports->AddItem(report->GetName(), static_cast<int>(reports_.size()));
      reports_.push_back(index);
    }
  }
  InitView();
  splitter_ = dynamic_cast<QSplitter*>(GetControl(Panes));
  if (splitter_) {
    for (auto& pane : panes_) {
      pane = new QWidget(splitter_);
      pane->installEventFilter(new ResizeWatcher(pane, [this] { ResizePanes(); }));
      splitter_->addWidget(pane);
    }
    QObject::connect(splitter_, &QSplitter::splitterMoved, splitter_, [this] { OnSplitterMoved(); });
  }
  if (!reports_.empty()) reports->SetCurSel(0, false);
  OnReportChosen();
  state.SetView(this);
  reports->On(EEventKind::SelectionChanged, [this] { OnReportChosen(); });
  FindField(UpperItem)->On(EEventKind::SelectionChanged, [this] { OnItemChosen(0); });
  FindField(LowerItem)->On(EEventKind::SelectionChanged, [this] { OnItemChosen(1); });
}

CServiceTestAnalysisStateView::~CServiceTestAnalysisStateView() {
  CloseReports();
  state_.SetView(nullptr);
}

void CServiceTestAnalysisStateView::CloseReports() {
  for (auto& view : views_) {
    if (view) view->ReleaseItemView();
  }
}

void CServiceTestAnalysisStateView::OnReportChosen() {
  CloseReports();
  for (auto& view : views_) view.reset();
  const std::shared_ptr<CScrSample> document = state_.GetDocument();
  auto* reports = static_cast<CKQComboBoxField*>(FindField(ReportChoice));
  const int chosen = reports->GetCurSel();
  const std::array<int, 2> combos{UpperItem, LowerItem};
  const std::array<int, 2> labels{UpperItemLabel, LowerItemLabel};
  int paneCount = 0;
  if (document && splitter_ && chosen >= 0 && chosen < std::ssize(reports_)) {
    CScrRpt* report = document->GetReportOptions().GetReportList().GetReport(reports_[chosen]);
    CScrAnlScript& script = document->GetAnalysisCond().GetScript();
    for (int pane = 0; pane < 2 && report; ++pane) {
      if (pane == 1 && paneCount < 2) break;
      views_[pane].reset(report->CreateSelectorView(panes_[pane], panes_[pane]->rect(), &script.GetBlockList(),
                                                    &document->GetScrCollectedData(), document->GetSampleLog()));
      auto* combo = static_cast<CKQComboBoxField*>(FindField(combos[pane]));
      combo->ResetContent();
      const bool listed = views_[pane] && views_[pane]->HasItemList();
      if (listed) {
        paneCount = views_[pane]->FillItemList(*combo, pane);
        combo->SetCurSel(std::min(pane, paneCount - 1));
      }
      if (pane == 0 && !listed) paneCount = 1;
      ShowField(combos[pane], listed);
      ShowField(labels[pane], listed);
      if (listed) OnItemChosen(pane);
      ResizePanes();
    }
  }
  for (int pane = paneCount >= 2 ? 2 : 1; pane < 2; ++pane) {
    ShowField(combos[pane], false);
    ShowField(labels[pane], false);
  }
  if (panes_[1]) panes_[1]->setVisible(paneCount >= 2);
  ApplyPosition();
}

void CServiceTestAnalysisStateView::OnItemChosen(int pane) {
  auto* combo = static_cast<CKQComboBoxField*>(FindField(pane == 0 ? UpperItem : LowerItem));
  if (views_[pane] && views_[pane]->HasItemList()) views_[pane]->ShowItem(*combo, panes_[pane]);
}

void CServiceTestAnalysisStateView::ApplyPosition() {
  if (!splitter_) return;
  const int total = std::max(splitter_->height(), 100);
  const int upper = static_cast<int>(total * position_);
  splitter_->setSizes(QList<int>{upper, total - upper});
}

void CServiceTestAnalysisStateView::resizeEvent(QResizeEvent* event) {
  CKQFormView::resizeEvent(event);
  ApplyPosition();
  ResizePanes();
}

void CServiceTestAnalysisStateView::ResizePanes() {
  for (std::size_t pane = 0; pane < views_.size(); ++pane) {
    if (views_[pane] && panes_[pane]) views_[pane]->ResizeItemView(0, panes_[pane]->width(), panes_[pane]->height());
  }
}

void CServiceTestAnalysisStateView::OnSplitterMoved() {
  ResizePanes();
  if (!splitter_) return;
  const QList<int> sizes = splitter_->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (total <= 0) return;
  position_ = std::clamp(static_cast<double>(sizes.value(0)) / total, kMinShare, kMaxShare);
  WriteBodyPosition(position_);
}

// The scheduled runs.

CSchedDiagState::CSchedDiagState(CServiceTestWizard& wizard, std::shared_ptr<CServiceTestSamplesData> samples,
                                 std::vector<CFileSpec>& tests, bool promptEnabled, std::uint16_t promptMinutes)
    : CWizzardState(&wizard),
      samples_(std::move(samples)),
      tests_(tests),
      promptEnabled_(promptEnabled),
      promptMinutes_(promptMinutes) {
  timer_.SetHandler(this);
}

CSchedDiagState::~CSchedDiagState() {
  timer_.Cancel();
  // The unit may end while the question waits: it goes with this state, as if nobody had answered.
  if (dialog_) dialog_->EndDialog(false);
}

void CSchedDiagState::Enter() {
  CWizzardState::Enter();
  samples_->ReleasePort(0);
  samples_->SetPortSample(0, nullptr);
  if (tests_.empty() || samples_->IsStopRequested()) return Navigate(3);
  const CFileSpec next = tests_.front();
  bool ask = false;
  if (Manager() && next.Exists()) {
    const CScrSample test(samples_->GetDeviceKind(), Manager(), next, EAccessMode::Read, false);
    ask = test.IsValid() && test.GetScrSampleInfo().GetSchedulePrompt();
  }
  tests_.erase(tests_.begin());
  samples_->OpenPortSample(0, next, IsOptionSet(EOption::LogonAndAudit) ? EAccessMode::Scratch : EAccessMode::Edit,
                           true, 0);
  if (!ask) return Navigate(1);
  if (!promptEnabled_) return Navigate(2);
  // Asked from the event loop, with nothing but this state waiting on the answer: the question may stand for an hour,
  // and whatever opened the window or ended the previous test has long returned by then.
  posted_.Post(
      [this, message = CStr(LoadFormat(text::ScheduledTestQuestion) % (next.GetPath() + L"\n"))] { Ask(message); });
}

void CSchedDiagState::Leave() {
  posted_.CancelAll();
  timer_.Cancel();
  if (dialog_) dialog_->EndDialog(false);
  CWizzardState::Leave();
}

void CSchedDiagState::Ask(const CStr& message) {
  timer_.Start(MinutesToDuration(promptMinutes_));
  CSchedSkipOrRunDlg dialog(message);
  dialog_ = &dialog;
  const Lifetime::Watcher alive = lifetime_.Watch();
  const bool run = dialog.RunModal();
  if (!alive) return;
  dialog_ = nullptr;
  timer_.Cancel();
  if (IsActive()) Navigate(run ? 1 : 2);
}

void CSchedDiagState::OnTimer() {
  timer_.Cancel();
  if (dialog_) dialog_->EndDialog(false);
}

CSchedSkipOrRunDlg::CSchedSkipOrRunDlg(const CStr& message)
    : CKQFormDialog(nullptr, kQuestionForm, GetApplicationTitle()), message_(message) {
  AddField<CKQTextEditField>(Message, &message_, 0, input::kDefaultText | input::kAllowEmpty);
}
