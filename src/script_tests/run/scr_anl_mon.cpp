#include "script_tests/run/scr_anl_mon.h"

#include <ostream>
#include <tuple>

#include "analysis/samples/analysis_samples_data.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "link/channels/scr_comm_transport.h"
#include "link/records/record_block.h"
#include "link/script/script_base.h"
#include "script_tests/collected_data.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "texts/script_tests.h"

namespace {

constexpr int kPort = 0;

template <std::size_t N>
void WriteArray(ByteWriter& out, const std::array<std::uint16_t, N>& values) {
  for (const std::uint16_t value : values) out.U16(value);
}

template <std::size_t N>
void ReadArray(ByteReader& in, std::array<std::uint16_t, N>& values) {
  for (std::uint16_t& value : values) value = in.U16();
}

/// Reads a block's version; false, with the stream failed, when it is not `version`.
bool ReadVersion(ByteReader& in, std::uint16_t version) {
  if (in.U16() == version && in.Good()) return true;
  in.Fail();
  return false;
}

}  // namespace

// The recorded-data panel.

CScrAnlMonTable::CScrAnlMonTable(CScrAnlMon& monitor, CScrCommTransport* transport)
    : CScrDataNotify(transport), monitor_(monitor) {
  timer_.SetHandler(this);
}

CScrAnlMonTable::~CScrAnlMonTable() {
  timer_.Cancel();
  Unregister();
}

void CScrAnlMonTable::Start() {
  mode_ = EMode::Running;
  monitor_.OnRecordingStarted();
  monitor_.DescribeRunSource();
  Register();
}

void CScrAnlMonTable::Resume() {
  mode_ = EMode::Running;
  Register();
}

void CScrAnlMonTable::TakeUpFrom(const CScrCollectedData& data) {
  for (std::uint16_t table = 0; table < kTables; ++table)
    std::tie(next_[table], taken_[table]) = data.GetBlockProgress(table);
}

void CScrAnlMonTable::Finish() {
  mode_ = EMode::Finishing;
  monitor_.OnRecordingFinished();
  Poll();
}

void CScrAnlMonTable::OnStream(std::uint16_t stream, const SStreamState& state) {
  if (stream >= kTables) return;
  available_[stream] = state.currentBlock;
  first_[stream] = state.firstBlock;
  entries_[stream] = state.recordCount;
  Poll();
}

std::uint16_t CScrAnlMonTable::ChooseTable() const {
  std::uint16_t chosen = kTables;
  int backlog = 0;
  for (std::uint16_t table = 0; table < kTables; ++table) {
    if (skipped_[table] || next_[table] >= available_[table]) continue;
    const int missing = available_[table] - next_[table];
    if (missing > backlog) {
      backlog = missing;
      chosen = table;
    }
  }
  if (chosen < kTables) return chosen;

  std::uint32_t longest = 0;
  for (std::uint16_t table = 0; table < kTables; ++table) {
    if (skipped_[table] || next_[table] != available_[table] || taken_[table] == entries_[table]) continue;
    const std::uint32_t since = sinceBlock_[table].Elapsed();
    // From 5 s on, so that the poll timer of the same length finds it due.
    if (mode_ != EMode::Finishing && since < kPollMs) continue;
    if (chosen == kTables || since > longest) {
      longest = since;
      chosen = table;
    }
  }
  return chosen;
}

void CScrAnlMonTable::Poll() {
  if (outstanding_ || mode_ == EMode::Idle) return;
  if (const std::uint16_t table = ChooseTable(); table < kTables) {
    Request(table);
    return;
  }
  if (mode_ == EMode::Finishing) {
    mode_ = EMode::Idle;
    timer_.Cancel();
    pollArmed_ = false;
    if (givenUp_) monitor_.OnDataIncomplete();
    monitor_.PanelFinished();
  } else if (!pollArmed_) {
    pollArmed_ = true;
    timer_.Start(kPollMs);
  }
}

void CScrAnlMonTable::Request(std::uint16_t table) {
  requestedTable_ = table;
  requestedBlock_ = std::max(next_[table], first_[table]);
  CScrCommTransport* transport = GetTransport();
  pollArmed_ = false;
  if (!transport || !transport->ReqBlock(requestedTable_, requestedBlock_, *this)) {
    // Not sent: the poll tries again.
    TryFailed();
    return;
  }
  outstanding_ = true;
  // The same timer takes the request as lost when its answer does not come.
  timer_.Start(kAnswerMs);
}

