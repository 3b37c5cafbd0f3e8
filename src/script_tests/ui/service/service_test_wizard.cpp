#include "script_tests/ui/service/service_test_wizard.h"

#include "analysis/ui/frame/wizard_header.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "link/channels/scr_comm_transport.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_views/output/report_file.h"
#include "samples/sample_log.h"
#include "samples/sample_reports.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/service/service_test_states.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/service_tests.h"
#include "texts/windows.h"

namespace {

/// The record's version from which it names the test whose outputs are owed.
constexpr std::uint8_t kOwedOutputsVersion = 4;
/// The record's version from which it names the lost tests that are not yet marked.
constexpr std::uint8_t kLostTestsVersion = 5;
/// How long the notice of a lost test stands before the record forgets the test.
constexpr std::uint32_t kNoticeSeenMs = 2000;

SubsetType RecordTypeOf(EServiceTestKind kind) {
  switch (kind) {
    case EServiceTestKind::Analysis:
      return subset_type::ServiceTestWizard;
    case EServiceTestKind::UserDiagnostics:
      return subset_type::UserDiagnosticsWizard;
    default:
      return subset_type::ScheduledDiagnosticsWizard;
  }
}

CReportDest RunReportDestination() {
  return CReportDest(EReportDestinationEnum::Screen, CStr(), true, 1, EExportFileType::Report);
}

/// How the test's own log ends its newest run: completed, stopped, marked interrupted by a later start, or not at all,
/// with the time of that line.
struct SLoggedEnd {
  std::uint16_t status = sample_status::Analyzing;
  CDateTimeValue time;
  CStr line;
};

SLoggedEnd FindLoggedEnd(const CScrSample& test) {
  const CStr path = test.GetFileSpec().GetPath();
  const CStr started = LoadFormat(text::ServiceTestStarted) % path;
  const std::pair<CStr, std::uint16_t> ends[] = {
      {LoadFormat(text::ServiceTestCompleted) % path, sample_status::Complete},
      {LoadFormat(text::ServiceTestStopped) % path, sample_status::Cancelled},
      {LoadFormat(text::ServiceTestInterrupted) % path, sample_status::Interrupted},
  };
  const CSampleLog& log = *test.GetSampleLog();
  // The newest start line is that of the run.
  for (int entry = log.GetEntryCount() - 1; entry >= 0; --entry) {
    const CSampleLogItem& line = log.GetEntry(entry);
    if (line.text == started) break;
    for (const auto& [text, status] : ends)
      if (line.text == text) return {status, line.time, line.text};
  }
  return {};
}

}  // namespace

int ScriptKindOf(const CInstConfigBase& config) { return config.GetUnitKind() == EUnitKind::Degas ? 1 : 0; }

CServiceTestWizard::CServiceTestWizard(EServiceTestKind kind, SServiceTestUnit unit)
    : UnitSubset(unit.config->GetSstFile()),
      kind_(kind),
      unit_(std::move(unit)),
      samples_(std::make_shared<CServiceTestSamplesData>(RecordTypeOf(kind), ScriptKindOf(*unit_.config))),
      destination_(RunReportDestination()) {
  samples_->SetDefaults();
  SetSubState(nullptr, Idle, false);
  AddTransition(Idle, 0, SelectSamples);
  AddTransition(SelectSamples, 3, kEnd);
  AddTransition(SelectSamples, 1, Running);
  AddTransition(Running, 1, SelectSamples);
  AddTransition(Running, 2, SelectSamples);
  AddTransition(Running, 0, Running);
  AddTransition(Running, 3, kEnd);
  Load();
  // A scheduled run is never taken up again, but its test is marked as any lost run is.
  const bool resumed = kind != EServiceTestKind::Scheduled && Activate() && IsActive();
  if (resumed) {
    restarting_ = BeginAutoRestart() > 0;
    // The run that the unit runs in that test has taken the place of the one that it lost.
    std::erase(lostTests_, samples_->GetPortFile(0));
  }
  // Also those of an earlier start that could not be marked then.
  CloseLostRuns();
  if (!resumed) MakeOwedOutputs();
  constructing_ = false;
  SaveState();
}

