#include "eventlog_security/log/inst_log_file.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "eventlog_security/append_to_file.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "texts/event_log.h"

using namespace NInstLog;

namespace {

constexpr const wchar_t* kLastTrimKey = L"LogFileUpdate";
constexpr size_t kAlwaysKept = 10'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
/// How long events that the file did not take wait before they are tried again, if no event comes before.
constexpr std::uint32_t kRetryMs = 1'000;

struct SRetention {
  const wchar_t* key;
  int defaultDays;
};

/// By message number.
constexpr std::array<SRetention, 5> kRetentions{
    {{L"Analysis", 60}, {L"Calibration", 90}, {L"Message", 60}, {L"Service", 60}, {L"Conductivity", 90}}};

enum class ERecordKind : std::uint16_t { Oldest = 0, NarrowText = 1, Current = 2 };

struct SRecord {
  bool Read(ByteReader& in) {
    const auto kind = in.Get<ERecordKind>();
    if (kind > ERecordKind::Current) return in.Fail();
    text = kind == ERecordKind::NarrowText ? in.FixedNarrow(in.Count16(1)) : in.Str();
    return in.Read(number, time);
  }
  bool Write(ByteWriter& out) const { return out.Write(ERecordKind::Current, text, number, time); }

  CStr text;
  std::uint16_t number = 0;
  CDateTimeValue time;
};

SRecord RecordOf(const CEvent& event) {
  return {event.Text, static_cast<std::uint16_t>(event.MessageNum()), event.Time};
}

struct SContents {
  std::vector<SRecord> records;
  bool damaged = false;  ///< Something unreadable follows the records.
};

SContents Parse(const Bytes& bytes) {
  SContents contents;
  for (ByteReader in(bytes); in.Remaining() > 0;) {
    SRecord record;
    if (record.Read(in))
      contents.records.push_back(std::move(record));
    else
      contents.damaged = true;
  }
  return contents;
}

bool SelectsNumber(const SQuery& query, int number) {
  const bool other = number == message::Message || number >= message::Other;
  return query.Lists(number) || (other && query.Lists(message::AllOthers));
}

class CFileIterator final : public CIteratorImpl {
 public:
  CFileIterator(const CConfig& config, std::vector<SRecord> records, int limit, const SQuery& query) {
    const std::int64_t earliest = query.GetEarliest();
    const std::int64_t latest = query.GetLatest();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
      if (limit > 0 && std::ssize(events_) == limit) break;
      if (!SelectsNumber(query, record->number)) continue;
      if (const std::int64_t time = record->time.GetTime(); time < earliest || time > latest) continue;
      events_.push_back({config.GetEventDesc(record->number, kNewestVersion), std::move(record->text), record->time});
    }
    if (!query.NewestFirst) std::ranges::reverse(events_);
  }

  void Next() override { ++position_; }
  bool AtEnd() const override { return position_ >= events_.size(); }
  const CEvent& Current() const override { return events_[position_]; }

 private:
  std::vector<CEvent> events_;
  size_t position_ = 0;
};

Bytes EncodeRetained(const std::vector<SRecord>& records, const CStr& section) {
  std::vector<std::int64_t> cutoffs;
  for (const auto& [key, defaultDays] : kRetentions) {
    const auto days = static_cast<std::uint16_t>(ReadProfileInt(GetSettingsFile(), section, key, defaultDays));
    cutoffs.push_back(GetClock().Now() - days * kSecondsPerDay);
  }
  ByteWriter out;
  for (size_t i = 0; i < records.size(); ++i) {
    const SRecord& record = records[i];
    if (i < kAlwaysKept || (record.number < cutoffs.size() && record.time.GetTime() >= cutoffs[record.number]))
      record.Write(out);
  }
  return out.Take();
}

bool KeepDamagedFile(const CFileSpec& file, const Bytes& bytes) {
  CFileSpec copy;
  for (int number = 1; copy.IsEmpty() || copy.Exists(); ++number)
    copy = file.WithFileName(MakeFormat(L"%s-damaged-%d.log") % file.GetBaseName() % number);
  if (!WriteFileAtomically(copy.GetPath(), bytes)) return false;
  CMsgBox::LogOnly(LoadFormat(text::EventLogDamaged) % file.GetPath() % copy.GetFileName());
  return true;
}

}  // namespace

CInstLogFile::CInstLogFile(std::weak_ptr<const CConfig> config) : config_(std::move(config)) {
  const auto unit = config_.lock()->GetInstConfig();
  file_ = unit->GetSstFile().WithFileName(unit->GetUnitId() + L".log");
}

CInstLogFile::~CInstLogFile() {
  if (AppendWaiting()) {
    if (named_ > 0) CMsgBox::LogOnly(LoadFormat(text::WaitingEventsStored) % file_.GetPath());
    return;
  }
  const CStr cause = GetErrorText(LastFileError());
  for (const CEvent& event : waiting_)
    CMsgBox::LogOnly(LoadFormat(text::EventNotStored) % file_.GetPath() % cause % event.Text);
}

CIterator CInstLogFile::CreateIterator(int limit, const SQuery& query) {
  const auto config = config_.lock();
  const std::optional<Bytes> bytes = ReadWholeFile(file_.GetPath());
  if (!config || (!bytes && waiting_.empty())) return CIterator();
  // A search for a line must find one that waits, or the line would be logged again and then stand twice.
  std::vector<SRecord> records = bytes ? Parse(*bytes).records : std::vector<SRecord>();
  std::ranges::transform(waiting_, std::back_inserter(records), RecordOf);
  return CIterator(std::make_shared<CFileIterator>(*config, std::move(records), limit, query));
}

void CInstLogFile::Store(const CEvent& event) {
  waiting_.push_back(event);
  WriteWaiting();
  Trim();
}

bool CInstLogFile::AppendWaiting() {
  if (waiting_.empty()) return true;
  const auto file = Files().Open(file_.GetPath(), EOpenMode::OpenOrCreate);
  if (!file) return false;
  while (!waiting_.empty()) {
    ByteWriter out;
    RecordOf(waiting_.front()).Write(out);
    // A record is appended whole or not at all, so that one tried again never stands twice.
    if (!AppendToFile(*file, out.Data())) return false;
    waiting_.pop_front();
    if (named_ > 0) --named_;
  }
  return true;
}

void CInstLogFile::WriteWaiting() {
  const bool waited = named_ > 0;
  if (AppendWaiting()) {
    retry_.Cancel();
    if (waited) CMsgBox::LogOnly(LoadFormat(text::WaitingEventsStored) % file_.GetPath());
    return;
  }
  NInstLog::NameWaiting(file_, GetErrorText(LastFileError()), waiting_, named_);
  retry_.Start(kRetryMs);
}

// Whatever fails here leaves the file and the date as they are, so that the next event tries again.
void CInstLogFile::Trim() {
  const auto config = config_.lock();
  if (!config) return;
  const CStr section = config->GetInstConfig()->GetSectionName();
  // The same text in every locale, so that another user's settings are read right.
  const CStr today = CDateTimeValue::Now().GetIsoDateText();
  if (ReadProfileString(GetSettingsFile(), section, kLastTrimKey) == today) return;

  const std::optional<Bytes> bytes = ReadWholeFile(file_.GetPath());
  if (!bytes) return;
  const SContents contents = Parse(*bytes);
  if (contents.damaged && !KeepDamagedFile(file_, *bytes)) return;
  if (WriteFileAtomically(file_.GetPath(), EncodeRetained(contents.records, section)))
    WriteProfileString(GetSettingsFile(), section, kLastTrimKey, today);
}
