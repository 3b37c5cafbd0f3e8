#pragma once

#include <cstdint>
#include <vector>

#include "foundation/str.h"
#include "platform/texts.h"

/// The status of a sample that has not been analyzed.
inline constexpr std::int32_t kStatusNoAnalysis = 8;

/// Names one bit of the status that a data file carries. The row whose bit is 0 stands for all statuses.
struct SFileStatusEntry {
  TextId text;
  std::int32_t bit;
};

const std::vector<SFileStatusEntry>& GetStatusTable();
/// Replaces the built-in table by the product's.
void SetStatusTable(std::vector<SFileStatusEntry> rows);
/// Empty for a status that the table does not have.
CStr GetStatusText(std::int32_t bit);
