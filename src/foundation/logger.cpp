#include "foundation/logger.h"

#include <utility>

#include "foundation/format.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/write_failure.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "texts/messages.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
/// How far the log may outgrow its limit, so that it is not cut at every line.
constexpr uint64_t kSlack = 50'000;

bool StartsWithMark(File& log) {
  uint8_t start[kByteOrderMark.size()];
  return log.ReadAt(0, start) && AsChars(start) == kByteOrderMark;
}

/// A log of an older version holds one byte to a character.
Bytes Widened(const Bytes& narrow) {
  ByteWriter wide;
  wide.Raw(AsBytes(kByteOrderMark));
  for (const uint8_t byte : narrow) wide.U16(byte);
  return wide.Take();
}

/// The whole lines within the last `limit` bytes.
Bytes NewestLines(const Bytes& log, uint32_t limit) {
  ByteReader in(log);
  in.Seek((log.size() - limit) / 2 * 2);
  while (in.Good() && in.U16() != L'\n') continue;
  ByteWriter kept;
  kept.Raw(AsBytes(kByteOrderMark));
  kept.Raw(in.Raw(in.Remaining()));
  return kept.Take();
}

}  // namespace

EMessageAnswer DefaultAnswer(EMessageType type) {
  if (type == EMessageType::YesNo || type == EMessageType::RetryOrClose) return EMessageAnswer::No;
  if (type == EMessageType::YesNoCancel || type == EMessageType::OkCancel) return EMessageAnswer::Cancel;
  return EMessageAnswer::Ok;
}

CLogger::CLogger() = default;

CLogger::~CLogger() = default;

bool CLogger::AttachUI(std::unique_ptr<CLogUIInterface> window) {
  window_ = std::move(window);
  if (const int error = OpenLogFile(); error != 0) {
    Message(LoadFormat(text::LogFileNotOpened) % DescribeWriteFailure(error) % window_->GetLogFile().GetPath(),
            EMessageType::Error);
    return false;
  }
  for (const SPendingMessage& message : TakePendingMessages()) Message(message.text, EMessageType::LogOnly);
  return log_ != nullptr;
}

void CLogger::DetachUI() {
  window_.reset();
  log_.reset();
}

bool CLogger::ShowUI(bool visible) {
  if (window_) window_->Show(visible);
  return window_ != nullptr;
}

EMessageAnswer CLogger::Message(const CStr& text, EMessageType type, QWidget* parent) {
  if (!window_) {
    pending_.push_back({text, type});
    return DefaultAnswer(type);
  }
  WriteLine(text);
  return window_->ShowMessage(text, type, parent);
}

void CLogger::WithdrawNotice(const CStr& text) {
  if (window_) window_->WithdrawNotice(text);
}

std::vector<CLogger::SPendingMessage> CLogger::TakePendingMessages() { return std::exchange(pending_, {}); }

void CLogger::WriteLine(const CStr& text) {
  if (text.IsEmpty()) return;
  const CStr line = CDateTimeValue::Now().GetDateTimeText() + L"  " + text;
  window_->AddLine(line);

  if (!log_ || IsOverLimit(log_->Size())) OpenLogFile();
  if (!log_) return;
  // Half a character, left by a full disk, would garble every later line.
  const uint64_t end = log_->Size();
  if (!log_->WriteAt(end, ToUtf16Le(line + L'\n'))) static_cast<void>(log_->Truncate(end));
}

int CLogger::OpenLogFile() {
  log_.reset();
  if (!window_) return 0;
  const CStr path = window_->GetLogFile().GetPath();
  auto log = Files().Open(path, EOpenMode::OpenOrCreate);
  if (!log) return LastFileError();
  if (log->Size() == 0 && !log->WriteAt(0, AsBytes(kByteOrderMark))) return LastFileError();

  if (const bool marked = StartsWithMark(*log); !marked || IsOverLimit(log->Size())) {
    auto content = ReadWholeFile(path);
    if (!content) return LastFileError();
    if (!marked) content = Widened(*content);
    if (IsOverLimit(content->size())) content = NewestLines(*content, window_->GetLogLimit());
    // A cut that fails is skipped; a log that cannot be converted cannot be continued.
    if (!WriteFileAtomically(path, *content) && !marked) return LastFileError();
    log = Files().Open(path, EOpenMode::ReadWrite);
    if (!log) return LastFileError();
  }
  log_ = std::move(log);
  return 0;
}

bool CLogger::IsOverLimit(uint64_t size) const { return size >= window_->GetLogLimit() + kSlack; }

CLogger& GetLogger() {
  // Never destroyed: static objects may still log at exit.
  static CLogger& logger = *new CLogger;
  return logger;
}
