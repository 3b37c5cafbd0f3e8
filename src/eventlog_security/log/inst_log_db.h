#pragma once

#include "eventlog_security/log/inst_log_config.h"

/// Keeps events in an SQLite database. They are written a moment later, in batches; a read's limit keeps the first
/// events of its order.
class CInstLogDB final : public NInstLog::CData {
 public:
  class CDatabase;

  /// Uses the unit's default file or, with `noDefault`, stores nothing until `SetFile` names one.
  CInstLogDB(std::weak_ptr<const NInstLog::CConfig> config, bool noDefault);
  /// Writes what still waits.
  ~CInstLogDB() override;

  void SetFile(const CFileSpec& file) override;
  NInstLog::CIterator CreateIterator(int limit, const NInstLog::SQuery& query) override;
  void Store(const NInstLog::CEvent& event) override;

  /// Whether the file opens as a database that holds, or has been given, the log's tables.
  bool IsUsable() const;
  /// Writes every table to a file beside the database, with the extension "CSV".
  [[nodiscard]] bool ExportCsv();

  /// Whether the database file holds tables that are not an instrument log's, so that it belongs to something else.
  /// False for a file that does not read as a database.
  static bool HoldsOtherTables(const CFileSpec& file);

  /// "SERIALLOG.DB3" in the unit's configuration folder; empty without a unit.
  static CFileSpec DefaultDbPath(const EventLogUnit* unit);

 private:
  std::weak_ptr<const NInstLog::CConfig> config_;
  std::unique_ptr<CDatabase> database_;
};
