#include "eventlog_security/security/system_log.h"

#include "eventlog_security/append_to_file.h"
#include "foundation/byte_stream.h"
#include "foundation/msg_box.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/process_state.h"
#include "texts/security.h"

namespace {

struct State {
  std::unique_ptr<File> file;
  CStr path;
  CStr userName;
  CStr userId;
  EUserKind userKind = EUserKind::Operator;
  bool appLocked = false;
};

State& GetState() {
  static State state;
  return state;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetState() = State(); });

}  // namespace

void CSystemLog::Reset() {
  Close();
  ClearLogonUser();
}

bool CSystemLog::Open(const CStr& path) {
  State& state = GetState();
  state.path = path;
  state.file = Files().Open(path, EOpenMode::OpenOrCreate);
  return state.file != nullptr;
}

void CSystemLog::Close() { GetState().file.reset(); }

bool CSystemLog::Append(std::int64_t time, const CStr& text) {
  const State& state = GetState();
  if (!state.file) return false;
  const CStr stamp = MakeFormat(L"%08d") % (time == kNow ? GetClock().Now() : time);
  const CStr tab = L"\t";
  ByteWriter entry;
  entry.Write(stamp, tab, state.userName, tab, text, CStr(L"\r\n"));
  return AppendToFile(*state.file, entry.Data()) && state.file->Sync();
}

void CSystemLog::Record(const CStr& text, std::int64_t time) {
  if (!GetState().file || Append(time, text)) return;
  const CStr reason = GetErrorText(LastFileError());
  CMsgBox::NoticeOnce(LoadFormat(text::AuditWriteFailed) % GetState().path % reason);
}

void CSystemLog::SetLogonUser(const CStr& name, const CStr& id, EUserKind kind) {
  State& state = GetState();
  state.userName = name;
  state.userId = id;
  state.userKind = kind;
}

const CStr& CSystemLog::GetLogonUserName() { return GetState().userName; }

const CStr& CSystemLog::GetLogonUserId() { return GetState().userId; }

EUserKind CSystemLog::GetLogonUserKind() { return GetState().userKind; }

void CSystemLog::SetAppLocked(bool locked) { GetState().appLocked = locked; }

bool CSystemLog::GetAppLocked() { return GetState().appLocked; }
