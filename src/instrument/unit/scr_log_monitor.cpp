#include "instrument/unit/scr_log_monitor.h"

#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "foundation/storage/quiet_save.h"
#include "link/channels/scr_comm_transport.h"
#include "samples/sample_log.h"
#include "texts/instrument.h"

CScrLogMonitor::CScrLogMonitor(CScrCommTransport& transport, SubsetType type, std::shared_ptr<CInstConfigBase> unit,
                               std::shared_ptr<CInstLog> log, RecordHandler handler)
    : UnitSubset(unit->GetSstFile()),
      CScrDataNotify(&transport),
      type_(type),
      unit_(std::move(unit)),
      log_(std::move(log)),
      handler_(std::move(handler)) {
  LoadOrCreate();
  transport.SetLogMonitor(this);
}

CScrLogMonitor::~CScrLogMonitor() {
  if (CScrCommTransport* transport = GetTransport()) transport->SetLogMonitor(nullptr);
}

void CScrLogMonitor::SetDefaults() {
  held_ = {};
  next_ = 0;
  hasTimeBase_ = false;
  timeBase_.Clear();
}

bool CScrLogMonitor::ReadData(ByteReader& in) {
  return in.Read(held_.first, held_.end, next_, AsFlag16(hasTimeBase_), timeBase_);
}

bool CScrLogMonitor::WriteData(ByteWriter& out) const {
  return out.Write(held_.first, held_.end, next_, AsFlag16(hasTimeBase_), timeBase_);
}

void CScrLogMonitor::SaveProgress() {
  // All that is at stake is that some records are fetched again after a restart.
  std::ignore = SaveQuietly(*this);
}

void CScrLogMonitor::SetTargetLog(unsigned port, CSampleLog* log) {
  if (port < kMaxPorts) sampleLogs_[port] = log;
}

CDateTimeValue CScrLogMonitor::GetRecordTime(const CUnitLogRecord& record) const {
  return hasTimeBase_ ? CDateTimeValue(timeBase_.GetTime() + record.timeMs / 1000) : CDateTimeValue::Now();
}

void CScrLogMonitor::LogText(const CUnitLogRecord& record, const CStr& text) {
  if (log_) log_->LogMessageText(GetRecordTime(record), text, /*audit=*/true);
}

void CScrLogMonitor::AddToSampleLog(unsigned port, const CUnitLogRecord& record, const CStr& text) {
  CSampleLog* log = port < kMaxPorts ? sampleLogs_[port] : nullptr;
  if (!log) return;
  log->AddEntry(GetRecordTime(record), text);
  std::ignore = SaveQuietly(*log->GetRoot());  // The line stays in the sample, and goes with its next save.
}

void CScrLogMonitor::ShowRecordNotice(const CStr& text) const {
  CMsgBox::NoticeOnce(LoadFormat(text::UnitLogNotice) % unit_->GetDisplayText() % text);
}

void CScrLogMonitor::OnScriptSent() {
  hasTimeBase_ = true;
  timeBase_.SetToNow();
  SaveProgress();
}

void CScrLogMonitor::OnScriptStopped() {
  hasTimeBase_ = false;
  SaveProgress();
}

void CScrLogMonitor::OnRecordInfo(const SLogRange& range) {
  held_ = range;
  if (range.first == 0 && range.end < next_) next_ = 0;  // The unit has emptied its log.
  FetchNext();
}

void CScrLogMonitor::OnRecord(const CUnitLogRecord& record) {
  if (handler_) handler_(record, *this);
  next_ = record.number + 1;
  if (record.number != held_.end) return;
  ++held_.end;
  if (held_.end == held_.first) ++held_.first;
}

void CScrLogMonitor::OnRecordsDone() {
  busy_ = false;
  SaveProgress();
  FetchNext();
}

void CScrLogMonitor::FetchNext() {
  CScrCommTransport* transport = GetTransport();
  if (busy_ || !transport) return;

  // Distances from the oldest record stay right when the numbers wrap.
  const auto distance = [this](std::uint16_t number) { return static_cast<std::uint16_t>(number - held_.first); };
  if (distance(next_) > distance(held_.end)) next_ = held_.first;
  if (next_ != held_.end) busy_ = transport->ReqRecords(next_, *this);
}
