#include "report_views/layout/column_widths.h"

#include <algorithm>
#include <numeric>

namespace {

double Sum(const std::vector<double>& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0); }

/// Moves the widths towards their goals, all by the same share of the way, until `amount` is used up.
void Approach(std::vector<double>& widths, double amount, auto goalOf) {
  double way = 0;
  for (size_t i = 0; i < widths.size(); ++i) way += std::abs(goalOf(i) - widths[i]);
  if (way <= 0 || amount <= 0) return;
  const double share = std::min(amount / way, 1.0);
  for (size_t i = 0; i < widths.size(); ++i) widths[i] += share * (goalOf(i) - widths[i]);
}

}  // namespace

std::vector<double> ShareColumnWidths(const std::vector<ColumnDemand>& columns, double room) {
  const auto content = [&](size_t i) { return std::max(columns[i].unwrapped, columns[i].least); };
  const auto usual = [&](size_t i) { return std::max(columns[i].wanted, columns[i].least); };
  std::vector<double> widths;
  for (size_t i = 0; i < columns.size(); ++i) widths.push_back(std::max(usual(i), content(i)));

  // Empty space is given up first; then texts wrap, to the widths that the report chose and at last below them.
  Approach(widths, Sum(widths) - room, content);
  Approach(widths, Sum(widths) - room, [&](size_t i) { return std::min(widths[i], usual(i)); });
  Approach(widths, Sum(widths) - room, [&](size_t i) { return columns[i].least; });
  return widths;
}
