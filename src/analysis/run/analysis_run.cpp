#include "analysis/run/analysis_run.h"

#include "analysis/definition/port_definition_builder.h"
#include "analysis/run/analysis_progress.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "instrument/unit/scr_log_monitor.h"
#include "samples/sample_log.h"
#include "texts/analysis.h"

namespace {

constexpr int kPorts = kAnalyzerPorts;
constexpr std::uint32_t kSaveRetryMs = 5'000;
constexpr std::uint32_t kReplyPatienceMs = 20'000;

EPortActivity RunStateOf(const SPortStatus& status) {
  if (status.suspended) return EPortActivity::Suspended;
  if (status.state == EPortRunState::Idle) return EPortActivity::Idle;
  return HasEnded(status) ? EPortActivity::Finished : EPortActivity::Running;
}

bool IsAnalyzing(const std::optional<PortRecorder>& recorder) {
  return recorder && recorder->GetSample()->GetTypeWord() == sample_status::Analyzing;
}

}  // namespace

AnalysisRun::AnalysisRun(CInstrumentSystem5917& unit, AnalysisProgress& progress, Owner& owner)
    : CStatusSnk(unit.GetInstrument().GetStatusSource()),
      unit_(unit),
      progress_(progress),
      owner_(owner),
      step_(progress.currentStep) {
  for (int port = 0; port < kPorts; ++port) {
    if (auto sample = GetRowSample(*step_, port)) ports_[port].recorder.emplace(std::move(sample), port);
  }
}

AnalysisRun::~AnalysisRun() {
  Unregister();
  for (int port = 0; port < kPorts; ++port) ForgetSample(port);
  unit_.GetInstrument().GetStatusSource().SetAnalysisValues(0, 0);
}

// Starting and resuming.

void AnalysisRun::Start(std::unique_ptr<SAnalysisDefinition> definition) {
  definition_ = std::move(definition);
  begunAt_ = CDateTimeValue::Now();
  for (int port = 0; port < kPorts; ++port) {
    auto& recorder = ports_[port].recorder;
    if (!recorder) continue;
    ports_[port].phase = EPhase::Starting;
    recorder->SetRunStart(begunAt_);
    recorder->Begin(*unit_.GetAnalyzerConfig());
    recorder->Log(begunAt_, recorder->Word(text::LogAnalysisStarted));
    // The progress names the start first, then the sample, then the unit's log: a program that ends in between
    // leaves a start that the next one tells as lost.
    OweLogLine(port, recorder->FindLoggedStart());
    ShowSample(port);
  }
  OnStepsChanged();
}

void AnalysisRun::OnStepsChanged() {
  unit_.GetInstrument().GetStatusSource().SetAnalysisValues(progress_.startedSteps, progress_.totalSteps);
  progressUnsaved_ = true;
  Proceed();
}

void AnalysisRun::SendDefinition() {
  FrontEnd().SendAnalysisDefinition(*std::exchange(definition_, nullptr));
  FrontEnd().StartBatch();
  for (int port = 0; port < kPorts; ++port) {
    if (ports_[port].recorder) step_->SetPortRunState(port, EPortActivity::Running);
  }
  Register(false);
}

bool AnalysisRun::Resume(bool wasStarted, std::optional<std::int64_t> begunAt) {
  // The program may have ended between the start and the analyzer's first answer, or before the samples' files could
  // say that they are being analysed; an older program's progress tells that only through them.
  const bool begun =
      wasStarted || (begunAt ? *begunAt != 0 : std::ranges::any_of(ports_, IsAnalyzing, &SPort::recorder));
  if (!begun || step_->CountLoaded() == 0) return false;

  started_ = true;
  if (begunAt) begunAt_ = CDateTimeValue(*begunAt);
  for (int port = 0; port < kPorts; ++port) ResumePort(port);
  Register(false);
  OnStepsChanged();
  return true;
}

void AnalysisRun::ResumePort(int port) {
  SPort& owner = ports_[port];
  if (owner.recorder) {
    PortRecorder& recorder = *owner.recorder;
    recorder.SetRunStart(begunAt_);
    // A program that ended before the file took the start leaves it to be written now: the run's lines follow it.
    if (!recorder.FindLoggedStart() && GetBegunAt() != 0)
      recorder.Log(begunAt_, recorder.Word(text::LogAnalysisStarted));
    // What the sample's log tells of this run, the unit's log tells too.
    OweLogLine(port, recorder.FindLoggedStart());
    const CSampleLogItem* loss = recorder.FindLoggedLoss();
    // A sample whose file could not take its status before the program ended is being analysed all the same.
    if (IsAnalyzing(owner.recorder) || (!loss && !recorder.IsLoggedAsEnded())) {
      owner.phase = EPhase::Measuring;
      ShowSample(port);
      TakeStatus(port);
      return;
    }
    owner.phase = EPhase::Done;
    // A program that ended after the sample was saved as ended, and before the unit's log said so, tells it now.
    OweLogLine(port, recorder.FindLoggedEnd());
    if (loss) NoteLoss(port, *loss, IsLossTold(*loss));
  }
  if (GetPortRecord(port).state != EPortRunState::Idle) FrontEnd().ResetPort(port);
}

