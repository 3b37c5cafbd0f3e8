#include "eventlog_security/log/log_data.h"

#include <algorithm>
#include <limits>

#include "foundation/msg_box.h"
#include "texts/event_log.h"

namespace NInstLog {

bool SQuery::Lists(int messageNum) const { return std::ranges::find(MessageNums, messageNum) != MessageNums.end(); }

std::int64_t SQuery::GetEarliest() const {
  const std::int64_t time = Start.GetTime();
  return time != 0 ? time : std::numeric_limits<std::int64_t>::min();
}

std::int64_t SQuery::GetLatest() const {
  const std::int64_t time = End.GetTime();
  return time != 0 ? time : std::numeric_limits<std::int64_t>::max();
}

void CIterator::Next() {
  if (!AtEnd()) cursor_->Next();
}

void NameWaiting(const CFileSpec& file, const CStr& cause, const std::deque<CEvent>& waiting, std::size_t& named) {
  for (; named < waiting.size(); ++named) {
    const CStr message = LoadFormat(text::EventWaitsForFile) % file.GetPath() % cause % waiting[named].Text;
    if (named == 0)
      CMsgBox::Notice(message);
    else
      CMsgBox::LogOnly(message);
  }
}

}  // namespace NInstLog
