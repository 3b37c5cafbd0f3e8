#pragma once

#include <ranges>
#include <vector>

namespace test {

/// The elements of one of the program's arrays or tables, in a form that the container matchers take.
template <std::ranges::range Range>
auto Values(const Range& range) {
  return std::vector<std::ranges::range_value_t<Range>>(range.begin(), range.end());
}

}  // namespace test
