#include "eventlog_security/log/log_data.h"

#include <algorithm>
#include <limits>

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

}  // namespace NInstLog
