#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace test {

/// One way by which outside data enters the program. A target lives inside a `test::Environment` and is given input
/// after input; whatever they hold, it must neither crash, hang nor fail an expectation.
class FuzzTarget {
 public:
  virtual ~FuzzTarget() = default;

  /// Sound inputs, from which the fuzzer starts.
  virtual std::vector<Bytes> MakeSeeds() = 0;
  /// Whether the input was accepted, as every seed must be.
  virtual bool Run(ByteSpan input) = 0;
  /// For a format that most insertions would ruin: a part of the input, picked by `random`, to be changed in place.
  /// Empty leaves the choice to the fuzzer.
  virtual std::span<uint8_t> PickPart(std::span<uint8_t> /*input*/, unsigned /*random*/) { return {}; }
};

/// The targets that this program links, by name.
inline auto& FuzzTargets() {
  static std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> targets;
  return targets;
}

/// `name` is that of the target's source file, and of its folder of findings.
template <class Target>
bool RegisterFuzzTarget(const char* name) {
  return FuzzTargets().emplace(name, []() -> std::unique_ptr<FuzzTarget> { return std::make_unique<Target>(); }).second;
}

inline Bytes SeedOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace test
