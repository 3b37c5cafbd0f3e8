#pragma once

#include <deque>

#include "eventlog_security/log/event.h"
#include "foundation/file_spec.h"

namespace NInstLog {

/// The filter of a read.
struct SQuery {
  bool Lists(int messageNum) const;
  /// The bounds in seconds since 1970, both inclusive; a stamp that is empty or made from 0 sets none.
  std::int64_t GetEarliest() const;
  std::int64_t GetLatest() const;

  CDateTimeValue Start{};
  CDateTimeValue End{};
  std::vector<int> MessageNums{};  ///< May hold `message::AllOthers`.
  bool NewestFirst = true;
};

inline constexpr int kNoLimit = 0;

class CIteratorImpl {
 public:
  virtual ~CIteratorImpl() = default;

  virtual void Next() = 0;
  virtual bool AtEnd() const = 0;
  /// Only before the end.
  virtual const CEvent& Current() const = 0;
};

/// A cursor over the result of a read: `for (CIterator it = ...; !it.AtEnd(); it.Next()) Use(it.Current());`
class CIterator {
 public:
  explicit CIterator(std::shared_ptr<CIteratorImpl> cursor = nullptr) : cursor_(std::move(cursor)) {}

  void Next();
  bool AtEnd() const { return !cursor_ || cursor_->AtEnd(); }
  /// The null event at the end.
  CEvent Current() const { return AtEnd() ? CEvent() : cursor_->Current(); }

 private:
  std::shared_ptr<CIteratorImpl> cursor_;
};

/// Is told of what a log records. No observer may rely on being called before another.
class CObserver {
 public:
  virtual ~CObserver() = default;

  virtual void OnEvent(const CEvent& /*event*/) {}
  /// Follows `OnEvent` in audit mode, for an event that was logged as one to audit.
  virtual void OnAudit(int /*messageNum*/, const CStr& /*text*/, const CDateTimeValue& /*time*/) {}
  /// The log keeps its events in another store from now on, and reads them back from there.
  virtual void OnStoreChanged() {}
};

/// Where a log keeps its events.
class CData : public CObserver {
 public:
  void OnEvent(const CEvent& event) override { Store(event); }

  /// Moves to another file, if the back end lets its file be chosen.
  virtual void SetFile(const CFileSpec& /*file*/) {}
  /// A limit of 0 or less is none.
  virtual CIterator CreateIterator(int limit, const SQuery& query) = 0;
  virtual void Store(const CEvent& event) = 0;
};

/// Names the events that wait for `file` from the `named`th on, and counts them as named: the first of a spell in a
/// notice, so that the user learns that the unit's log is not being written; those after it in the application's log.
void NameWaiting(const CFileSpec& file, const CStr& cause, const std::deque<CEvent>& waiting, std::size_t& named);

}  // namespace NInstLog