CServiceTestWizard::~CServiceTestWizard() {
  // A program that ends in order has shown its notices.
  ForgetToldLostRuns();
  if (restarting_) InterruptAutoRestart();
  ReleaseViews();
  DeleteStates();
}

CWizardHeader* CServiceTestWizard::GetHeader() const { return header_; }

int CServiceTestWizard::GetDeviceKind() const { return samples_->GetDeviceKind(); }

CServiceTestAnalysisState* CServiceTestWizard::GetRunState() const {
  return GetCurrentIndex() == Running ? dynamic_cast<CServiceTestAnalysisState*>(GetSubState()) : nullptr;
}

void CServiceTestWizard::SetBusy(bool busy) {
  if (!unit_.config) return;
  busy ? unit_.config->SetBusy() : unit_.config->ClearBusy();
}

void CServiceTestWizard::Enter() {
  CWizzardHandler::Enter();
  GoTo(SelectSamples);
  if (!restarting_) restarting_ = BeginAutoRestart() > 0;
  SetBusy(true);
  SaveState();
}

void CServiceTestWizard::Leave() {
  if (!constructing_ && std::exchange(restarting_, false)) EndAutoRestart();
  CWizzardHandler::Leave();
  samples_->SetDefaults();
  SaveState();
  SetBusy(false);
}

bool CServiceTestWizard::Activate() {
  if (!GetSubState()) return false;
  if (GetSubState()->Activate()) {
    CWizzardState::Activate();
    SetBusy(true);
    return true;
  }
  SetBusy(false);
  SetSubState(nullptr, Idle, false);
  return false;
}

void CServiceTestWizard::CloseLostRuns() {
  // Each is owed until its mark is saved, so that the next start that can write marks it.
  std::erase_if(lostTests_, [this](const CFileSpec& test) {
    bool told = false;
    if (!CloseLostRun(test, told)) return false;
    if (told) toldLostTests_.push_back(test);
    return !told;
  });
  if (!toldLostTests_.empty()) forgetToldLostTests_.Start(kNoticeSeenMs);
}

void CServiceTestWizard::ForgetToldLostRuns() {
  forgetToldLostTests_.Cancel();
  if (toldLostTests_.empty()) return;
  for (const CFileSpec& test : std::exchange(toldLostTests_, {})) std::erase(lostTests_, test);
  SaveState();
}

bool CServiceTestWizard::CloseLostRun(const CFileSpec& file, bool& told) {
  CFileSubsystem* files = GetFileSubsystem();
  if (file.IsEmpty() || !files || !file.Exists()) return true;
  CScrSample test(GetDeviceKind(), &files->GetFileManager(), file, EAccessMode::Edit);
  if (!test.IsValid()) return true;
  const SLoggedEnd end = FindLoggedEnd(test);
  // The unit's log tells an end once the test's file holds it: a program that ended in between tells it now.
  const auto tellEnd = [&] {
    if (unit_.log) unit_.log->LogAnalysisTextOnce(end.time, end.line);
  };
  const CStr unit = unit_.config->GetDisplayName();
  // A start that ended after it had marked the test, and before this record forgot the test, has told neither the
  // operator nor, perhaps, the unit's log; the test's own log holds the mark, with or without its status.
  const bool markLogged = end.status == sample_status::Interrupted;
  // Only a test that still says that it runs is marked: one that has ended was saved so before the program went.
  if (test.GetTypeWord() != sample_status::Analyzing) {
    if (end.status == test.GetTypeWord()) tellEnd();
    told = markLogged && test.GetTypeWord() == sample_status::Interrupted;
    if (told) CMsgBox::Notice(LoadFormat(text::ServiceTestLost) % unit % file.GetPath());
    return true;
  }
  // A program that ended as it saved the end of the run can leave the test's log with that end, though not its status:
  // the run ended, and its outputs are owed.
  if (end.status != sample_status::Analyzing && !markLogged) {
    CScrCollectedData& data = test.GetScrCollectedData();
    if (data.GetRunEndTime().IsEmpty()) data.SetRunEndTime(end.time);
    test.SetTypeWord(end.status);
    owedOutputs_ = file;
    if (SaveQuietly(test)) {
      tellEnd();
      return true;
    }
    const CStr notice =
        LoadFormat(text::ServiceTestEndUnsaved) % unit % file.GetPath() % DescribeWriteFailure(test.GetFileError());
    if (unit_.log) unit_.log->LogAnalysisText(CDateTimeValue::Now(), notice);
    CMsgBox::Notice(notice);
    return false;
  }
  test.SetTypeWord(sample_status::Interrupted);
  const CStr entry = markLogged ? end.line : CStr(LoadFormat(text::ServiceTestInterrupted) % file.GetPath());
  const CDateTimeValue now = CDateTimeValue::Now();
  const CDateTimeValue marked = markLogged ? end.time : now;
  if (!markLogged) test.GetSampleLog()->AddEntry(marked, entry);
  // Saved quietly, as the notice tells a failure. The unit's log says what the file says: interrupted once it is so,
  // and else that it could not be marked.
  const bool saved = SaveQuietly(test);
  const CStr notice = LoadFormat(saved ? text::ServiceTestLost : text::ServiceTestLostUnsaved) % unit % file.GetPath() %
                      DescribeWriteFailure(test.GetFileError());
  if (unit_.log) saved ? unit_.log->LogAnalysisTextOnce(marked, entry) : unit_.log->LogAnalysisText(now, notice);
  CMsgBox::Notice(notice);
  told = saved;
  return saved;
}

