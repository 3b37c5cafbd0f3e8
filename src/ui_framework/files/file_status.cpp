#include "ui_framework/files/file_status.h"

#include <algorithm>

#include "texts/file_selector.h"

namespace {

std::vector<SFileStatusEntry>& StatusTable() {
  static std::vector<SFileStatusEntry> table{
      {text::StatusAll, 0},        {text::StatusComplete, 1},
      {text::StatusPreparing, 16}, {text::StatusAnalyzing, 2},
      {text::StatusEntered, 4},    {text::StatusDegassing, 32},
      {text::StatusDegassed, 64},  {text::StatusNoAnalysis, kStatusNoAnalysis},
  };
  return table;
}

}  // namespace

const std::vector<SFileStatusEntry>& GetStatusTable() { return StatusTable(); }

void SetStatusTable(std::vector<SFileStatusEntry> rows) { StatusTable() = std::move(rows); }

CStr GetStatusText(std::int32_t bit) {
  const auto row = std::ranges::find(GetStatusTable(), bit, &SFileStatusEntry::bit);
  return row == GetStatusTable().end() ? CStr() : CStr(row->text);
}