// Following the analyzer.

void AnalysisRun::OnPortStatus(int port) {
  if (ports_[port].phase == EPhase::Unused) return;
  TakeStatus(port);
  Proceed();
}

void AnalysisRun::TakeStatus(int port) {
  const SPortStatus& status = GetPortRecord(port);
  const bool idle = status.state == EPortRunState::Idle;
  EPhase& phase = ports_[port].phase;
  if (phase == EPhase::Starting) {
    if (idle) return;
    phase = EPhase::Measuring;
    if (!std::exchange(started_, true)) progressUnsaved_ = true;
  }
  step_->SetPortRunState(port, RunStateOf(status));
  if (phase != EPhase::Measuring) return;
  if (idle) return EndLostPort(port);
  if (status.state == EPortRunState::Aborted || status.phase == SPortStatus::kPhaseAborted) MarkAborted(port);
}

void AnalysisRun::MarkAborted(int port) {
  if (!std::exchange(progress_.abortedPorts[port], true)) progressUnsaved_ = true;
}

void AnalysisRun::Proceed() {
  SendOperations();
  RequestNextData();
  const bool saved = SaveChanges();
  if (saved && definition_) SendDefinition();
  owner_.OnPortsChanged();
  if (saved && IsRegistered() && IsOver()) {
    Unregister();
    ended_ = true;
    owner_.OnStepEnded();
  }
}

/// The next step must not take a port's last status for its own, so this one waits until every port is idle.
bool AnalysisRun::IsOver() const {
  for (int port = 0; port < kPorts; ++port) {
    const EPhase phase = ports_[port].phase;
    const bool idle = GetPortRecord(port).state == EPortRunState::Idle;
    if (phase != EPhase::Unused && !(phase == EPhase::Done && idle)) return false;
  }
  return true;
}

void AnalysisRun::Operate(EAnalysisOperation operation, const PerPort<bool>& ports) {
  PerPort<bool>& unsent = unsent_.at(static_cast<std::size_t>(operation));
  for (int port = 0; port < kPorts; ++port) unsent[port] = unsent[port] || ports[port];
  SendOperations();
}

void AnalysisRun::SendOperations() {
  constexpr std::array kRequests{&CComOperFE::CancelOperation, &CComOperFE::SuspendOperation,
                                 &CComOperFE::ResumeOperation, &CComOperFE::SkipOperation};
  for (std::size_t operation = 0; operation < kAnalysisOperations; ++operation) {
    PerPort<bool>& unsent = unsent_[operation];
    // What was meant for a port that has ended since is meant for nothing.
    for (int port = 0; port < kPorts; ++port) {
      const EPhase phase = ports_[port].phase;
      unsent[port] = unsent[port] && (phase == EPhase::Starting || phase == EPhase::Measuring);
    }
    if (std::ranges::none_of(unsent, std::identity{})) continue;
    if ((FrontEnd().*kRequests[operation])(MakeOperationMask(unsent))) unsent = {};
  }
}

// Fetching results.

void AnalysisRun::RequestNextData() {
  for (int port = 0; port < kPorts && !replyPending_.IsRunning(); ++port) {
    if (ports_[port].phase != EPhase::Measuring) continue;
    const PortRecorder& recorder = *ports_[port].recorder;
    const SPortStatus& status = GetPortRecord(port);
    if (const auto missing = recorder.FindMissing(status)) {
      Request(port, *missing);
    } else if (HasEnded(status)) {
      if (status.state == EPortRunState::Aborted) MarkAborted(port);
      SetEndAnalysis(port);
    }
  }
}

void AnalysisRun::Request(int port, EResult kind) {
  constexpr std::array kRequests{&CComOperFE::ReqFreeSpace, &CComOperFE::ReqFirstSeries, &CComOperFE::ReqSecondSeries,
                                 &CComOperFE::ReqTaskEvents, &CComOperFE::ReqLeakTests};
  replyPending_.Start(kReplyPatienceMs);
  (FrontEnd().*kRequests.at(static_cast<std::size_t>(kind)))(*this, port);
}