void CScrAnlMonTable::TryFailed() {
  outstanding_ = false;
  if (mode_ == EMode::Finishing && ++failures_[requestedTable_] >= kMaxTries) {
    skipped_[requestedTable_] = true;
    givenUp_ = true;
    Poll();
    return;
  }
  if (mode_ == EMode::Finishing) {
    Poll();
  } else {
    pollArmed_ = true;
    timer_.Start(kPollMs);
  }
}

void CScrAnlMonTable::OnTimer() {
  pollArmed_ = false;
  if (outstanding_) {
    // No answer came: that request is lost.
    TryFailed();
    return;
  }
  Poll();
}

void CScrAnlMonTable::OnBlock(const CRecordBlock& block) {
  if (!outstanding_) return;
  const SRecordBlockHeader& header = block.Header();
  const std::uint16_t table = header.stream;
  timer_.Cancel();
  outstanding_ = false;
  if (table >= kTables || table != requestedTable_ || header.sequence != requestedBlock_ || header.recordCount == 0) {
    // Asked again at the next poll, not at once: a unit that keeps sending the wrong reply is not asked for ever.
    TryFailed();
    return;
  }
  failures_[table] = 0;
  if (next_[table] != header.sequence) taken_[table] = 0;
  const bool added = header.recordCount > taken_[table] || next_[table] != header.sequence;
  monitor_.OnDataBlock(block, taken_[table]);
  next_[table] = header.sequence;
  taken_[table] = header.recordCount;
  sinceBlock_[table].Restart();
  if (block.IsComplete()) {
    ++next_[table];
    taken_[table] = 0;
  }
  if (added) monitor_.SaveDocument();
  Poll();
}

void CScrAnlMonTable::WriteState(ByteWriter& out) const {
  out.U16(CScrAnlMon::kStateVersion);
  WriteArray(out, available_);
  WriteArray(out, first_);
  WriteArray(out, entries_);
  WriteArray(out, next_);
  WriteArray(out, taken_);
}

void CScrAnlMonTable::ReadState(ByteReader& in) {
  if (!ReadVersion(in, CScrAnlMon::kStateVersion)) return;
  ReadArray(in, available_);
  ReadArray(in, first_);
  ReadArray(in, entries_);
  ReadArray(in, next_);
  ReadArray(in, taken_);
  for (CTickStopwatch& watch : sinceBlock_) watch.Restart();
}

// The log panel.

CScrAnlMonLog::CScrAnlMonLog(CScrAnlMon& monitor, CScrCommTransport* transport)
    : CScrDataNotify(transport), monitor_(monitor) {
  Register();
}

CScrAnlMonLog::~CScrAnlMonLog() { Unregister(); }

void CScrAnlMonLog::Start() {
  mode_ = EMode::Running;
  monitor_.OnLogStarted();
}

void CScrAnlMonLog::Finish() {
  mode_ = EMode::Finishing;
  if (expected_ == received_) Finished();
}

void CScrAnlMonLog::Finished() {
  monitor_.OnLogFinished();
  mode_ = EMode::Idle;
  monitor_.PanelFinished();
}

void CScrAnlMonLog::OnRecordInfo(const SLogRange& range) {
  if (mode_ == EMode::Finishing) return;
  expected_ = static_cast<std::uint16_t>(range.end - 1);
  if (mode_ == EMode::Idle) received_ = expected_;
}

void CScrAnlMonLog::OnRecordId(std::uint16_t number) {
  if (mode_ == EMode::Finishing) {
    const bool agreed = expected_ == received_;
    received_ = number;
    if (agreed || expected_ == received_) {
      Finished();
      return;
    }
  }
  received_ = number;
  monitor_.SaveDocument();
}

void CScrAnlMonLog::WriteState(ByteWriter& out) const {
  out.U16(CScrAnlMon::kStateVersion);
  out.U16(expected_);
  out.U16(received_);
}

void CScrAnlMonLog::ReadState(ByteReader& in) {
  if (!ReadVersion(in, CScrAnlMon::kStateVersion)) return;
  expected_ = in.U16();
  received_ = in.U16();
}

// The control panel.

CScrAnlMonCtrl::CScrAnlMonCtrl(CScrAnlMon& monitor, CScrCommTransport* transport)
    : CScrStateNotify(transport), monitor_(monitor) {
  timer_.SetHandler(this);
}