void CServiceTestWizard::SetLostRun(const CFileSpec& test, bool lost) {
  const bool listed = std::ranges::count(lostTests_, test) > 0;
  if (lost == listed || test.IsEmpty()) return;
  if (lost)
    lostTests_.push_back(test);
  else
    std::erase(lostTests_, test);
  SaveState();
}

void CServiceTestWizard::OweRunOutputs(const CFileSpec& test) {
  owedOutputs_ = test;
  SaveState();
}

void CServiceTestWizard::WriteRunOutputs(const CFileSpec& test) {
  if (destination_.IsOutputOn()) CallSampleOfFile(test, destination_);
  ExportScriptTestData(test);
  CFileSubsystem* files = GetFileSubsystem();
  if (GetRunMode() == 2 && files) {
    // Saved beside the test, where Show Saved Test Reports finds it.
    CScrSample document(GetDeviceKind(), &files->GetFileManager(), test, EAccessMode::Read);
    CReportModel model;
    model.SetTitle(test.GetCompactPath(kSamplePathLength));
    document.FillReport(model);
    std::ignore = SaveReport(model, test.WithExtension(L".REP"));
  }
  if (owedOutputs_.IsEmpty() || owedOutputs_ != test) return;
  owedOutputs_ = CFileSpec();
  SaveState();
}

void CServiceTestWizard::MakeOwedOutputs() {
  if (owedOutputs_.IsEmpty()) return;
  posted_.Post([this] {
    const CFileSpec test = owedOutputs_;
    CFileSubsystem* files = GetFileSubsystem();
    if (test.IsEmpty() || !files) return;
    std::uint16_t status = 0;
    if (test.Exists()) {
      const CScrSample document(GetDeviceKind(), &files->GetFileManager(), test, EAccessMode::Read, false);
      if (document.IsValid()) status = document.GetTypeWord();
    }
    if (sample_status::EndedOnPort(status)) return WriteRunOutputs(test);
    // A test whose end is still to be saved gets them once it is.
    if (std::ranges::count(lostTests_, test) > 0) return;
    // A run whose end did not reach the disk was not complete, and has been told of as interrupted. Those of a test
    // that cannot be read are owed until the unit's log names them, so that a program that ends before names them.
    CStr notice;
    if (status == 0) {
      notice = LoadFormat(text::ServiceTestOutputsNotMade) % unit_.config->GetDisplayName() % test.GetPath();
      if (unit_.log) unit_.log->LogAnalysisText(CDateTimeValue::Now(), notice);
    }
    owedOutputs_ = CFileSpec();
    SaveState();
    if (!notice.IsEmpty()) CMsgBox::Notice(notice);
  });
}