void AnalysisRun::Receive(std::uint32_t port, EResult kind, const std::function<void(PortRecorder&)>& store) {
  replyPending_.Cancel();
  if (ports_[port].phase == EPhase::Measuring)
    ports_[port].recorder->Receive(kind, GetPortRecord(static_cast<int>(port)), store);
  Proceed();
}

void AnalysisRun::OnReply102(const SPointSeries& reply) {
  Receive(reply.port, EResult::FirstSeries, [&](PortRecorder& to) { to.StorePoints(EResult::FirstSeries, reply); });
}

void AnalysisRun::OnReply104(const SPointSeries& reply) {
  Receive(reply.port, EResult::SecondSeries, [&](PortRecorder& to) { to.StorePoints(EResult::SecondSeries, reply); });
}

void AnalysisRun::OnReply105(const SFreeSpaceReply& reply) {
  Receive(reply.port, EResult::FreeSpace, [&](PortRecorder& to) { to.StoreFreeSpace(reply); });
}

void AnalysisRun::OnReply106(const STaskEvents& reply) {
  Receive(reply.port, EResult::TaskEvents,
          [&](PortRecorder& to) { to.StoreEvents(reply, *unit_.GetAnalyzerConfig()); });
}

void AnalysisRun::OnReply107(const SLeakTests& reply) {
  Receive(reply.port, EResult::LeakTests, [&](PortRecorder& to) { to.StoreLeakTests(reply); });
}

void AnalysisRun::OnSampleWritten(const CFileSpec&, const CFileSpec& writtenFile) {
  for (int port = 0; port < kPorts; ++port) {
    auto& recorder = ports_[port].recorder;
    if (!IsAnalyzing(recorder) || recorder->GetSample()->GetFileSpec() != writtenFile) continue;
    recorder->RereadInformation();
    ShowSample(port);
  }
}

// Ending a port.

void AnalysisRun::SetEndAnalysis(int port) {
  PortRecorder& recorder = *ports_[port].recorder;
  const bool aborted = progress_.abortedPorts[port];
  // A program that ended as it saved the end can leave the file with the end's line and time, but not its status.
  if (recorder.IsLoggedAsEnded()) {
    recorder.MarkEnded(aborted);
  } else {
    recorder.End(aborted);
    recorder.Log(recorder.Word(aborted ? text::LogAnalysisAborted : text::LogAnalysisFinished));
  }
  OweLogLine(port, recorder.FindLoggedEnd());
  // Noted before the sample is saved as ended, so that a program that ends before they are made makes them next time.
  const auto& sample = recorder.GetSample();
  if (sample_status::EndedOnPort(sample->GetTypeWord()) && progress_.OweReports(sample->GetFileSpec(), port))
    progressUnsaved_ = true;
  ports_[port].phase = EPhase::Ended;
  step_->SetReady(false);
}

void AnalysisRun::OweLogLine(int port, const CSampleLogItem* line) {
  // The unit's log tells a line once the sample has been saved with it, so that a program that ends in between does
  // not leave the one saying that the port finished while the other says that it was interrupted.
  if (line) ports_[port].untold.push_back({line->time, line->text});
}

void AnalysisRun::EndLostPort(int port) {
  PortRecorder& recorder = *ports_[port].recorder;
  // The port had ended after all, and the program as it saved that: the analyzer has forgotten a finished port.
  if (recorder.IsLoggedAsEnded()) return SetEndAnalysis(port);
  // A program that ended as it saved the loss may have left its line in the file, and even told it.
  const CSampleLogItem* earlier = recorder.FindLoggedLoss();
  const bool told = earlier && IsLossTold(*earlier);
  recorder.Interrupt();
  ports_[port].phase = EPhase::Lost;
  step_->SetReady(false);
  NoteLoss(port, *recorder.FindLoggedLoss(), told);
}

void AnalysisRun::NoteLoss(int port, const CSampleLogItem& line, bool told) {
  lost_ = true;
  if (line.time.GetTime() > lossTime_.GetTime()) lossTime_ = line.time;
  ports_[port].untoldLoss = told ? std::nullopt : std::optional(line.time);
}

CStr AnalysisRun::LossNotice() const { return LoadFormat(text::AnalysisLost) % unit_.GetDisplayText(); }

bool AnalysisRun::IsLossTold(const CSampleLogItem& line) const {
  // The unit's log tells a loss with the time of the newest line that it tells of.
  return unit_.GetEventLog()->HoldsAnalysisText(line.time, {}, LossNotice());
}