CScrAnlMonCtrl::~CScrAnlMonCtrl() {
  waitPrompt_.reset();
  dataPrompt_.reset();
  timer_.Cancel();
  Unregister();
}

void CScrAnlMonCtrl::Start() {
  const std::shared_ptr<CScrSample> document = monitor_.GetDocument();
  if (!document) return;
  // The items of the test's reports that are shown only under a condition read its result from the data.
  if (monitor_.GetUnit()) document->GetScrCollectedData().MergeConditionResults(monitor_.GetUnit()->GetConditionMap());
  const std::unique_ptr<CScrScriptBase> script = monitor_.CreateScript(kScriptCapacity);
  monitor_.BuildScript(*script);
  if (CScrCommTransport* transport = GetTransport()) transport->RunScript(monitor_.GetStepCount(), *script);
  Register();
}

void CScrAnlMonCtrl::EndRun() {
  if (CScrCommTransport* transport = GetTransport()) transport->StopScript();
}

void CScrAnlMonCtrl::OnValue4(EScriptState state) { monitor_.OnScriptState(state); }

void CScrAnlMonCtrl::OnFlag5(bool suspended) { monitor_.OnScriptPaused(suspended); }

void CScrAnlMonCtrl::OnTimer() {
  monitor_.FinishPanels();
  monitor_.PanelFinished();
}

void CScrAnlMonCtrl::StartEndDelay() { timer_.Start(kEndDelayMs); }

void CScrAnlMonCtrl::OnGroup12(const SWaitPrompt& prompt) {
  waitPrompt_.reset();
  if (!prompt.shown) return;
  waitPrompt_ = std::make_unique<CScrWaitPrompt>(CScrWaitPrompt::MainWindow(), monitor_.GetPromptCaption(),
                                                 monitor_.GetWaitPromptText(prompt.kind, prompt.number), this);
  waitPrompt_->Create();
}

void CScrAnlMonCtrl::OnGroup18(const SDataPrompt& prompt) {
  dataPrompt_.reset();
  if (!prompt.shown) return;
  CScrCommTransport* transport = GetTransport();
  const std::uint16_t step = transport ? transport->GetWord6() : 0;
  const CStr caption = monitor_.GetPromptCaption();
  dataPrompt_ = monitor_.CreateDataPrompt(step, prompt.number, caption);
  if (!dataPrompt_) {
    const std::shared_ptr<CScrSample> document = monitor_.GetDocument();
    int kind = document ? document->GetKind() : 0;
    if (monitor_.GetUnit()) kind = static_cast<int>(monitor_.GetUnit()->GetUnitKind());
    dataPrompt_ = std::make_shared<CScrWaitPromptDataDefault>(CScrWaitPrompt::MainWindow(), kind, prompt.number,
                                                              caption, monitor_.GetDataPromptText(step, prompt.number));
    dataPrompt_->Create();
  }
  dataPrompt_->SetOwner(this);
}

void CScrAnlMonCtrl::ContinueScript() {
  if (CScrCommTransport* transport = GetTransport()) transport->ContinueWait();
}

void CScrAnlMonCtrl::SendPromptValue(float value) {
  if (CScrCommTransport* transport = GetTransport()) transport->SendPromptValue(value);
}

void CScrAnlMonCtrl::AbortScript() {
  if (CScrCommTransport* transport = GetTransport()) transport->CancelScript();
}

void CScrAnlMonCtrl::ForgetWaitPrompt(const CScrWaitPrompt* prompt) {
  if (waitPrompt_.get() == prompt) std::ignore = waitPrompt_.release();
}

void CScrAnlMonCtrl::ForgetDataPrompt(const CScrWaitPromptData* prompt) {
  // A shared prompt may be held by its step as well; the panel's hold is let go of only here.
  if (dataPrompt_.get() == prompt) dataPrompt_ = nullptr;
}

// The monitor.

CScrAnlMon::CScrAnlMon(CWizzardState* owner, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> unit,
                       std::shared_ptr<CAnalysisSamplesData> samples)
    : CWizzardState(owner), unit_(std::move(unit)), transport_(transport), samples_(std::move(samples)) {
  title_ = MakeFormat(L"CScrAnlMon (%1%)") % (unit_ ? unit_->GetDisplayName() : CStr());
  log_ = std::make_unique<CScrAnlMonLog>(*this, transport_);
  table_ = std::make_unique<CScrAnlMonTable>(*this, transport_);
  control_ = std::make_unique<CScrAnlMonCtrl>(*this, transport_);
  timer_.SetHandler(this);
}

