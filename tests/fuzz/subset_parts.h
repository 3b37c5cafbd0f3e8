#pragma once

#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace test {

/// For a document file: a stretch of one of its subsets, each subset being as likely as any other, to be changed in
/// place. Empty when the subset is too short.
inline std::span<uint8_t> PickSubsetPart(std::span<uint8_t> input, unsigned random) {
  constexpr std::string_view kSubsetMark = "SUBSET";
  constexpr size_t kPartSize = 24;
  std::vector<size_t> starts = {0};
  for (size_t at = 0; (at = AsChars(input).find(kSubsetMark, at + 1)) != std::string_view::npos;) starts.push_back(at);
  starts.push_back(input.size());
  std::minstd_rand next(random);
  const size_t subset = next() % starts.size();
  if (subset + 1 == starts.size() || starts[subset + 1] - starts[subset] < kPartSize) return {};
  // Counts and flags stand near the front of a long subset.
  const size_t room = starts[subset + 1] - starts[subset] - kPartSize + 1;
  return input.subspan(starts[subset] + next() % (next() % 2 ? room : std::min<size_t>(room, 300)), kPartSize);
}

}  // namespace test
