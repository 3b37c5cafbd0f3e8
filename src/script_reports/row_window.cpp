#include "script_reports/row_window.h"

#include <algorithm>
#include <limits>

#include "foundation/format.h"
#include "script_reports/column_catalogue.h"
#include "script_tests/coll_table_data.h"

SScrRowWindow::SRange SScrRowWindow::Select(CScrCollTableData& table) const {
  SRange range;
  const std::uint32_t count = table.GetEntryCount();
  range.end = count;
  range.step = step == 0 ? 1 : step;
  const std::uint32_t origin = count > 0 && fromFirstEntry ? SScrEntry{table.GetEntry(0)}.Time() : 0;
  const auto at = [&](double minutes) {
    // An edge beyond what a time stamp can hold lies before every entry, or after them all.
    constexpr double kLatest = std::numeric_limits<std::uint32_t>::max();
    const double time = origin + minutes * 60 * 1000;
    return table.FindFirstEntryAtOrAfter(time >= 0 ? static_cast<std::uint32_t>(std::min(time, kLatest)) : 0);
  };
  if (startOn) range.first = at(startMinutes);
  if (endOn) range.end = at(endMinutes);
  if (range.end < range.first) range.end = range.first;
  if (limit == LastRows) {
    const std::uint32_t n = std::uint32_t{lastCount} * range.step;
    if (n < range.end && range.first < range.end - n) range.first = range.end - n;
  } else {
    const std::uint32_t m = range.first + std::uint32_t{firstCount} * range.step;
    if (m < range.end) range.end = m;
  }
  return range;
}

CStr FormatScrClockTime(std::uint32_t t) {
  return MakeFormat(L"%d:%02d:%02d.%02d") % (t / 3'600'000) % (t / 60'000 % 60) % (t / 1000 % 60) % (t / 10 % 100);
}