void CServiceTestWizard::OnButton1() {
  if (GetCurrentIndex() == SelectSamples && !samples_->CanReleaseAll()) return;
  Navigate(1);
}

void CServiceTestWizard::OnButton3() {
  samples_->SetDefaults();
  SaveState();
  Navigate(3);
}

void CServiceTestWizard::SetFrame(CWizardHeader* header) {
  header_ = header;
  if (CServiceTestAnalysisState* run = GetRunState()) run->SetWizardHeader(header);
}

void CServiceTestWizard::EditReportDestination() {
  CReportDestDlg dialog(GetMainFrame(), destination_, /*switchable=*/true);
  std::ignore = dialog.RunModal();
}

void CServiceTestWizard::SetSamplesReady(bool ready) { samples_->SetReady(ready); }

std::unique_ptr<CWizzardState> CServiceTestWizard::CreateState(int index) {
  std::unique_ptr<CWizzardState> state;
  if (index == SelectSamples) {
    samples_->SetDefaults();
    state = std::make_unique<CServiceTestSelectSamplesState>(*this, samples_);
  } else if (index == Running) {
    state = std::make_unique<CServiceTestAnalysisState>(*this, samples_);
  }
  SetButtons(index);
  return state;
}

CKQFrameInterface* CServiceTestWizard::CreateView(CInstrumentSystemFrame& frame) {
  if (GetCurrentIndex() != SelectSamples && GetCurrentIndex() != Running) return nullptr;
  CKQFrameInterface* view = CWizzardHandler::CreateView(frame);
  SetButtons(GetCurrentIndex());
  SaveState();
  return view;
}

void CServiceTestWizard::SetButtons(int state) {
  using namespace wizard_button;
  if (state == SelectSamples) {
    SetButtonText(Back, text::ServiceTestRunAgain);
    SetButtonText(Next, text::WizardStart);
    SetButtonText(Cancel, text::WizardClose);
    for (const int button : {Back, Next, Cancel}) ShowButton(button, true);
    ShowButton(Stop, false);
    EnableButton(Back, false);
    EnableButton(Next, samples_->IsReady());
    EnableButton(Cancel, true);
  } else if (state == Running) {
    const CServiceTestAnalysisState* run = GetRunState();
    const bool complete = run && run->IsComplete();
    // A run taken up after a restart has not been through the choice, which names the buttons.
    SetButtonText(Back, text::ServiceTestRunAgain);
    SetButtonText(Next, complete ? text::WizardNext : text::WizardStart);
    SetButtonText(Cancel, text::WizardClose);
    SetButtonText(Stop, text::WizardCancel);
    ShowButton(Stop, true);
    for (const int button : {Back, Next, Cancel}) EnableButton(button, complete);
    EnableButton(Stop, !complete);
  }
}

void CServiceTestWizard::SaveState() {
  if (constructing_ || !IsValid()) return;
  // Saved quietly: the file layer would report every failed save of the run, and this is told once, and once more
  // for a run that starts while the disk is still full.
  if (SaveQuietly(*this)) return;
  const bool running = IsRunningTest();
  if (std::exchange(running ? runSaveFailureTold_ : saveFailureTold_, true)) return;
  TextId notice = running ? text::ServiceTestStateNotSaved : text::ServiceTestChoiceNotSaved;
  if (kind_ == EServiceTestKind::Scheduled) notice = text::ScheduledStateNotSaved;
  CMsgBox::Notice(LoadFormat(notice) % GetFileSpec().GetPath() % DescribeWriteFailure(GetFileError()));
}

SubsetType CServiceTestWizard::GetTypeId() const { return RecordTypeOf(kind_); }

void CServiceTestWizard::SetDefaults() {
  samples_->SetDefaults();
  destination_ = RunReportDestination();
  nameCounter_ = 0;
  owedOutputs_ = CFileSpec();
  lostTests_.clear();
}