void AnalysisRun::TellLosses() {
  CStr lines;
  CDateTimeValue newest;
  for (int port = 0; port < kPorts; ++port) {
    const std::optional<CDateTimeValue> time = std::exchange(ports_[port].untoldLoss, std::nullopt);
    if (!time) continue;
    if (time->GetTime() > newest.GetTime()) newest = *time;
    const PortRecorder& recorder = *ports_[port].recorder;
    lines += L"\n" + CStr(LoadFormat(text::LostPortPoints) % (port + 1) %
                          recorder.GetSample()->GetFileSpec().GetFileName() % recorder.CountPoints());
  }
  if (lines.IsEmpty()) return;
  const CStr notice = LossNotice();
  // The operator is told before the unit's log says so: a program that ends in between tells it again at its next
  // start, where the other order would leave a loss that the unit's log holds as told and no notice ever showed.
  CMsgBox::Notice(notice + L"\n" + lines);
  unit_.GetEventLog()->LogAnalysisTextOnce(newest, notice);
}

void AnalysisRun::FinishPort(int port) {
  ForgetSample(port);
  if (std::exchange(ports_[port].phase, EPhase::Done) == EPhase::Lost) return;
  FrontEnd().ResetPort(port);
  const auto& sample = ports_[port].recorder->GetSample();
  if (sample_status::EndedOnPort(sample->GetTypeWord())) owner_.OnSampleAnalysed(sample);
}

// Saving.

bool AnalysisRun::SaveChanges() {
  if (progressUnsaved_) progressUnsaved_ = !owner_.SaveProgress();
  // No sample says more than the progress: that its step has begun, or that it has ended with reports owed.
  std::vector<const CCoordSubset*> failed;
  if (progressUnsaved_) failed.push_back(&progress_);
  if (!progressUnsaved_) std::erase(namedFailures_, progress_.GetFileSpec());
  for (int port = 0; port < kPorts && !progressUnsaved_; ++port) {
    auto& [recorder, phase, untold, untoldLoss] = ports_[port];
    if (!recorder) continue;
    if (!recorder->Save()) {
      failed.push_back(recorder->GetSample().get());
      continue;
    }
    std::erase(namedFailures_, recorder->GetSample()->GetFileSpec());
    for (const SLogLine& line : std::exchange(untold, {}))
      unit_.GetEventLog()->LogAnalysisTextOnce(line.time, line.text);
    if (phase == EPhase::Ended || phase == EPhase::Lost) FinishPort(port);
  }
  if (failed.empty()) TellLosses();

  if (!failed.empty()) {
    ReportSaveFailures(failed);
    saveRetry_.Start(kSaveRetryMs);
  } else if (std::exchange(failureReported_, false)) {
    namedFailures_.clear();
    saveRetry_.Cancel();
    LogEvent(text::RunDataSavedAgain);
  }
  return failed.empty();
}

void AnalysisRun::ReportSaveFailures(const std::vector<const CCoordSubset*>& failed) {
  CStr lines;
  for (const CCoordSubset* document : failed) {
    const CFileSpec& file = document->GetFileSpec();
    if (std::ranges::count(namedFailures_, file) > 0) continue;
    namedFailures_.push_back(file);
    if (!lines.IsEmpty()) lines += L"\n";
    lines += CStr(LoadFormat(text::RunFileNotSaved) % file.GetPath() % DescribeWriteFailure(document->GetFileError()));
  }
  if (lines.IsEmpty()) return;
  failureReported_ = true;
  // Until every file has taken the start, the definition waits, and there are no points yet.
  CMsgBox::NoticeOnce(LoadFormat(definition_ ? text::RunStartNotSaved : text::RunDataNotSaved) % lines);
}

// The rest of the unit.

void AnalysisRun::ShowSample(int port) {
  const COrdaneSample& sample = *ports_[port].recorder->GetSample();
  const auto mass = static_cast<float>(sample.GetSampleInformation().Mass.GetSampleMass());
  unit_.GetInstrument().GetStatusSource().SetPortSample(port, sample.GetFileSpec().GetFileName(), mass);
  unit_.GetLogMonitor().SetTargetLog(port, sample.GetSampleLog());
}

void AnalysisRun::ForgetSample(int port) {
  unit_.GetInstrument().GetStatusSource().SetPortSample(port, {}, 1);
  unit_.GetLogMonitor().SetTargetLog(port, nullptr);
}

void AnalysisRun::LogEvent(const CStr& line) { unit_.GetEventLog()->LogAnalysisText(CDateTimeValue::Now(), line); }

CComOperFE& AnalysisRun::FrontEnd() const { return unit_.GetInstrument().GetOperFE(); }
