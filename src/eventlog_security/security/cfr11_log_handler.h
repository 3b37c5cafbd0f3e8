#pragma once

#include "eventlog_security/log/log_data.h"

/// Copies the audited events of a unit's log into the audit trail.
class CCFR11LogHandler final : public NInstLog::CObserver {
 public:
  void OnAudit(int messageNum, const CStr& text, const CDateTimeValue& time) override;
};