bool CServiceTestWizard::ReadData(ByteReader& in) {
  // The record of the version before is read too, as it has no owed outputs.
  if (StoredVersion() < kOwedOutputsVersion - 1) return true;
  if (!samples_->Read(in) || !destination_.Read(in)) return false;
  std::uint16_t state = 0;
  in.Read(nameCounter_);
  if (StoredVersion() >= kOwedOutputsVersion) owedOutputs_ = CFileSpec(in.Str());
  if (StoredVersion() >= kLostTestsVersion) {
    for (std::size_t count = in.Count16(2); count > 0 && in.Good(); --count) lostTests_.emplace_back(in.Str());
  }
  in.Read(state);
  if (!in.Good()) return false;
  if (state == Running && kind_ != EServiceTestKind::Scheduled && unit_.transport &&
      unit_.transport->IsScriptActive()) {
    SetSubState(CreateState(Running), Running, false);
    GetSubState()->ReadState(in);
  } else {
    const CFileSpec lost = samples_->GetPortFile(0);
    if (state == Running && !lost.IsEmpty() && std::ranges::count(lostTests_, lost) == 0) lostTests_.push_back(lost);
    SetSubState(nullptr, Idle, false);
  }
  return in.Good();
}

bool CServiceTestWizard::WriteData(ByteWriter& out) const {
  samples_->Write(out);
  destination_.Write(out);
  out.U16(nameCounter_);
  out.Write(owedOutputs_.GetPath());
  out.U16(static_cast<std::uint16_t>(lostTests_.size()));
  for (const CFileSpec& test : lostTests_) out.Write(test.GetPath());
  const bool running = GetCurrentIndex() == Running && GetSubState();
  out.U16(static_cast<std::uint16_t>(GetCurrentIndex() < 0 ? 0 : GetCurrentIndex()));
  if (running) GetSubState()->WriteState(out);
  return out.Good();
}

// The scheduled runs.

CSchedDiagWizard::CSchedDiagWizard(SServiceTestUnit unit)
    : CServiceTestWizard(EServiceTestKind::Scheduled, std::move(unit)) {
  AddTransition(Idle, 1, SelectSamples);
  AddTransition(SelectSamples, 1, Running);
  AddTransition(SelectSamples, 3, kEnd);
  AddTransition(SelectSamples, 2, SelectSamples);
  AddTransition(Running, 3, kEnd);
  AddTransition(Running, 2, kEnd);
  AddTransition(Running, 0, SelectSamples);
}

void CSchedDiagWizard::Enter() {
  if (GetSamples()->IsStopRequested()) return Leave();
  CWizzardHandler::Enter();
  SetSubState(nullptr, Idle, false);
  GetSamples()->SetDefaults();
  SetBusy(true);
  Navigate(1);
}

void CSchedDiagWizard::Leave() {
  CWizzardHandler::Leave();
  GetSamples()->SetDefaults();
  SaveState();
  SetBusy(false);
}

void CSchedDiagWizard::SetButtons(int) {
  using namespace wizard_button;
  for (const int button : {Next, Back, Cancel}) ShowButton(button, false);
  SetButtonText(Stop, text::WizardCancel);
  ShowButton(Stop, true);
}

void CSchedDiagWizard::OnButton2() {
  GetSamples()->SetDefaults();
  Navigate(3);
  if (IsActive()) Leave();
}

void CSchedDiagWizard::OnButton3() { OnButton2(); }

CKQFrameInterface* CSchedDiagWizard::CreateView(CInstrumentSystemFrame& frame) {
  if (GetCurrentIndex() != Running) return nullptr;
  CKQFrameInterface* view = CWizzardHandler::CreateView(frame);
  SetButtons(Running);
  return view;
}

std::unique_ptr<CWizzardState> CSchedDiagWizard::CreateState(int index) {
  std::unique_ptr<CWizzardState> state;
  if (index == SelectSamples) {
    state = std::make_unique<CSchedDiagState>(*this, GetSamples(), tests_, promptEnabled_, promptMinutes_);
  } else if (index == Running) {
    state = std::make_unique<CServiceTestAnalysisState>(*this, GetSamples());
  }
  SetButtons(index);
  return state;
}
