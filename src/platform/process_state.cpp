#include "platform/process_state.h"

#include <ranges>
#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetProcessState() {
  for (const auto& reset : Resets() | std::views::reverse) reset();
}
