#pragma once

#include <deque>

#include "eventlog_security/log/inst_log_config.h"
#include "foundation/events/time_one_shot.h"

/// Keeps a unit's events in its log file, "SERIAL.log": a plain sequence of records, appended at once and trimmed once
/// a day. A read is a snapshot, and its limit keeps the newest events in either order.
///
/// An event that the file does not take (a full disk, a locked file) waits, with those after it, in the order logged:
/// they are appended before the next event and again a moment later, each once, until the file takes them. Reads
/// show them after the file's events, as the file will hold them.
class CInstLogFile final : public NInstLog::CData {
 public:
  /// The configuration must have a unit.
  explicit CInstLogFile(std::weak_ptr<const NInstLog::CConfig> config);
  /// Tries once more to append what waits; what the file still does not take is lost, and the application's log names
  /// each such event.
  ~CInstLogFile() override;

  NInstLog::CIterator CreateIterator(int limit, const NInstLog::SQuery& query) override;
  /// The application's log names an event when it first waits, and says when what waited has been written.
  void Store(const NInstLog::CEvent& event) override;

  const CFileSpec& GetFile() const { return file_; }

 private:
  /// Appends what waits, oldest first, up to the first event that the file does not take. True when nothing waits;
  /// otherwise `LastFileError` says why.
  bool AppendWaiting();
  void WriteWaiting();
  void Trim();

  std::weak_ptr<const NInstLog::CConfig> config_;
  CFileSpec file_;
  std::deque<NInstLog::CEvent> waiting_;
  /// How many of the first waiting events the application's log has named.
  std::size_t named_ = 0;
  CTimeOneShot retry_{[this] { WriteWaiting(); }};
};