CScrAnlMon::~CScrAnlMon() {
  control_.reset();
  table_.reset();
  log_.reset();
  timer_.Cancel();
}

std::shared_ptr<CScrSample> CScrAnlMon::GetDocument() const {
  if (!samples_ || !samples_->IsPortActive(kPort)) return nullptr;
  return std::dynamic_pointer_cast<CScrSample>(samples_->GetPortSample(kPort));
}

void CScrAnlMon::Enter() {
  CWizzardState::Enter();
  if (samples_ && samples_->IsPortActive(kPort)) samples_->SetPortRunState(kPort, EPortActivity::None);
  pending_ = 3;
  log_->Start();
  table_->Start();
  control_->Start();
}

bool CScrAnlMon::Activate() {
  CWizzardState::Activate();
  if (!transport_ || transport_->GetValue4() == EScriptState::Idle) return false;
  pending_ = 3;
  log_->Resume();
  if (const std::shared_ptr<CScrSample> document = GetDocument()) table_->TakeUpFrom(document->GetScrCollectedData());
  table_->Resume();
  control_->Resume();
  return true;
}

void CScrAnlMon::ReadState(ByteReader& in) {
  if (!ReadVersion(in, kStateVersion)) return;
  log_->ReadState(in);
  if (in.Good()) table_->ReadState(in);
}

void CScrAnlMon::WriteState(ByteWriter& out) const {
  out.U16(kStateVersion);
  log_->WriteState(out);
  table_->WriteState(out);
}

CStr CScrAnlMon::GetStateName() const { return title_; }

void CScrAnlMon::WriteState(std::ostream&) const {}

void CScrAnlMon::OnScriptState(EScriptState state) {
  lastState_ = state;
  if (state != EScriptState::Finished && state != EScriptState::Cancelled) return;
  if (samples_ && samples_->IsPortActive(kPort) &&
      (samples_->GetPortRunState(kPort) == EPortActivity::Running || GetDocument()))
    samples_->SetPortRunState(
        kPort, state == EScriptState::Finished ? EPortActivity::ScriptFinished : EPortActivity::Finished);
  control_->StartEndDelay();
}

void CScrAnlMon::OnScriptPaused(bool paused) {
  if (!GetDocument() || samples_->GetPortRunState(kPort) == EPortActivity::None) return;
  samples_->SetPortRunState(kPort, paused ? EPortActivity::Suspended : EPortActivity::Running);
}

void CScrAnlMon::FinishPanels() {
  log_->Finish();
  table_->Finish();
}

void CScrAnlMon::PanelFinished() {
  if (pending_ > 0) --pending_;
  if (pending_ != 0) return;
  control_->EndRun();
  timer_.Start(CScrAnlMonCtrl::kEndDelayMs);
}

void CScrAnlMon::OnTimer() {
  if (lastState_ != EScriptState::Idle) {
    timer_.Start(kIdleCheckMs);
    return;
  }
  OnRunComplete();
}

void CScrAnlMon::SaveDocument() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  if (!document) return;
  unsaved_ = !SaveQuietly(*document);
  if (!unsaved_ || saveFailureTold_) return;
  saveFailureTold_ = true;
  CMsgBox::Notice(LoadFormat(text::ScriptRunSaveFailed) % document->GetFileSpec().GetPath() %
                  DescribeWriteFailure(document->GetFileError()));
}

void CScrAnlMon::OnDataIncomplete() {
  const std::shared_ptr<CScrSample> document = GetDocument();
  CMsgBox::Notice(LoadFormat(text::ScriptRunDataIncomplete) % (document ? document->GetFileSpec().GetPath() : CStr()));
}

std::unique_ptr<CScrScriptBase> CScrAnlMon::CreateScript(std::size_t capacity) {
  return std::make_unique<CScrScriptBase>(capacity);
}

CStr CScrAnlMon::GetDataPromptText(std::uint16_t, std::uint16_t) { return {}; }

std::shared_ptr<CScrWaitPromptData> CScrAnlMon::CreateDataPrompt(std::uint16_t, std::uint16_t, const CStr&) {
  return nullptr;
}
