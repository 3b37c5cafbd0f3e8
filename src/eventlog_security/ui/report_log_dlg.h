#pragma once

#include <cstdint>
#include <optional>

class CReportDest;
class EventLogUnit;
class QWidget;

namespace log_report_control {
enum { StartDate = 1000 };
}

/// Asks from which day on a log is to be reported, and where to. The answer is that day's local midnight, in seconds
/// since 1970; after Cancel there is none, and the destination is as it was. The day is remembered for the unit, which
/// may be null.
std::optional<std::int64_t> AskLogReportStart(QWidget* parent, CReportDest& destination, const EventLogUnit* unit);
