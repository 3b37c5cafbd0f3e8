// The scheduled diagnostics: each test in turn, unless the operator skips it.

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

using namespace form;

enum Control { Message = 1007 };

constexpr int kQuestionForm = 2228;

const Template kQuestionTemplate{kQuestionForm, L"", [] {
                                   return Column{Memo{Message}.ReadOnly().Chars(70).Lines(8), OkCancel{}};
                                 }};

CFileManager* Manager() { return GetFileSubsystem() ? &GetFileSubsystem()->GetFileManager() : nullptr; }

}  // namespace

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
