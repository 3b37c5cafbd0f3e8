#pragma once

#include "eventlog_security/log/inst_log_config.h"

/// Keeps a unit's events in its log file, "SERIAL.log": a plain sequence of records, appended at once and trimmed once
/// a day. A read is a snapshot, and its limit keeps the newest events in either order.
class CInstLogFile final : public NInstLog::CData {
 public:
  /// The configuration must have a unit.
  explicit CInstLogFile(std::weak_ptr<const NInstLog::CConfig> config);

  NInstLog::CIterator CreateIterator(int limit, const NInstLog::SQuery& query) override;
  /// An event that cannot be written is lost, and the application's log says so.
  void Store(const NInstLog::CEvent& event) override;

  const CFileSpec& GetFile() const { return file_; }

 private:
  void Trim();

  std::weak_ptr<const NInstLog::CConfig> config_;
  CFileSpec file_;
};
