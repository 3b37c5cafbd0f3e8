#pragma once

#include <vector>

/// What one column of a table asks for, in page units.
struct ColumnDemand {
  double wanted = 0;     ///< What the report gave it.
  double least = 0;      ///< Below this a word or a number would be cut.
  double unwrapped = 0;  ///< From this on no cell takes a second line.
};

/// Widths as near to those wanted as the contents allow. Their sum exceeds `room` only when the least widths do.
std::vector<double> ShareColumnWidths(const std::vector<ColumnDemand>& columns, double room);
