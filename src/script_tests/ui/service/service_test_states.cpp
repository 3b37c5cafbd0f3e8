// The choice of a service test: the test, its data file, its operator and its reports.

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
#include "platform/file_system.h"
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
  OperatorName = 1043,
  NewName = 1141,
  TestText = 1117,
  TestCount = 1670,
  TestAsks = 1669,
  ScriptFile = 1668,
  ReportsButton = 1460,
};

constexpr int kFileForm = 2126;
constexpr int kGridForm = 1060;
constexpr int kOperatorLength = 41;

Element TestInformation() {
  return Group{L"The chosen test", Rows{
                                       {Label{L"Description:"}, TextEdit{TestText}.ReadOnly()},
                                       {Label{L"Count:"}, Edit{TestCount}.ReadOnly().Tip(CScrSampleInfo::kCountTip)},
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
  if (!test->Save()) {
    // The file layer has told the operator. A copy that did not reach the disk whole would not open, and is no test.
    test.reset();
    if (newFile_.Exists()) static_cast<void>(Files().Remove(newFile_.GetPath().Str()));
    return false;
  }
  samples_->SetPortSample(0, test);
  if (view_) view_->StoreOperatorText();
  wizard_.SetNameCounter(counter_);
  return true;
}

bool CServiceTestSelectSamplesState::IsTemplateWithoutSteps() const {
  // A template that is gone makes an empty copy, which the copy's own message tells of.
  if (template_.IsEmpty() || !template_.Exists() || !Manager()) return false;
  const CScrSample test(wizard_.GetDeviceKind(), Manager(), template_, EAccessMode::Read, false);
  return test.IsValid() && test.GetAnalysisCond().GetScript().GetStepCount() == 0;
}

void CServiceTestSelectSamplesState::ReportNoSteps(const CFileSpec& test) {
  // Beside the page rather than in front of it, so that the operator can choose another test at once.
  auto* report = new CKQPostErrorDlg(GetMainFrame(), LoadFormat(text::ScriptHasNoSteps) % test.GetPath(),
                                     /*wide=*/true);
  report->DeleteOnClose();
  report->Create();
}

void CServiceTestSelectSamplesState::OnNext() {
  if (UsesFileForm() || wizard_.GetRunMode() == 3) {
    // Refused before it is copied: a copy would only fill the folder, and the test to mend is the template.
    if (IsTemplateWithoutSteps()) return ReportNoSteps(template_);
    if (!CreateDocument()) return;
  } else {
    if (!samples_->CanReleaseAll()) return;
    if (view_) view_->StoreOperatorText();
  }
  if (IsPortTestReady()) Navigate(1);
}

bool CServiceTestSelectSamplesState::IsPortTestReady() const {
  const std::shared_ptr<CScrSample> test = samples_->GetScriptTestSample(0);
  if (!test) return false;
  CScrAnlScript& script = test->GetAnalysisCond().GetScript();
  if (script.GetStepCount() == 0) {
    ReportNoSteps(test->GetFileSpec());
    return false;
  }
  const auto& makeScript = wizard_.GetServiceUnit().makeScript;
  const std::unique_ptr<CScrScriptBase> commands =
      makeScript ? makeScript(CScrAnlMonCtrl::kScriptCapacity)
                 : std::make_unique<CScrScriptBase>(CScrAnlMonCtrl::kScriptCapacity);
  script.BuildCommands(*commands);
  if (commands->HasOverflowed()) return CMsgBox::Error(text::ScriptTooLong), false;
  if (commands->HasTooManyTables()) return CMsgBox::Error(text::ScriptTooManyTables), false;
  return test->Save();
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
      combo->SetNamesApart(true);  // Copies of a test keep its title.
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
