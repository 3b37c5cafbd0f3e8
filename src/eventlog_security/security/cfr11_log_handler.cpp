#include "eventlog_security/security/cfr11_log_handler.h"

#include "eventlog_security/security/system_log.h"

using namespace NInstLog;

void CCFR11LogHandler::OnAudit(int messageNum, const CStr& text, const CDateTimeValue& time) {
  const CStr type = GetTypeName(messageNum > message::LastNamed ? message::Other : messageNum);
  CSystemLog::Record(type + L' ' + text, time.GetTime());
}
